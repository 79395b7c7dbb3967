/*
 * Carries one stage of an event from the choice of draws to a saved lottery. Selecting an event
 * also selects its first stage that can hold draws, and either selection discards an earlier
 * result. Leaving the event page fills the qualifier rows, whose checked links count as
 * participants beside the stage's own entries. MakeLottery copies the choices into the draw maker
 * and runs it. The result rows, the dropped participants and the save then work from the maker's
 * state, and give nothing or refuse until a lottery has run.
 */
#include "editors/draws/make_draws_wizard.h"

#include "editors/draws/link_texts.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_file_service.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "platform/durable_file.h"


#include <algorithm>

namespace orvane::editors {

// The list is built on the first call and shared from then on. Code 7 has no button; LoadSettings
// turns a stored 7 into 3.
const std::vector<TSeparationButton>& SeparationButtons() {
    static const std::vector<TSeparationButton> buttons = {
        {0, QStringLiteral("None"), false},         {1, QStringLiteral("Club"), true},
        {2, QStringLiteral("District"), true},      {3, QStringLiteral("State"), false},
        {4, QStringLiteral("Country"), false},      {5, QStringLiteral("Level"), true},
        {6, QStringLiteral("Availability"), true},  {8, QStringLiteral("City"), false},
        {9, QStringLiteral("Postalcode"), false},
    };
    return buttons;
}

QString SeparationCaption(int code) {
    for (const TSeparationButton& b : SeparationButtons())
        if (b.Code == code)
            return b.Caption;
    // SeparationPage relies on this fallback: it compares the caption with "None", so a code
    // without a button is treated as no separation.
    return QStringLiteral("None");
}

TMakeDrawsWizard::TMakeDrawsWizard(TTournament& tournament) : FTournament(tournament) {}

// A null draw, or one without an event, leaves the selected event and stage as they were.
void TMakeDrawsWizard::SetDraw(TDraw* draw) {
    FDraw = draw;
    if (draw && draw->Event())
        SelectEvent(draw->Event());
}

std::vector<TEvent*> TMakeDrawsWizard::Events() const {
    std::vector<TEvent*> events;
    for (TEvent* e : FTournament.Events())
        events.push_back(e);
    return events;
}

void TMakeDrawsWizard::SelectEvent(TEvent* event) {
    // FEvent has to be set before Stages() is called, which reads it. An event without a suitable
    // stage, or a null event, ends with a null stage, for which the entry and line counts are 0
    // and SaveDraw refuses.
    FEvent = event;
    ClearResult();
    const std::vector<TStage*> stages = Stages();
    SelectStage(stages.empty() ? nullptr : stages.front());
}

std::vector<TStage*> TMakeDrawsWizard::Stages() const {
    std::vector<TStage*> stages;
    if (FEvent)
        for (TStage* s : FEvent->Stages())
            if (s->CanHaveDraws())
                stages.push_back(s);
    return stages;
}

void TMakeDrawsWizard::SelectStage(TStage* stage) {
    FStage = stage;
    FMaker.Stage = stage;
    ClearResult();
}

QString TMakeDrawsWizard::NonEmptyDrawsQuestion() const {
    if (!FStage)
        return {};
    QStringList lines;
    for (TDraw* d : FStage->DrawList())
        if (d->HasEntries())
            lines << QStringLiteral("- ") + d->Name();
    if (lines.isEmpty())
        return {};
    return QStringLiteral("The following draw(s) are not empty:") + QStringLiteral("\n") + lines.join(QStringLiteral("\n")) +
           QStringLiteral("\n") + QStringLiteral("Click yes to continue and clear the existing draw. Click no to cancel.");
}

bool TMakeDrawsWizard::LeaveEventPage(TDrawFileService& file) {
    // This choice is read here and not in LoadSettings because it depends on the selected event:
    // it is offered only for a tennis event that is not doubles, and is forced to false elsewhere.
    FDoublesPartnersShown = FTournament.Settings.Sport == spTennis && FEvent && !FEvent->IsDoubles();
    Choices.DoublesPartners = FDoublesPartnersShown && file.Settings().GetBool(QStringLiteral("SeparateDoublesPartners"), false);
    // The qualifier links: those of the event's draws in later stages.
    Qualifiers.clear();
    // Only draws of a strictly later stage count. With the selected stage at display order 2, the
    // links of a stage at 3 are taken and those of stages at 1 or 2 are not.
    TLinkList links;
    if (FEvent && FStage)
        for (TDraw* d : FEvent->Draws())
            if (d->Stage() && d->Stage() != FStage && d->Stage()->DisplayOrder() > FStage->DisplayOrder())
                for (TLink* l : d->Links())
                    links.Add(l);
    links.SortPosition();
    // The rows are rebuilt unchecked, so leaving the event page again forgets earlier ticks. They
    // are filled for a consolation too, although the page is then skipped.
    for (TLink* l : links)
        Qualifiers.push_back({l, l->Name(), LinkStatusText(*l), LinkTeamText(*l), l->Target(), false});
    return !Qualifiers.empty() && !Choices.Consolation;
}

int TMakeDrawsWizard::NumSelectedEntries() const {
    if (!FStage)
        return 0;
    const bool judo = FTournament.Settings.Sport == spJudo;
    int n = 0;
    for (TStageEntry* se : FStage->StageEntryList()) {
        TEntry* e = se->Entry();
        // An incomplete entry takes no line. Status 109 is the one the stage entry dialog lists as
        // "Withdrawn".
        if (!e || !e->IsComplete() || se->Status() == 109 || se->Status() == 110)
            continue;
        // In judo an entry counts only once its first player's weight has been checked; an entry
        // without a first player is left out as well.
        if (judo && (!e->Player1() || !e->Player1()->WeightChecked))
            continue;
        ++n;
    }
    return n;
}

int TMakeDrawsWizard::NumSelectedLinks() const {
    return static_cast<int>(std::count_if(Qualifiers.begin(), Qualifiers.end(), [](const TQualifierRow& r) { return r.Checked; }));
}

int TMakeDrawsWizard::MaxNumEntries() const {
    if (!FStage)
        return 0;
    int lines = 0;
    for (TDraw* d : FStage->DrawList())
        for (TMatch* m : d->Matches()) {
            // A match with a source is fed by an earlier one, so it is not a line where a
            // participant starts.
            if (m->Source1())
                continue;
            // Planning numbers above 100000 mark the consolation part. The line counts when its
            // part is the one being made: a planning of 100001 counts only with the consolation
            // box shown and ticked, one of 100000 only otherwise.
            const bool consolationPart = m->Planning() > 100000;
            if (consolationPart == (ConsolationShown && Choices.Consolation))
                ++lines;
        }
    return lines;
}

QString TMakeDrawsWizard::CapacityQuestion() const {
    const int selected = NumSelectedEntries() + NumSelectedLinks();
    const int room = MaxNumEntries();
    // A full draw raises no question: 16 participants on 16 lines pass, 17 on 16 ask.
    if (selected <= room)
        return {};
    return QStringLiteral("You have currently selected %1 entries. Your draws only provide space for %2 entries.\r\rAre you sure you want to continue?")
        .arg(selected)
        .arg(room);
}

// The values 0, 2, 4 and 8 are exactly those LoadSettings lets through, so a loaded choice has its
// item in this list.
std::vector<std::pair<QString, int>> TMakeDrawsWizard::TopXChoices(const QString& word) {
    std::vector<std::pair<QString, int>> items{{QStringLiteral("<None>"), 0}};
    for (int x : {2, 4, 8})
        items.emplace_back(QStringLiteral("Separate top %1 from each %2").arg(x).arg(word), x);
    return items;
}

TSeparationPage TMakeDrawsWizard::SeparationPage() const {
    TSeparationPage page;
    for (const TSeparationButton& b : SeparationButtons())
        if (!b.HiddenByDefault || b.Code == Choices.Separation)
            page.VisibleButtons.push_back(b.Code);
    const int code = Choices.Separation;
    const bool none = code == 0 || SeparationCaption(code) == QLatin1String("None");
    // Code 6 shares the disabled top-X, couples and first-round options with no separation, but
    // keeps the optimal one open. For other codes the enabled defaults of TSeparationPage stand,
    // and code 1 gives the words "Club" and, in the couples caption, "club".
    if (none || code == 6) {
        page.TopXEnabled = false;
        page.TopXWord = QStringLiteral("Group");
        page.OddCouplesEnabled = false;
        page.OddCouplesCaption = QStringLiteral("Separate doubles couples from different") + QLatin1Char(' ') + QStringLiteral("Group");
        page.FirstRoundOnlyEnabled = false;
        page.OptimalEnabled = code == 6;
    } else {
        page.TopXWord = SeparationCaption(code);
        page.OddCouplesCaption = QStringLiteral("Separate doubles couples from different") + QLatin1Char(' ') + page.TopXWord.toLower();
    }
    return page;
}

void TMakeDrawsWizard::LoadSettings(TDrawFileService& file) {
    const int stored = file.Settings().GetInt(QStringLiteral("DrawSeparation"), 0);
    switch (stored) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 8: case 9: Choices.Separation = stored; break;
    case 7: Choices.Separation = 3; break;
    default: Choices.Separation = 0; break;
    }
    const int top = file.Settings().GetInt(QStringLiteral("DrawSeparateTop2"), 0);
    Choices.TopX = top == 2 || top == 4 || top == 8 ? top : 0;
    Choices.OddCouples = FTournament.Settings.Sport == spBadminton && file.Settings().GetBool(QStringLiteral("DrawSeparateOddCouples"), false);
    // The stored numbers are the reverse of the engine's: a stored 2 becomes 1 (first round only),
    // and anything else, a missing setting included, becomes 2 (optimal). SaveSettings swaps them
    // back, so both places must change together.
    Choices.Optimization = file.Settings().GetInt(QStringLiteral("DrawOptimization"), 1) == 2 ? 1 : 2;
    Choices.SeedGroups = true;
    // The page disables the top-X and couples options for these two codes, so a value left in the
    // settings would otherwise reach the maker without the user being able to change it.
    if (Choices.Separation == 0 || Choices.Separation == 6) {
        Choices.TopX = 0;
        Choices.OddCouples = false;
        Choices.Optimization = 2;
    }
}

