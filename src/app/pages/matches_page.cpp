/*
 * Shows the court overview, a search bar and three tabs of matches, and reports commands on a
 * match through callbacks. Index 0, 1 or 2 means the same kind of match in the tabs, views, models
 * and remembered selections. A search works on the visible list: it hands the text to the models,
 * looks for a row, selects it and sets the box's warning. Refreshing and sorting move rows, so a
 * selection is carried over by match and its row looked up again.
 */
#include "app/pages/matches_page.h"

#include "base/caption_text.h"
#include "controls/icon_registry.h"
#include "controls/orvane_combo_box.h"
#include "controls/orvane_listview.h"
#include "app/pages/page_list.h"
#include "lists/match_list_model.h"
#include "lists/row_search.h"
#include "model/core/tournament.h"
#include "planning/ui/court_overview.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvane {

namespace {

// The captions used once a list has been refreshed, with the count after them. Until then the tabs
// show the constructor's own texts.
const char* const kTabCaptions[] = {"Scheduled", "Not scheduled", "Finished"};

}  // namespace

TMatchesPage::TMatchesPage(TTournament& tournament, const TFlagImages* flags, QWidget* parent)
    : QWidget(parent), FTournament(tournament) {
    // The widgets made without a parent get one when they enter a layout or the tab widget, and Qt
    // then frees them with the page.
    FCourtOverview = new TCourtOverview;
    FCourtOverview->setObjectName(QStringLiteral("CourtOverview"));
    FCourtOverview->SetTournament(&tournament);

    FSearchBar = new QWidget;
    FSearchBar->setObjectName(QStringLiteral("MatchSearchBar"));
    auto* bar = new QHBoxLayout(FSearchBar);
    bar->setContentsMargins(4, 2, 4, 2);
    FLocation = new TOrvaneComboBoxEx;
    FLocation->setObjectName(QStringLiteral("cbMatchLocation"));
    FLocation->SetSorted(false);
    FSearchBox = new QLineEdit;
    FSearchBox->setObjectName(QStringLiteral("edtMatchSearch"));
    FSearchBox->setPlaceholderText(QStringLiteral("Search"));
    auto* previous = new QPushButton(QStringLiteral("Previous"));
    previous->setObjectName(QStringLiteral("btnMatchSearchPrevious"));
    auto* next = new QPushButton(QStringLiteral("Next"));
    next->setObjectName(QStringLiteral("btnMatchSearchNext"));
    bar->addWidget(new QLabel(QStringLiteral("Location:")));
    bar->addWidget(FLocation);
    bar->addSpacing(12);
    bar->addWidget(FSearchBox, 1);
    bar->addWidget(previous);
    bar->addWidget(next);
    // Says in the box, at its right end, that its text finds no match.
    FNotFound = new QLabel(QStringLiteral("No match found"), FSearchBox);
    FNotFound->setObjectName(QStringLiteral("lblMatchSearchNotFound"));
    FNotFound->setStyleSheet(QStringLiteral("color: #B00000; background: transparent;"));
    FNotFound->hide();
    // The label is a child of the box but in no layout, so the page has to watch the box's size
    // and move the label itself.
    FSearchBox->installEventFilter(this);
    connect(FSearchBox, &QLineEdit::textChanged, this, [this] { SearchMatch(0); });
    // Enter in the box opens the match its text finds in the list as the list is now (a result may
    // have taken the match found before out of it), as Enter in the list opens the selected one.
    connect(FSearchBox, &QLineEdit::returnPressed, this, [this] {
        if (TMatch* match = SearchedMatch(); match && OnMatchProperties)
            OnMatchProperties(match);
    });
    connect(next, &QPushButton::clicked, this, [this] { SearchMatch(1); });
    connect(previous, &QPushButton::clicked, this, [this] { SearchMatch(-1); });

    FTabs = new QTabWidget;
    FTabs->setObjectName(QStringLiteral("pgMatches"));
    // The order fixes the meaning of the index: DoUpdateMatchList repeats it, and the tests for i
    // == 0 below rely on the scheduled matches being first.
    TMatchList* lists[] = {&tournament.FilteredScheduledMatches, &tournament.FilteredUnscheduledMatches,
                           &tournament.FilteredFinishedMatches};
    const char* const initial[] = {"Scheduled", "Not Scheduled", "Finished"};
    for (int i = 0; i < 3; ++i) {
        FLists[i] = new TOrvaneListview;
        FLists[i]->setObjectName(QStringLiteral("lvMatch%1").arg(i + 1));
        FModels[i] = new TMatchListModel(*lists[i], this);
        TOrvaneListview* list = FLists[i];
        TMatchListModel* model = FModels[i];
        // Every list starts a drag; the court overview takes only the scheduled list's.
        model->SetDragName(list->objectName());
        SetUpPageList(*list, *model, flags, false, [list, model](int column, bool ascending) {
            // Taken before the sort, because afterwards the same row number may belong to another
            // match.
            TMatch* selected = model->Record(SelectedRow(*list));
            model->SortByColumn(column, ascending);
            if (selected)
                SelectOnlyRow(*list, model->RowOf(selected));
        });
        TListCommands commands;
        commands.Enter = [this] { if (OnMatchProperties && SelectedMatch()) OnMatchProperties(SelectedMatch()); };
        commands.Key = [this, i](QKeyEvent* key) {
            TMatch* match = SelectedMatch();
            if (key->key() == Qt::Key_F6) {
                if (match && OnShowInDraw)
                    OnShowInDraw(match);
                // The answer is the same without a selected match or a callback, as it is for
                // Ctrl+Up and Ctrl+Down below.
                return true;
            }
            if ((key->modifiers() & Qt::ControlModifier) && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
                // Chosen at the key press, so a callback set after the page was built counts. Only
                // the scheduled list (i == 0) moves matches.
                const auto& handler = key->key() == Qt::Key_Up ? OnMoveUp : OnMoveDown;
                if (match && handler && i == 0)
                    handler(match);
                return true;
            }
            return false;
        };
        commands.Popup = [this, i](QMenu& menu, const QModelIndex& row) {
            // The menu is about the row it was opened on, which is looked up here instead of
            // taking the selected match.
            TMatch* match = row.isValid() ? FModels[i]->Record(row.row()) : nullptr;
            if (!match)
                return;
            // A null entry in PopupActions stands for a separator.
            for (QAction* a : PopupActions)
                a ? (void)menu.addAction(a) : (void)menu.addSeparator();
            bool first = true;
            // An entry that is missing or has no first player adds no item. The separator goes
            // before the first team only, so a match without teams gets no empty section.
            for (TEntry* entry : {match->Entry1(), match->Entry2()})
                if (entry && entry->Player1()) {
                    if (first)
                        menu.addSeparator();
                    first = false;
                    TPlayer* team = entry->Player1();
                    menu.addAction(PictureIcon(68), LiteralCaption(team->FormatName()), this, [this, team] {
                        if (OnTeamProperties)
                            OnTeamProperties(team);
                    });
                }
            if (i == 0) {
                menu.addSeparator();
                // The match is fixed when the menu opens, while the callback is tested when the
                // item is chosen.
                menu.addAction(QStringLiteral("Move Up"), this, [this, match] { if (OnMoveUp) OnMoveUp(match); });
                menu.addAction(QStringLiteral("Move Down"), this, [this, match] { if (OnMoveDown) OnMoveDown(match); });
            }
        };
        // The selected match is kept by record: the model sorts a list again before it tells the
        // page, so that the selected row may hold another match by then.
        const auto keep = [this, i] { FSelected[i] = FModels[i]->Record(SelectedRow(*FLists[i])); };
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, keep);
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, keep);
        ConnectListCommands(*list, std::move(commands));
        list->setDragEnabled(true);
        list->setDragDropMode(QAbstractItemView::DragOnly);
        // With a copy as the default action, Qt's view does not remove the dragged row from its
        // model after the drop.
        list->setDefaultDropAction(Qt::CopyAction);
        FTabs->addTab(list, QString::fromLatin1(initial[i]) + QLatin1Char(' '));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FCourtOverview);
    layout->addWidget(FSearchBar);
    layout->addWidget(FTabs, 1);
}

