/*
 * Leads the user through choosing an event and stage, ticking qualifiers, setting the separation,
 * looking at the lottery and saving it. FRules holds the choices and the result; the dialog fills
 * its lists from them and reads the controls back when a page is left with Next. FPage is the
 * index in Frame.Pages and drives NextClick, BackClick and the help context. FFilling is raised
 * while code changes the lists and buttons, so that their handlers do not take this for a choice
 * by the user. The qualifiers page is passed over when the rules report that it is not needed.
 */
#include "editors/ui/draws/make_draws_wizard_dialog.h"

#include "controls/busy_cursor.h"
#include "controls/help_request.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/ui/draws/lottery_result_delegate.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_file_service.h"
#include "model/events/event.h"
#include "model/events/stage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane::editors {

namespace {

QTreeWidget* NewList(const QStringList& columns) {
    auto* list = new QTreeWidget;
    list->setRootIsDecorated(false);
    list->setHeaderLabels(columns);
    return list;
}

}  // namespace

// Frame.Build must come before BuildPages, which adds to Frame.Pages. The settings are loaded
// before FillSeparationPage so that the page shows them, and SetPage comes last because it judges
// whether Next may be pressed.
TfrmAutoLoot::TfrmAutoLoot(TTournament& tournament, TDrawFileService& file, QWidget* parent,
                           TMessageSink& messages)
    : QDialog(parent), FTournament(tournament), FFile(file), FMessages(messages), FRules(tournament) {
    setWindowTitle(QStringLiteral("Draw Wizard"));
    setObjectName(QStringLiteral("frmAutoLoot"));
    Frame.Build(*this, QStringLiteral("wizard\\eventwizard.bmp"));
    BuildPages();
    // Next is the button whose steps work on the tournament file, so its click goes through
    // Storing; Back only changes the page.
    connect(Frame.Next, &QPushButton::clicked, this, Storing(this, FMessages, [this] { NextClick(); }));
    connect(Frame.Back, &QPushButton::clicked, this, [this] { BackClick(); });
    connect(Frame.Help, &QPushButton::clicked, this, [this] {
        // Indexed by FPage; the numbers do not rise with the pages, as page 2 has 4150 and page 3
        // has 4140.
        static const int contexts[] = {4120, 4130, 4150, 4140, 4100};
        OnHelp ? OnHelp(contexts[FPage]) : RequestHelp(contexts[FPage]);
    });
    for (TEvent* e : FRules.Events()) {
        auto* item = new QTreeWidgetItem(lvEvent, {e->FullName()});
        SetItemRecord(item, e);
    }
    FRules.LoadSettings(FFile);
    FillSeparationPage();
    SetPage(0);
    resize(600, 460);
}