void TMakeDrawsWizard::SaveSettings(TDrawFileService& file) const {
    file.Settings().SetInt(QStringLiteral("DrawSeparation"), Choices.Separation);
    file.Settings().SetInt(QStringLiteral("DrawSeparateTop2"), Choices.TopX);
    file.Settings().SetBool(QStringLiteral("DrawSeparateOddCouples"), Choices.OddCouples);
    file.Settings().SetBool(QStringLiteral("SeparateDoublesPartners"), FDoublesPartnersShown && Choices.DoublesPartners);
    file.Settings().SetBool(QStringLiteral("DrawSeedGroups"), Choices.SeedGroups);
    file.Settings().SetInt(QStringLiteral("DrawOptimization"), Choices.Optimization == 1 ? 2 : 1);
}

void TMakeDrawsWizard::ApplyChoices() {
    FMaker.Stage = FStage;
    // The maker keeps its link list between lotteries. Without the clearing, a link unticked since
    // the last run would still take part and a ticked one would be in the list twice.
    FMaker.LinkList.Clear();
    for (const TQualifierRow& r : Qualifiers)
        if (r.Checked)
            FMaker.LinkList.Add(r.Link);
    FMaker.SeparationType = static_cast<unsigned>(Choices.Separation);
    FMaker.SeparateOddCouples = Choices.OddCouples;
    FMaker.SeparateQualifiers = Choices.SeparateQualifiers;
    FMaker.SeparateDoublesPartners = FDoublesPartnersShown && Choices.DoublesPartners;
    FMaker.UseSeedGroups = Choices.SeedGroups;
    FMaker.SeparateTopX = Choices.TopX;
    FMaker.SeparationOptimization = Choices.Optimization;
    // This is the same condition MaxNumEntries uses, so that the lines counted and the lottery
    // made concern the same part of the draws.
    FMaker.Consolation = ConsolationShown && Choices.Consolation;
}