void TMatchesPage::BuildMatchColumns(int sport, const QString& courtWord) {
    for (TMatchListModel* model : FModels)
        model->ResetColumns(sport, courtWord);
    // Comes after the reset, so that the width is set on the columns just built.
    FitCourtColumn();
}

void TMatchesPage::FitCourtColumn() {
    // The first list's font measures the names for all three lists. Without courts widest stays 0
    // and MatchCourtColumnWidth decides the width from that.
    const QFontMetrics metrics(FLists[0]->font());
    int widest = 0;
    for (TCourt* c : FTournament.Courts())
        widest = std::max(widest, metrics.horizontalAdvance(c->Name()));
    for (TMatchListModel* model : FModels)
        model->SetCourtColumnWidth(MatchCourtColumnWidth(widest));
}

void TMatchesPage::DoUpdateMatchList(TMatchList* list) {
    // A caller may pass the full list or its filtered one, and both lead to the same tab. The
    // count comes from the filtered list: 12 matches left in the second give "Not scheduled - 12".
    TMatchList* filtered[] = {&FTournament.FilteredScheduledMatches, &FTournament.FilteredUnscheduledMatches,
                              &FTournament.FilteredFinishedMatches};
    TMatchList* lists[] = {&FTournament.ScheduledMatches, &FTournament.UnscheduledMatches, &FTournament.FinishedMatches};
    for (int i = 0; i < 3; ++i)
        if (list == lists[i] || list == filtered[i]) {
            // Copied before the refresh, because a change of selection during it runs the handler
            // that overwrites FSelected[i]. The match may be gone by now, so the pointer serves
            // only to look up its row.
            TMatch* selected = FSelected[i];
            FModels[i]->Refresh();
            if (selected)
                SelectOnlyRow(*FLists[i], FModels[i]->RowOf(selected));
            FTabs->setTabText(i, QStringLiteral("%1 - %2").arg(QLatin1String(kTabCaptions[i])).arg(filtered[i]->Count()));
        }
}

