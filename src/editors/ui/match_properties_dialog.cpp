/*
 * Edits one match through a snapshot of its values. SetMatch reads the match into FValues and
 * fills the four tabs from it; the handlers keep the winner buttons, the status list and the score
 * control in step while the user types. OK and Apply run AcceptScore, then AcceptField, and only
 * then Apply, which copies FValues, overlays what the widgets show and hands the result to
 * ApplyMatchProperties. Official moves collect in FOfficials and are handed over in that same
 * call. SetMatch has to run before the dialog is of use, since FMatch and FOfficials start out
 * null.
 */
#include "editors/ui/match_properties_dialog.h"

#include "base/caption_text.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/ui/dialog_buttons.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "model/sport/sport_setup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::editors {

namespace {

// Builds a read-only list with single-row selection, sorted by its first column. Sorting may place
// rows in another order than they were added, so the handlers go by the record attached to an item
// and not by its row number.
QTreeWidget* ReportList(const QStringList& columns) {
    auto* List = new QTreeWidget;
    List->setColumnCount(columns.size());
    List->setHeaderLabels(columns);
    List->setRootIsDecorated(false);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List->setSortingEnabled(true);
    List->sortByColumn(0, Qt::AscendingOrder);
    return List;
}

}  // namespace

// The pages are built first because they create the widgets used further down, such as imgMatch
// and ScoreEditBox1. The button row likewise comes before the connects, as the three button
// pointers start out null.
TfrmMatchProperties::TfrmMatchProperties(TTournament& tournament, bool autoCompleteScore, QWidget* parent,
                                         TMessageSink& messages, TEditorPictures pictures)
    : QDialog(parent), FMessages(messages), FPictures(std::move(pictures)), FTournament(tournament) {
    setWindowTitle("Match Properties");
    setObjectName(QStringLiteral("TfrmMatchProperties"));
    auto* Layout = new QVBoxLayout(this);
    PageControl = new QTabWidget;
    PageControl->addTab(MakeScorePage(), "Score");
    PageControl->addTab(MakeOfficialsPage(), "Officials");
    PageControl->addTab(MakePenaltyPage(), "Penalty Points");
    PageControl->addTab(MakeNotePage(), "Note");
    PageControl->setCurrentIndex(0);
    Layout->addWidget(PageControl);
    Layout->addLayout(DialogButtonRow(btnOK, btnApply, btnCancel));
    connect(btnOK, &QPushButton::clicked, this, &TfrmMatchProperties::OKClick);
    connect(btnApply, &QPushButton::clicked, this, &TfrmMatchProperties::ApplyClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    imgMatch->setPixmap(FPictures.Of(SportGlobals().SportImageIndexes[0]).pixmap(48, 48));
    // The caller's auto-complete setting reaches the score control for volleyball only; for other
    // sports the control keeps its own default.
    if (FTournament.Settings.Sport == spVolleyball)
        ScoreEditBox1->SetAutoComplete(autoCompleteScore);
}

TfrmMatchProperties::~TfrmMatchProperties() = default;

QWidget* TfrmMatchProperties::MakeScorePage() {
    auto* Page = new QWidget;
    auto* Grid = new QGridLayout(Page);
    imgMatch = new QLabel;
    imgMatch->setFixedSize(48, 48);
    Grid->addWidget(imgMatch, 0, 0, 3, 1, Qt::AlignTop);
    lblDraw = new QLabel;
    lblRound = new QLabel;
    lblNr = new QLabel;
    auto* Info = new QFormLayout;
    Info->addRow("Draw:", lblDraw);
    Info->addRow("Round:", lblRound);
    Info->addRow("Nr:", lblNr);
    Grid->addLayout(Info, 0, 1, 1, 2);

    ScoreEditBox1 = new TScoreEditBox;
    ScoreEditBox1->SetSetSize(20);
    ScoreEditBox1->setMinimumSize(360, 48);
    Grid->addWidget(ScoreEditBox1, 1, 1, 1, 2);
    ScoreEditBox1->OnChange = [this] { ScoreChange(); };

    auto* WinnerBox = new QGroupBox("Winner:");
    auto* WinnerLayout = new QVBoxLayout(WinnerBox);
    rgUnknown = new QRadioButton("Unknown");
    rgTeam1 = new QRadioButton;
    rgTeam2 = new QRadioButton;
    rgDraw = new QRadioButton("Tie");
    auto* Group = new QButtonGroup(this);
    // The button ids double as winner codes: 0 unknown, 1 team 1, 2 team 2, 3 tie.
    // CheckWinnerButton and SelectedWinner use the same numbers, so the order of this list must
    // not change on its own.
    int Id = 0;
    for (QRadioButton* b : {rgUnknown, rgTeam1, rgTeam2, rgDraw}) {
        WinnerLayout->addWidget(b);
        Group->addButton(b, Id++);
    }
    // Checked before the connect below, so this first selection is not reported to the score
    // control.
    rgUnknown->setChecked(true);
    // Moving from one button to another toggles two of them, one off and one on. Only the one
    // going on carries the new winner, hence the test of checked.
    connect(Group, &QButtonGroup::idToggled, this, [this](int winner, bool checked) {
        if (checked)
            ScoreEditBox1->SetWinner(winner);
    });
    Grid->addWidget(WinnerBox, 2, 1, 1, 2);

    auto* Fields = new QFormLayout;
    cbCourt = new QComboBox;
    cbCourt->setMaxVisibleItems(10);
    cbScoreStatus = new QComboBox;
    // This signal also fires while the list is being filled, which is why SetMatch blocks it there
    // and calls the handler itself afterwards.
    connect(cbScoreStatus, &QComboBox::currentIndexChanged, this, &TfrmMatchProperties::cbScoreStatusChange);
    Fields->addRow("Field:", cbCourt);
    Fields->addRow("Status:", cbScoreStatus);
    chkForwardLoser = new QCheckBox("Forward Loser");
    chkForwardLoser->hide();
    Fields->addRow(QString(), chkForwardLoser);
    Grid->addLayout(Fields, 3, 1, 1, 2);
    Grid->setRowStretch(4, 1);
    return Page;
}

QWidget* TfrmMatchProperties::MakeOfficialsPage() {
    auto* Page = new QWidget;
    auto* Grid = new QGridLayout(Page);
    lvAvailableOfficials = ReportList({"Name"});
    lvOfficialMatches = ReportList({"Date"});
    lvAssignedOfficials = ReportList({"Name", "Function"});
    btnAdd = new QPushButton("Add");
    btnRemove = new QPushButton("Remove");
    Grid->addWidget(new QLabel("Available Officials:"), 0, 0);
    Grid->addWidget(lvAvailableOfficials, 1, 0);
    Grid->addWidget(new QLabel("Matches Of Selected Official:"), 0, 1);
    Grid->addWidget(lvOfficialMatches, 1, 1);
    auto* Moves = new QHBoxLayout;
    Moves->addWidget(btnAdd);
    Moves->addWidget(btnRemove);
    Moves->addStretch();
    Grid->addLayout(Moves, 2, 0, 1, 2);
    Grid->addWidget(new QLabel("Officials Assigned To This Match:"), 3, 0, 1, 2);
    Grid->addWidget(lvAssignedOfficials, 4, 0, 1, 2);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmMatchProperties::AddOfficialClick);
    connect(btnRemove, &QPushButton::clicked, this, &TfrmMatchProperties::RemoveOfficialClick);
    // A double-click on an available official does the same as selecting the row and pressing Add.
    connect(lvAvailableOfficials, &QTreeWidget::itemDoubleClicked, this, &TfrmMatchProperties::AddOfficialClick);
    // Both official lists feed the one match list, which therefore shows the matches of whichever
    // list had its selection changed last.
    connect(lvAvailableOfficials, &QTreeWidget::itemSelectionChanged, this,
            [this] { ShowOfficialMatches(lvAvailableOfficials); });
    connect(lvAssignedOfficials, &QTreeWidget::itemSelectionChanged, this,
            [this] { ShowOfficialMatches(lvAssignedOfficials); });
    return Page;
}

