/*
 * Lets the user drag rounds from a tree of draws onto a tree of locations for one chosen day, and
 * starts the planning or clearing of that day. Each tree asks FAccepts whether it takes a drag and
 * hands the drop to the dialog through FOnDrop; the dialog turns the items back into rounds, rows
 * and locations and lets Schedule make the change. The schedule tree is then built anew from
 * Schedule's rows, so item pointers from before must not be used afterwards. FLocationInfo,
 * refreshed with each rebuild, feeds the questions asked before planning.
 */
#include "planning/ui/schedule_per_day_dialog.h"

#include "controls/busy_cursor.h"
#include "controls/icon_registry.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "model/reference/date_display.h"
#include "planning/ui/generate_schedule_dialog.h"
#include "planning/ui/match_numbers_dialog.h"
#include "planning/ui/plan_dialog_controls.h"

#include <QDragMoveEvent>
#include <QPainter>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

// In the schedule tree this role also tells a location's header from a row shown at the top level:
// the header has valid data here, the row has none. Read it before taking a top-level item's
// record as a location.
constexpr int kGroupRole = Qt::UserRole + 1;  // the draw's or the location's id on a group item
const QString kPlaceholder = QStringLiteral("NO SCHEDULE (drag here to add)");

}  // namespace

// FDragSource goes first when set, so the accept checks and the drop all see the same source.
QObject* TScheduleTree::SourceOf(const QDropEvent* event) const {
    return FDragSource ? FDragSource(event) : event->source();
}

// Qt sends the move and drop events of a drag only after its enter event was accepted, so a
// refusal here ends the matter for this tree.
void TScheduleTree::dragEnterEvent(QDragEnterEvent* event) {
    if (FAccepts && FAccepts(SourceOf(event)))
        event->acceptProposedAction();
    else
        event->ignore();
}

