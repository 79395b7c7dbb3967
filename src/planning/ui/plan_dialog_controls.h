// The small pieces the planning dialogs share: combo boxes that carry records, the location, court
// and period boxes, the limit boxes with their ranges, the windows' fit to the screen with their
// message lines, and the busy cursor.
#pragma once

#include "model/core/tournament.h"

#include <QComboBox>
#include <QIcon>
#include <QSpinBox>
#include <QString>
#include <QVariant>

#include <vector>

class QLabel;
class QWidget;

namespace orvane {

// A planning window's picture of the number: 42, a field, as the field's tile shows it (busy: in
// play), not the lists' picture of a match on its field, which has the same number; none for -1.
QIcon PlanWindowIcon(int picture, bool busy = false);
// An item carrying the object, with that picture.
void AddObjectItem(QComboBox* box, const QString& caption, const void* object, int picture = -1);
// Selects the item carrying the object (the first when none does and firstWhenMissing).
void SelectObject(QComboBox* box, const void* object);
// Selects the item whose integer data equals the value; none (-1) when no item has it.
void SelectValue(QComboBox* box, int value);
int SelectedValue(const QComboBox* box);

// The tournament's locations by name.
std::vector<TLocation*> SortedLocations(TTournament& tournament);
// "<All>" and each location as "name (n fields)".
void FillLocationFilter(QComboBox* box, TTournament& tournament);
// The courts of the location (by name), or every court with its location's name; after first.
void FillCourtFilter(QComboBox* box, TTournament& tournament, TLocation* location, const QString& first);
// Every period code of the per-event limit.
void FillPeriodBox(QComboBox* box);

QSpinBox* RestTimeBox(QWidget* parent);
// 0 to 100, 0 shown as "no limit" where noLimit; else from minimum.
QSpinBox* LimitBox(QWidget* parent, int minimum, bool noLimit);

// Keeps a planning window within the available part of the screen it opens on, so that its buttons
// stay on the screen however long its messages are.
void KeepOnScreen(QWidget* window);
// A message line that wraps at the window's width instead of widening it; SetMessageLine gives it the
// text, the whole of which its tool tip also reads.
void MakeMessageLine(QLabel* label);
void SetMessageLine(QLabel* label, const QString& text);

}  // namespace orvane
