#include "app/pages/draws_page.h"

#include "app/controls/orvane_listview.h"
#include "app/pages/page_list.h"
#include "lists/event_list_model.h"
#include "model/core/tournament.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvane {

namespace {

// The views of a draw, made once through the hooks when it has none.
std::vector<QWidget*> ViewsOf(TDraw& Draw, const TDrawViewHooks& Hooks, QWidget* Store) {
    std::vector<QWidget*> views;
    for (QObject* o : Draw.OrvaneDraws())
        if (auto* w = qobject_cast<QWidget*>(o))
            views.push_back(w);
    if (views.empty() && Hooks.MakeView)
        if (QWidget* view = Hooks.MakeView(Draw)) {
            view->setParent(Store);
            view->hide();
            Draw.RegisterView(view);
            views.push_back(view);
        }
    return views;
}

}  // namespace

TDrawsPage::TDrawsPage(TTournament& Tournament, QWidget* Parent)
    : TEventPage(Tournament, QStringLiteral("lvEvent"), Parent), FHooks(PlaceholderDrawViewHooks()) {
    FDrawTabs = new QTabWidget;
    FDrawTabs->setObjectName(QStringLiteral("pgDraw"));
    connect(FDrawTabs, &QTabWidget::currentChanged, this, [this](int Index) {
        if (FSelecting)
            return;
        if (TEvent* event = SelectedEvent())
            event->LastVisibleDraw = Index;
    });
    // A click on the tabs gives the focus to the view of the sheet.
    connect(FDrawTabs->tabBar(), &QTabBar::tabBarClicked, this, [this](int) {
        if (QWidget* view = CurrentDrawView())
            view->setFocus();
    });
    FViewStore = new QWidget(this);
    FViewStore->setObjectName(QStringLiteral("DrawViewStore"));
    FViewStore->hide();
    AddContent(FDrawTabs);
}

TDrawsPage::~TDrawsPage() { RemoveSheets(); }

std::vector<QWidget*> TDrawsPage::ViewsOfDraw(TDraw& Draw) { return ViewsOf(Draw, FHooks, FViewStore); }

void TDrawsPage::RemoveSheets() {
    FSelecting = true;
    while (FDrawTabs->count() > 0) {
        QWidget* sheet = FDrawTabs->widget(0);
        FDrawTabs->removeTab(0);
        // The views belong to the store, not to the sheet.
        for (QWidget* child : sheet->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->property("drawView").toBool()) {
                child->hide();
                child->setParent(FViewStore);
            }
        delete sheet;
    }
    FSelecting = false;
}

void TDrawsPage::ShowDraws() {
    FDrawTabs->hide();
    RemoveSheets();
    TEvent* event = SelectedEvent();
    if (!event)
        return;
    FSelecting = true;
    event->Draws().Sort();
    for (TDraw* draw : event->Draws())
        for (QWidget* view : ViewsOf(*draw, FHooks, FViewStore)) {
            auto* sheet = new QWidget;
            auto* layout = new QVBoxLayout(sheet);
            layout->setContentsMargins(0, 0, 0, 0);
            view->setProperty("drawView", true);
            view->setParent(sheet);
            layout->addWidget(view);
            view->show();
            QString caption = FHooks.TabName ? FHooks.TabName(view) : draw->Name();
            FDrawTabs->addTab(sheet, caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        }
    if (event->LastVisibleDraw >= 0 && event->LastVisibleDraw < FDrawTabs->count())
        FDrawTabs->setCurrentIndex(event->LastVisibleDraw);
    if (FDrawTabs->count() == 0) {
        auto* sheet = new QWidget;
        auto* label = new QLabel(QStringLiteral("No draws"), sheet);
        label->move(8, 16);
        FDrawTabs->addTab(sheet, QString());
    }
    FSelecting = false;
    FDrawTabs->show();
}

QWidget* TDrawsPage::CurrentDrawView() const {
    QWidget* sheet = FDrawTabs->currentWidget();
    if (!sheet)
        return nullptr;
    for (QWidget* child : sheet->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->property("drawView").toBool())
            return child;
    return nullptr;
}

bool TDrawsPage::SelectMatchInViews(TMatch* Match) {
    if (!Match || !Match->Draw())
        return false;
    const std::vector<QObject*> views = Match->Draw()->OrvaneDraws();
    for (int tab = 0; tab < FDrawTabs->count(); ++tab) {
        QWidget* sheet = FDrawTabs->widget(tab);
        for (QObject* o : views) {
            auto* view = qobject_cast<QWidget*>(o);
            if (!view || view->parentWidget() != sheet)
                continue;
            if (FHooks.SelectMatch && FHooks.SelectMatch(view, Match)) {
                FDrawTabs->setCurrentIndex(tab);
                if (view->focusPolicy() != Qt::NoFocus)
                    view->setFocus();
                return true;
            }
        }
    }
    return false;
}

void TDrawsPage::Clear() {
    RemoveSheets();
    FSelecting = true;
    FEventModel->Clear();
    FSelecting = false;
    qDeleteAll(FViewStore->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

}  // namespace orvane
