// TDrawSheetsWidget: the draw views of an event (or of one draw) as sheets, one tab a view, named by
// the view's tab name; views without rows (parts the draw does not have) get no tab. It follows the
// view set: when a shown draw is loaded again its old views' tabs go before the views are freed and
// the new views get tabs of their own.
//
//   TDrawSheetsWidget sheets(viewSet);
//   sheets.ShowEvent(event);               // every draw of the event, in the event's order
//   sheets.CurrentView()                   // the view on the current tab, for the menus' commands
#pragma once

#include <QTabWidget>

#include <vector>

namespace orvane {

class TDraw;
class TDrawViewSet;
class TEvent;
class TOrvaneDraw;

class TDrawSheetsWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit TDrawSheetsWidget(TDrawViewSet& views, QWidget* parent = nullptr);
    ~TDrawSheetsWidget() override;

    void ShowEvent(TEvent* event);
    void ShowDraws(const std::vector<TDraw*>& draws);
    // No sheets.
    void Clear();
    TOrvaneDraw* CurrentView() const;
    TOrvaneDraw* View(int index) const;

signals:
    void CurrentViewChanged(TOrvaneDraw* view);

private:
    void RemoveTabs();
    void AddTabs();

    TDrawViewSet& FSet;
    int FListener = 0;
    std::vector<TDraw*> FDraws;
    std::vector<TOrvaneDraw*> FViews;  // the view of each tab
};

}  // namespace orvane
