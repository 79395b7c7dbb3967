#include "app/pages/draw_view_hooks.h"

#include "model/core/tournament.h"

#include <QLabel>

namespace orvane {

TDrawViewPlaceholder::TDrawViewPlaceholder(TDraw& Draw, QObject* Owner) : QObject(Owner), FDraw(&Draw) {
    setObjectName(QStringLiteral("DrawView"));
    Draw.RegisterView(this);
}

bool TDrawViewPlaceholder::SelectMatch(TMatch* Match) {
    if (!Match || !FDraw || Match->Draw() != FDraw)
        return false;
    FSelected = Match;
    return true;
}

void TDrawViewPlaceholder::DrawGone(TDraw* Draw) {
    if (Draw != FDraw)
        return;
    FDraw = nullptr;
    FSelected = nullptr;
    deleteLater();
}

TDrawViewHooks PlaceholderDrawViewHooks(QObject* Store) {
    TDrawViewHooks hooks;
    hooks.ViewsOf = [Store](TDraw& Draw) {
        std::vector<QObject*> views = Draw.OrvaneDraws();
        if (views.empty())
            views.push_back(new TDrawViewPlaceholder(Draw, Store));
        return views;
    };
    hooks.MakeSheet = [](QObject* View) -> QWidget* {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(View);
        auto* label = new QLabel;
        label->setMargin(16);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (p && p->Draw())
            label->setText(QStringLiteral("%1\n%2 matches").arg(p->Draw()->Name()).arg(p->Draw()->Matches().Count()));
        return label;
    };
    hooks.DrawOf = [](QObject* View) -> TDraw* {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(View);
        return p ? p->Draw() : nullptr;
    };
    hooks.TabName = [](QObject* View) {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(View);
        return p && p->Draw() ? p->Draw()->Name() : QString();
    };
    hooks.SelectMatch = [](QObject* View, TMatch* Match) {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(View);
        return p && p->SelectMatch(Match);
    };
    hooks.IsMatchVisible = [](QObject* View, TMatch* Match) {
        auto* p = qobject_cast<TDrawViewPlaceholder*>(View);
        return p && Match && p->Draw() && Match->Draw() == p->Draw();
    };
    return hooks;
}

}  // namespace orvane
