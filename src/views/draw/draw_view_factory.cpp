/*
 * Decides which views a draw needs, builds them and keeps them for as long as the draw is shown.
 * The type, size and consolation kind of the draw are turned into a list of plans, and each plan
 * becomes one configured view with its layout run. The view set does this lazily: Build only marks
 * a draw as pending and tells the listeners, and the first call of Views makes the views. The set
 * owns them and hands out plain pointers, which last until the draw is removed or built again.
 */
#include "views/draw/draw_view_factory.h"

#include "model/core/enumerations.h"
#include "model/draws/draw.h"

namespace orvane {

using ST = TOrvaneDrawSubType;

namespace {

// One view to make: its part of the draw, its sheet and its layout.
struct TViewPlan {
    ST SubType;
    int Sheet;
    std::function<void(TOrvaneDraw&)> Layout;  // empty: the view stays without rows
};

// Plans come out with the main view first. The layout functions capture sizes by value, so they
// don't refer back to the draw or to this function's locals.
std::vector<TViewPlan> PlanViews(TDraw& d) {
    const int type = d.DrawType();
    const int size = d.DrawSize();
    const int end = d.DrawEndSize();
    const int playOff = d.PlayOffSize();
    std::vector<TViewPlan> plans;
    auto generic = [size](int tab) { return [size, tab](TOrvaneDraw& v) { v.DrawGeneric(size, tab); }; };

    // The main view.
    std::function<void(TOrvaneDraw&)> main;
    switch (type) {
    case dtElimination:
    case dtMonrad:
    case dtRankingSystem16_5: main = generic(1); break;
    case dtRoundRobin:
    case dtRoundRobinHomeAndAway: main = [size](TOrvaneDraw& v) { v.DrawRoundRobin(size, 1); }; break;
    case dtRoundRobin3Times:
    case dtRoundRobin4Times: main = [size](TOrvaneDraw& v) { v.DrawRoundRobin(size, 2); }; break;
    case dtRoundRobin5Times:
    case dtRoundRobin6Times: main = [size](TOrvaneDraw& v) { v.DrawRoundRobin(size, 3); }; break;
    case dtCompass: main = [size](TOrvaneDraw& v) { v.DrawCompass(size, 1); }; break;
    // Here the end size of the draw serves as the tab number of the generic layout.
    case dtQualifyingDraw: main = generic(end); break;
    case dtMatchplay: main = [size](TOrvaneDraw& v) { v.DrawMatchplay(size); }; break;
    case dtContinuousFeedIn: main = [size](TOrvaneDraw& v) { v.DrawContinuous(size, 1); }; break;
    case dtAMT: main = [size](TOrvaneDraw& v) { v.DrawElimination(size); }; break;
    // The progressive knockout, the Swiss ladder and the double elimination get their layouts too:
    // without one their draws could not be seen at all.
    case dtProgressiveKnockout: main = [size](TOrvaneDraw& v) { v.DrawProgressive(size); }; break;
    case dtSwissLadder: main = [size, rounds = d.DrawRounds()](TOrvaneDraw& v) { v.DrawSwissLadder(size, rounds); }; break;
    case dtDoubleElimination: main = generic(1); break;
    default: break;
    }
    // Pushed for every type; one that the switch doesn't know gets a view with an empty layout.
    plans.push_back({ST::odMain, 1, main});

    // Further views of the main sheet.
    if (type == dtRankingSystem16_5)
        plans.push_back({ST::odPlate, 1, generic(2)});
    // The smaller compass draws show all directions in the main view. For 32, DrawCompass lays out
    // only tabs 2, 3 and 6 of these, so the other four views stay without rows.
    if (type == dtCompass && (size == 32 || size == 64)) {
        const std::pair<ST, int> directions[] = {{ST::odCompassW, 2},  {ST::odCompassN, 3},  {ST::odCompassNE, 4},
                                                 {ST::odCompassNW, 5}, {ST::odCompassS, 6},  {ST::odCompassSW, 7},
                                                 {ST::odCompassSE, 8}};
        for (const auto& direction : directions) {
            const int tab = direction.second;
            plans.push_back({direction.first, 1, [size, tab](TOrvaneDraw& v) { v.DrawCompass(size, tab); }});
        }
    }
    if (type == dtContinuousFeedIn && size > 15)
        plans.push_back({ST::odConsolation, 1, [size](TOrvaneDraw& v) { v.DrawContinuous(size, 2); }});
    if (type == dtQualifyingDraw) {
        // A plate is added when the play-off reaches further than the end size: play-off 8 with
        // end size 4 gives one, play-off 8 with end size 8 does not.
        if ((playOff > 7 && end < 8) || (playOff > 15 && end < 16))
            plans.push_back({ST::odPlate5_8, 1, generic(end)});
        if (playOff > 31 && end < 32)
            plans.push_back({ST::odPlate17_32, 1, generic(end)});
    }
    if (type == dtMonrad) {
        // The conditions add up: size 32 gets tabs 2 and 3, size 64 gets these and tabs 5, 6 and
        // 7.
        if (size > 15)
            plans.push_back({ST::odPlate5_8, 1, generic(2)});
        if (size > 31)
            plans.push_back({ST::odPlate17_32, 1, generic(3)});
        if (size > 63) {
            plans.push_back({ST::odPlate33_36, 1, generic(5)});
            plans.push_back({ST::odPlate37_48, 1, generic(6)});
            plans.push_back({ST::odPlate49_64, 1, generic(7)});
        }
    }

    if (type == dtDoubleElimination)
        plans.push_back({ST::odConsolation, 3, generic(2)});

    // Consolation views on sheet 3.
    const int kind = d.Consolation();
    // A consolation view is planned for any type, but only an elimination draw gives it a layout
    // here.
    if (kind > 0) {
        std::function<void(TOrvaneDraw&)> layout;
        if (type == dtElimination) {
            if (kind >= 1 && kind <= 3)
                layout = generic(2);
            else if (kind == 5)
                layout = [size](TOrvaneDraw& v) { v.DrawElimination(size / 2); };
            else if (kind == 4) {
                // A consolation size of 0 means half the draw, so 32 gives 16.
                const int consolationSize = d.ConsolationSize() != 0 ? d.ConsolationSize() : size / 2;
                layout = [consolationSize](TOrvaneDraw& v) { v.DrawElimination(consolationSize); };
            }
        }
        plans.push_back({kind == 5 ? ST::odPlate : ST::odConsolation, 3, layout});
    }
    // Kind 5 makes three views in all: for an elimination draw of 32 the plate has 16 and these
    // two have 8 each.
    if (kind == 5)
        for (ST sub : {ST::odSpecialPlate, ST::odConsolationPlate})
            plans.push_back({sub, 3, [size](TOrvaneDraw& v) { v.DrawEliminationConsolation(size / 4); }});
    return plans;
}

}  // namespace

// Works in two passes: the first creates each view, runs its layout and then InitMatches, the
// second applies the draw's columns, header, footer and stored print settings.
std::vector<std::unique_ptr<TOrvaneDraw>> MakeDrawViews(TDraw& draw, const TDrawViewEnvironment& env) {
    std::vector<std::unique_ptr<TOrvaneDraw>> views;
    for (const TViewPlan& plan : PlanViews(draw)) {
        auto view = std::make_unique<TOrvaneDraw>();
        view->SetDraw(&draw);
        view->SetID(draw.ID());
        view->SetSheetID(plan.Sheet);
        view->SetDrawSubType(plan.SubType);
        view->SetImages(env.Flags);
        view->FOnMouseDown = env.OnMouseDown;
        view->FOnChange = env.OnChange;
        view->SetMessageSink(env.MessageSink);
        view->FOnShowText = env.ShowText;
        view->ApplicationTitle = env.ApplicationTitle;
        if (plan.SubType == ST::odMain) {
            QFont font = view->Font();
            font.setFamily(QStringLiteral("Tahoma"));
            view->SetFont(font);
        }
        if (plan.Layout)
            plan.Layout(*view);
        view->InitMatches();
        views.push_back(std::move(view));
    }
    for (const auto& view : views) {
        view->DrawColumns.SetVisibleColumns(draw.Columns());
        view->SetHeaderType(draw.Header());
        view->SetFooterType(draw.Footer());
        view->InitCursor();
        TDrawViewPrintSettings settings;
        // The loader is optional. Without one, or when it returns false, the view keeps its own
        // print defaults.
        if (env.LoadPrintSettings && env.LoadPrintSettings(draw.ID(), view->SheetID(), settings)) {
            view->PrintZoom = settings.Zoom;
            view->FitToPage = settings.FitToPage;
            view->Center = settings.Center;
            view->PaperOrientation = settings.Orientation == 1 ? poLandscape : poPortrait;
        }
        // Last, after the visible columns, header and footer have been set.
        view->UpdateScrollRange();
    }
    return views;
}

// Because of the copy, a listener removed during the round is still called in it, and one added
// during the round is first called at the next.
void TDrawViewSet::Notify(bool going, TDraw* draw) {
    // A copy: a listener may remove itself.
    const auto listeners = FListeners;
    for (const auto& [id, l] : listeners) {
        const auto& f = going ? l.ViewsGoing : l.ViewsMade;
        if (f)
            f(draw);
    }
}

// The draw must be pending before the listeners run, so that one which calls Views at once gets
// the new views. Old views are announced as going and dropped first.
void TDrawViewSet::Build(TDraw& draw) {
    Remove(&draw);
    FPending.insert(&draw);
    Notify(false, &draw);
}

// Listeners hear of the removal while the views still exist. A draw that was only pending had no
// views, so it leaves without a notice. Call this before a draw is destroyed, as the set keeps its
// address.
void TDrawViewSet::Remove(TDraw* draw) {
    FPending.erase(draw);
    auto it = FViews.find(draw);
    if (it == FViews.end())
        return;
    Notify(true, draw);
    FViews.erase(it);
}

void TDrawViewSet::Clear() {
    FPending.clear();
    // Remove erases the entry it is given, so the loop takes the first one afresh each time.
    while (!FViews.empty())
        Remove(FViews.begin()->first);
}

// Gives an empty list for a draw that was never built or has been removed. The pending mark is
// cleared as the views are made, so later calls return the same ones.
std::vector<TOrvaneDraw*> TDrawViewSet::Views(const TDraw* draw) {
    if (FPending.erase(draw) != 0) {
        TDraw* d = const_cast<TDraw*>(draw);
        FViews[d] = MakeDrawViews(*d, FEnvironment);
    }
    std::vector<TOrvaneDraw*> out;
    auto it = FViews.find(const_cast<TDraw*>(draw));
    if (it != FViews.end())
        for (const auto& v : it->second)
            out.push_back(v.get());
    return out;
}

// Doesn't make pending views; they are laid out afresh when first asked for.
void TDrawViewSet::InvalidateDraw(const TDraw* draw) const {
    auto it = FViews.find(const_cast<TDraw*>(draw));
    if (it != FViews.end())
        for (const auto& v : it->second)
            v->Invalidate();
}

// Ids count upwards and are not reused after a removal; keep the id for RemoveListener, which
// ignores unknown ones.
int TDrawViewSet::AddListener(TListener listener) {
    const int id = FNextListener++;
    FListeners.emplace(id, std::move(listener));
    return id;
}

void TDrawViewSet::RemoveListener(int id) { FListeners.erase(id); }

}  // namespace orvane