QWidget* TfrmMatchProperties::MakePenaltyPage() {
    auto* Page = new QWidget;
    auto* Grid = new QGridLayout(Page);
    Grid->addWidget(new QLabel("Here you can specify the penalty points for group standings."), 0, 0, 1, 3);
    Grid->addWidget(new QLabel("Penalty Points"), 1, 2);
    edtTeamP1 = new QLineEdit;
    edtTeamP2 = new QLineEdit;
    udPenaltyPt1 = new QSpinBox;
    udPenaltyPt2 = new QSpinBox;
    int Row = 2;
    for (auto [Caption, Name, Points] : {std::tuple{"Team 1:", edtTeamP1, udPenaltyPt1},
                                         std::tuple{"Team 2:", edtTeamP2, udPenaltyPt2}}) {
        Name->setReadOnly(true);
        Points->setRange(-999, 999);
        Grid->addWidget(new QLabel(Caption), Row, 0);
        Grid->addWidget(Name, Row, 1);
        Grid->addWidget(Points, Row, 2);
        ++Row;
    }
    // Row is 4 after the two teams, so the empty row below them takes the spare height.
    Grid->setRowStretch(Row, 1);
    return Page;
}

QWidget* TfrmMatchProperties::MakeNotePage() {
    auto* Page = new QWidget;
    auto* Layout = new QVBoxLayout(Page);
    chkHighlight = new QCheckBox("Highlight");
    MatchMemo = new QPlainTextEdit;
    MatchMemo->setStyleSheet("QPlainTextEdit { background: #ffffe1; }");
    MatchMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblMemoTimeStamp = new QLabel;
    Layout->addWidget(chkHighlight);
    Layout->addWidget(MatchMemo);
    Layout->addWidget(lblMemoTimeStamp);
    // textChanged fires for setPlainText as well as for typing, so code that fills the memo has to
    // reset the flag afterwards, as SetMatch does.
    connect(MatchMemo, &QPlainTextEdit::textChanged, this, [this] { MatchMemoChanged = true; });
    return Page;
}