// Adds the five pages in the order of their numbers, which SetPage uses as stack indexes and
// NextClick and BackClick as states.
void TfrmAutoLoot::BuildPages() {
    // 0 event
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    lvEvent = NewList({QStringLiteral("Event")});
    lvStage = NewList({QStringLiteral("Stage"), QStringLiteral("Entries"), QStringLiteral("Draws")});
    lvDraw = NewList({QStringLiteral("Draw"), QStringLiteral("Size")});
    chkConsolation = new QCheckBox(QStringLiteral("Consolation"));
    // While the box is hidden NextClick stores false for the consolation, whatever its tick says.
    chkConsolation->hide();
    lblNoDraw = new QLabel;
    lblNoDraw->setObjectName(QStringLiteral("lblNoDraw"));
    lblNoDraw->setWordWrap(true);
    // Room for the two lines of the reason, which the lists above would otherwise squeeze.
    lblNoDraw->setMinimumHeight(2 * lblNoDraw->fontMetrics().lineSpacing() + 4);
    // It says why Next is disabled: the help leaves it readable.
    KeepInSightOfHelp(lblNoDraw);
    grid->addWidget(lvEvent, 0, 0, 2, 1);
    grid->addWidget(lvStage, 0, 1);
    grid->addWidget(lvDraw, 1, 1);
    grid->addWidget(chkConsolation, 2, 0);
    grid->addWidget(lblNoDraw, 3, 0, 1, 2);
    Frame.Pages->addWidget(page);
    connect(lvEvent, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (FFilling)
            return;
        FRules.SelectEvent(ItemRecord<TEvent>(item));
        FillStages();
    });
    // FillStages clears this list and selects a row in it, which signals here again; without the
    // FFilling test the two would keep calling each other.
    connect(lvStage, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (FFilling)
            return;
        FRules.SelectStage(ItemRecord<TStage>(item));
        FillStages();
    });
    // 1 qualifiers
    page = new QWidget;
    auto* v = new QVBoxLayout(page);
    lvLinks = NewList({QStringLiteral("Link"), QStringLiteral("Status"), QStringLiteral("Team"), QStringLiteral("Target")});
    chkSeparateQualifiers = new QCheckBox(QStringLiteral("Separate Qualifiers"));
    v->addWidget(lvLinks);
    v->addWidget(chkSeparateQualifiers);
    Frame.Pages->addWidget(page);
    // 2 separation
    page = new QWidget;
    auto* sep = new QGridLayout(page);
    auto* types = new QGroupBox(QStringLiteral("Separation"));
    auto* typesLayout = new QVBoxLayout(types);
    for (const TSeparationButton& b : SeparationButtons()) {
        auto* rb = new QRadioButton(b.Caption);
        rbSeparation[b.Code] = rb;
        typesLayout->addWidget(rb);
        // The code is copied into the handler, because b is gone when the button is pressed.
        connect(rb, &QRadioButton::toggled, this, [this, code = b.Code](bool on) {
            // Changing the type toggles two buttons, the old one off and the new one on; only the
            // second does the work.
            if (on && !FFilling) {
                // The other options are saved first, since FillSeparationPage overwrites them from
                // Choices. The new type is then set outright, and the refill shows the options
                // that go with it.
                ReadSeparationPage();
                FRules.Choices.Separation = code;
                FillSeparationPage();
            }
        });
    }
    // Radio buttons exclude each other within one parent, so the optimal and first-round buttons
    // need a box of their own to stay independent of the separation types.
    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    rbOptimal = new QRadioButton(QStringLiteral("Optimal separation"));
    rbFirstRound = new QRadioButton(QStringLiteral("Separate first round only"));
    chkOddCouples = new QCheckBox;
    chkDoublesPartners = new QCheckBox(QStringLiteral("Separate doubles partners"));
    chkSeedGroups = new QCheckBox(QStringLiteral("Use group seeding (3/4, 5/8 etc)"));
    chkSeedGroups->hide();
    cbTopX = new QComboBox;
    for (QWidget* w : std::initializer_list<QWidget*>{rbOptimal, rbFirstRound, cbTopX, chkOddCouples, chkDoublesPartners, chkSeedGroups})
        optionsLayout->addWidget(w);
    optionsLayout->addStretch();
    sep->addWidget(types, 0, 0);
    sep->addWidget(options, 0, 1);
    Frame.Pages->addWidget(page);
    // 3 result
    page = new QWidget;
    v = new QVBoxLayout(page);
    lvResult = NewList({QStringLiteral("Line"), QStringLiteral("Seed"), QStringLiteral("Team"), QStringLiteral("Separation")});
    // Drawn by the wizard: the rows' own indents stand for the draws' grouping, which the user does
    // not fold.
    lvResult->setObjectName(QStringLiteral("lvResult"));
    lvResult->setIndentation(0);
    lvResult->setItemsExpandable(false);
    lvResult->setUniformRowHeights(true);
    // A view does not own its delegate, so the list is made its parent. The pointer is kept
    // because ShowLottery sets PairLines on it.
    lvResult->setItemDelegate(FResultDelegate = new TLotteryResultDelegate(lvResult));
    lblDropped = new QLabel;
    lblDropped->setWordWrap(true);
    auto* row = new QHBoxLayout;
    btnRemake = new QPushButton(QStringLiteral("Re-make Draw"));
    btnSaveLog = new QPushButton(QStringLiteral("Save draw log..."));
    row->addWidget(btnRemake);
    row->addStretch();
    row->addWidget(btnSaveLog);
    v->addLayout(row);
    v->addWidget(lvResult);
    v->addWidget(lblDropped);
    Frame.Pages->addWidget(page);
    connect(btnRemake, &QPushButton::clicked, this, [this] { RemakeClick(); });
    connect(btnSaveLog, &QPushButton::clicked, this, [this] { SaveLog(); });
    // 4 saving
    page = new QWidget;
    v = new QVBoxLayout(page);
    lblStatus = new QLabel(QStringLiteral("Status:"));
    pbProgress = new QProgressBar;
    v->addStretch();
    v->addWidget(lblStatus);
    v->addWidget(pbProgress);
    v->addStretch();
    Frame.Pages->addWidget(page);
}

