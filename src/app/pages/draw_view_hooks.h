// TDrawViewHooks: how the Draws page reaches the draw views without knowing their class. The draw
// view of the views library plugs in here; until it does, each draw gets a placeholder view that only
// names the draw (TDrawViewPlaceholder). The page never frees a view when its sheets go: the views
// live in the page's store and go with the draws.
#pragma once

#include "model/draws/draw.h"

#include <QLabel>
#include <QString>

#include <functional>

class QWidget;

namespace orvane {

class TDraw;
class TMatch;

struct TDrawViewHooks {
    // A new view of the draw, registered with the draw (TDraw::RegisterView).
    std::function<QWidget*(TDraw& Draw)> MakeView;
    // The draw a view shows (none once its draw is gone).
    std::function<TDraw*(QWidget* View)> DrawOf;
    // The sheet caption of a view.
    std::function<QString(QWidget* View)> TabName;
    // Selects the match when the view shows it; true when it did.
    std::function<bool(QWidget* View, TMatch* Match)> SelectMatch;
    // Whether the view shows the match.
    std::function<bool(QWidget* View, TMatch* Match)> IsMatchVisible;
};

// The hooks of the placeholder views.
TDrawViewHooks PlaceholderDrawViewHooks();

// A view that names its draw; it stands where the draw view will be.
class TDrawViewPlaceholder : public QLabel, public TDrawObserver {
    Q_OBJECT
public:
    explicit TDrawViewPlaceholder(TDraw& Draw);
    ~TDrawViewPlaceholder() override;
    TDraw* Draw() const { return FDraw; }
    TMatch* SelectedMatch() const { return FSelected; }
    bool SelectMatch(TMatch* Match);
    // The draw went away: the view lets go of it and goes too.
    void DrawGone(TDraw* Draw) override;

private:
    TDraw* FDraw;
    TMatch* FSelected = nullptr;
};

}  // namespace orvane
