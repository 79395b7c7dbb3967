// The lists the draw dialogs offer, shared by the draw wizard, the draw properties and the event
// calculation: qualifier sizes "N > M", the extra draw columns, play-off and feed-in items.
#pragma once

#include <QString>

#include <vector>

namespace orvane::editors {

// A list item: its text and the value it carries.
struct TChoiceValue {
    QString Text;
    int Value = 0;
};

// The qualifying draw sizes "N > M" (the item carries N): the short list in organisation 17.
std::vector<TChoiceValue> QualifierSizes(int organization);
// N of a text "N > M" (or of a plain number); 0 without a number.
int QualifierSize(const QString& text);
// M of a text "N > M"; -1 when no number follows ">".
int QualifierEndSize(const QString& text);
// "N" or "N > M" for a size and an end size above 0.
QString SizeText(int size, int endSize);

// The draw columns a draw may show besides the standard ones: bits 128 (state, or county in
// organisation 17), 256 (country) and 512 (flag).
std::vector<TChoiceValue> ExtraDrawColumns(int organization);

// "Top %d" with the value.
TChoiceValue TopChoice(int size);
// "<None>" (0).
TChoiceValue NoneChoice();
// The last feed-in rounds R64, R32, R16, QF, SF and Final (64 .. 2).
std::vector<TChoiceValue> LastFeedInRounds();
// The index of the first item carrying the value, -1 when none.
int IndexOfValue(const std::vector<TChoiceValue>& items, int value);

}  // namespace orvane::editors