// The rules take the draw first, and the list then only follows. FFilling keeps the selected row
// from running SelectEvent over the draw just set. With a null draw no row is selected here.
void TfrmAutoLoot::SetDraw(TDraw* draw) {
    FRules.SetDraw(draw);
    FFilling = true;
    for (int i = 0; i < lvEvent->topLevelItemCount(); ++i)
        if (draw && ItemRecord<TEvent>(lvEvent->topLevelItem(i)) == draw->Event()) {
            lvEvent->setCurrentItem(lvEvent->topLevelItem(i));
            lvEvent->scrollToItem(lvEvent->topLevelItem(i));
        }
    FFilling = false;
    FillStages();
}

// Rebuilds the stages and draws from the rules' present event and stage, and is called after each
// change of either. Without a stage the list of draws stays empty, which UpdateEventPageNext reads
// as a reason to hold Next back.
void TfrmAutoLoot::FillStages() {
    FFilling = true;
    lvStage->clear();
    for (TStage* s : FRules.Stages()) {
        auto* item = new QTreeWidgetItem(lvStage, {s->Name(), QString::number(s->StageEntryList().Count()),
                                                   QString::number(s->DrawList().Count())});
        SetItemRecord(item, s);
        if (s == FRules.Stage())
            lvStage->setCurrentItem(item);
    }
    lvDraw->clear();
    if (FRules.Stage())
        for (TDraw* d : FRules.Stage()->DrawList())
            new QTreeWidgetItem(lvDraw, {d->Name(), d->DrawSizeString()});
    // The rows shown belong to the selection before this one.
    lvResult->clear();
    FFilling = false;
    // On other pages the state of Next is set by SetPage and must not be changed from here.
    if (FPage == 0)
        UpdateEventPageNext();
}

// An empty reason is what enables Next, so a new obstacle needs only a text here. It counts the
// rows of lvDraw and must therefore run after that list is filled; an event without a chosen stage
// ends in the second reason too.
void TfrmAutoLoot::UpdateEventPageNext() {
    // The wizard fills draws that exist; it does not make them.
    QString reason;
    if (!FRules.Event())
        reason = QStringLiteral("Select the event whose draws you wish to make.");
    else if (lvDraw->topLevelItemCount() == 0)
        reason = QStringLiteral("This stage has no draw yet. Make one first with Draw > New Draw... on the Roster "
                                "page; this wizard then fills it with the entries.");
    Frame.Next->setEnabled(reason.isEmpty());
    lblNoDraw->setText(reason);
    lblNoDraw->setVisible(!reason.isEmpty());
}

// Shows Choices within the limits that SeparationPage sets for them: types that do not apply are
// hidden, and options that do not apply are disabled.
void TfrmAutoLoot::FillSeparationPage() {
    FFilling = true;
    const TSeparationPage page = FRules.SeparationPage();
    const TSeparationChoices& c = FRules.Choices;
    for (auto& [code, rb] : rbSeparation) {
        rb->setVisible(std::find(page.VisibleButtons.begin(), page.VisibleButtons.end(), code) != page.VisibleButtons.end());
        rb->setChecked(code == c.Separation);
    }
    cbTopX->clear();
    for (const auto& [text, value] : TMakeDrawsWizard::TopXChoices(page.TopXWord))
        cbTopX->addItem(text, value);
    // A value that is not in the list gives -1 from findData, and the maximum turns this into the
    // first row. While the box is disabled the row for 0 is looked for, the value that
    // ReadSeparationPage stores in that case.
    cbTopX->setCurrentIndex(std::max(0, cbTopX->findData(page.TopXEnabled ? c.TopX : 0)));
    cbTopX->setEnabled(page.TopXEnabled);
    chkOddCouples->setText(page.OddCouplesCaption);
    chkOddCouples->setEnabled(page.OddCouplesEnabled);
    // An option that is disabled shows no tick even when Choices still holds one; the next read
    // stores false for it.
    chkOddCouples->setChecked(page.OddCouplesEnabled && c.OddCouples);
    chkOddCouples->setVisible(FTournament.Settings.Sport == spBadminton);
    rbOptimal->setEnabled(page.OptimalEnabled);
    rbFirstRound->setEnabled(page.FirstRoundOnlyEnabled);
    (c.Optimization == 1 && page.FirstRoundOnlyEnabled ? rbFirstRound : rbOptimal)->setChecked(true);
    chkDoublesPartners->setVisible(FRules.DoublesPartnersShown());
    chkDoublesPartners->setChecked(c.DoublesPartners);
    chkSeedGroups->setChecked(c.SeedGroups);
    FFilling = false;
}

