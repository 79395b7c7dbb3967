// The views made when a draw is loaded: which parts of a draw get a view of their own (main view,
// plates, play-offs, consolations, compass directions) and which layout each one runs, by draw type and
// consolation kind; and TDrawViewSet, which keeps the views of every loaded draw and replaces a draw's
// views each time it is loaded again. The set makes a draw's views when they are first asked for, not
// when the draw is loaded: opening a tournament of hundreds of draws makes only the views a window
// shows or a command uses.
//
// Wiring it to the tournament file (the main window does this once):
//   TDrawViewSet views(environment);                 // environment: owner, flags, handlers, print settings
//   dm.OnBuildDrawViews = [&views](TDraw* d) { views.Build(*d); };
//   tournament.FOnInvalidateDraw = [&views](TDraw* d) { views.InvalidateDraw(d); };
//   environment.LoadPrintSettings from Tdm::LoadOrvaneDrawSettings; views.Clear() when the file closes.
//   views.AddListener({going, made});                // windows showing views drop them in `going`
#pragma once

#include "views/draw/orvane_draw.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace orvane {

class TDraw;
class TMessageSink;

// The stored page settings of a draw's sheet.
struct TDrawViewPrintSettings {
    int Zoom = 100;
    bool FitToPage = false;
    bool Center = false;
    int Orientation = 0;  // 0 portrait, 1 landscape
};

// What every new view gets from the window that shows it.
struct TDrawViewEnvironment {
    const TTableImageList* Flags = nullptr;      // the flags of the countries (information column "Flag")
    std::function<void(TCustomOrvaneTable*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> OnMouseDown;
    std::function<void(TCustomOrvaneTable*)> OnChange;
    // The print settings stored for a draw and sheet; false when none are stored.
    std::function<bool(int drawId, int sheetId, TDrawViewPrintSettings& settings)> LoadPrintSettings;
    TMessageSink* MessageSink = nullptr;         // nullptr: the draw's tournament's sink
    // A window that shows a text for reading (TOrvaneDraw::FOnShowText); none: the message sink.
    std::function<void(const QString& caption, const QString& text)> ShowText;
    QString ApplicationTitle;                    // for the printed headers
};

// Makes and lays out every view of the draw, in order, binds their nodes, and applies the draw's
// visible columns, header and footer types, home positions and stored print settings. The draw's view
// list then names them; the caller owns them.
std::vector<std::unique_ptr<TOrvaneDraw>> MakeDrawViews(TDraw& draw, const TDrawViewEnvironment& environment);

class TDrawViewSet {
public:
    struct TListener {
        std::function<void(TDraw*)> ViewsGoing;  // the draw's views are about to be freed
        std::function<void(TDraw*)> ViewsMade;   // the draw has new views
    };

    explicit TDrawViewSet(TDrawViewEnvironment environment = {}) : FEnvironment(std::move(environment)) {}
    ~TDrawViewSet() { Clear(); }
    TDrawViewSet(const TDrawViewSet&) = delete;
    TDrawViewSet& operator=(const TDrawViewSet&) = delete;

    TDrawViewEnvironment& Environment() { return FEnvironment; }
    // Frees the draw's earlier views; its new ones are made when they are first asked for. The
    // listeners hear "made" at once: a window that shows the draw asks for its views again.
    void Build(TDraw& draw);
    // Frees the draw's views (the draw itself may already be gone).
    void Remove(TDraw* draw);
    // Frees every view (the tournament is closed).
    void Clear();
    // Repaints the draw's views that are made (the draw's nodes changed).
    void InvalidateDraw(const TDraw* draw) const;
    // The draw's views in order, made now when the draw was built and not asked for since; empty for
    // a draw that was never built.
    std::vector<TOrvaneDraw*> Views(const TDraw* draw);
    // Whether the draw's views are made (for the tests and the benchmarks).
    bool ViewsMade(const TDraw* draw) const { return FViews.count(const_cast<TDraw*>(draw)) != 0; }

    int AddListener(TListener listener);
    void RemoveListener(int id);

private:
    void Notify(bool going, TDraw* draw);

    TDrawViewEnvironment FEnvironment;
    std::map<TDraw*, std::vector<std::unique_ptr<TOrvaneDraw>>> FViews;
    std::set<const TDraw*> FPending;  // built, their views not asked for yet
    std::map<int, TListener> FListeners;
    int FNextListener = 1;
};

}  // namespace orvane