// The base class is not called, so the marking of the drop place is done here alone. The mark is
// worked out anew on each move, and a refused source clears it.
void TScheduleTree::dragMoveEvent(QDragMoveEvent* event) {
    QObject* source = SourceOf(event);
    if (!FAccepts || !FAccepts(source)) {
        SetInsertionMark({});
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // A row of this list moved onto another of its items (a row or a placeholder, not a location's
    // header) goes where that item is: the line marks its top edge, 2 pixels wide, one below it, up to
    // one before its right edge.
    QRect mark;
    // The dragged row is the current item, which gets no mark on itself. A location's header has
    // at least one child, a row or the placeholder, so a child count of zero rules headers out.
    if (source == this)
        if (QTreeWidgetItem* over = itemAt(event->position().toPoint());
            over && over->childCount() == 0 && over != currentItem()) {
            // The columns may run on past the window: the line ends where the list shows.
            const QRect row = visualItemRect(over) & viewport()->rect();
            mark = QRect(QPoint(row.left(), row.top() + 1), QPoint(row.right() - 1, row.top() + 2));
        }
    SetInsertionMark(mark);
}

void TScheduleTree::dragLeaveEvent(QDragLeaveEvent* event) {
    SetInsertionMark({});
    QTreeWidget::dragLeaveEvent(event);
}

// The base class is not called, so Qt moves no items itself; the dialog changes the schedule and
// reloads the tree. The target is null when the drop falls on empty space.
void TScheduleTree::dropEvent(QDropEvent* event) {
    SetInsertionMark({});
    QObject* source = SourceOf(event);
    if (!FAccepts || !FAccepts(source) || !FOnDrop) {
        event->ignore();
        return;
    }
    // After a move action the source view would remove the dragged item itself once the drag ends.
    // A copy action leaves the items to the dialog, which may have rebuilt them by then.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    FOnDrop(source, itemAt(event->position().toPoint()));
}

// Both the old and the new place are marked for repainting, the old one before the field is
// overwritten, or the earlier line would stay on the screen. An unchanged mark returns early,
// which spares a repaint on each small mouse move.
void TScheduleTree::SetInsertionMark(const QRect& mark) {
    if (mark == FInsertionMark)
        return;
    viewport()->update(FInsertionMark);
    FInsertionMark = mark;
    viewport()->update(FInsertionMark);
}

// The rows are painted first, so that the line lies over them. The painter works on the viewport,
// whose coordinates the mark uses.
void TScheduleTree::paintEvent(QPaintEvent* event) {
    QTreeWidget::paintEvent(event);
    if (FInsertionMark.isEmpty())
        return;
    QPainter painter(viewport());
    painter.fillRect(FInsertionMark, palette().text());
}

TfrmPlanMultiRound::TfrmPlanMultiRound(TTournament& tournament, TFileSettings& settings, QWidget* parent,
                                       TMessageSink& messages)
    : QDialog(parent), Schedule(tournament), FTournament(tournament), FSettings(settings),
      FMessages(messages) {
    setObjectName(QStringLiteral("frmPlanMultiRound"));
    setWindowTitle(QStringLiteral("Schedule Per Day"));
    cbDay = new QComboBox(this);
    cbDay->setMaxVisibleItems(15);
    lvRoundName = new QListWidget(this);
    lvRoundName->setObjectName(QStringLiteral("lvRoundName"));
    lvRound = new TScheduleTree(this);
    lvRound->setObjectName(QStringLiteral("lvRound"));
    lvRound->setHeaderLabels({QStringLiteral("Round"), QStringLiteral("Size"), QStringLiteral("Matches")});
    lvTournamentSchedule = new TScheduleTree(this);
    lvTournamentSchedule->setObjectName(QStringLiteral("lvTournamentSchedule"));
    lvTournamentSchedule->setHeaderLabels(
        {QStringLiteral("Draw"), QStringLiteral("Round"), QStringLiteral("Scheduled"), QStringLiteral("Filter")});
    for (TScheduleTree* tree : {lvRound, lvTournamentSchedule}) {
        tree->setDragEnabled(true);
        tree->setAcceptDrops(true);
        tree->setDragDropMode(QAbstractItemView::DragDrop);
        // With single selection the current item stands for the dragged one, which the drop
        // handlers below count on.
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->setMinimumWidth(320);
        // Two groups of one event differ only at the end of their names ("Women's Singles - Group A"
        // and "- Group B"): a name too long for its column loses its middle, never its end.
        tree->setTextElideMode(Qt::ElideMiddle);
    }
    cbScheduleType = new QComboBox(this);
    cbScheduleType->addItem(QStringLiteral("Schedule on times"), 0);
    btnClear = new QPushButton(QStringLiteral("Clear"), this);
    btnSchedule = new QPushButton(QStringLiteral("Schedule"), this);
    btnClose = new QPushButton(QStringLiteral("Close"), this);

    auto* dayRow = new QHBoxLayout;
    dayRow->addWidget(new QLabel(QStringLiteral("Day:"), this));
    dayRow->addWidget(cbDay, 1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(lvRoundName);
    lists->addWidget(lvRound, 1);
    lists->addWidget(lvTournamentSchedule, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Schedule:"), this));
    buttons->addWidget(cbScheduleType);
    buttons->addWidget(btnSchedule);
    buttons->addWidget(btnClear);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dayRow);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    KeepOnScreen(this);

    for (TTournamentDay* day : tournament.TournamentDays())
        cbDay->addItem(PictureIcon(83), DayDateText(day->Date()), RecordData(day));
    // The first day is the fallback for the saved one looked up below; without days the index is
    // -1 and SelectedDay has nothing to give.
    cbDay->setCurrentIndex(cbDay->count() > 0 ? 0 : -1);
    // The saved number is held within the list: with one entry, a saved 5 becomes min(0, 5) = 0
    // and a saved -1 becomes max(0, -1) = 0. SaveSettings stores the entry's data while this line
    // uses it as an index, so an entry's data has to equal its position.
    cbScheduleType->setCurrentIndex(std::max(0, std::min(cbScheduleType->count() - 1,
                                                         settings.GetInt(plan_setting::MultiRoundScheduleType, 0))));
    if (TTournamentDay* day = tournament.TournamentDays().ItemByID(settings.GetInt(plan_setting::CheckRestTimeDay, -1)))
        SelectDay(day);
    // Both lists are filled before the signals are connected below, so choosing the saved day
    // above does not load the schedule an extra time.
    LoadRounds();
    LoadDaySchedule();

    lvRound->FAccepts = [this](QObject* source) { return source == lvTournamentSchedule; };
    // Where the row falls does not matter: a drop anywhere on the rounds takes it off the
    // schedule.
    lvRound->FOnDrop = [this](QObject*, QTreeWidgetItem*) { DropRowOnRounds(lvTournamentSchedule->currentItem()); };
    lvTournamentSchedule->FAccepts = [this](QObject* source) { return source == lvRound || source == lvTournamentSchedule; };
    // The source decides the meaning: a round from the left is added to the day, a row of this
    // same tree is moved.
    lvTournamentSchedule->FOnDrop = [this](QObject* source, QTreeWidgetItem* target) {
        if (source == lvRound)
            DropRound(lvRound->currentItem(), target);
        else
            DropRow(lvTournamentSchedule->currentItem(), target);
    };
    connect(cbDay, &QComboBox::currentIndexChanged, this, [this] { LoadDaySchedule(); });
    // The first entry passes its check state on to the others. Signals are blocked meanwhile, or
    // each changed entry would rebuild the round list; it is rebuilt once at the end. Changing a
    // single name leaves the first entry's box as it is.
    connect(lvRoundName, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (item == lvRoundName->item(0)) {
            const QSignalBlocker block(lvRoundName);
            for (int i = 1; i < lvRoundName->count(); ++i)
                lvRoundName->item(i)->setCheckState(item->checkState());
        }
        LoadRoundList();
    });
    connect(lvTournamentSchedule, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { EditRow(item); });
    connect(btnSchedule, &QPushButton::clicked, this, [this] { btnScheduleClick(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // The dialog runs modally and its result is dropped, so btnScheduleClick reloads both lists
    // whether or not anything was planned.
    FGenerate = [this](TTournamentDay* day, int type) {
        TfrmGenerateTournamentSchedule dialog(FTournament, FSettings, this, FMessages);
        dialog.SetTournamentDay(day);
        dialog.SetScheduleType(type);
        dialog.exec();
    };
    FEditRow = [this](TTournamentSchedule* row) {
        TfrmTournamentScheduleProperties dialog(this, FMessages);
        dialog.SetTournamentSchedule(row);
        dialog.exec();
    };
}

TfrmPlanMultiRound::~TfrmPlanMultiRound() = default;

TTournamentDay* TfrmPlanMultiRound::SelectedDay() const { return ComboSelectedRecord<TTournamentDay>(*cbDay); }

void TfrmPlanMultiRound::SelectDay(TTournamentDay* day) { SelectObject(cbDay, day); }

// Fills Rounds and the list of round names, all ticked, then lets LoadRoundList build the tree.
// Walking the events on the outside puts the draws in event order; a draw whose event is not in
// the tournament's list is left out.
void TfrmPlanMultiRound::LoadRounds() {
    Rounds.Clear();
    lvRound->clear();
    for (TEvent* event : FTournament.Events())
        for (TDraw* draw : FTournament.Draws()) {
            if (draw->Event() != event)
                continue;
            TMatchList rounds;
            draw->Rounds(rounds);
            for (TMatch* m : rounds)
                Rounds.Add(m);
        }
    // Setting an entry's check state reports a change, and each report would rebuild the round
    // tree from a half-filled list once the handler is connected.
    const QSignalBlocker block(lvRoundName);
    lvRoundName->clear();
    auto* all = new QListWidgetItem(QStringLiteral("(Select all)"), lvRoundName);
    all->setFlags(all->flags() | Qt::ItemIsUserCheckable);
    all->setCheckState(Qt::Checked);
    QStringList names;
    // Each name is listed once, at its first appearance, however many draws have a round of that
    // name.
    for (TMatch* m : Rounds)
        if (!names.contains(m->RoundName())) {
            names << m->RoundName();
            auto* item = new QListWidgetItem(m->RoundName(), lvRoundName);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
            SetItemRecord(item, m);
        }
    LoadRoundList();
}

// Rebuilds the tree from Rounds without asking the draws again, so a changed tick needs just this.
// A draw whose rounds are all hidden gets no header, since headers are made on the first visible
// round.
void TfrmPlanMultiRound::LoadRoundList() {
    lvRound->clear();
    QSet<QString> hidden;
    // Entry 0 is "(Select all)", not a round name, so the loop starts at 1. Names are compared in
    // lower case: unticking "Final" also hides a round called "FINAL".
    for (int i = 1; i < lvRoundName->count(); ++i)
        if (lvRoundName->item(i)->checkState() != Qt::Checked)
            hidden.insert(lvRoundName->item(i)->text().toLower());
    QHash<TDraw*, QTreeWidgetItem*> groups;
    for (TMatch* m : Rounds) {
        if (hidden.contains(m->RoundName().toLower()))
            continue;
        // The reference points into the hash: a draw seen for the first time gets a null entry,
        // and the assignment below stores its header there for the draw's next rounds.
        QTreeWidgetItem*& group = groups[m->Draw()];
        if (!group) {
            group = new QTreeWidgetItem(lvRound, {m->Draw()->FullDrawName()});
            group->setData(0, kGroupRole, m->Draw()->ID());
            // The header can be neither selected nor dragged, so a drag starts from a round.
            group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsDropEnabled);
            group->setFirstColumnSpanned(true);
            group->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(group, {m->RoundName()});
        SetItemRecord(item, m);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
    }
    UpdateRoundStates();
}

// Refreshes icons and numbers on the existing items, so the selection and the scroll position
// stay. Call it after a change to the schedule that can alter a round's state.
void TfrmPlanMultiRound::UpdateRoundStates() {
    for (int g = 0; g < lvRound->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = lvRound->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem* item = group->child(i);
            int size = 0, toPlay = 0;
            // RoundState gives the picture's number and fills size and toPlay, which the next two
            // lines show; a zero is shown as an empty cell.
            item->setIcon(0, PictureIcon(Schedule.RoundState(ItemRecord<TMatch>(item), size, toPlay)));
            item->setText(1, size ? QString::number(size) : QString());
            item->setText(2, toPlay ? QString::number(toPlay) : QString());
        }
    }
}

// Builds the tree anew for the chosen day: location headers first, then the rows under them, then
// placeholders and capacities. Without a day the tree stays as it is.
void TfrmPlanMultiRound::LoadDaySchedule() {
    TTournamentDay* day = SelectedDay();
    if (!day)
        return;
    // This comes before Rows() and LocationCapacities() are read below, as they are to be those of
    // the chosen day.
    Schedule.SetDay(day);
    lvTournamentSchedule->clear();
    QHash<TLocation*, QTreeWidgetItem*> groups;
    for (TLocation* l : FTournament.Locations()) {
        auto* group = new QTreeWidgetItem(lvTournamentSchedule, {l->Name()});
        group->setData(0, kGroupRole, l->ID());
        SetItemRecord(group, l);
        group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsDropEnabled);
        group->setFirstColumnSpanned(true);
        group->setExpanded(true);
        groups.insert(l, group);
    }
    for (TTournamentSchedule* row : Schedule.Rows()) {
        // A row whose location has no header here finds null and is placed at the top level,
        // without the group role.
        QTreeWidgetItem* parent = groups.value(row->Location());
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(lvTournamentSchedule);
        TMatch* m = row->Match();
        item->setIcon(0, PictureIcon(TDaySchedule::RowState(row)));
        item->setText(0, m && m->Draw() ? m->Draw()->FullDrawName() : QString());
        item->setToolTip(0, item->text(0));
        item->setText(1, m ? m->RoundName() : QString());
        item->setText(2, QStringLiteral("%1 of %2").arg(row->NumScheduled()).arg(row->NumMatches()));
        item->setText(3, ScheduleSelectionText(row->MatchFilter()));
        SetItemRecord(item, row);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    }
    // The placeholder gives an empty location a line to drop on, and keeps each header from being
    // childless, which the insertion mark relies on. It carries no record.
    for (QTreeWidgetItem* group : groups)
        if (group->childCount() == 0) {
            auto* placeholder = new QTreeWidgetItem(group, {kPlaceholder});
            placeholder->setFlags(Qt::ItemIsEnabled | Qt::ItemIsDropEnabled);
        }
    // The draw and round columns as wide as their texts, so that the draw's whole name shows.
    lvTournamentSchedule->resizeColumnToContents(0);
    lvTournamentSchedule->resizeColumnToContents(1);
    UpdateLocationCapacities();
}

// Replaces the plain location names in the headers with texts that include the capacity. The
// figures are kept, so that btnScheduleClick asks about the same ones the user sees.
void TfrmPlanMultiRound::UpdateLocationCapacities() {
    FLocationInfo = Schedule.LocationCapacities();
    for (const TLocationInfo& info : FLocationInfo)
        if (QTreeWidgetItem* group = LocationGroup(info.FLocation))
            group->setText(0, TDaySchedule::LocationHeaderText(info));
}

QTreeWidgetItem* TfrmPlanMultiRound::LocationGroup(TLocation* location) const {
    for (int g = 0; g < lvTournamentSchedule->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = lvTournamentSchedule->topLevelItem(g);
        // The role is checked first, because a top-level item may be a row, whose record is no
        // location.
        if (group->data(0, kGroupRole).isValid() && ItemRecord<TLocation>(group) == location)
            return group;
    }
    return nullptr;
}

QTreeWidgetItem* TfrmPlanMultiRound::RoundItem(TMatch* round) const {
    for (int g = 0; g < lvRound->topLevelItemCount(); ++g)
        for (int i = 0; i < lvRound->topLevelItem(g)->childCount(); ++i)
            if (ItemRecord<TMatch>(lvRound->topLevelItem(g)->child(i)) == round)
                return lvRound->topLevelItem(g)->child(i);
    return nullptr;
}

// Looks at the top level as well as under the headers, since rows without a header stand there;
// the role check keeps a header from being taken for a row.
QTreeWidgetItem* TfrmPlanMultiRound::RowItem(TTournamentSchedule* row) const {
    for (int g = 0; g < lvTournamentSchedule->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = lvTournamentSchedule->topLevelItem(g);
        if (ItemRecord<TTournamentSchedule>(group) == row && !group->data(0, kGroupRole).isValid())
            return group;
        for (int i = 0; i < group->childCount(); ++i)
            if (ItemRecord<TTournamentSchedule>(group->child(i)) == row)
                return group->child(i);
    }
    return nullptr;
}

// A header, a row and a placeholder of one group all lead to the same location. Null comes back
// for no item and for a row outside the groups.
TLocation* TfrmPlanMultiRound::GroupLocation(QTreeWidgetItem* item) const {
    if (!item)
        return nullptr;
    QTreeWidgetItem* group = item->parent() ? item->parent() : item;
    return group->data(0, kGroupRole).isValid() ? ItemRecord<TLocation>(group) : nullptr;
}

namespace {

// A schedule row item (not a group, not a placeholder).
TTournamentSchedule* RowOf(QTreeWidgetItem* item) {
    return item && item->parent() ? ItemRecord<TTournamentSchedule>(item) : nullptr;
}

}  // namespace

// The round item must have a parent, which shuts out the draw headers. Schedule.DropRound judges
// the drop, and its result decides whether to tell, to ask or just to reload.
void TfrmPlanMultiRound::DropRound(QTreeWidgetItem* roundItem, QTreeWidgetItem* target) {
    TMatch* round = roundItem && roundItem->parent() ? ItemRecord<TMatch>(roundItem) : nullptr;
    if (!SelectedDay() || !round)
        return;
    TLocation* location = target ? GroupLocation(target) : nullptr;
    // A drop on empty space below the groups goes to the last location: with three locations that
    // is index 2. Without locations it stays null.
    if (!target && FTournament.Locations().Count() > 0)
        location = FTournament.Locations()[FTournament.Locations().Count() - 1];
    const TRoundDrop drop = Schedule.DropRound(round, RowOf(target), location);
    switch (drop.Result) {
    case TRoundDropResult::Nothing:
        return;
    case TRoundDropResult::AlreadyOnThisDay:
        FMessages.ShowMessage(drop.Message, TMessageKind::Information, this);
        return;
    case TRoundDropResult::AskMove:
        // A refusal returns before MoveRoundHere, so the round stays where it was.
        if (!FMessages.ConfirmWarning(drop.Message, this))
            return;
        Schedule.MoveRoundHere(drop.Row, location);
        break;
    // Unlike AlreadyOnThisDay, this case tells the user and still goes on to reload both lists.
    case TRoundDropResult::MoreThanOnce:
        FMessages.ShowMessage(drop.Message, TMessageKind::Information, this);
        break;
    case TRoundDropResult::Added:
    case TRoundDropResult::AddedComplement:
        break;
    }
    LoadDaySchedule();
    UpdateRoundStates();
}

// A drop on empty space or on the row itself changes nothing. On another row, that row is passed
// on as the place to go to; on a header there is no such row, just the location.
void TfrmPlanMultiRound::DropRow(QTreeWidgetItem* rowItem, QTreeWidgetItem* target) {
    TTournamentSchedule* row = RowOf(rowItem);
    if (!row || !target || target == rowItem)
        return;
    TLocation* location = GroupLocation(target);
    // A target outside the groups has no location, so the row then keeps its own.
    Schedule.MoveRow(row, RowOf(target), location ? location : row->Location());
    LoadDaySchedule();
}

void TfrmPlanMultiRound::DropRowOnRounds(QTreeWidgetItem* rowItem) {
    TTournamentSchedule* row = RowOf(rowItem);
    if (!row)
        return;
    Schedule.DeleteRow(row);
    LoadDaySchedule();
    UpdateRoundStates();
}

// A double click also arrives for headers and placeholders, which RowOf turns away. Both lists are
// reloaded even if the dialog was cancelled, since FEditRow returns no result.
void TfrmPlanMultiRound::EditRow(QTreeWidgetItem* rowItem) {
    TTournamentSchedule* row = RowOf(rowItem);
    if (!row || !FEditRow)
        return;
    FEditRow(row);
    UpdateRoundStates();
    LoadDaySchedule();
}

void TfrmPlanMultiRound::btnScheduleClick() {
    TTournamentDay* day = SelectedDay();
    if (!day)
        return;
    // One question is asked for each location that has one, and the first refusal stops everything
    // before any planning has begun.
    for (const TLocationInfo& info : FLocationInfo)
        if (const QString question = TDaySchedule::OverCapacityQuestion(info); !question.isEmpty())
            if (!FMessages.ConfirmWarning(question, this))
                return;
    // The entry's data is passed as the type, or -1 when no entry is chosen.
    if (FGenerate)
        FGenerate(day, cbScheduleType->currentIndex() < 0 ? -1 : cbScheduleType->currentData().toInt());
    UpdateRoundStates();
    LoadDaySchedule();
}

void TfrmPlanMultiRound::btnClearClick() {
    TTournamentDay* day = SelectedDay();
    if (!day)
        return;
    TMatchList open, all;
    // The set is fetched twice, without and with the finished matches, and the difference gives
    // the number offered in the check box: 12 open of 15 in all gives "Also clear the 3 finished
    // matches". With no difference the check text stays empty.
    Schedule.MatchesToClear(false, open);
    Schedule.MatchesToClear(true, all);
    bool includeFinished = false;
    const QString question = QStringLiteral("Are you sure you want to clear %1 matches on %2?").arg(open.Count()).arg(day->AsString());
    // The finished matches stay unless the user ticks the box that offers them too.
    const int finished = all.Count() - open.Count();
    const QString check =
        finished > 0 ? QStringLiteral("Also clear the %1 finished matches").arg(finished) : QString();
    if (!FMessages.ConfirmWithCheck(question, check, includeFinished, this))
        return;
    StoreFromWindow(*this, FMessages, [&] {
        const TBusyCursor busy;
        Schedule.ClearDay(includeFinished);
    });
    // The reload does not depend on whether the clearing succeeded, so the lists show what the
    // schedule holds now.
    UpdateRoundStates();
    LoadDaySchedule();
}

void TfrmPlanMultiRound::SaveSettings() {
    FSettings.SetInt(plan_setting::MultiRoundScheduleType,
                     cbScheduleType->currentIndex() < 0 ? -1 : cbScheduleType->currentData().toInt());
    // With no day chosen, the day stored earlier is left untouched.
    if (TTournamentDay* day = SelectedDay())
        FSettings.SetInt(plan_setting::CheckRestTimeDay, day->ID());
}

// QDialog's accept and reject both end here, so the Close button, the Escape key and the title
// bar's close button all pass through the storing below.
void TfrmPlanMultiRound::done(int result) {
    // The choices are stored however the window closes. A file that refuses them is told; Close then
    // keeps the window with what was chosen, to retry or to cancel, and a cancel leaves all the same.
    // Close is the window's only button: after a told refusal it leaves, telling what is not stored.
    if (result != QDialog::Accepted)
        StoreFromWindow(*this, FMessages, [this] { SaveSettings(); });
    else if (!FCloseStore.Store(*this, FMessages, [this] { SaveSettings(); }))
        return;
    QDialog::done(result);
}

}  // namespace orvane