// Turns controls that are disabled or hidden into neutral values, so that the rules do not act on
// an option the user could not see or change. The visibility test holds only while this page is on
// screen, so the read must come before SetPage moves on.
void TfrmAutoLoot::ReadSeparationPage() {
    TSeparationChoices& c = FRules.Choices;
    for (auto& [code, rb] : rbSeparation)
        if (rb->isChecked())
            c.Separation = code;
    c.TopX = cbTopX->isEnabled() ? cbTopX->currentData().toInt() : 0;
    c.OddCouples = chkOddCouples->isVisible() && chkOddCouples->isEnabled() && chkOddCouples->isChecked();
    // 1 stands for the first round only and 2 for the optimal separation; FillSeparationPage tests
    // for the 1.
    c.Optimization = rbFirstRound->isChecked() ? 1 : 2;
    c.DoublesPartners = FRules.DoublesPartnersShown() && chkDoublesPartners->isChecked();
    c.SeedGroups = chkSeedGroups->isChecked();
    // This box is on the qualifiers page, but its tick is taken over here, together with the other
    // choices for the lottery.
    c.SeparateQualifiers = chkSeparateQualifiers->isChecked();
}

// Changes the page and sets the buttons to match: no Back on the first page, and no Back, Next or
// Cancel while saving.
void TfrmAutoLoot::SetPage(int page) {
    static const char* const titles[] = {"Event", "Qualifiers", "Separation", "Result", "Saving"};
    static const char* const subtitles[] = {"Select the event and the stage of draws you wish to make",
                                            "Qualifers can be mixed in with the players when making the draw",
                                            "Select the type of separation for your draw",
                                            "Please verify the result. Press finish to accept and save the changes.",
                                            "Please wait while your draw is saved."};
    FPage = page;
    Frame.Pages->setCurrentIndex(page);
    Frame.SetHeader(QString::fromLatin1(titles[page]), QString::fromLatin1(subtitles[page]));
    Frame.Next->setText(page == 3 ? QStringLiteral("Finish") : QStringLiteral("Next >"));
    Frame.Back->setEnabled(page != 0 && page != 4);
    // This general rule comes first, so that UpdateEventPageNext can still disable Next on the
    // event page.
    Frame.Next->setEnabled(page != 4);
    if (page == 0)
        UpdateEventPageNext();
    Frame.Cancel->setEnabled(page != 4);
}

// Carries out what leaving the current page requires. A question from the rules that comes back
// empty means there is nothing to ask; when the user declines one, the wizard stays on its page.
void TfrmAutoLoot::NextClick() {
    switch (FPage) {
    case 0: {
        if (const QString q = FRules.NonEmptyDrawsQuestion();
            !q.isEmpty() && !FMessages.ConfirmWarning(q, this))
            return;
        FRules.Choices.Consolation = chkConsolation->isVisible() && chkConsolation->isChecked();
        // Kept in a member because BackClick needs the same answer to know which page came before
        // the separation.
        FShowQualifiers = FRules.LeaveEventPage(FFile);
        // Filled in the order of FRules.Qualifiers, because page 1 brings the ticks back by row
        // number. The rows start unticked each time the event page is left.
        lvLinks->clear();
        for (const TQualifierRow& r : FRules.Qualifiers) {
            auto* item = new QTreeWidgetItem(lvLinks, {r.Name, r.Status, r.Team, r.Target});
            item->setCheckState(0, Qt::Unchecked);
        }
        FillSeparationPage();
        if (FShowQualifiers) {
            SetPage(1);
            return;
        }
        // Without qualifiers the participants are counted here.
        if (const QString q = FRules.CapacityQuestion(); !q.isEmpty() && !FMessages.ConfirmWarning(q, this))
            return;
        SetPage(2);
        return;
    }
    case 1:
        for (int i = 0; i < lvLinks->topLevelItemCount(); ++i)
            FRules.Qualifiers[static_cast<std::size_t>(i)].Checked = lvLinks->topLevelItem(i)->checkState(0) == Qt::Checked;
        // Asked only after the ticks are stored, since they can change how many teams take part.
        if (const QString q = FRules.CapacityQuestion(); !q.isEmpty() && !FMessages.ConfirmWarning(q, this))
            return;
        SetPage(2);
        return;
    case 2:
        ReadSeparationPage();
        // The read above must see its own page on screen, so the page changes after it. The result
        // page is already current when the lottery fills its list.
        SetPage(3);
        // A result that exists is kept when the user goes back and comes forward again; only the
        // button for a new draw replaces it on purpose.
        if (!FRules.HasResult())
            MakeLottery();
        return;
    case 3: {
        if (!FMessages.ConfirmWarning(
                QStringLiteral("You will now save the draw.\r\nAre you sure you want to continue?"), this))
            return;
        SetPage(4);
        // Lets the saving page be painted before the save holds up the event loop.
        QApplication::processEvents();
        // A save the file refuses is told, and the wizard goes back to the lottery, to save again or
        // to cancel.
        bool saved = false;
        // The flag stays false both when the store is broken off and when SaveDraw itself returns
        // false, so the dialog closes as accepted only after a save that reported success.
        StoreFromWindow(*this, FMessages, [&] {
            TBusyCursor busy;
            saved = FRules.SaveDraw(FFile);
        });
        if (saved)
            accept();
        else
            SetPage(3);
        return;
    }
    default: return;
    }
}

