// Drop-down lists of the tournament's countries and clubs, each item carrying its record, sorted by
// text after a first item "<None>" that carries none.
#pragma once

class QComboBox;

namespace orvane {
class TClub;
class TCountry;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

void FillCountryCombo(QComboBox* combo, TTournament& tournament);
void FillClubCombo(QComboBox* combo, TTournament& tournament);
// Selects the item of the record ("<None>" for none or a record the list lacks).
void SelectRecord(QComboBox* combo, const void* record);
// The selected item's record; none for "<None>" or no selection.
TCountry* SelectedCountry(const QComboBox* combo);
TClub* SelectedClub(const QComboBox* combo);

}  // namespace orvane::editors
