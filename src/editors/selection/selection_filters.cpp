/*
 * Works out which teams or players a selection filter adds to a choice, what the filter lists
 * offer, and how a chosen entry gets into a draw's stage. SelectTeams and SelectPlayers share the
 * club, country and contact rules and insert into the caller's set, so someone found by several
 * filters is still there once. Clubs, countries, events and days widen the choice independently of
 * each other, while the personal conditions on players must all hold together. TakeIntoDrawStage
 * is the one function here that changes and saves records.
 */
#include "editors/selection/selection_filters.h"

#include "model/core/tournament.h"

#include <algorithm>

namespace orvane::editors {

namespace {

// With exactly one of the two boxes checked the field must be filled ("with") or blank ("without");
// otherwise it does not matter.
bool PassesContact(const QString& field, bool with, bool without) {
    // Both boxes checked means the same as none: no restriction.
    if (with == without)
        return true;
    return field.trimmed().isEmpty() == without;
}

bool PassesContacts(const TPlayer& p, const TPeopleSelectionFilter& f) {
    return PassesContact(p.Email, f.WithEmail, f.WithoutEmail) && PassesContact(p.Mobile, f.WithMobile, f.WithoutMobile);
}

bool AnyContactBox(const TPeopleSelectionFilter& f) {
    return f.WithEmail || f.WithoutEmail || f.WithMobile || f.WithoutMobile;
}

// Text that is no whole number, such as an empty field, gives the default, which the caller picks
// so that it excludes nobody.
int AgeBound(const QString& text, int defaultValue) {
    bool Ok = false;
    const int v = text.trimmed().toInt(&Ok);
    return Ok ? v : defaultValue;
}

// The people of a club, a country and an event, checked.
void SelectByClubsAndCountries(TPlayers& people, const TPeopleSelectionFilter& f, bool teams,
                               std::set<TPlayer*>& checked) {
    for (TClub* c : f.Clubs)
        for (TPlayer* p : teams ? c->Teams() : c->Players())
            checked.insert(p);
    for (TCountry* c : f.Countries)
        for (TPlayer* p : people)
            if (p->Country() == c)
                checked.insert(p);
}

// The warned filter: with only one of its boxes checked, a player must (not) have been warned.
bool PassesWarned(const TMatch& m, int position, const TPeopleSelectionFilter& f) {
    if (f.Warned == f.NotWarned)
        return true;
    // Each of the four player positions has its own status bit: 16 for position 0, 32 for 1, 64
    // for 2 and 128 for 3.
    const bool IsWarned = (m.Status() & (16 << position)) != 0;
    return IsWarned == f.Warned;
}

QString WithFirstEvent(const QString& name, const TPlayer& team) {
    if (team.Entries().Count() > 0)
        if (const TEvent* e = team.Entries()[0]->Event())
            return name + " - " + e->FullName();
    return name;
}

}  // namespace

// The warned boxes narrow only the teams found through the days; a team that comes in by club,
// country or event is added whether warned or not.
void SelectTeams(TTournament& t, const TPeopleSelectionFilter& f, std::set<TPlayer*>& checked) {
    SelectByClubsAndCountries(t.Teams(), f, true, checked);
    for (TEvent* e : f.Events)
        for (TEntry* entry : e->Entries())
            if (entry->Player1())
                checked.insert(entry->Player1());
    for (TTournamentDay* day : f.Days) {
        TMatchList Matches;
        t.GetMatchesPerDay(day, Matches);
        for (TMatch* m : Matches) {
            TPlayer* Players[] = {m->Player1(), m->Player2(), m->Player3(), m->Player4()};
            // The index must follow the order Player1 to Player4, as PassesWarned derives the
            // status bit from it. Empty positions are skipped.
            for (int i = 0; i < 4; ++i)
                if (Players[i] && PassesWarned(*m, i, f))
                    checked.insert(Players[i]);
        }
    }
    // Without this test a filter with no contact box checked would add every team, because
    // PassesContacts lets everyone through then.
    if (AnyContactBox(f))
        for (TPlayer* p : t.Teams())
            if (PassesContacts(*p, f))
                checked.insert(p);
}

void SelectPlayers(TTournament& t, const TPeopleSelectionFilter& f, std::set<TPlayer*>& checked) {
    SelectByClubsAndCountries(t.Players(), f, false, checked);
    const int From = AgeBound(f.AgeFrom, 0), To = AgeBound(f.AgeTo, 200);
    // With nothing restricted the loop below would match nearly everyone, so it runs only when a
    // gender, age or contact condition is set. A typed 0 or 200 counts as the default.
    if (!(f.Men || f.Women || From != 0 || To != 200 || AnyContactBox(f)))
        return;
    for (TPlayer* p : t.Players()) {
        // Both or neither of the gender boxes accepts any gender; otherwise 1 stands for men and 2
        // for women. Both age bounds are inclusive.
        const bool Gender = f.Men == f.Women || p->Gender() == (f.Men ? 1 : 2);
        const int Age = p->Age();
        if (Gender && Age >= From && Age <= To && PassesContacts(*p, f))
            checked.insert(p);
    }
}

QString SelectTeamsCaption(const TPlayer& team) { return WithFirstEvent(team.LFName(), team); }

QString SelectTeamCaption(const TPlayer& team) { return WithFirstEvent(team.Name(), team); }

std::vector<TClub*> ClubsWith(TTournament& t, bool teams) {
    std::vector<TClub*> Clubs;
    for (TClub* c : t.Clubs())
        if ((teams ? c->Teams() : c->Players()).Count() > 0)
            Clubs.push_back(c);
    return Clubs;
}

// The search through the result keeps each country once, in the order in which the people first
// bring it up.
std::vector<TCountry*> CountriesOf(TTournament& t, bool teams) {
    std::vector<TCountry*> Countries;
    for (TPlayer* p : teams ? t.Teams() : t.Players())
        if (p->Country() && std::find(Countries.begin(), Countries.end(), p->Country()) == Countries.end())
            Countries.push_back(p->Country());
    return Countries;
}

std::vector<TEvent*> EventsWithEntries(TTournament& t) {
    std::vector<TEvent*> Events;
    for (TEvent* e : t.Events())
        if (e->Entries().Count() > 0)
            Events.push_back(e);
    return Events;
}

std::vector<TDraw*> SelectableDraws(TTournament& t, bool roundRobinOnly) {
    std::vector<TDraw*> Draws;
    for (TDraw* d : t.Draws())
        if (!roundRobinOnly || d->IsRoundRobin())
            Draws.push_back(d);
    return Draws;
}

// Does nothing when the position has no draw or stage, or the chosen stage entry has no entry.
void TakeIntoDrawStage(TStageEntry& chosen, const TMatch& position) {
    TStage* Stage = position.Draw() ? position.Draw()->Stage() : nullptr;
    TEntry* Entry = chosen.Entry();
    if (!Stage || !Entry)
        return;
    // An exclusive stage entry is moved rather than copied, so the entry does not stay in that
    // stage as well.
    if (chosen.Stage() && chosen.Stage()->IsExclusive()) {
        chosen.SetStage(Stage);
        chosen.Save();
        return;
    }
    // Already in the draw's stage: a second stage entry would be a duplicate.
    if (Entry->StageEntries().FindStage(Stage))
        return;
    TTournament* T = Entry->Tournament();
    if (!T)
        return;
    TStageEntry* Added = T->StageEntries().Add();
    Added->SetEntry(Entry);
    Added->SetStage(Stage);
    Added->Save();
}

}  // namespace orvane::editors
