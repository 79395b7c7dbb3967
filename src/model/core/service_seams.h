// Stand-ins for services of record families that are still being completed: player schedule
// conflicts, draw XML, the match's XML, order-of-play lines and time, exclusivity, and fixture
// templates. Each stand-in gives the neutral answer its family gives for a record without data, and
// is replaced by the real call when the family lands.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orvane {

struct TDrawStats;

// Whether the player has schedule conflicts (showing messages when asked); false until the player
// schedule queries land.
bool SeamPlayerCheckConflicts(TPlayer* player, bool showMessages);
// Appends the draw's lines of the TV feed fragment; nothing until the draws write their own XML.
void SeamDrawXML(const TDraw* draw, QStringList& xml);

// The match's XML element for the TV feed; empty until the match classes write their XML.
QString SeamMatchXML(const TMatch* match);
// Recomputes the match's time and court from its last order-of-play cell; nothing until the match's
// order-of-play scheduling lands.
void SeamMatchSetPlayTimeFromOOP(TMatch* match);
// The match's order-of-play line 1 to 4 (its players as the grid shows them); empty, without bold or
// italic, until the match classes write their order-of-play lines.
QString SeamMatchOOPLine(const TMatch* match, int line, bool& bold, bool& italic, int viewStyle, int extra);
// Whether two matches cannot share a participant; false until the draw relations land.
bool SeamMatchesExclusive(const TMatch* a, const TMatch* b);
// Applies a fixture template's rows (round and match numbers by round and team pair) to the draw;
// nothing until fixture templates carry their rows.
void SeamFixtureTemplateExecute(TFixtureTemplate* fixtureTemplate, TDraw* draw);

}  // namespace orvane
