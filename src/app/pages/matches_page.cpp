#include "app/pages/matches_page.h"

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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvane {

namespace {

const char* const kTabCaptions[] = {"Scheduled", "Not scheduled", "Finished"};

}  // namespace

TMatchesPage::TMatchesPage(TTournament& Tournament, const TFlagImages* Flags, QWidget* Parent)
    : QWidget(Parent), FTournament(Tournament) {
    FCourtOverview = new TCourtOverview;
    FCourtOverview->setObjectName(QStringLiteral("CourtOverview"));
    FCourtOverview->SetTournament(&Tournament);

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
    connect(FSearchBox, &QLineEdit::textChanged, this, [this] { SearchMatch(0); });
    connect(next, &QPushButton::clicked, this, [this] { SearchMatch(1); });
    connect(previous, &QPushButton::clicked, this, [this] { SearchMatch(-1); });

    FTabs = new QTabWidget;
    FTabs->setObjectName(QStringLiteral("pgMatches"));
    TMatchList* lists[] = {&Tournament.FilteredScheduledMatches, &Tournament.FilteredUnscheduledMatches,
                           &Tournament.FilteredFinishedMatches};
    const char* const initial[] = {"Scheduled", "Not Scheduled", "Finished"};
    for (int i = 0; i < 3; ++i) {
        FLists[i] = new TOrvaneListview;
        FLists[i]->setObjectName(QStringLiteral("lvMatch%1").arg(i + 1));
        FModels[i] = new TMatchListModel(*lists[i], this);
        TOrvaneListview* list = FLists[i];
        TMatchListModel* model = FModels[i];
        SetUpPageList(*list, *model, Flags, false, [list, model](int Column, bool Ascending) {
            TMatch* selected = model->Record(SelectedRow(*list));
            model->SortByColumn(Column, Ascending);
            if (selected)
                SelectOnlyRow(*list, model->RowOf(selected));
        });
        TListCommands commands;
        commands.Enter = [this] { if (OnMatchProperties && SelectedMatch()) OnMatchProperties(SelectedMatch()); };
        commands.Key = [this, i](QKeyEvent* Key) {
            TMatch* match = SelectedMatch();
            if (Key->key() == Qt::Key_F6) {
                if (match && OnShowInDraw)
                    OnShowInDraw(match);
                return true;
            }
            if ((Key->modifiers() & Qt::ControlModifier) && (Key->key() == Qt::Key_Up || Key->key() == Qt::Key_Down)) {
                const auto& handler = Key->key() == Qt::Key_Up ? OnMoveUp : OnMoveDown;
                if (match && handler && i == 0)
                    handler(match);
                return true;
            }
            return false;
        };
        commands.Popup = [this, i](QMenu& Menu, const QModelIndex& Row) {
            TMatch* match = Row.isValid() ? FModels[i]->Record(Row.row()) : nullptr;
            if (!match)
                return;
            for (QAction* a : PopupActions)
                a ? (void)Menu.addAction(a) : (void)Menu.addSeparator();
            bool first = true;
            for (TEntry* entry : {match->Entry1(), match->Entry2()})
                if (entry && entry->Player1()) {
                    if (first)
                        Menu.addSeparator();
                    first = false;
                    TPlayer* team = entry->Player1();
                    Menu.addAction(PictureIcon(68), team->FormatName(), this, [this, team] {
                        if (OnTeamProperties)
                            OnTeamProperties(team);
                    });
                }
            if (i == 0) {
                Menu.addSeparator();
                Menu.addAction(QStringLiteral("Move Up"), this, [this, match] { if (OnMoveUp) OnMoveUp(match); });
                Menu.addAction(QStringLiteral("Move Down"), this, [this, match] { if (OnMoveDown) OnMoveDown(match); });
            }
        };
        ConnectListCommands(*list, std::move(commands));
        FTabs->addTab(list, QString::fromLatin1(initial[i]) + QLatin1Char(' '));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FCourtOverview);
    layout->addWidget(FSearchBar);
    layout->addWidget(FTabs, 1);
}

void TMatchesPage::BuildMatchColumns(int Sport, const QString& CourtWord) {
    for (TMatchListModel* model : FModels)
        model->ResetColumns(Sport, CourtWord);
}

void TMatchesPage::DoUpdateMatchList(TMatchList* List) {
    TMatchList* filtered[] = {&FTournament.FilteredScheduledMatches, &FTournament.FilteredUnscheduledMatches,
                              &FTournament.FilteredFinishedMatches};
    TMatchList* lists[] = {&FTournament.ScheduledMatches, &FTournament.UnscheduledMatches, &FTournament.FinishedMatches};
    for (int i = 0; i < 3; ++i)
        if (List == lists[i] || List == filtered[i]) {
            TMatch* selected = FModels[i]->Record(SelectedRow(*FLists[i]));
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

bool TMatchesPage::ShowMatch(TMatch* Match) {
    for (int i = 0; i < 3; ++i) {
        const int row = FModels[i]->RowOf(Match);
        if (row < 0)
            continue;
        FTabs->setCurrentIndex(i);
        SelectOnlyRow(*FLists[i], row);
        FLists[i]->setFocus();
        return true;
    }
    return false;
}

bool TMatchesPage::ShowMatchInOrderOfPlay(TMatch* Match) {
    if (FModels[0]->RowOf(Match) < 0)
        return false;
    const int time = FModels[0]->ColumnOfTag(6);
    if (time >= 0) {
        FLists[0]->SetSort(time, true);
        FModels[0]->SortByColumn(time, true);
    }
    FTabs->setCurrentIndex(0);
    SelectOnlyRow(*FLists[0], FModels[0]->RowOf(Match));
    FLists[0]->setFocus();
    return true;
}

TOrvaneListview* TMatchesPage::VisibleList() const {
    const int tab = FTabs->currentIndex();
    return FLists[tab == 1 || tab == 2 ? tab : 0];
}

TMatch* TMatchesPage::SelectedMatch() const {
    TOrvaneListview* list = VisibleList();
    return static_cast<TMatchListModel*>(list->model())->Record(SelectedRow(*list));
}

void TMatchesPage::SetSearchText(const QString& Text) {
    FSearchText = Text;
    for (TMatchListModel* model : FModels)
        model->SetSearchText(Text);
}

void TMatchesPage::SearchMatch(int Direction) {
    SetSearchText(FSearchBox->text().trimmed());
    TOrvaneListview* list = VisibleList();
    auto* model = static_cast<TMatchListModel*>(list->model());
    const int found = SearchRows(model->rowCount(), SelectedRow(*list), Direction, [this, model](int Row) {
        return SearchTextMatches(model->Team1Text(Row), FSearchText) || SearchTextMatches(model->Team2Text(Row), FSearchText);
    });
    if (found >= 0) {
        SelectOnlyRow(*list, found);
        list->setFocus();
    }
    list->viewport()->update();
}

void TMatchesPage::SetSearchBarShown(bool Shown) {
    FSearchBar->setVisible(Shown);
    if (Shown) {
        if (FSearchBox->isVisible())
            FSearchBox->setFocus();
    } else
        SetSearchText(QString());
}

void TMatchesPage::Clear() {
    for (int i = 0; i < 3; ++i) {
        FModels[i]->Refresh();
    }
    FTabs->setCurrentIndex(0);
}

}  // namespace orvane