// Puts the cursor in the score control whenever the dialog is shown, unless that control is
// disabled.
void TfrmMatchProperties::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (ScoreEditBox1->isEnabled())
        ScoreEditBox1->setFocus(Qt::OtherFocusReason);
}

// Selects the button for a winner code and passes the code on to the score control. Anything other
// than 1, 2 or 3 counts as unknown: a code of 5 checks rgUnknown and sends 0.
void TfrmMatchProperties::CheckWinnerButton(int winner) {
    QRadioButton* b = winner == 1 ? rgTeam1 : winner == 2 ? rgTeam2 : winner == 3 ? rgDraw : rgUnknown;
    b->setChecked(true);
    // Sent directly as well, because setChecked emits nothing when the button was already checked,
    // and the toggle handler would then not run.
    ScoreEditBox1->SetWinner(winner == 1 || winner == 2 || winner == 3 ? winner : 0);
}

// Loads a match into all pages; match must not be null. A new TMatchOfficialsEdit replaces the
// former one, so official moves that were not applied are dropped.
void TfrmMatchProperties::SetMatch(TMatch* match) {
    FMatch = match;
    FValues = MatchPropertiesFrom(*match);
    FOfficials = std::make_unique<TMatchOfficialsEdit>(*match);

    ScoreEditBox1->SetMatch(match);
    ScoreEditBox1->Entry().Context = FValues.Context;
    ScoreEditBox1->Entry().Show0_0 = FValues.Show0_0;
    ScoreEditBox1->SetFormat(FValues.Format);
    ScoreEditBox1->ResetAutoScore();
    ScoreEditBox1->SetNames(FValues.Team1Name, FValues.Team2Name);
    edtTeamP1->setText(FValues.Team1Name);
    edtTeamP2->setText(FValues.Team2Name);
    ScoreEditBox1->SetScore(FValues.Score);
    CheckWinnerButton(FValues.Winner);
    udPenaltyPt1->setValue(FValues.Penalty1);
    udPenaltyPt2->setValue(FValues.Penalty2);
    rgTeam1->setText(LiteralCaption(FValues.Team1Caption));
    rgTeam2->setText(LiteralCaption(FValues.Team2Caption));
    // A tie can be picked only for a round-robin match.
    rgDraw->setVisible(FValues.RoundRobin);

    {
        // Adding the first item to an empty combo box selects it and would run cbScoreStatusChange
        // on a half-filled list. The handler is called once below, after the right entry has been
        // selected.
        const QSignalBlocker Block(cbScoreStatus);
        cbScoreStatus->clear();
        for (const TScoreStatusItem& i : ScoreStatusItems(FTournament.Settings.Sport, FValues.ScoreStatus))
            cbScoreStatus->addItem(i.Text, i.Code);
        // findData gives -1 when the code is not in the list. Nothing is selected then, and
        // SelectedStatus reports 0.
        cbScoreStatus->setCurrentIndex(cbScoreStatus->findData(FValues.ScoreStatus));
    }
    chkForwardLoser->setChecked(FValues.ForwardLoser);
    cbScoreStatusChange();

    lblDraw->setText(FValues.DrawName);
    lblNr->setText(FValues.MatchNr);
    lblRound->setText(FValues.RoundName);

    cbCourt->clear();
    for (const TCourtItem& i : CourtItems(FTournament, *match))
        cbCourt->addItem(i.Picture >= 0 ? FPictures.Of(i.Picture) : QIcon(), i.Caption,
                         RecordData(i.Court));
    // When the match's court is not among the items, the first item is selected instead.
    const int Court = ComboIndexOf(*cbCourt, FValues.Court);
    cbCourt->setCurrentIndex(Court >= 0 ? Court : 0);

    FillOfficials();

    chkHighlight->setChecked(FValues.Highlight);
    MatchMemo->setPlainText(FValues.Note);
    // Has to follow setPlainText, which has just set the flag; otherwise a freshly loaded note
    // would count as edited.
    MatchMemoChanged = false;
    lblMemoTimeStamp->setText(FValues.NoteTimeStamp.IsZero() ? QString() : DateTimeDisplayText(FValues.NoteTimeStamp));
}

