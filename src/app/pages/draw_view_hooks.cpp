#include "app/pages/draw_view_hooks.h"

#include "model/core/tournament.h"

namespace orvane {

TDrawViewPlaceholder::TDrawViewPlaceholder(TDraw& Draw) : FDraw(&Draw) {
    setObjectName(QStringLiteral("DrawView"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(16);
    setFocusPolicy(Qt::StrongFocus);
    setText(QStringLiteral("%1\n%2 matches").arg(Draw.Name()).arg(Draw.Matches().Count()));
    Draw.RegisterView(this);
}

TDrawViewPlaceholder::~TDrawViewPlaceholder() = default;

bool TDrawViewPlaceholder::SelectMatch(TMatch* Match) {
    if (!Match || Match->Draw() != FDraw)
        return false;
    FSelected = Match;
    return true;
}

void TDrawViewPlaceholder::DrawGone(TDraw* Draw) {
    if (Draw != FDraw)
        return;
    FDraw = nullptr;
    FSelected = nullptr;
    hide();
    deleteLater();
}

TDrawViewHooks PlaceholderDrawViewHooks() {
    TDrawViewHooks hooks;
    hooks.MakeView = [](TDraw& Draw) -> QWidget* { return new TDrawViewPlaceholder(Draw); };
    hooks.DrawOf = [](QWidget* View) -> TDraw* {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(View);
        return p ? p->Draw() : nullptr;
    };
    hooks.TabName = [](QWidget* View) {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(View);
        return p && p->Draw() ? p->Draw()->Name() : QString();
    };
    hooks.SelectMatch = [](QWidget* View, TMatch* Match) {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(View);
        return p && p->SelectMatch(Match);
    };
    hooks.IsMatchVisible = [](QWidget* View, TMatch* Match) {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(View);
        return p && Match && Match->Draw() == p->Draw();
    };
    return hooks;
}

}  // namespace orvane
