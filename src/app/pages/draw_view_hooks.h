// TDrawViewHooks: how the Draws page reaches the draw views without knowing their class. A view is
// an object that the draws keep (the view set of the main window); a sheet shows it through a widget
// made for the sheet and freed with it, so that the view itself outlives its sheets. The program
// plugs the draw views of the views library in here; tests and a window without them use
// placeholder views that only name their draw.
#pragma once

#include "model/draws/draw.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace orvane {

class TMatch;

struct TDrawViewHooks {
    // The draw's views in order (made when the draw has none yet).
    std::function<std::vector<QObject*>(TDraw& draw)> ViewsOf;
    // A widget that shows the view on a sheet; the sheet frees it, never the view.
    std::function<QWidget*(QObject* view)> MakeSheet;
    // The draw a view shows (none once the draw is gone), and its sheet caption.
    std::function<TDraw*(QObject* view)> DrawOf;
    std::function<QString(QObject* view)> TabName;
    // Selects the match when the view shows it; true when it did.
    std::function<bool(QObject* view, TMatch* match)> SelectMatch;
    std::function<bool(QObject* view, TMatch* match)> IsMatchVisible;
};

// A view that only names its draw; the page's store owns it.
class TDrawViewPlaceholder : public QObject, public TDrawObserver {
    Q_OBJECT
public:
    TDrawViewPlaceholder(TDraw& draw, QObject* owner);
    TDraw* Draw() const { return FDraw; }
    TMatch* SelectedMatch() const { return FSelected; }
    bool SelectMatch(TMatch* match);
    // The draw went away: the view lets go of it and goes too.
    void DrawGone(TDraw* draw) override;

private:
    TDraw* FDraw;
    TMatch* FSelected = nullptr;
};

// The hooks of placeholder views owned by store.
TDrawViewHooks PlaceholderDrawViewHooks(QObject* store);

}  // namespace orvane