// Goes back without reading the page. From the separation it returns to the qualifiers only if
// they were shown on the way: with FShowQualifiers false, page 2 leads to page 0.
void TfrmAutoLoot::BackClick() {
    switch (FPage) {
    case 1: SetPage(0); break;
    case 2: SetPage(FShowQualifiers ? 1 : 0); break;
    case 3: SetPage(2); break;
    default: break;
    }
}

// Asks first, because the lottery on screen is replaced by a new one.
void TfrmAutoLoot::RemakeClick() {
    if (FMessages.ConfirmWarning(QStringLiteral("Are you sure you want to re-make this draw?"), this))
        MakeLottery();
}

void TfrmAutoLoot::MakeLottery() {
    {
        // The block ends the busy cursor before the list is filled.
        TBusyCursor busy;
        FRules.MakeLottery();
    }
    ShowLottery();
}

// Builds a two-level list from flat rows: a header opens a draw and the lines after it become its
// children. The rows must therefore begin with a header, since a line without a parent item would
// not appear in the list.
void TfrmAutoLoot::ShowLottery() {
    lvResult->clear();
    FResultDelegate->PairLines = FRules.PairLinesShown();
    QTreeWidgetItem* header = nullptr;
    for (const TLotteryRow& r : FRules.ResultRows()) {
        if (r.Header) {
            header = new QTreeWidgetItem(lvResult, {r.Team});
            header->setData(0, TLotteryResultDelegate::kHeaderRole, true);
            // Works only on an item that is already in the tree, which the constructor above has
            // seen to.
            header->setFirstColumnSpanned(true);
            header->setExpanded(true);
            continue;
        }
        auto* line = new QTreeWidgetItem(header, {r.Line, r.Seed, r.Team, r.Separation});
        line->setData(0, TLotteryResultDelegate::kCounterRole, r.Line.toInt());
    }
    // The user cannot unfold rows in this list, so the lines must be opened here once they are in
    // place.
    lvResult->expandAll();
    // The lottery is read by its teams: the line's seed, team and separation are shown whole.
    for (int column = 1; column < lvResult->columnCount(); ++column)
        lvResult->resizeColumnToContents(column);
    // Entries without a line are named below the list; with none the label is hidden and its old
    // text removed.
    const QStringList dropped = FRules.DroppedParticipants();
    lblDropped->setVisible(!dropped.isEmpty());
    lblDropped->setText(dropped.isEmpty() ? QString()
                                          : QStringLiteral("These entries found no line in the draws: %1").arg(dropped.join(QStringLiteral(", "))));
}

void TfrmAutoLoot::SaveLog() {
    const QString name = FMessages.ChooseSaveFile({.Caption = QStringLiteral("Save draw log"),
                                                   .Start = QStringLiteral("Drawlog.txt"),
                                                   .Filter = QStringLiteral("Text files (*.txt)"),
                                                   .DefaultSuffix = {}},
                                                  this);
    // An empty name means that no file was chosen, which ends the action without a message.
    if (name.isEmpty())
        return;
    if (!WriteTextFile(name, FRules.Log()))
        FMessages.ShowMessage(QStringLiteral("The draw log could not be written to %1.").arg(name),
                              TMessageKind::Error, this);
}

}  // namespace orvane::editors
