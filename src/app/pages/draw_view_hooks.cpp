#include "app/pages/draw_view_hooks.h"

#include "model/core/tournament.h"

#include <QLabel>

namespace orvane {

TDrawViewPlaceholder::TDrawViewPlaceholder(TDraw& draw, QObject* owner) : QObject(owner), FDraw(&draw) {
    setObjectName(QStringLiteral("DrawView"));
    draw.RegisterView(this);
}

bool TDrawViewPlaceholder::SelectMatch(TMatch* match) {
    // A match of another draw is refused and leaves the earlier selection as it was.
    if (!match || !FDraw || match->Draw() != FDraw)
        return false;
    FSelected = match;
    return true;
}

void TDrawViewPlaceholder::DrawGone(TDraw* draw) {
    if (draw != FDraw)
        return;
    // Both pointers are cleared at once because deleteLater only frees the view when control is
    // back in the event loop; until then Draw() gives null and SelectMatch refuses.
    FDraw = nullptr;
    FSelected = nullptr;
    deleteLater();
}

TDrawViewHooks PlaceholderDrawViewHooks(QObject* store) {
    TDrawViewHooks hooks;
    hooks.ViewsOf = [store](TDraw& draw) {
        std::vector<QObject*> views = draw.OrvaneDraws();
        // The new view registers itself with the draw in its constructor, and its parent, the
        // store, owns it.
        if (views.empty())
            views.push_back(new TDrawViewPlaceholder(draw, store));
        return views;
    };
    hooks.MakeSheet = [](QObject* view) -> QWidget* {
        // The cast gives null for a view of another class; the sheet is then an empty label rather
        // than a null pointer.
        auto* p = qobject_cast<TDrawViewPlaceholder*>(view);
        auto* label = new QLabel;
        label->setMargin(16);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (p && p->Draw())
            label->setText(QStringLiteral("%1\n%2 matches").arg(p->Draw()->Name()).arg(p->Draw()->Matches().Count()));
        return label;
    };
    hooks.DrawOf = [](QObject* view) -> TDraw* {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(view);
        return p ? p->Draw() : nullptr;
    };
    hooks.TabName = [](QObject* view) {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(view);
        return p && p->Draw() ? p->Draw()->Name() : QString();
    };
    hooks.SelectMatch = [](QObject* view, TMatch* match) {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(view);
        return p && p->SelectMatch(match);
    };
    hooks.IsMatchVisible = [](QObject* view, TMatch* match) {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(view);
        return p && match && p->Draw() && match->Draw() == p->Draw();
    };
    return hooks;
}

}  // namespace orvane