void TMatchesPage::UpdateAllLists() {
    DoUpdateMatchList(&FTournament.ScheduledMatches);
    DoUpdateMatchList(&FTournament.UnscheduledMatches);
    DoUpdateMatchList(&FTournament.FinishedMatches);
}

bool TMatchesPage::ShowMatch(TMatch* match) {
    for (int i = 0; i < 3; ++i) {
        const int row = FModels[i]->RowOf(match);
        // A negative row means that this list does not have the match. The loop ends at the first
        // list that does, and no tab changes when none has it.
        if (row < 0)
            continue;
        FTabs->setCurrentIndex(i);
        SelectOnlyRow(*FLists[i], row);
        FLists[i]->setFocus();
        return true;
    }
    return false;
}

bool TMatchesPage::ShowMatchInOrderOfPlay(TMatch* match) {
    // Tested before anything changes, so that a match outside the scheduled list leaves the tab
    // and the sorting alone.
    if (FModels[0]->RowOf(match) < 0)
        return false;
    const int time = FModels[0]->ColumnOfTag(6);
    // Without a time column the list keeps its order and the match is still shown. Otherwise both
    // the view and the model are told the new sorting.
    if (time >= 0) {
        FLists[0]->SetSort(time, true);
        FModels[0]->SortByColumn(time, true);
    }
    FTabs->setCurrentIndex(0);
    // The row is asked for again, since sorting may have moved the match.
    SelectOnlyRow(*FLists[0], FModels[0]->RowOf(match));
    FLists[0]->setFocus();
    return true;
}

TOrvaneListview* TMatchesPage::VisibleList() const {
    const int tab = FTabs->currentIndex();
    // Any tab index other than 1 or 2, also the -1 of a tab widget without a current tab, gives
    // the first list.
    return FLists[tab == 1 || tab == 2 ? tab : 0];
}

TMatch* TMatchesPage::SelectedMatch() const {
    TOrvaneListview* list = VisibleList();
    // The cast depends on the constructor giving each list a TMatchListModel; a proxy model in
    // between would break it.
    return static_cast<TMatchListModel*>(list->model())->Record(SelectedRow(*list));
}

void TMatchesPage::SetSearchText(const QString& text) {
    FSearchText = text;
    // Goes to all three models, so that the lists on the other tabs have the same text when they
    // are shown.
    for (TMatchListModel* model : FModels)
        model->SetSearchText(text);
}

bool TMatchesPage::RowMatchesSearch(const TMatchListModel& model, int row) const {
    return SearchTextMatches(model.Team1Text(row), FSearchText) || SearchTextMatches(model.Team2Text(row), FSearchText);
}

