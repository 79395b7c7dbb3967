#include "app/main/draw_commands.h"

#include "app/dialogs/user_dialogs.h"
#include "app/main/action_dialogs.h"
#include "app/main/command_runner.h"
#include "app/main/program_dialogs.h"
#include "app/pages/draws_page.h"
#include "app/pages/roster_page.h"
#include "controls/busy_cursor.h"
#include "editors/ui/draws/calculation_dialog.h"
#include "editors/ui/draws/draw_maintenance_dialogs.h"
#include "editors/ui/draws/draw_properties_dialog.h"
#include "editors/ui/draws/draw_wizard_dialog.h"
#include "editors/ui/draws/make_draws_wizard_dialog.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_file_service.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "shell/action_table.h"
#include "shell/configuration.h"
#include "shell/draw_action_rules.h"
#include "shell/tournament_file_service.h"
#include "views/draw/orvane_draw.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTabWidget>

#include <array>

namespace orvane {

namespace {

// The commands that write through the file's draw service.
bool NeedsDrawFile(const QString& Name) {
    static const QStringList names = {QStringLiteral("DrawNew"), QStringLiteral("DrawProperties"), QStringLiteral("DrawMakeDraw"),
                                      QStringLiteral("DrawClear"), QStringLiteral("DrawCalculate")};
    return names.contains(Name);
}

}  // namespace

TDrawCommands::TDrawCommands(TDrawCommandParts Parts) : P(std::move(Parts)) {}

QStringList TDrawCommands::ActionNames() {
    return {QStringLiteral("DrawNew"),         QStringLiteral("DrawProperties"),     QStringLiteral("DrawDelete"),
            QStringLiteral("DrawMakeDraw"),    QStringLiteral("DrawMatchProperties"), QStringLiteral("DrawClearMatch"),
            QStringLiteral("DrawShowMatch"),   QStringLiteral("DrawSelectEntry"),    QStringLiteral("DrawEntryProperties"),
            QStringLiteral("DrawDeleteEntry"), QStringLiteral("DrawStandings"),      QStringLiteral("DrawStandingsThis"),
            QStringLiteral("DrawLinks"),       QStringLiteral("DrawLinksThis"),      QStringLiteral("DrawClear"),
            QStringLiteral("DrawLocation"),    QStringLiteral("DrawCalculate"),      QStringLiteral("DrawClearRoundSchedule")};
}

std::function<void()> TDrawCommands::Handler(const QString& Name) {
    const auto onView = [this](void (TOrvaneDraw::*Command)()) {
        return [this, Command] {
            if (TOrvaneDraw* v = CurrentView())
                (v->*Command)();
        };
    };
    if (Name == QLatin1String("DrawNew")) return [this] { DrawNew(); };
    if (Name == QLatin1String("DrawProperties")) return [this] { DrawProperties(); };
    if (Name == QLatin1String("DrawDelete")) return [this] { DrawDelete(); };
    if (Name == QLatin1String("DrawMakeDraw")) return [this] { DrawMakeDraw(); };
    if (Name == QLatin1String("DrawMatchProperties")) return onView(&TOrvaneDraw::MatchProperties);
    if (Name == QLatin1String("DrawClearMatch")) return onView(&TOrvaneDraw::ClearMatch);
    if (Name == QLatin1String("DrawShowMatch")) return onView(&TOrvaneDraw::ShowMatch);
    if (Name == QLatin1String("DrawEntryProperties")) return onView(&TOrvaneDraw::StageEntryProperties);
    if (Name == QLatin1String("DrawDeleteEntry")) return onView(&TOrvaneDraw::DeleteEntry);
    if (Name == QLatin1String("DrawSelectEntry"))
        return [this] {
            if (TOrvaneDraw* v = CurrentView())
                v->DrawSubType() == TOrvaneDrawSubType::odConsolation ? v->SelectConsolationEntry() : v->SelectEntry();
        };
    if (Name == QLatin1String("DrawStandings")) return [this] { DrawStandings(nullptr); };
    if (Name == QLatin1String("DrawStandingsThis"))
        return [this] { DrawStandings(CurrentView() ? CurrentView()->Draw() : nullptr); };
    if (Name == QLatin1String("DrawLinks")) return [this] { DrawLinks(nullptr); };
    if (Name == QLatin1String("DrawLinksThis")) return [this] { DrawLinks(CurrentView() ? CurrentView()->Draw() : nullptr); };
    if (Name == QLatin1String("DrawClear")) return [this] { DrawClear(); };
    if (Name == QLatin1String("DrawLocation")) return [this] { DrawLocation(); };
    if (Name == QLatin1String("DrawCalculate")) return [this] { DrawCalculate(); };
    if (Name == QLatin1String("DrawClearRoundSchedule")) return [this] { DrawClearRoundSchedule(); };
    return {};
}

TDrawFileService* TDrawCommands::File() const { return P.Service ? P.Service->DrawFile() : nullptr; }

TOrvaneDraw* TDrawCommands::CurrentView() const { return qobject_cast<TOrvaneDraw*>(P.Draws.CurrentDrawView()); }

TMatch* TDrawCommands::SelectedMatch() const {
    TOrvaneDraw* v = CurrentView();
    return v ? v->SelectedMatch() : nullptr;
}

bool TDrawCommands::Allowed(const QString& Name) const {
    if (!ActionDialogsProvided(P.Factory, Name))
        return false;
    if (ActionNames().contains(Name) && NeedsDrawFile(Name) && !File())
        return false;
    return DrawActionEnabled(Name, DrawSelectionState(SelectedMatch()));
}

// The selection decides every command on the current view, the schedule commands of the match
// commands included.
void TDrawCommands::UpdateDrawActions() {
    if (!P.Action)
        return;
    for (const QString& name : SelectionDrawActions())
        if (QAction* a = P.Action(name))
            a->setEnabled(P.Tournament.Active() && ActionHasCommand(name) && Allowed(name));
}

void TDrawCommands::DrawClearRoundSchedule() {
    TMatch* selected = SelectedMatch();
    if (!selected || !P.Dialogs.Confirm(QStringLiteral("Are you sure you want to clear the schedule for this round?")))
        return;
    TMatchList round;
    selected->MatchesInSameRound(round, true);
    // A match that has a result keeps its time.
    for (int i = 0; i < round.Count(); ++i)
        if (TMatch* m = round.Get(i); m->Winner() == 0) {
            m->ClearPlanning();
            if (TMatch* reverse = m->ReverseMatch(); reverse && reverse->Winner() == 0)
                reverse->ClearPlanning();
        }
    if (selected->Draw())
        selected->Draw()->Invalidate();
}

void TDrawCommands::DrawChange(QObject* View) {
    if (View && View == P.Draws.CurrentDrawView())
        UpdateDrawActions();
}

void TDrawCommands::RefreshRoster(TEvent* Event) {
    if (Event) {
        Event->Draws().Sort();
        Event->Stages().Sort();
    }
    if (P.SelectEvent)
        P.SelectEvent(Event);
    if (P.UpdateStatusText)
        P.UpdateStatusText();
}

void TDrawCommands::InvalidateCurrentView() {
    if (TOrvaneDraw* v = CurrentView())
        if (v->Draw())
            v->Draw()->Invalidate();
}

void TDrawCommands::DrawNew() {
    if (P.SetActivePage)
        P.SetActivePage(5);
    P.Roster.Tabs()->setCurrentIndex(1);
    TEvent* event = P.Roster.SelectedEvent();
    if (!event) {
        P.Dialogs.ShowMessage(QStringLiteral("No event is currently selected."), TMessageKind::Error);
        return;
    }
    if (!File())
        return;
    P.Factory.DrawWizard(*event);
    RefreshRoster(event);
}

void TDrawCommands::DrawProperties() {
    const std::vector<TDraw*> selected = P.Roster.SelectedDraws();
    TDrawFileService* file = File();
    if (selected.empty() || !file)
        return;
    TDraw* draw = selected.front();
    TEvent* event = draw->Event();
    const TDrawPropertiesResult result = P.Factory.DrawProperties(*draw);
    if (result == TDrawPropertiesResult::ReloadNeeded) {
        if (P.ReloadFile)
            P.ReloadFile();
        return;
    }
    if (result == TDrawPropertiesResult::Stored) {
        file->LoadDraw(draw);
        TMatchList matches;
        for (TMatch* m : draw->Matches())
            matches.Add(m);
        P.Tournament.ClassifyMatches(matches);
        draw->CalculateRanking();
    }
    RefreshRoster(event);
}

void TDrawCommands::DrawDelete() {
    if (P.SetActivePage)
        P.SetActivePage(5);
    P.Roster.Tabs()->setCurrentIndex(1);
    const std::vector<TDraw*> selected = P.Roster.SelectedDraws();
    if (!P.Dialogs.Confirm(QStringLiteral("Are you sure you want to delete %1 draws?").arg(selected.size())))
        return;
    TEvent* event = P.Roster.SelectedEvent();
    {
        TBusyCursor busy;
        P.Draws.RemoveSheets();
        // A draw deletes its links and matches with it, and each match frees the court it is on.
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
            (*it)->Delete();
    }
    RefreshRoster(event);
}

void TDrawCommands::DrawMakeDraw() {
    if (!File())
        return;
    TDraw* draw = CurrentView() ? CurrentView()->Draw() : nullptr;
    P.Factory.MakeDraws(draw);
    if (draw)
        draw->Invalidate();
    RefreshRoster(P.Roster.SelectedEvent());
}

void TDrawCommands::DrawStandings(TDraw* Select) {
    P.Factory.Standings(Select);
    InvalidateCurrentView();
}

void TDrawCommands::DrawLinks(TDraw* Select) {
    TMatch* show = P.Factory.Links(Select);
    if (!Select)
        P.Roster.ShowEntries();
    InvalidateCurrentView();
    if (show && P.ShowMatchInDraw)
        P.ShowMatchInDraw(show);
}

void TDrawCommands::DrawClear() {
    if (!File())
        return;
    P.Factory.ClearDraws();
    InvalidateCurrentView();
}

void TDrawCommands::DrawLocation() { P.Factory.DrawLocation(); }

void TDrawCommands::DrawCalculate() {
    if (!File())
        return;
    int capacity = 0;
    for (TLocation* l : P.Tournament.Locations())
        capacity += l->LocationCapacityList().TotalCapacity();
    if (P.Tournament.Courts().Count() == 0)
        capacity = 999999;
    P.Factory.Calculation(capacity);
    RefreshRoster(P.Roster.SelectedEvent());
}

void TDrawCommands::DrawHighlight() {
    TOrvaneDraw* v = CurrentView();
    TMatch* m = SelectedMatch();
    if (!v || !m)
        return;
    if (m->Draw() && m->Draw()->DrawType() == dtRoundRobin && !m->IsMatch())
        if (TMatch* reverse = m->ReverseMatch())
            m = reverse;
    m->SetHighlight(m->Highlight() == 0 ? 1 : 0);
    m->Save();
    if (m->Draw())
        m->Draw()->Invalidate();
}

void TDrawCommands::DrawSwapHomeAway() {
    TMatch* m = SelectedMatch();
    if (!m)
        return;
    m->SwapHomeAway();
    if (m->Draw())
        m->Draw()->Invalidate();
}

void TDrawCommands::FillDrawMenu(QMenu& Menu) {
    const auto add = [this, &Menu](const char* Name) {
        if (QAction* a = P.Action(QString::fromLatin1(Name)))
            Menu.addAction(a);
    };
    add("DrawMatchProperties");
    add("DrawSchedule");
    add("DrawScheduleRound");
    add("DrawScheduleRoundRobin");
    Menu.addSeparator();
    add("FilePrint");
    Menu.addSeparator();
    add("DrawShowMatch");
    add("DrawClearMatch");
    add("DrawClearRoundSchedule");
    Menu.addSeparator();
    add("DrawSelectEntry");
    add("DrawDeleteEntry");
    add("DrawEntryProperties");
    Menu.addSeparator();
    QAction* swap = Menu.addAction(QStringLiteral("Swap Home-Away"));
    swap->setEnabled(SelectedMatch() != nullptr);
    QObject::connect(swap, &QAction::triggered, &Menu, P.Runner->Caught(swap->text(), [this] { DrawSwapHomeAway(); }));
    add("DrawLinksThis");
    add("DrawStandingsThis");
    Menu.addSeparator();
    QAction* highlight = Menu.addAction(QStringLiteral("Highlight"));
    highlight->setEnabled(SelectedMatch() != nullptr);
    QObject::connect(highlight, &QAction::triggered, &Menu, P.Runner->Caught(highlight->text(), [this] { DrawHighlight(); }));
}

// --- The program's draw dialogs

bool TProgramDialogs::DrawWizard(TEvent& Event) {
    TDrawFileService* file = DrawFile();
    if (!file)
        return false;
    editors::TfrmDrawWizard wizard(FTournament, *file, FParent, FMessages);
    wizard.SetEvent(&Event);
    return wizard.exec() == QDialog::Accepted;
}

TDrawPropertiesResult TProgramDialogs::DrawProperties(TDraw& Draw) {
    TDrawFileService* file = DrawFile();
    if (!file)
        return TDrawPropertiesResult::Cancelled;
    editors::TfrmDrawProperties dialog(*file, FParent, FMessages);
    dialog.SetDraw(&Draw);
    const int result = dialog.exec();
    if (dialog.ReloadNeeded())
        return TDrawPropertiesResult::ReloadNeeded;
    return result == QDialog::Accepted ? TDrawPropertiesResult::Stored : TDrawPropertiesResult::Cancelled;
}

bool TProgramDialogs::MakeDraws(TDraw* Draw) {
    TDrawFileService* file = DrawFile();
    if (!file)
        return false;
    editors::TfrmAutoLoot wizard(FTournament, *file, FParent, FMessages);
    wizard.SetDraw(Draw);
    return wizard.exec() == QDialog::Accepted;
}

bool TProgramDialogs::Standings(TDraw* Select) {
    editors::TfrmStandings dialog(FTournament, FParent, FMessages);
    if (Select)
        dialog.ShowDraw(Select);
    return dialog.exec() == QDialog::Accepted;
}

// Showing a link's source or target closes the dialog; the match is shown after it.
TMatch* TProgramDialogs::Links(TDraw* Select) {
    editors::TfrmLinks dialog(FTournament, FParent, FMessages);
    TMatch* show = nullptr;
    dialog.ShowMatchInDraw = [&show](TMatch* Match) { show = Match; };
    if (Select)
        dialog.ShowDraw(Select);
    dialog.exec();
    return show;
}

bool TProgramDialogs::ClearDraws() {
    TDrawFileService* file = DrawFile();
    if (!file)
        return false;
    editors::TfrmDrawClear dialog(FTournament, *file, FParent, FMessages);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::DrawLocation() {
    editors::TfrmDrawLocation dialog(FTournament, FParent, FMessages);
    return dialog.exec() == QDialog::Accepted;
}

// The classes' values are the configuration's, stored back as each class changes.
bool TProgramDialogs::Calculation(int Capacity) {
    TDrawFileService* file = DrawFile();
    if (!file)
        return false;
    std::array<QString, editors::kCalculationClasses> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = FConfig.EventSettings[i];
    editors::TfrmCalculation dialog(FTournament, *file, texts, Capacity, FParent, FMessages);
    dialog.StoreClass = [this](int Class, const QString& Text) {
        FConfig.EventSettings[static_cast<std::size_t>(Class)] = Text;
        FConfig.Save();
    };
    dialog.exec();
    return true;
}

}  // namespace orvane