int TfrmMatchProperties::SelectedStatus() const {
    return cbScoreStatus->currentIndex() >= 0 ? cbScoreStatus->currentData().toInt() : 0;
}

// Forward Loser is shown or hidden by the match and the chosen status together. Hiding the box
// leaves its check mark as it is, and Apply reads that mark either way.
void TfrmMatchProperties::cbScoreStatusChange() {
    const int Code = SelectedStatus();
    chkForwardLoser->setVisible(FMatch && ForwardLoserVisible(*FMatch, Code));
    ScoreEditBox1->SetScoreStatus(Code);
}

// Lets the winner follow the typed score, but only while the first status entry is selected. With
// another status, or none, the winner buttons stay as the user left them.
void TfrmMatchProperties::ScoreChange() {
    if (cbScoreStatus->currentIndex() != 0)
        return;
    // Works on a copy, so FValues keeps the values last loaded or stored while the user is still
    // typing.
    TMatchPropertiesValues Now = FValues;
    Now.Score = ScoreEditBox1->Score();
    CheckWinnerButton(WinnerFollowingScore(Now));
}

// Judges the score, status and winner now in the widgets, in two stages. A level score that needs
// a winner is refused at once. Otherwise CheckWinner decides: 0 passes, 2 is refused with its
// message, and any other result leaves the choice to the user, where yes means save.
bool TfrmMatchProperties::AcceptScore() {
    TMatchPropertiesValues now = FValues;
    now.Score = ScoreEditBox1->Score();
    now.ScoreStatus = SelectedStatus();
    now.Winner = SelectedWinner();
    if (LevelScoreNeedsWinner(now)) {
        FMessages.ShowMessage(LevelScoreMessage(), TMessageKind::Error, this);
        return false;
    }
    switch (ScoreEditBox1->CheckWinner()) {
    case 0: return true;
    case 2:
        FMessages.ShowMessage(ScoreEditBox1->ErrorString(), TMessageKind::Error, this);
        return false;
    default:
        return FMessages.ConfirmWarning(
            ScoreEditBox1->ErrorString() + "\r" + "Click yes to save.\r\nClick no to edit.", this);
    }
}

// Compares the selected court and winner with the match. A change that needs a field is refused, a
// move onto a busy field needs the user's consent, and everything else passes, as does a dialog
// without a match.
bool TfrmMatchProperties::AcceptField() {
    if (!FMatch)
        return true;
    TMatchPropertiesValues now = FValues;
    now.Court = ComboSelectedRecord<TCourt>(*cbCourt);
    now.Winner = SelectedWinner();
    switch (FieldChangeOf(*FMatch, now)) {
    case TFieldChange::NeedsField:
        FMessages.ShowMessage(FieldNeededMessage(*FieldHolding(*FMatch)), TMessageKind::Error, this);
        return false;
    case TFieldChange::MovesOntoBusyField: return FMessages.ConfirmWarning(BusyFieldQuestion(), this);
    default: return true;
    }
}

// A result the file refuses is told and the dialog stays open with the typed score; so does a field
// change that is refused or not confirmed.
void TfrmMatchProperties::OKClick() {
    // The order matters: each step runs only if the one before it succeeded, so nothing is stored
    // before both checks pass, and the dialog closes only after a successful store.
    if (AcceptScore() && AcceptField() && StoreFromWindow(*this, FMessages, [this] { Apply(); }))
        accept();
}

