/*
 * Puts windows over the draw rules kept in editors/draws. The constructors build the widgets and
 * connect the buttons; the handlers take the current row, call a rule function, show any refusal
 * text through the message sink and then refill the list or row concerned. Rows either carry a
 * pointer to their model record or are matched to a vector by row index, so the order in which
 * lists are filled matters. Links and standings are changed as soon as a button is pressed, while
 * clearing draws and storing locations wait for OK.
 */
#include "editors/ui/draws/draw_maintenance_dialogs.h"

#include "controls/busy_cursor.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/draws/link_commands.h"
#include "editors/draws/link_texts.h"
#include "editors/draws/standings_adjustment.h"
#include "editors/ui/column_limits.h"
#include "editors/ui/dialog_buttons.h"
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/sport/stat.h"
#include "model/venues/court.h"
#include "model/venues/location.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::editors {

namespace {

// The list is created without a parent; it gets the dialog as its owner once the layout holding it
// is attached to the dialog's layout. Root decoration is off because the rows have no children to
// expand.
QTreeWidget* MaintenanceList(const QStringList& columns) {
    auto* list = new QTreeWidget;
    list->setRootIsDecorated(false);
    list->setHeaderLabels(columns);
    list->setAllColumnsShowFocus(true);
    return list;
}

// Makes the row that carries the data current and scrolls to it; nothing when no row carries it.
void SelectRowOf(QTreeWidget* list, const void* data) {
    // The loop does not stop at a hit, so if two rows carried the same record the last would end
    // up current. Changing the current row fires currentItemChanged, which is how ShowDraw also
    // refills the list beside the draws.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (ItemRecord<const void>(list->topLevelItem(i)) == data) {
            list->setCurrentItem(list->topLevelItem(i));
            list->scrollToItem(list->topLevelItem(i));
        }
}

// Like the lists, the button has no parent until its bar is added to the dialog's layout, which
// then passes ownership to the dialog.
QToolButton* ToolButton(QHBoxLayout* bar, const QString& text) {
    auto* b = new QToolButton;
    b->setText(text);
    bar->addWidget(b);
    return b;
}

QString YesNo(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }

}  // namespace

// --- Link properties