void TMatchesPage::SearchMatch(int direction) {
    // Blanks around the text do not count: " Lee " searches for "Lee".
    SetSearchText(FSearchBox->text().trimmed());
    TOrvaneListview* list = VisibleList();
    auto* model = static_cast<TMatchListModel*>(list->model());
    const int found = SearchRows(model->rowCount(), SelectedRow(*list), direction,
                                 [this, model](int row) { return RowMatchesSearch(*model, row); });
    // The row found becomes the list's current row; the keyboard stays in the search box, so that
    // typing goes on into it (and the buttons hand it back there).
    if (found >= 0)
        SelectOnlyRow(*list, found);
    // "Next" past the last match found finds nothing more, but the text still finds matches.
    if (direction == 0 || found >= 0)
        SetSearchFound(FSearchText.isEmpty() || found >= 0);
    if (direction != 0 && FSearchBox->isVisible())
        FSearchBox->setFocus();
    // Rows are painted according to the search text, so those whose selection did not change have
    // to be drawn again too.
    list->viewport()->update();
}

TMatch* TMatchesPage::SearchedMatch() {
    // Read from the box again, because hiding the search bar empties FSearchText but leaves the
    // box's own text.
    SetSearchText(FSearchBox->text().trimmed());
    TOrvaneListview* list = VisibleList();
    auto* model = static_cast<TMatchListModel*>(list->model());
    if (FSearchText.isEmpty())
        return nullptr;
    // The selected row when the text finds it ("Next" and "Previous" chose it), else the first row
    // the text finds.
    int row = SelectedRow(*list);
    if (row < 0 || !RowMatchesSearch(*model, row)) {
        // Starts from row -1 with direction 0, a search from the top that ignores the present
        // selection.
        row = SearchRows(model->rowCount(), -1, 0, [this, model](int r) { return RowMatchesSearch(*model, r); });
        if (row >= 0)
            SelectOnlyRow(*list, row);
    }
    SetSearchFound(row >= 0);
    list->viewport()->update();
    return model->Record(row);
}

// Asks for the label's own hidden flag. isVisible() would also be false while the page or the
// search bar is not on screen.
bool TMatchesPage::SearchFindsNothing() const { return !FNotFound->isHidden(); }

void TMatchesPage::SetSearchFound(bool found) {
    FNotFound->setVisible(!found);
    // The box keeps its text clear of the words at its end.
    FSearchBox->setTextMargins(0, 0, found ? 0 : FNotFound->sizeHint().width() + 6, 0);
    // The empty style sheet brings back the box's normal look.
    FSearchBox->setStyleSheet(found ? QString() : QStringLiteral("QLineEdit { background: #FFE4E1; }"));
    PlaceNotFound();
}

void TMatchesPage::PlaceNotFound() {
    const QSize size = FNotFound->sizeHint();
    // Keeps 6 pixels free at the right and centres the label: in a box of 300 by 24, a label of 90
    // by 16 goes to x = 204, y = 4. The text margin of 96 set in SetSearchFound ends at the same
    // x.
    FNotFound->setGeometry(FSearchBox->width() - size.width() - 6, (FSearchBox->height() - size.height()) / 2,
                           size.width(), size.height());
}

bool TMatchesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FSearchBox && event->type() == QEvent::Resize)
        PlaceNotFound();
    // The resize is only observed and goes on to the box as usual.
    return QWidget::eventFilter(watched, event);
}

void TMatchesPage::SetSearchBarShown(bool shown) {
    FSearchBar->setVisible(shown);
    if (shown) {
        // While the page itself is not on screen the box is not visible either, and the focus is
        // left where it is.
        if (FSearchBox->isVisible())
            FSearchBox->setFocus();
    } else {
        // Empties the text in the models and takes back the warning, so that neither outlasts the
        // hidden bar.
        SetSearchText(QString());
        SetSearchFound(true);
    }
}

void TMatchesPage::Clear() {
    for (int i = 0; i < 3; ++i) {
        // Forgotten before the refresh, so that no later update looks for a match of the closed
        // tournament.
        FSelected[i] = nullptr;
        FModels[i]->Refresh();
    }
    FTabs->setCurrentIndex(0);
}

}  // namespace orvane
