/*
 * Writes the rows of a fixture template into the matches of a draw and checks such a template for
 * gaps and clashes. Both Execute methods go through one row loop, which finds the match by its
 * planning code, fills it and then copies its values to the reverse match; a template adds
 * grounds, a fixture adds play times from its items by round. Deleting a template or fixture takes
 * its own items first, then clears the references other records hold, and removes the record last.
 */
#include "model/events/fixture.h"

#include "base/ascii_text.h"
#include "base/checked_int.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/people/club.h"
#include "model/people/player.h"

#include <algorithm>
#include <vector>

namespace orvane {

namespace {

// Round robins whose pairings repeat in the planning codes: played 3, 4, 5 or 6 times.
bool FixtureRepeatsPairings(int drawType) {
    return drawType == dtRoundRobin3Times || drawType == dtRoundRobin4Times || drawType == dtRoundRobin5Times || drawType == dtRoundRobin6Times;
}

// The planning code of the row's match: the pairing, and in a repeating round robin the number of
// earlier rows with the same pairing times the draw size.
int FixtureMatchKey(const TFixtureTemplateItemsList& rows, int index, const TDraw* draw) {
    const TFixtureTemplateItem* row = rows[index];
    // Team 3 at home to team 5 gives 3005. With draw size 8 the third row of that pairing has
    // count 2 and gives 3021. Team 5 at home to team 3 is counted apart, under 5003.
    int key = CheckedAdd(CheckedMul(row->Team1, 1000), row->Team2);
    if (!FixtureRepeatsPairings(draw->DrawType()))
        return key;
    int count = 0;
    for (int i = 0; i < index; ++i)
        if (rows[i]->Team1 == row->Team1 && rows[i]->Team2 == row->Team2)
            ++count;
    return CheckedAdd(key, CheckedMul(count, draw->DrawSize()));
}

// Writes round, leg and numbers of the row into the match; the match gets no play time.
void FixtureWriteRow(TMatch* match, const TFixtureTemplateItem* row) {
    // Clears a time from an earlier run, so a match whose round has no fixture item ends up
    // without one.
    match->SetPlayTime(TDateTime());
    match->SetStage(row->Stage);
    match->SetFixtureMatchNr(row->matchNr);
    match->SetMatchNr(row->matchNr);
    match->SetTeamLocation(row->Location);
    match->SetRoundNr(row->Round);
    match->SetReverseHomeAway(false);
}

// The other leg of the pairing takes the match's values with home and away exchanged.
void FixtureWriteMirror(TMatch* mirror, const TMatch* match) {
    // Reads the match and not the row, so the row has to be written into the match first.
    mirror->SetPlayTime(TDateTime());
    mirror->SetStage(match->Stage());
    mirror->SetFixtureMatchNr(match->FixtureMatchNr());
    mirror->SetMatchNr(match->MatchNr());
    mirror->SetTeamLocation(match->TeamLocation());
    mirror->SetRoundNr(match->RoundNr());
    mirror->SetReverseHomeAway(!match->ReverseHomeAway());
}

// The draw's location, else the home team's first preferred location, else its club's location.
TLocation* FixtureGround(const TDraw* draw, const TMatch* match) {
    if (draw->Location())
        return draw->Location();
    // Without a home player there is no ground, and the caller then sets the match's location to
    // null.
    TPlayer* home = match->Player1();
    if (!home)
        return nullptr;
    if (home->PreferredLocation1)
        return home->PreferredLocation1;
    return home->Club() ? home->Club()->Location : nullptr;
}

void FixtureFinishDraw(TDraw* draw) {
    draw->InitRoundNames();
    if (TTournament* t = draw->Tournament())
        t->ClassifyMatches(draw->Matches());
}

// Applies the template's rows to the draw: each row's match and its mirror; withGround gives a row
// without a ground number the match's location, and each written match is handed to after.
template <class After>
void FixtureApplyRows(TFixtureTemplate* fixtureTemplate, TDraw* draw, bool withGround, After after) {
    const TFixtureTemplateItemsList& rows = fixtureTemplate->FixtureTemplateItems();
    for (int i = 0; i < rows.Count(); ++i) {
        TFixtureTemplateItem* row = rows[i];
        TMatch* match = draw->MatchByPlanning(FixtureMatchKey(rows, i, draw));
        // A row whose pairing the draw lacks is passed over and the rest go on; matches that no
        // row reaches keep what they had.
        if (!match)
            continue;
        TMatch* mirror = match->ReverseMatch();
        FixtureWriteRow(match, row);
        if (withGround && row->Location == 0)
            match->SetLocation(FixtureGround(draw, match));
        if (mirror)
            FixtureWriteMirror(mirror, match);
        after(row, match, mirror);
    }
    // Done once after the last row, even if no row found a match.
    FixtureFinishDraw(draw);
}

// Getter and setter are passed in, so one loop serves templates and fixtures. Draws that held the
// record are saved right after the link is cleared, so the change isn't left in memory alone.
template <class F, class Get> void FixtureClearFromDraws(TTournament* t, F* record, Get get, void (TDraw::*set)(F*)) {
    if (!t)
        return;
    for (TDraw* draw : t->Draws()) {
        if ((draw->*get)() != record)
            continue;
        (draw->*set)(nullptr);
        draw->Save();
    }
}

QString FixtureRowNumbers(const std::vector<int>& rows) {
    QString text;
    for (int r : rows)
        text += QStringLiteral("  %1").arg(r);
    return text;
}

}  // namespace

// ---- fixture templates

void TFixtureTemplate::Execute(TDraw* draw) {
    if (!draw)
        return;
    // The step after each row is empty, so the matches written here end up without a play time.
    FixtureApplyRows(this, draw, true, [](TFixtureTemplateItem*, TMatch*, TMatch*) {});
}

// Counts the rows per round, team and pairing and compares the counts with a full round robin
// played FStages times. Round and stage numbers out of range and wrong totals per round or team
// are logged without being counted as errors, so the result can be true with a log that isn't
// empty.
bool TFixtureTemplate::Validate() {
    ValidationLog.clear();
    ValidationErrors = 0;
    const int n = std::max(0, FDrawSize);
    const int s = std::max(0, FStages);
    // An odd number of teams leaves one idle per round and needs as many rounds as the next even
    // number: 5 teams over 2 stages make 10 rounds of 2 matches, with 8 matches per team.
    const int even = n % 2 == 0 ? n : n + 1;
    const int rounds = std::max(0, CheckedMul(s, even - 1));
    const auto log = [this](const QString& line) { ValidationLog += line + QLatin1Char('\r'); };

    // Rounds and teams count from 1, hence the extra element; index 0 stays unused.
    std::vector<int> roundMatches(static_cast<std::size_t>(rounds) + 1, 0);
    std::vector<int> teamMatches(static_cast<std::size_t>(n) + 1, 0);
    // teamRound[team][round], home[i][j]: meetings with i at home against j.
    std::vector<std::vector<int>> teamRound(static_cast<std::size_t>(n) + 1,
                                            std::vector<int>(static_cast<std::size_t>(rounds) + 1, 0));
    std::vector<std::vector<int>> home(static_cast<std::size_t>(n) + 1, std::vector<int>(static_cast<std::size_t>(n) + 1, 0));
    const auto inTeams = [n](int team) { return team >= 1 && team <= n; };

    for (int i = 0; i < FFixtureTemplateItems.Count(); ++i) {
        const TFixtureTemplateItem* row = FFixtureTemplateItems[i];
        const int r = i + 1;
        const bool roundValid = row->Round >= 1 && row->Round <= rounds;
        if (roundValid)
            ++roundMatches[static_cast<std::size_t>(row->Round)];
        else
            log(QStringLiteral("Row %1 has invalid round nr. (%2)").arg(r).arg(row->Round));
        if (row->Stage < 1 || row->Stage > s)
            log(QStringLiteral("Row %1 has invalid stage nr. (%2)").arg(r).arg(row->Stage));
        // Team numbers index the tables below, so a row with one outside 1 to n must stop here.
        if (!inTeams(row->Team1) || !inTeams(row->Team2)) {
            log(QStringLiteral("Row %1 has invalid team1 or team2").arg(r));
            ++ValidationErrors;
            continue;
        }
        if (row->Team1 == row->Team2) {
            // Named as it is: counted, a team against itself shows only as a round it plays twice.
            log(QStringLiteral("Row %1 has the same team1 and team2 (%2)").arg(r).arg(row->Team1));
            ++ValidationErrors;
            continue;
        }
        ++home[static_cast<std::size_t>(row->Team1)][static_cast<std::size_t>(row->Team2)];
        for (int team : {row->Team1, row->Team2}) {
            ++teamMatches[static_cast<std::size_t>(team)];
            // A row with a bad round still counts for its teams and its pairing, but has no column
            // in teamRound.
            if (!roundValid)
                continue;
            // Reported from the second match on, so three matches in one round give two errors.
            if (++teamRound[static_cast<std::size_t>(team)][static_cast<std::size_t>(row->Round)] > 1) {
                log(QStringLiteral("Team %1 has more than 1 match in round %2").arg(team).arg(row->Round));
                ++ValidationErrors;
            }
        }
    }

    for (int round = 1; round <= rounds; ++round)
        if (roundMatches[static_cast<std::size_t>(round)] != n / 2)
            log(QStringLiteral("Round %1 has %2 matches (%3 expected).")
                    .arg(round)
                    .arg(roundMatches[static_cast<std::size_t>(round)])
                    .arg(n / 2));
    const int perTeam = CheckedMul(n - 1, s);
    for (int team = 1; team <= n; ++team)
        if (teamMatches[static_cast<std::size_t>(team)] != perTeam)
            log(QStringLiteral("Team %1 has %2 matches (%3 expected).")
                    .arg(team)
                    .arg(teamMatches[static_cast<std::size_t>(team)])
                    .arg(perTeam));

    // Row numbers (1-based) of the rows with that home and away team; either way round with both.
    const auto rowsOf = [this](int team1, int team2, bool bothWays) {
        std::vector<int> rows;
        for (int i = 0; i < FFixtureTemplateItems.Count(); ++i) {
            const TFixtureTemplateItem* row = FFixtureTemplateItems[i];
            if ((row->Team1 == team1 && row->Team2 == team2) ||
                (bothWays && row->Team1 == team2 && row->Team2 == team1))
                rows.push_back(i + 1);
        }
        return rows;
    };
    for (int i = 1; i <= n; ++i) {
        // Starting at i + 1 visits a pairing once; its two directions are added up below.
        for (int j = i + 1; j <= n; ++j) {
            const int hij = home[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            const int hji = home[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
            if (hij + hji != s) {
                log(QStringLiteral("Team %1 and team %2 play each other %3 times (%4 expected) Lines: ")
                        .arg(i)
                        .arg(j)
                        .arg(hij + hji)
                        .arg(s) +
                    FixtureRowNumbers(rowsOf(i, j, true)));
                ++ValidationErrors;
                // A wrong total is reported alone; the home split isn't checked on top of it.
                continue;
            }
            const auto checkHome = [&](int a, int b, int h) {
                // Home matches must split as evenly as they can: with 2 stages a team is at home
                // once against the other, with 3 once or twice.
                if (h == s / 2 || h == (s + 1) / 2)
                    return;
                log(QStringLiteral("Team %1 plays team %2 home %3 times. Lines: ").arg(a).arg(b).arg(h) +
                    FixtureRowNumbers(rowsOf(a, b, false)));
                ++ValidationErrors;
            };
            checkHome(i, j, hij);
            checkHome(j, i, hji);
        }
    }
    return ValidationErrors == 0;
}

void TFixtureTemplate::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveFixtureTemplate, nullptr, false);
}

void TFixtureTemplate::Delete() {
    DeleteEachRecord(FFixtureTemplateItems);
    TTournament* t = Tournament();
    FixtureClearFromDraws(t, this, &TDraw::FixtureTemplate, &TDraw::SetFixtureTemplate);
    if (t)
        for (TFixture* fixture : t->Fixtures())
            if (fixture->FixtureTemplate() == this) {
                // The fixture outlives its template, so its link is cleared and saved before the
                // template goes.
                fixture->SetFixtureTemplate(nullptr);
                fixture->Save();
            }
    // Without a tournament there is no transaction to delete through, so the record leaves its
    // collection directly.
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteFixtureTemplate, nullptr, nullptr);
}