TfrmLinkProperties::TfrmLinkProperties(QWidget* parent, TMessageSink& messages) : QDialog(parent), FMessages(messages) {
    setWindowTitle(QStringLiteral("Link Properties"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Name:")));
    edtName = new QLineEdit;
    LimitToColumns("link", {{edtName, "name"}});
    row->addWidget(edtName);
    layout->addLayout(row);
    // DialogButtonRow fills in the three button members, which are null up to here, so the
    // connections have to come after it.
    layout->addLayout(DialogButtonRow(btnOK, btnApply, btnCancel));
    // The dialog closes only when the store succeeded. After a refusal it stays open with the
    // typed name still in the field.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (StoreFromWindow(*this, FMessages, [this] { ApplyChanges(); }))
            accept();
    });
    connect(btnApply, &QPushButton::clicked, this, Storing(this, FMessages, &TfrmLinkProperties::ApplyChanges));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The dialog only borrows the link, which must outlive it. A null link empties the field and turns
// ApplyChanges into a no-op.
void TfrmLinkProperties::SetLink(TLink* link) {
    FLink = link;
    edtName->setText(link ? link->Name() : QString());
}

void TfrmLinkProperties::ApplyChanges() {
    if (!FLink)
        return;
    FLink->SetName(edtName->text());
    FLink->Save();
}

// --- Links

TfrmLinks::TfrmLinks(TTournament& tournament, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), FTournament(tournament), FMessages(messages) {
    setWindowTitle(QStringLiteral("Links"));
    setObjectName(QStringLiteral("frmLinks"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    btnAdd = ToolButton(bar, QStringLiteral("Add Link"));
    btnDelete = ToolButton(bar, QStringLiteral("Delete Link"));
    btnSource = ToolButton(bar, QStringLiteral("Show Link Source"));
    btnTarget = ToolButton(bar, QStringLiteral("Show Link Target"));
    btnForward = ToolButton(bar, QStringLiteral("Forward"));
    btnClose = ToolButton(bar, QStringLiteral("Close"));
    bar->addStretch();
    layout->addLayout(bar);
    auto* lists = new QHBoxLayout;
    lvDraw = MaintenanceList({QStringLiteral("Draw"), QStringLiteral("Ready")});
    lvLink = MaintenanceList({QStringLiteral("Link"), QStringLiteral("Status"), QStringLiteral("Team"), QStringLiteral("Target")});
    lists->addWidget(lvDraw, 1);
    lists->addWidget(lvLink, 2);
    layout->addLayout(lists);
    // The draws are added before the selection signal is connected, so filling the list does not
    // trigger ShowLinks.
    for (TDraw* d : DrawsWithLinks(tournament)) {
        auto* item = new QTreeWidgetItem(lvDraw, {d->DrawName(), YesNo(d->Ready())});
        SetItemRecord(item, d);
    }
    connect(lvDraw, &QTreeWidget::currentItemChanged, this, [this] { ShowLinks(); });
    connect(lvLink, &QTreeWidget::itemDoubleClicked, this, Storing(this, FMessages, [this] { EditLink(SelectedLink()); }));
    connect(btnAdd, &QToolButton::clicked, this, Storing(this, FMessages, [this] { AddLink(); }));
    connect(btnDelete, &QToolButton::clicked, this, Storing(this, FMessages, [this] { DeleteLink(); }));
    connect(btnForward, &QToolButton::clicked, this, Storing(this, FMessages, [this] { Forward(); }));
    connect(btnClose, &QToolButton::clicked, this, &QDialog::accept);
    // Jumps to the first match of the draw the link comes from. The callback is tested as well,
    // because calling an empty std::function throws; if any condition fails, the click does
    // nothing and the dialog stays open.
    connect(btnSource, &QToolButton::clicked, this, [this] {
        TLink* l = SelectedLink();
        if (l && l->SourceDraw() && !l->SourceDraw()->Matches().IsEmpty() && ShowMatchInDraw) {
            ShowMatchInDraw(l->SourceDraw()->Matches().First());
            accept();
        }
    });
    // The target is reached through the link's own matches, not through a draw, so a link without
    // matches has nothing to show.
    connect(btnTarget, &QToolButton::clicked, this, [this] {
        TLink* l = SelectedLink();
        if (l && !l->Matches().IsEmpty() && ShowMatchInDraw) {
            ShowMatchInDraw(l->Matches().First());
            accept();
        }
    });
    // Comes after the connections on purpose: making the first draw current fires ShowLinks, so
    // the dialog opens with that draw's links listed.
    if (lvDraw->topLevelItemCount() > 0)
        lvDraw->setCurrentItem(lvDraw->topLevelItem(0));
    resize(640, 360);
}

void TfrmLinks::ShowDraw(TDraw* draw) { SelectRowOf(lvDraw, draw); }

// No field remembers the selection; it lives only in the lists' current rows. Refilling lvLink
// therefore loses the selected link until SelectLink is called.
TDraw* TfrmLinks::SelectedDraw() const { return ItemRecord<TDraw>(lvDraw->currentItem()); }
TLink* TfrmLinks::SelectedLink() const { return ItemRecord<TLink>(lvLink->currentItem()); }

// Rebuilds the link list from the selected draw. The list is emptied before the draw is tested, so
// that without a draw no stale links remain. Callers that want to keep a link selected must fetch
// its pointer first and call SelectLink afterwards.
void TfrmLinks::ShowLinks() {
    lvLink->clear();
    TDraw* d = SelectedDraw();
    if (!d)
        return;
    for (TLink* l : d->Links()) {
        auto* item = new QTreeWidgetItem(lvLink, {l->Name(), LinkStatusText(*l), LinkTeamText(*l), l->Target()});
        SetItemRecord(item, l);
        // The bound of 4 matches the four column labels given to lvLink in the constructor; a
        // fifth column would stay uncoloured unless it is raised too.
        if (LinkShownWrong(*l))
            for (int c = 0; c < 4; ++c)
                item->setForeground(c, Qt::red);
    }
}

void TfrmLinks::SelectLink(TLink* link) { SelectRowOf(lvLink, link); }

// ForwardLink returns a refusal text, empty when it went through. The list is refilled in both
// cases, and the link is selected again because the refill dropped the selection.
void TfrmLinks::Forward() {
    TLink* l = SelectedLink();
    if (!l)
        return;
    if (const QString refusal = ForwardLink(*l); !refusal.isEmpty())
        FMessages.ShowMessage(refusal, TMessageKind::Information, this);
    ShowLinks();
    SelectLink(l);
}

// The link is created before its properties are shown, so the properties dialog edits the real
// record. Any result other than Accepted deletes it again, even when Apply was pressed before
// Cancel.
void TfrmLinks::AddLink() {
    TDraw* d = SelectedDraw();
    if (!d || !FMessages.ConfirmWarning(AddLinkQuestion(*d), this))
        return;
    TLink* link = AddHandMadeLink(FTournament, *d);
    TfrmLinkProperties properties(this, FMessages);
    properties.SetLink(link);
    if (ExecLinkProperties(properties) == QDialog::Accepted) {
        ShowLinks();
        SelectLink(link);
    } else {
        link->Delete();
        ShowLinks();
    }
}

// The refusal is checked before the question, so the user is not asked to confirm a deletion that
// the rules forbid. After the deletion the row still holds the old pointer, hence the refill
// straight away, with no reselection.
void TfrmLinks::DeleteLink() {
    TLink* l = SelectedLink();
    if (!l)
        return;
    if (const QString refusal = DeleteLinkRefusal(*l); !refusal.isEmpty()) {
        FMessages.ShowMessage(refusal, TMessageKind::Information, this);
        return;
    }
    if (!FMessages.ConfirmWarning(DeleteLinkQuestion(*l), this))
        return;
    l->Delete();
    ShowLinks();
}

// The dialog's result is ignored because Apply followed by Cancel also changes the link. The
// refill then shows the current name either way.
void TfrmLinks::EditLink(TLink* link) {
    if (!link)
        return;
    TfrmLinkProperties properties(this, FMessages);
    properties.SetLink(link);
    ExecLinkProperties(properties);
    ShowLinks();
    SelectLink(link);
}

// --- Standings

TfrmStandings::TfrmStandings(TTournament& tournament, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), FMessages(messages) {
    setWindowTitle(QStringLiteral("Adjust Standings"));
    setObjectName(QStringLiteral("frmStandings"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    btnCalculate = ToolButton(bar, QStringLiteral("Calculate"));
    btnManual = ToolButton(bar, QStringLiteral("Manual"));
    // The two checkable buttons show the ranking mode of the draw. Qt toggles a checkable button
    // before its clicked handler runs, so the handlers finish with ShowStandings, whose
    // UpdateState call sets both back to the draw's real mode.
    btnCalculate->setCheckable(true);
    btnManual->setCheckable(true);
    btnUp = ToolButton(bar, QStringLiteral("Move Up"));
    btnDown = ToolButton(bar, QStringLiteral("Move Down"));
    btnClose = ToolButton(bar, QStringLiteral("Close"));
    bar->addStretch();
    layout->addLayout(bar);
    auto* lists = new QHBoxLayout;
    lvDraw = MaintenanceList({QStringLiteral("Draw"), QStringLiteral("Ready")});
    // Three fixed columns come first, then one per statistic. ShowStandings must supply its texts
    // in the same order: with two statistics a row has five texts, and the statistics sit in
    // columns 3 and 4.
    QStringList columns{QStringLiteral("Team"), QStringLiteral("MR"), QStringLiteral("Rnk")};
    for (TStat* s : tournament.StatList)
        columns << s->Caption();
    lvStandings = MaintenanceList(columns);
    lvStandings->setColumnWidth(0, 200);
    lists->addWidget(lvDraw, 1);
    lists->addWidget(lvStandings, 3);
    layout->addLayout(lists);
    for (TDraw* d : StandingsDraws(tournament)) {
        auto* item = new QTreeWidgetItem(lvDraw, {d->DrawName(), YesNo(d->Ready())});
        SetItemRecord(item, d);
    }
    connect(lvDraw, &QTreeWidget::currentItemChanged, this, [this] { ShowStandings(); });
    connect(btnUp, &QToolButton::clicked, this, Storing(this, FMessages, [this] { MoveUp(); }));
    connect(btnDown, &QToolButton::clicked, this, Storing(this, FMessages, [this] { MoveDown(); }));
    connect(btnCalculate, &QToolButton::clicked, this, Storing(this, FMessages, [this] { Calculate(); }));
    connect(btnManual, &QToolButton::clicked, this, Storing(this, FMessages, [this] { Manual(); }));
    connect(btnClose, &QToolButton::clicked, this, &QDialog::accept);
    // Selecting the first draw after connecting the signal is what fills the standings when the
    // dialog opens.
    if (lvDraw->topLevelItemCount() > 0)
        lvDraw->setCurrentItem(lvDraw->topLevelItem(0));
    resize(700, 360);
}

void TfrmStandings::ShowDraw(TDraw* draw) { SelectRowOf(lvDraw, draw); }

TDraw* TfrmStandings::SelectedDraw() const { return ItemRecord<TDraw>(lvDraw->currentItem()); }

// Refills the standings of the selected draw. Clearing the list drops the current row, so a caller
// that wants to stay on an entry passes its match, and the row carrying that match becomes current
// again.
void TfrmStandings::ShowStandings(TMatch* select) {
    lvStandings->clear();
    TDraw* d = SelectedDraw();
    if (!d)
        return;
    for (const TStandingRow& r : StandingRows(*d)) {
        QStringList texts{r.Team, r.ManualRanking, r.Ranking};
        texts << r.Statistics;
        auto* item = new QTreeWidgetItem(lvStandings, texts);
        SetItemRecord(item, r.Position);
        if (r.Position == select)
            lvStandings->setCurrentItem(item);
    }
    UpdateState();
}

// Keeps exactly one of the two mode buttons pressed; having no draw counts as calculated.
// setChecked does not emit clicked, so this cannot start Calculate or Manual again.
void TfrmStandings::UpdateState() {
    TDraw* d = SelectedDraw();
    const bool calculated = !d || d->IsCalculated();
    btnCalculate->setChecked(calculated);
    btnManual->setChecked(!calculated);
}

// Passes the row index to MoveStanding as the place in the standings, which holds because rows are
// added in the order of StandingRows. For example, Move Up on the third row sends index 2 and
// delta -1. When the move fails, the list is left alone and a message appears only if an
// information text was given.
void TfrmStandings::Move(int delta) {
    TDraw* d = SelectedDraw();
    QTreeWidgetItem* item = lvStandings->currentItem();
    if (!d || !item)
        return;
    // The match is read before ShowStandings, because clearing the list destroys the item. It also
    // finds the entry again wherever the move has put it.
    TMatch* position = ItemRecord<TMatch>(item);
    QString information;
    if (MoveStanding(*d, lvStandings->indexOfTopLevelItem(item), delta, information))
        ShowStandings(position);
    else if (!information.isEmpty())
        FMessages.ShowMessage(information, TMessageKind::Information, this);
}

// The question is asked only when the draw is ranked by hand; pressing the button of the current
// mode just refreshes. The refill also runs when the user declines, since the click has already
// toggled the button and it has to be put back.
void TfrmStandings::Calculate() {
    TDraw* d = SelectedDraw();
    if (d && !d->IsCalculated() &&
        FMessages.ConfirmWarning(QStringLiteral("This action will clear your manual ranking.\r\nAre you sure you want to switch this draw to calculated rankings?"), this))
        SwitchToCalculatedRanking(*d);
    ShowStandings();
}

// Mirror of Calculate: it asks only when the draw is calculated, and the refill shows the order
// that the switch filled in, or restores the buttons after a refusal by the user.
void TfrmStandings::Manual() {
    TDraw* d = SelectedDraw();
    if (d && d->IsCalculated() &&
        FMessages.ConfirmWarning(QStringLiteral("This action will switch to manual ranking.\r\nA default order will be filled in, which you need to correct.\r\nAre you sure you want to switch this draw to manual rankings?"), this))
        SwitchToManualRanking(*d);
    ShowStandings();
}

// --- Clear Draws

TfrmDrawClear::TfrmDrawClear(TTournament& tournament, TDrawFileService& file, QWidget* parent,
                             TMessageSink& messages)
    : QDialog(parent), FTournament(tournament), FFile(file), FMessages(messages),
      FDraws(AllDraws(tournament)) {
    setWindowTitle(QStringLiteral("Clear Draws"));
    setObjectName(QStringLiteral("frmDrawClear"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Select the draws you wish to clear")));
    lvDraws = MaintenanceList({QStringLiteral("Draw"), QStringLiteral("Type"), QStringLiteral("Size"),
                               QStringLiteral("Consolation"), QStringLiteral("Playoff")});
    // Rows are added in the order of FDraws and carry no record. OKClick uses the row index to
    // find the draw, so this list must not be sorted or filtered on its own.
    for (TDraw* d : FDraws) {
        // Consolation is shown only as yes or no, but the playoff as a number: a size of 4 gives
        // "4", and 0 gives an empty cell.
        auto* item = new QTreeWidgetItem(lvDraws, {d->DrawName(), DrawTypeText(d->DrawType()), QString::number(d->DrawSize()),
                                                   YesNo(d->Consolation() != 0),
                                                   d->PlayOffSize() > 0 ? QString::number(d->PlayOffSize()) : QString()});
        // Setting a state is what makes Qt draw a check box in the row; an item without one has no
        // box to tick.
        item->setCheckState(0, Qt::Unchecked);
    }
    layout->addWidget(lvDraws);
    auto* parts = new QHBoxLayout;
    chkEntries = new QCheckBox(QStringLiteral("Entries"));
    chkTimes = new QCheckBox(QStringLiteral("Times"));
    chkResults = new QCheckBox(QStringLiteral("Results"));
    chkOfficials = new QCheckBox(QStringLiteral("Officials"));
    chkLinks = new QCheckBox(QStringLiteral("Links"));
    for (QCheckBox* b : {chkEntries, chkTimes, chkResults, chkOfficials, chkLinks})
        parts->addWidget(b);
    layout->addLayout(parts);
    auto* buttons = new QHBoxLayout;
    btnAll = new QPushButton(QStringLiteral("All"));
    btnNone = new QPushButton(QStringLiteral("None"));
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"));
    buttons->addWidget(btnAll);
    buttons->addWidget(btnNone);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // The lambda captures only the dialog pointer and is copied into both connections, so it stays
    // usable after the constructor has returned.
    const auto checkAll = [this](Qt::CheckState state) {
        for (int i = 0; i < lvDraws->topLevelItemCount(); ++i)
            lvDraws->topLevelItem(i)->setCheckState(0, state);
    };
    connect(btnAll, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Checked); });
    connect(btnNone, &QPushButton::clicked, this, [checkAll] { checkAll(Qt::Unchecked); });
    // Connected without the Storing wrapper because OKClick calls StoreFromWindow itself and needs
    // its result to decide whether to close.
    connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 360);
}

// Collects the ticked parts and checked draws first, then hands them to ClearDraws in a single
// call. When the store fails, the dialog stays open with its ticks intact, so the user can change
// the choice and press OK again.
void TfrmDrawClear::OKClick() {
    TDrawClearParts parts;
    parts.Entries = chkEntries->isChecked();
    parts.Times = chkTimes->isChecked();
    parts.Results = chkResults->isChecked();
    parts.Officials = chkOfficials->isChecked();
    parts.Links = chkLinks->isChecked();
    std::vector<TDraw*> checked;
    for (int i = 0; i < lvDraws->topLevelItemCount(); ++i)
        if (lvDraws->topLevelItem(i)->checkState(0) == Qt::Checked)
            checked.push_back(FDraws[static_cast<std::size_t>(i)]);
    // Blocks input to the dialog while clearing runs. Both ways out below have to enable it again.
    setEnabled(false);
    // The hourglass goes before a refusal is told.
    if (!StoreFromWindow(*this, FMessages, [&] {
            TBusyCursor busy;
            ClearDraws(FTournament, checked, parts, FFile);
        })) {
        setEnabled(true);
        return;
    }
    setEnabled(true);
    accept();
}

// --- Draw Location

TfrmDrawLocation::TfrmDrawLocation(TTournament& tournament, QWidget* parent, TMessageSink& messages)
    : QDialog(parent), FTournament(tournament), FMessages(messages), FLocations(tournament),
      // The program's word for a court, as in "Free Field" and "Field Schedule...".
      FCourtTerm(QStringLiteral("Field")) {
    setWindowTitle(QStringLiteral("Draw Location"));
    setObjectName(QStringLiteral("frmDrawLocation"));
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    lvDraws = MaintenanceList({QStringLiteral("Draw"), QStringLiteral("Location"), FCourtTerm});
    lvLocations = MaintenanceList({QStringLiteral("Location")});
    lvCourts = MaintenanceList({FCourtTerm});
    auto* middle = new QVBoxLayout;
    btnAssign = new QPushButton(QStringLiteral("<<"));
    btnClear = new QPushButton(QStringLiteral("Clear"));
    middle->addStretch();
    middle->addWidget(btnAssign);
    middle->addWidget(btnClear);
    middle->addStretch();
    lists->addWidget(lvDraws, 3);
    lists->addLayout(middle);
    lists->addWidget(lvLocations, 1);
    lists->addWidget(lvCourts, 1);
    layout->addLayout(lists);
    auto* buttons = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"));
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    // Row i of the list stands for entry i of FLocations.Draws(), and the row number is what
    // ShowRow, Assign and ClearClick pass to FLocations. The item starts with only the draw's
    // name; ShowRow fills the other two columns.
    for (std::size_t i = 0; i < FLocations.Draws().size(); ++i) {
        new QTreeWidgetItem(lvDraws, {FLocations.Draws()[i]->DrawName()});
        ShowRow(static_cast<int>(i));
    }
    for (TLocation* l : tournament.Locations()) {
        auto* item = new QTreeWidgetItem(lvLocations, {l->Name()});
        SetItemRecord(item, l);
    }
    connect(lvLocations, &QTreeWidget::currentItemChanged, this, [this] { ShowCourts(); });
    // The signal is already connected, so this also fills the court list for the first location.
    if (lvLocations->topLevelItemCount() > 0)
        lvLocations->setCurrentItem(lvLocations->topLevelItem(0));
    connect(btnAssign, &QPushButton::clicked, this, Storing(this, FMessages, [this] { Assign(); }));
    connect(btnClear, &QPushButton::clicked, this, Storing(this, FMessages, [this] { ClearClick(); }));
    // The Storing wrapper catches a failing save, in which case OKClick never reaches accept and
    // the dialog stays open.
    connect(btnOK, &QPushButton::clicked, this, Storing(this, FMessages, [this] { OKClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 360);
}

// Reads from FLocations, so the row shows the choice made in this dialog before OK has saved it. A
// missing location or court gives an empty cell.
void TfrmDrawLocation::ShowRow(int row) {
    QTreeWidgetItem* item = lvDraws->topLevelItem(row);
    TLocation* l = FLocations.Location(row);
    TCourt* c = FLocations.Court(row);
    item->setText(1, l ? l->Name() : QString());
    item->setText(2, c ? c->Name() : QString());
}

void TfrmDrawLocation::ShowCourts() {
    lvCourts->clear();
    TLocation* location = ItemRecord<TLocation>(lvLocations->currentItem());
    if (!location)
        return;
    // The term replaces "Court" inside the text, so with "Field" the row reads "<All Fields>".
    // This row carries no record and is always row 0, which puts the first real court at row 1.
    auto* all = new QTreeWidgetItem(lvCourts, {QStringLiteral("<All Courts>").replace(QStringLiteral("Court"), FCourtTerm)});
    lvCourts->setCurrentItem(all);
    for (TCourt* c : FTournament.Courts())
        if (c->Location() == location) {
            auto* item = new QTreeWidgetItem(lvCourts, {c->Name()});
            SetItemRecord(item, c);
        }
}

// Sends both the court's row index and its record: index 0 with no record is the row for all
// courts, while -1 means no row is current. A missing draw row is also passed as -1. The answer is
// a refusal text, and only when it is empty is the draw's row shown afresh.
void TfrmDrawLocation::Assign() {
    const int row = lvDraws->currentItem() ? lvDraws->indexOfTopLevelItem(lvDraws->currentItem()) : -1;
    QTreeWidgetItem* courtItem = lvCourts->currentItem();
    const QString refusal = FLocations.Assign(row, ItemRecord<TLocation>(lvLocations->currentItem()),
                                              courtItem ? lvCourts->indexOfTopLevelItem(courtItem) : -1,
                                              ItemRecord<TCourt>(courtItem), FCourtTerm);
    if (!refusal.isEmpty()) {
        FMessages.ShowMessage(refusal, TMessageKind::Information, this);
        return;
    }
    ShowRow(row);
}

// Removes the choice for the current draw in FLocations only; the save still waits for OK.
void TfrmDrawLocation::ClearClick() {
    if (!lvDraws->currentItem())
        return;
    const int row = lvDraws->indexOfTopLevelItem(lvDraws->currentItem());
    FLocations.Clear(row);
    ShowRow(row);
}

// The inner block ends the busy cursor before the dialog closes. If Save throws, FSaved keeps its
// earlier value and accept is skipped.
void TfrmDrawLocation::OKClick() {
    {
        // A save the file refuses leaves the cursor as it was (the guard of the button tells it).
        TBusyCursor busy;
        FSaved = FLocations.Save();
    }
    accept();
}

}  // namespace orvane::editors