void TMakeDrawsWizard::MakeLottery() {
    // The choices reach the maker only here, so one changed after a lottery shows in the rows only
    // after another run.
    ApplyChoices();
    FMaker.Execute();
    FHasResult = true;
}

// Only the flag is dropped and the maker keeps its lists, which is why the methods that read a
// result test the flag first.
void TMakeDrawsWizard::ClearResult() { FHasResult = false; }

std::vector<TLotteryRow> TMakeDrawsWizard::ResultRows() {
    std::vector<TLotteryRow> rows;
    if (!FHasResult)
        return rows;
    // Sorting brings the lines of a draw together. The loop starts a new header whenever the draw
    // changes, so unsorted lines would give a draw several headers and restart its numbering. The
    // maker's own list is reordered, hence the method is not const.
    FMaker.LotteryDrawOrder.SortDrawName();
    const TDraw* previous = nullptr;
    int counter = 0;
    for (TMatchPlaceHolder* r : FMaker.LotteryDrawOrder.Items) {
        if (!r->FMatch)
            continue;
        TDraw* draw = r->FMatch->Draw();
        // The test for no rows gives a header even when the first line's match has no draw, since
        // previous starts out null too.
        if (draw != previous || rows.empty()) {
            rows.push_back({true, draw, {}, {}, draw ? draw->Name() : QString(), {}});
            counter = 0;
            previous = draw;
        }
        TLotteryRow row;
        row.Draw = draw;
        row.Line = QString::number(++counter);
        const TEntryPlaceHolder* p = r->FEntryPlaceHolder;
        if (!p) {
            row.Team = QStringLiteral("Bye");
        } else {
            if (p->FEntry && p->HasSeed()) {
                row.Seed = QString::number(p->FSeed1);
                // Seeds 3 and 4 show as "3/4". A second seed that is 0, equal to the first or
                // above 99998 is left out, so 3 and 3 show as "3".
                if (p->FSeed2 > 0 && p->FSeed2 != p->FSeed1 && p->FSeed2 <= 99998)
                    row.Seed += QLatin1Char('/') + QString::number(p->FSeed2);
            }
            row.Team = p->FEntry ? p->FEntry->Caption(false) : p->FLink ? p->FLink->Name() : QString();
            row.Separation = p->FDisplaySeparation;
            // A ranking of 2 adds "(2)" directly behind the separation text.
            if (p->HasTopXRanking())
                row.Separation += QStringLiteral("(%1)").arg(p->FTopXRanking);
        }
        rows.push_back(row);
    }
    return rows;
}

