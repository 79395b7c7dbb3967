// The Draws page: the events on the left and one sheet per draw view of the selected event's draws.
// A sheet shows its view through a widget of its own: freeing the sheets never frees a view.
#pragma once

#include "app/pages/draw_view_hooks.h"
#include "app/pages/event_page.h"
#include "app/pages/page_print.h"

#include <QWidget>

#include <functional>
#include <vector>

class QTabWidget;

namespace orvane {

class TDraw;
class TEvent;
class TEventListModel;
class TMatch;
class TOrvaneListview;
class TTournament;

class TDrawsPage : public TEventPage, public TPrintablePage {
    Q_OBJECT
public:
    explicit TDrawsPage(TTournament& tournament, QWidget* parent = nullptr);
    ~TDrawsPage() override;
    TPagePrint PagePrint() const override { return TPagePrint::Report(QStringLiteral("ReportDraws")); }

    QTabWidget* DrawTabs() const { return FDrawTabs; }
    // The owner of the placeholder views.
    QObject* ViewStore() const { return FViewStore; }
    void SetHooks(TDrawViewHooks hooks) { FHooks = std::move(hooks); }
    const TDrawViewHooks& Hooks() const { return FHooks; }

    // The views of the draw, made through the hooks when it has none yet.
    std::vector<QObject*> ViewsOfDraw(TDraw& draw);
    // Whether a sheet shows one of the draw's views.
    bool ShowsDraw(const TDraw* draw) const;
    // Frees the sheets (never the views).
    void RemoveSheets();
    // One sheet per view of the selected event's draws ("No draws" without any).
    void ShowDraws();
    // The view on the active sheet; none when no view sits on it.
    QObject* CurrentDrawView() const;
    // Makes the first view of the match's draw that selects it current; false when none did. The
    // match's event must be the selected one.
    bool SelectMatchInViews(TMatch* match);
    // Frees the sheets and the placeholder views (the tournament closes).
    void Clear();

private:
    TDrawViewHooks FHooks;
    QTabWidget* FDrawTabs;
    QObject* FViewStore;
    std::vector<QObject*> FSheetViews;  // the view of each sheet
};

}  // namespace orvane
