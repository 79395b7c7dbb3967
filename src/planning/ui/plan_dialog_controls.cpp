/*
 * Fills the planning dialogs' combo boxes and sets up their spin boxes and message labels. An
 * item's record travels as a plain pointer in its user data: AddObjectItem puts it there and
 * SelectObject finds the item again by comparing addresses. The two filter functions empty their
 * box, add an item with a null record and then the sorted records, and end on that first item. The
 * boxes own none of these records.
 */
#include "planning/ui/plan_dialog_controls.h"

#include "controls/icon_registry.h"
#include "controls/item_records.h"
#include "planning/plan_settings.h"
#include "planning/ui/court_overview.h"

#include <QLabel>
#include <QScreen>
#include <QSizePolicy>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace orvane {

// busy matters for 42 alone; any negative number gives an empty icon.
QIcon PlanWindowIcon(int picture, bool busy) {
    return picture == 42 ? CourtIcon(busy) : picture >= 0 ? PictureIcon(picture) : QIcon();
}

void AddObjectItem(QComboBox* box, const QString& caption, const void* object, int picture) {
    box->addItem(PlanWindowIcon(picture), caption, RecordData(object));
}

// The first item with this address wins, and null finds an item added without a record. With no
// match the first item is taken, or -1 in an empty box, where index 0 does not exist.
void SelectObject(QComboBox* box, const void* object) {
    for (int i = 0; i < box->count(); ++i)
        if (ComboRecord<const void>(*box, i) == object) {
            box->setCurrentIndex(i);
            return;
        }
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
}

void SelectValue(QComboBox* box, int value) { box->setCurrentIndex(box->findData(value)); }

int SelectedValue(const QComboBox* box) {
    return box->currentIndex() < 0 ? -1 : box->currentData().toInt();
}

std::vector<TLocation*> SortedLocations(TTournament& tournament) {
    std::vector<TLocation*> locations;
    for (TLocation* l : tournament.Locations())
        locations.push_back(l);
    // Sorts a copy of the pointers, so the tournament's own order stays as it was. Locations whose
    // names differ only in case may come out in either order.
    std::sort(locations.begin(), locations.end(),
              [](TLocation* a, TLocation* b) { return a->Name().compare(b->Name(), Qt::CaseInsensitive) < 0; });
    return locations;
}

void FillLocationFilter(QComboBox* box, TTournament& tournament) {
    box->clear();
    AddObjectItem(box, QStringLiteral("<All>"), nullptr);
    for (TLocation* l : SortedLocations(tournament))
        AddObjectItem(box, l->Name() + QLatin1Char(' ') + QStringLiteral("(%1 fields)").arg(l->Courts().Count()), l, 49);
    box->setCurrentIndex(0);
}

void FillCourtFilter(QComboBox* box, TTournament& tournament, TLocation* location, const QString& first) {
    // Blocks the box's signals until the function returns, so clearing and refilling announce no
    // index change; a caller that depends on the new selection has to act on it itself.
    const QSignalBlocker block(box);
    box->clear();
    AddObjectItem(box, first, nullptr);
    std::vector<std::pair<QString, TCourt*>> courts;
    if (location)
        for (TCourt* c : location->Courts())
            courts.emplace_back(c->Name(), c);
    else
        for (TCourt* c : tournament.Courts())
            courts.emplace_back(c->Location() ? c->Name() + QStringLiteral(" - ") + c->Location()->Name() : c->Name(), c);
    // Captions compare character by character, so "Court 10" comes before "Court 2".
    std::sort(courts.begin(), courts.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [caption, court] : courts)
        AddObjectItem(box, caption, court, 42);
    box->setCurrentIndex(0);
}

void FillPeriodBox(QComboBox* box) {
    box->clear();
    for (const auto& [name, code] : EventMaxMatchesPeriodItems())
        box->addItem(name, code);
    box->setCurrentIndex(0);
}

QSpinBox* RestTimeBox(QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(0, RestTimeMaximum);
    box->setSingleStep(5);
    return box;
}

QSpinBox* LimitBox(QWidget* parent, int minimum, bool noLimit) {
    auto* box = new QSpinBox(parent);
    // Qt shows the special text at the range's lowest value, so with noLimit the range must start
    // at 0 and minimum is ignored.
    box->setRange(noLimit ? 0 : minimum, MaxMatchesMaximum);
    if (noLimit)
        box->setSpecialValueText(NoLimitText);
    return box;
}

void KeepOnScreen(QWidget* window) {
    if (QScreen* screen = window->screen())
        window->setMaximumSize(screen->availableGeometry().size());
}

void MakeMessageLine(QLabel* label) {
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // Ignored keeps a long text's size hint from widening the window; height-for-width lets the
    // layout give the wrapped lines their height instead.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
}

void SetMessageLine(QLabel* label, const QString& text) {
    label->setText(text);
    label->setToolTip(text);
}

}  // namespace orvane
