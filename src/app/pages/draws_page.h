// The Draws page: the events on the left and one sheet per draw view of the selected event's draws.
// The views belong to the page's store, never to a sheet: when the sheets go, the views are taken off
// them first.
#pragma once

#include "app/pages/draw_view_hooks.h"
#include "app/pages/event_page.h"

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

class TDrawsPage : public TEventPage {
    Q_OBJECT
public:
    explicit TDrawsPage(TTournament& Tournament, QWidget* Parent = nullptr);
    ~TDrawsPage() override;

    QTabWidget* DrawTabs() const { return FDrawTabs; }
    // Where the views live while no sheet shows them.
    QWidget* ViewStore() const { return FViewStore; }
    void SetHooks(TDrawViewHooks Hooks) { FHooks = std::move(Hooks); }
    const TDrawViewHooks& Hooks() const { return FHooks; }

    // The views of the draw, made through the hooks when it has none yet.
    std::vector<QWidget*> ViewsOfDraw(TDraw& Draw);
    // Takes every view off its sheet and frees the sheets.
    void RemoveSheets();
    // One sheet per view of the selected event's draws ("No draws" without any).
    void ShowDraws();
    // The view on the active sheet; none when no view sits on it.
    QWidget* CurrentDrawView() const;
    // Makes the first view of the match's draw that selects it current; false when none did. The
    // match's event must be the selected one.
    bool SelectMatchInViews(TMatch* Match);
    // Frees every view (the tournament closes).
    void Clear();

private:
    TDrawViewHooks FHooks;
    QTabWidget* FDrawTabs;
    QWidget* FViewStore;
};

}  // namespace orvane
