// The fixture dialogs without their windows: the rows of a fixture template as its editor lays them
// out (pairs per round and stage), the template check, writing the rows into the template, the rounds
// a fixture gets from its template, linking a fixture to a round-robin draw, and applying it to the
// draw's matches in one batch.
#pragma once

#include "base/date_time.h"

#include <QString>

#include <optional>
#include <vector>

namespace orvane {
class TDraw;
class TFixture;
class TFixtureItem;
class TFixtureTemplate;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

// One row of the template editor's grid, as typed (row number r is the index + 1).
struct TTemplateRow {
    QString Team1, Team2, Round, Stage;
};

// P = n(n-1)/2 pairs; P x s rows; the round goes up after every n div 2 rows, the stage after every P
// rows. The team texts of rows that stay are kept.
std::vector<TTemplateRow> LayoutTemplateRows(int size, int stages, const std::vector<TTemplateRow>& previous = {});
std::vector<TTemplateRow> TemplateRowsOf(const TFixtureTemplate& fixtureTemplate);
// The check's log, one line a finding ended by a carriage return; empty when it finds nothing.
QString CheckTemplate(int size, int stages, const std::vector<TTemplateRow>& rows);
extern const char* const kNoTemplateErrorsMessage;  // "No errors have been found."
// Name, size and stages, then the rows (added or deleted at the end to match the grid), each saved.
void SaveTemplate(TTournament& tournament, TFixtureTemplate& fixtureTemplate, const QString& name, int size,
                  int stages, const std::vector<TTemplateRow>& rows);

// The rounds a fixture gets from its template: R x stages with R = size - 1 for an even size, size for
// an odd one. Every round row of the fixture is deleted first; each new one is saved at once.
int TemplateRounds(const TFixtureTemplate& fixtureTemplate);
void SetFixtureTemplate(TTournament& tournament, TFixture& fixture, TFixtureTemplate* fixtureTemplate);
// A new saved round after the fixture's highest.
TFixtureItem* AddRound(TTournament& tournament, TFixture& fixture);
// The play time of a round from its date and time texts; an unreadable part counts as 0.
TDateTime RoundPlayTime(const QString& date, const QString& time);

// The legs of a round-robin draw type (how often each pair meets); 0 for other types.
int DrawTypeLegs(int drawType);
// Why the fixture cannot be linked to the draw; nothing when it can.
std::optional<QString> FixtureLinkRefusal(const TFixture& fixture, const TDraw& draw);
// Links and saves the draw after the checks; the refusal when they fail.
std::optional<QString> LinkFixture(TFixture& fixture, TDraw& draw);
// Gives the draw's matches their numbers, stages, rounds and play times from its fixture and saves
// them in one batch of round numbers; nothing without a fixture.
void ExecuteFixture(TTournament& tournament, TDraw& draw);

extern const char* const kTemplateInUseMessage;

}  // namespace orvane::editors
