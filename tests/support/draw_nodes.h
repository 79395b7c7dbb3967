// The nodes of a draw built by hand in the model, for the tests of what draws and entries ask about
// their matches: a node of a planning code with the entry that stands on it, and the node two others
// meet in. Nothing is saved; the draw's type and size are the test's.
#pragma once

namespace orvane {
class TDraw;
class TEntry;
class TMatch;
class TTournament;
} // namespace orvane

namespace orvane::test_support {

// A new node of the draw with that planning code, with the entry on it when one is given.
TMatch* AddDrawNode(TTournament& tournament, TDraw* draw, int planning, TEntry* entry = nullptr);
// A new node of the draw fed by the two sources, whose winners go to it.
TMatch* AddMeetingNode(TTournament& tournament, TDraw* draw, int planning, TMatch* source1, TMatch* source2);

} // namespace orvane::test_support
