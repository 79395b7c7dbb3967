/*
 * Shows the draws of the selected event as tabs, one sheet for each view that yields a widget.
 * ShowDraws frees the old sheets, asks the hooks for views and widgets, and restores the tab last
 * shown for the event. FSheetViews runs parallel to the tabs, so a tab index finds its view. The
 * page owns the sheets but not the views in that list, and FSelecting keeps its own tab changes
 * from being taken for the user's.
 */
#include "app/pages/draws_page.h"

#include "base/caption_text.h"
#include "controls/orvane_listview.h"
#include "app/pages/page_list.h"
#include "lists/event_list_model.h"
#include "model/core/tournament.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace orvane {

TDrawsPage::TDrawsPage(TTournament& tournament, QWidget* parent)
    : TEventPage(tournament, QStringLiteral("lvEvent"), parent) {
    FViewStore = new QObject(this);
    FViewStore->setObjectName(QStringLiteral("DrawViewStore"));
    FHooks = PlaceholderDrawViewHooks(FViewStore);
    FDrawTabs = new QTabWidget;
    FDrawTabs->setObjectName(QStringLiteral("pgDraw"));
    connect(FDrawTabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Adding and removing tabs also emits currentChanged; without this test a rebuild would
        // overwrite the event's remembered tab.
        if (FSelecting)
            return;
        if (TEvent* event = SelectedEvent())
            event->LastVisibleDraw = index;
    });
    // A click on the tabs gives the focus to the view of the sheet.
    connect(FDrawTabs->tabBar(), &QTabBar::tabBarClicked, this, [this](int) {
        if (QWidget* sheet = FDrawTabs->currentWidget())
            sheet->setFocus();
    });
    AddContent(FDrawTabs);
}

// Frees the sheets while the page's members still exist, with the tab handler held off by
// FSelecting.
TDrawsPage::~TDrawsPage() { RemoveSheets(); }

std::vector<QObject*> TDrawsPage::ViewsOfDraw(TDraw& draw) {
    return FHooks.ViewsOf ? FHooks.ViewsOf(draw) : draw.OrvaneDraws();
}

bool TDrawsPage::ShowsDraw(const TDraw* draw) const {
    // The null test matters: a view whose draw is gone reports null and would otherwise match a
    // null argument.
    for (QObject* view : FSheetViews)
        if (draw && FHooks.DrawOf && FHooks.DrawOf(view) == draw)
            return true;
    return false;
}

void TDrawsPage::RemoveSheets() {
    FSelecting = true;
    FSheetViews.clear();
    while (FDrawTabs->count() > 0) {
        QWidget* sheet = FDrawTabs->widget(0);
        // removeTab only detaches the widget, so it is deleted separately. The remaining tabs move
        // down, which is why index 0 is taken each time.
        FDrawTabs->removeTab(0);
        delete sheet;
    }
    FSelecting = false;
}

void TDrawsPage::ShowDraws() {
    // Hidden during the rebuild, and left hidden when no event is selected.
    FDrawTabs->hide();
    RemoveSheets();
    TEvent* event = SelectedEvent();
    if (!event)
        return;
    FSelecting = true;
    event->Draws().Sort();
    for (TDraw* draw : event->Draws())
        for (QObject* view : ViewsOfDraw(*draw)) {
            QWidget* sheet = FHooks.MakeSheet ? FHooks.MakeSheet(view) : nullptr;
            // Skipped before either list grows, so that tabs and FSheetViews keep the same
            // indexes.
            if (!sheet)
                continue;
            const QString caption = FHooks.TabName ? FHooks.TabName(view) : draw->Name();
            FSheetViews.push_back(view);
            FDrawTabs->addTab(sheet, LiteralCaption(caption));
        }
    // The remembered index may be out of date: with 4 stored and three tabs left, the test fails
    // and the first tab stays current. The stored value is not changed, as FSelecting is still
    // set.
    if (event->LastVisibleDraw >= 0 && event->LastVisibleDraw < FDrawTabs->count())
        FDrawTabs->setCurrentIndex(event->LastVisibleDraw);
    // This filler tab has no entry in FSheetViews, so CurrentDrawView finds index 0 not below size
    // 0 and gives null.
    if (FDrawTabs->count() == 0) {
        auto* sheet = new QWidget;
        auto* label = new QLabel(QStringLiteral("No draws"), sheet);
        label->move(8, 16);
        FDrawTabs->addTab(sheet, QString());
    }
    FSelecting = false;
    FDrawTabs->show();
}

QObject* TDrawsPage::CurrentDrawView() const {
    const int tab = FDrawTabs->currentIndex();
    return tab >= 0 && tab < static_cast<int>(FSheetViews.size()) ? FSheetViews[static_cast<size_t>(tab)] : nullptr;
}

bool TDrawsPage::SelectMatchInViews(TMatch* match) {
    if (!match || !match->Draw() || !FHooks.SelectMatch)
        return false;
    const std::vector<QObject*> views = match->Draw()->OrvaneDraws();
    for (size_t tab = 0; tab < FSheetViews.size(); ++tab) {
        QObject* view = FSheetViews[tab];
        // The view must belong to the match's draw before the hook is asked to select, so views of
        // other draws keep their selection.
        if (std::find(views.begin(), views.end(), view) == views.end() || !FHooks.SelectMatch(view, match))
            continue;
        // FSelecting is not set here, so a change of tab is remembered for the event just like a
        // click.
        FDrawTabs->setCurrentIndex(static_cast<int>(tab));
        if (QWidget* sheet = FDrawTabs->widget(static_cast<int>(tab)); sheet && sheet->focusPolicy() != Qt::NoFocus)
            sheet->setFocus();
        return true;
    }
    return false;
}

void TDrawsPage::Clear() {
    RemoveSheets();
    // Held while the event list is emptied, so that tab changes in the meantime are not stored in
    // an event.
    FSelecting = true;
    FEventModel->Clear();
    FSelecting = false;
    qDeleteAll(FViewStore->children());
}

}  // namespace orvane