void TfrmMatchProperties::ApplyClick() {
    if (AcceptScore() && AcceptField())
        StoreFromWindow(*this, FMessages, [this] { Apply(); });
}

int TfrmMatchProperties::SelectedWinner() const {
    return rgTeam1->isChecked() ? 1 : rgTeam2->isChecked() ? 2 : rgDraw->isChecked() ? 3 : 0;
}

// Starts from FValues so that values without a widget here, such as the draw name and the score
// format, are carried along unchanged. It makes no checks of its own; callers run AcceptScore and
// AcceptField first.
void TfrmMatchProperties::Apply() {
    if (!FMatch)
        return;
    TMatchPropertiesValues v = FValues;
    v.Court = ComboSelectedRecord<TCourt>(*cbCourt);
    v.ScoreStatus = SelectedStatus();
    v.ForwardLoser = chkForwardLoser->isChecked();
    v.Winner = SelectedWinner();
    v.Score = ScoreEditBox1->Score();
    v.Penalty1 = udPenaltyPt1->value();
    v.Penalty2 = udPenaltyPt2->value();
    v.Highlight = chkHighlight->isChecked();
    v.Note = MatchMemo->toPlainText();
    v.NoteChanged = MatchMemoChanged;
    ApplyMatchProperties(*FMatch, v, *FOfficials, FTournament.Now());
    // The stored values become the new snapshot, so the checks before a second Apply start from
    // them and not from what SetMatch loaded.
    FValues = v;
    FValues.NoteChanged = false;
    // From here NoteChanged is passed as false until the note is edited again.
    MatchMemoChanged = false;
}

// Rebuilds both lists from FOfficials, so they show pending moves too. The function text comes
// from the match's own official records; an official without a function there gets an empty cell.
void TfrmMatchProperties::FillOfficials() {
    auto Fill = [this](QTreeWidget* list, const std::vector<TOfficial*>& officials, bool withFunction) {
        list->clear();
        for (TOfficial* o : officials) {
            auto* Item = new QTreeWidgetItem(list);
            Item->setText(0, o->LFName());
            Item->setIcon(0, FPictures.Of(51));
            if (withFunction)
                for (TMatchOfficial* mo : FMatch->MatchOfficials())
                    if (mo->Official() == o && mo->OfficialFunction())
                        Item->setText(1, mo->OfficialFunction()->Name());
            SetItemRecord(Item, o);
        }
    };
    Fill(lvAssignedOfficials, FOfficials->Assigned(), true);
    Fill(lvAvailableOfficials, FOfficials->Available(), false);
}

// Lists the matches of the selected official. A tree can keep a current item while nothing is
// selected, so both are tested; in that case the match list just stays empty.
void TfrmMatchProperties::ShowOfficialMatches(QTreeWidget* list) {
    lvOfficialMatches->clear();
    TOfficial* o = ItemRecord<TOfficial>(list->currentItem());
    if (!o || list->selectedItems().isEmpty())
        return;
    for (TMatch* m : OfficialMatches(*o)) {
        auto* Item = new QTreeWidgetItem(lvOfficialMatches);
        Item->setText(0, OfficialMatchText(*m));
        Item->setIcon(0, FPictures.Of(SportGlobals().SportImageIndexes[1]));
    }
}

// Moves the selected official to the assigned side of FOfficials; ApplyMatchProperties receives
// the change when the dialog stores.
void TfrmMatchProperties::AddOfficialClick() {
    QTreeWidgetItem* Item = lvAvailableOfficials->currentItem();
    TOfficial* o = ItemRecord<TOfficial>(Item);
    if (!o || !FOfficials)
        return;
    // Asks once for each match at the same time: with two such matches the user has to confirm
    // twice, and the first no leaves everything as it was.
    for (size_t i = 0; i < FOfficials->SameTimeMatches(o).size(); ++i)
        if (!FMessages.ConfirmWarning(
                "This official already has a match assigned on the same time as this match.\r\n"
                "Are you sure you want to assign this official?",
                this))
            return;
    FOfficials->Add(o);
    lvOfficialMatches->clear();
    FillOfficials();
}

// Takes the selected official off the assigned side of FOfficials and refills both lists, without
// asking. Does nothing when no row is current.
void TfrmMatchProperties::RemoveOfficialClick() {
    TOfficial* o = ItemRecord<TOfficial>(lvAssignedOfficials->currentItem());
    if (!o || !FOfficials)
        return;
    FOfficials->Remove(o);
    FillOfficials();
}

}  // namespace orvane::editors