TFixtureTemplate* TFixtureTemplates::FindName(const QString& name) {
    // A blank name finds nothing, even if a template has a blank name; otherwise the first match
    // in list order is returned.
    if (IsBlankText(name))
        return nullptr;
    for (TFixtureTemplate* f : *this)
        if (SameTextAscii(f->Name(), name))
            return f;
    return nullptr;
}

void TFixtureTemplateItem::SetFixtureTemplate(TFixtureTemplate* value) {
    SetMembership(FFixtureTemplate, value, this, &TFixtureTemplate::FixtureTemplateItems);
}

void TFixtureTemplateItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveFixtureTemplateItem, nullptr, false);
}

void TFixtureTemplateItem::Delete() {
    // Leaves the template's list first, so that the list keeps no pointer to a removed row.
    SetFixtureTemplate(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteFixtureTemplateItem, nullptr, nullptr);
}

// ---- fixtures

void TFixture::Execute(TDraw* draw) {
    if (!draw || !FFixtureTemplate)
        return;
    // Grounds are left alone here. The items are searched by round for each row; if several have
    // the same round, the last one sets the time.
    FixtureApplyRows(FFixtureTemplate, draw, false, [this](TFixtureTemplateItem* row, TMatch* match, TMatch* mirror) {
        for (TFixtureItem* item : FFixtureItems) {
            if (item->Round != row->Round)
                continue;
            // Date and time are kept apart until the end, so the team's day can replace the one
            // without the other.
            double date = item->PlayTime.DatePart();
            double time = item->PlayTime.TimePart();
            // The item's date moves within its Monday to Sunday week to the home team's day: from
            // a Wednesday, day 3, a DayOfWeek of 6 adds 3 days and one of 1 takes off 2.
            TPlayer* homeTeam = DateSetting == 1 ? match->Player1() : nullptr;
            if (homeTeam) {
                // A team without a match day keeps the fixture's date.
                if (homeTeam->DayOfWeek >= 1 && homeTeam->DayOfWeek <= 7)
                    date += homeTeam->DayOfWeek - item->PlayTime.ToQDate().dayOfWeek();
                // The team's own time applies under DateSetting 1 alone, even when the team has no
                // match day.
                if (TimeSetting == 1)
                    time = homeTeam->PlanTime.TimePart();
            }
            const TDateTime playTime(date + time);
            match->SetPlayTime(playTime);
            if (mirror)
                mirror->SetPlayTime(playTime);
        }
    });
}

void TFixture::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveFixture, nullptr, false);
}

void TFixture::Delete() {
    DeleteEachRecord(FFixtureItems);
    // Drops the link without touching the template, which other fixtures may still use.
    FFixtureTemplate = nullptr;
    TTournament* t = Tournament();
    FixtureClearFromDraws(t, this, &TDraw::Fixture, &TDraw::SetFixture);
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteFixture, nullptr, nullptr);
}

TFixture* TFixtures::FindName(const QString& name) {
    // Blank names are refused, so an unnamed fixture isn't found by chance.
    if (IsBlankText(name))
        return nullptr;
    for (TFixture* f : *this)
        if (SameTextAscii(f->Name(), name))
            return f;
    return nullptr;
}

void TFixtureItem::SetFixture(TFixture* value) { SetMembership(FFixture, value, this, &TFixture::FixtureItems); }

void TFixtureItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveFixtureItem, nullptr, false);
}

void TFixtureItem::Delete() {
    // Taken out of the fixture's list before removal, for the same reason as a template's rows.
    SetFixture(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteFixtureItem, nullptr, nullptr);
}

}  // namespace orvane
