// The selection dialogs' rules apart from their windows: the captions of their rows, what the filter
// lists offer, the "Select" step of the team and player choosers (which only ever adds to the choice),
// and what choosing an entry from all entries does to the stage entries.
#pragma once

#include "model/core/record_kinds.h"

#include <QString>

#include <set>
#include <vector>

namespace orvane::editors {

// What the filter pages of "Select Teams" and "Select Players" have checked. The gender and age
// fields count for players only; the days and their warned boxes for teams only.
struct TPeopleSelectionFilter {
    std::vector<TClub*> Clubs;
    std::vector<TCountry*> Countries;
    std::vector<TEvent*> Events;
    std::vector<TTournamentDay*> Days;
    bool Warned = false, NotWarned = false;
    bool WithEmail = false, WithoutEmail = false, WithMobile = false, WithoutMobile = false;
    bool Men = false, Women = false;
    QString AgeFrom, AgeTo;  // as typed; empty or not a number: 0 and 200
};

// Adds to checked every team (player) that a checked filter lets in; nothing is taken out.
void SelectTeams(TTournament& tournament, const TPeopleSelectionFilter& filter, std::set<TPlayer*>& checked);
void SelectPlayers(TTournament& tournament, const TPeopleSelectionFilter& filter, std::set<TPlayer*>& checked);

// The rows of the team chooser: the team's name (last-first for "Select Teams"), with " - " and the
// full name of the event of its first entry when it has entries.
QString SelectTeamsCaption(const TPlayer& team);
QString SelectTeamCaption(const TPlayer& team);

// What the filter pages list: clubs with teams (players), the countries that teams (players) have,
// each once, and the events with entries.
std::vector<TClub*> ClubsWith(TTournament& tournament, bool teams);
std::vector<TCountry*> CountriesOf(TTournament& tournament, bool teams);
std::vector<TEvent*> EventsWithEntries(TTournament& tournament);

// The draws "Select Draw" lists.
std::vector<TDraw*> SelectableDraws(TTournament& tournament, bool roundRobinOnly);

// An entry chosen on "All Entries" for a position of a draw: a stage entry of the reserve or exclude
// stage moves into the draw's stage; an entry without a stage entry there gets one. Saved either way.
void TakeIntoDrawStage(TStageEntry& chosen, const TMatch& position);

}  // namespace orvane::editors