bool TMakeDrawsWizard::PairLinesShown() const {
    return FStage && FStage->DrawList().Count() > 0 && !FStage->DrawList().GetDraw(0)->IsRoundRobin();
}

QStringList TMakeDrawsWizard::DroppedParticipants() const {
    QStringList names;
    if (!FHasResult)
        return names;
    for (const TEntryPlaceHolder* p : FMaker.DroppedParticipants)
        names << (p->FEntry ? p->FEntry->Caption(false) : p->FLink ? p->FLink->Name() : QString());
    return names;
}

bool TMakeDrawsWizard::SaveDraw(TDrawFileService& file) {
    if (!FHasResult || !FStage)
        return false;
    using TClear = TDrawMaker::TClearBeforeSave;
    // Without the consolation box everything is cleared; with it, only the part the lottery was
    // made for, so the other part keeps its placement.
    FMaker.ClearBeforeSave = !ConsolationShown ? TClear::All : Choices.Consolation ? TClear::ConsolationPart : TClear::MainPart;
    FMaker.OnReloadDraw = [&file](TDraw* draw) { file.LoadDraw(draw); };
    const bool saved = FMaker.SaveLottery();
    // The callback holds a reference to file, which belongs to this call, while the maker lives on
    // with the wizard. It is removed so that no later use of the maker can reach it.
    FMaker.OnReloadDraw = nullptr;
    if (saved)
        SaveSettings(file);
    return saved;
}

bool WriteTextFile(const QString& fileName, const QStringList& lines) {
    return WriteFileDurably(fileName, [&](QIODevice& file) {
        // Each line, the last one included, ends with a single line feed and is written as UTF-8;
        // no lines give no bytes. A failed write stops the loop and is reported as the callback's
        // result.
        for (const QString& line : lines)
            if (file.write((line + QLatin1Char('\n')).toUtf8()) < 0)
                return false;
        return true;
    }, nullptr);
}

}  // namespace orvane::editors
