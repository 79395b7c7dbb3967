/*
 * Fills combo boxes with records and turns a selection back into its record. The fill functions
 * collect name and pointer pairs for a shared sorting step, and items are later matched by
 * pointer, so records with equal names stay distinct.
 */
#include "editors/ui/people/record_combos.h"

#include "controls/item_records.h"
#include "model/core/tournament.h"
#include "model/people/club.h"
#include "model/reference/countries.h"

#include <QCollator>
#include <QComboBox>

#include <algorithm>
#include <vector>

namespace orvane::editors {

namespace {

// Takes the items by value because it sorts them. The comparison ignores case, and the stable sort
// keeps names that compare equal in the tournament's order. "belgium" and "Austria" give "<None>"
// at 0, "Austria" at 1 and "belgium" at 2.
void Fill(QComboBox* combo, std::vector<std::pair<QString, void*>> items) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items.begin(), items.end(),
                     [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    combo->clear();
    combo->addItem(QStringLiteral("<None>"), RecordData(nullptr));
    for (const auto& [text, record] : items)
        combo->addItem(text, RecordData(record));
    combo->setCurrentIndex(0);
}

void* Selected(const QComboBox* combo) {
    return ComboSelectedRecord<void>(*combo);
}

}  // namespace

void FillCountryCombo(QComboBox* combo, TTournament& tournament) {
    std::vector<std::pair<QString, void*>> items;
    for (int i = 0; i < tournament.Countries().Count(); ++i) {
        TCountry* c = tournament.Countries()[i];
        items.emplace_back(c->Name(), c);
    }
    Fill(combo, std::move(items));
}

void FillClubCombo(QComboBox* combo, TTournament& tournament) {
    std::vector<std::pair<QString, void*>> items;
    for (int i = 0; i < tournament.Clubs().Count(); ++i) {
        TClub* c = tournament.Clubs()[i];
        items.emplace_back(c->Name(), c);
    }
    Fill(combo, std::move(items));
}

void SelectRecord(QComboBox* combo, const void* record) {
    // The search starts at 1 because item 0 is "<None>". A null record matches nothing and so ends
    // at index 0.
    for (int i = 1; i < combo->count(); ++i)
        if (ComboRecord<const void>(*combo, i) == record && record) {
            combo->setCurrentIndex(i);
            return;
        }
    combo->setCurrentIndex(0);
}

// The item holds an untyped pointer, so each cast is right only for a combo filled by the matching
// function: countries here, clubs below.
TCountry* SelectedCountry(const QComboBox* combo) { return static_cast<TCountry*>(Selected(combo)); }
TClub* SelectedClub(const QComboBox* combo) { return static_cast<TClub*>(Selected(combo)); }

}  // namespace orvane::editors
