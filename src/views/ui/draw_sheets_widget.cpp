/*
 * Shows the draws of an event as tabs, one for each view that has rows, and rebuilds them when the
 * view set reports a change to a shown draw. FViews runs parallel to the tabs, so a tab index
 * finds its view. The pages are deleted here; the views are not.
 */
#include "views_ui/draw_sheets_widget.h"

#include "base/caption_text.h"
#include "views/draw/draw_view_factory.h"
#include "views_ui/orvane_table_widget.h"

#include "model/draws/draw.h"
#include "model/events/event.h"

#include <algorithm>

namespace orvane {

TDrawSheetsWidget::TDrawSheetsWidget(TDrawViewSet& views, QWidget* parent) : QTabWidget(parent), FSet(views) {
    auto shown = [this](TDraw* d) { return std::find(FDraws.begin(), FDraws.end(), d) != FDraws.end(); };
    FListener = FSet.AddListener({[this, shown](TDraw* d) {
                                      if (shown(d))
                                          RemoveTabs();
                                  },
                                  [this, shown](TDraw* d) {
                                      // RemoveTabs leaves FDraws alone, so the tabs can be rebuilt
                                      // from it.
                                      if (shown(d)) {
                                          RemoveTabs();
                                          AddTabs();
                                      }
                                  }});
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { emit CurrentViewChanged(View(index)); });
}

TDrawSheetsWidget::~TDrawSheetsWidget() {
    // Goes first, so no callback reaches a widget being destroyed; the view set must outlive it.
    FSet.RemoveListener(FListener);
    RemoveTabs();
}

void TDrawSheetsWidget::ShowEvent(TEvent* event) {
    std::vector<TDraw*> draws;
    if (event)
        for (TDraw* d : event->Draws())
            draws.push_back(d);
    ShowDraws(draws);
}

void TDrawSheetsWidget::ShowDraws(const std::vector<TDraw*>& draws) {
    RemoveTabs();
    FDraws = draws;
    AddTabs();
}

void TDrawSheetsWidget::Clear() { ShowDraws({}); }

TOrvaneDraw* TDrawSheetsWidget::View(int index) const {
    return index >= 0 && index < static_cast<int>(FViews.size()) ? FViews[static_cast<std::size_t>(index)] : nullptr;
}

TOrvaneDraw* TDrawSheetsWidget::CurrentView() const { return View(currentIndex()); }

void TDrawSheetsWidget::RemoveTabs() {
    // Cleared first, because removing a tab can emit currentChanged, and View must then not return
    // an old view.
    FViews.clear();
    while (count() > 0) {
        QWidget* page = widget(0);
        removeTab(0);
        // removeTab does not delete the page.
        delete page;
    }
}

void TDrawSheetsWidget::AddTabs() {
    for (TDraw* d : FDraws)
        for (TOrvaneDraw* view : FSet.Views(d)) {
            if (view->Rows() == 0)
                continue;
            // Comes before addTab, whose first call emits currentChanged and looks this view up.
            FViews.push_back(view);
            addTab(new TOrvaneTableWidget(static_cast<TCustomOrvaneTable*>(view)), LiteralCaption(view->TabName()));
        }
}

}  // namespace orvane
