#include "editors/selection/selection_filters.h"

#include "model/core/tournament.h"

#include <algorithm>

namespace orvane::editors {

namespace {

// With exactly one of the two boxes checked the field must be filled ("with") or blank ("without");
// otherwise it does not matter.
bool PassesContact(const QString& Field, bool With, bool Without) {
    if (With == Without)
        return true;
    return Field.trimmed().isEmpty() == Without;
}

bool PassesContacts(const TPlayer& p, const TPeopleSelectionFilter& f) {
    return PassesContact(p.Email, f.WithEmail, f.WithoutEmail) && PassesContact(p.Mobile, f.WithMobile, f.WithoutMobile);
}

bool AnyContactBox(const TPeopleSelectionFilter& f) {
    return f.WithEmail || f.WithoutEmail || f.WithMobile || f.WithoutMobile;
}

int AgeBound(const QString& Text, int Default) {
    bool Ok = false;
    const int v = Text.trimmed().toInt(&Ok);
    return Ok ? v : Default;
}

// The people of a club, a country and an event, checked.
void SelectByClubsAndCountries(TPlayers& People, const TPeopleSelectionFilter& f, bool Teams,
                               std::set<TPlayer*>& Checked) {
    for (TClub* c : f.Clubs)
        for (TPlayer* p : Teams ? c->Teams() : c->Players())
            Checked.insert(p);
    for (TCountry* c : f.Countries)
        for (TPlayer* p : People)
            if (p->Country() == c)
                Checked.insert(p);
}

// The warned filter: with only one of its boxes checked, a player must (not) have been warned.
bool PassesWarned(const TMatch& m, int Position, const TPeopleSelectionFilter& f) {
    if (f.Warned == f.NotWarned)
        return true;
    const bool IsWarned = (m.Status() & (16 << Position)) != 0;
    return IsWarned == f.Warned;
}

QString WithFirstEvent(const QString& Name, const TPlayer& Team) {
    if (Team.Entries().Count() > 0)
        if (const TEvent* e = Team.Entries()[0]->Event())
            return Name + " - " + e->FullName();
    return Name;
}

}  // namespace

void SelectTeams(TTournament& T, const TPeopleSelectionFilter& f, std::set<TPlayer*>& Checked) {
    SelectByClubsAndCountries(T.Teams(), f, true, Checked);
    for (TEvent* e : f.Events)
        for (TEntry* entry : e->Entries())
            if (entry->Player1())
                Checked.insert(entry->Player1());
    for (TTournamentDay* day : f.Days) {
        TMatchList Matches;
        T.GetMatchesPerDay(day, Matches);
        for (TMatch* m : Matches) {
            TPlayer* Players[] = {m->Player1(), m->Player2(), m->Player3(), m->Player4()};
            for (int i = 0; i < 4; ++i)
                if (Players[i] && PassesWarned(*m, i, f))
                    Checked.insert(Players[i]);
        }
    }
    if (AnyContactBox(f))
        for (TPlayer* p : T.Teams())
            if (PassesContacts(*p, f))
                Checked.insert(p);
}

void SelectPlayers(TTournament& T, const TPeopleSelectionFilter& f, std::set<TPlayer*>& Checked) {
    SelectByClubsAndCountries(T.Players(), f, false, Checked);
    const int From = AgeBound(f.AgeFrom, 0), To = AgeBound(f.AgeTo, 200);
    if (!(f.Men || f.Women || From != 0 || To != 200 || AnyContactBox(f)))
        return;
    for (TPlayer* p : T.Players()) {
        const bool Gender = f.Men == f.Women || p->Gender() == (f.Men ? 1 : 2);
        const int Age = p->Age();
        if (Gender && Age >= From && Age <= To && PassesContacts(*p, f))
            Checked.insert(p);
    }
}

QString SelectTeamsCaption(const TPlayer& Team) { return WithFirstEvent(Team.LFName(), Team); }

QString SelectTeamCaption(const TPlayer& Team) { return WithFirstEvent(Team.Name(), Team); }

std::vector<TClub*> ClubsWith(TTournament& T, bool Teams) {
    std::vector<TClub*> Clubs;
    for (TClub* c : T.Clubs())
        if ((Teams ? c->Teams() : c->Players()).Count() > 0)
            Clubs.push_back(c);
    return Clubs;
}

std::vector<TCountry*> CountriesOf(TTournament& T, bool Teams) {
    std::vector<TCountry*> Countries;
    for (TPlayer* p : Teams ? T.Teams() : T.Players())
        if (p->Country() && std::find(Countries.begin(), Countries.end(), p->Country()) == Countries.end())
            Countries.push_back(p->Country());
    return Countries;
}

std::vector<TEvent*> EventsWithEntries(TTournament& T) {
    std::vector<TEvent*> Events;
    for (TEvent* e : T.Events())
        if (e->Entries().Count() > 0)
            Events.push_back(e);
    return Events;
}

std::vector<TDraw*> SelectableDraws(TTournament& T, bool RoundRobinOnly) {
    std::vector<TDraw*> Draws;
    for (TDraw* d : T.Draws())
        if (!RoundRobinOnly || d->IsRoundRobin())
            Draws.push_back(d);
    return Draws;
}

void TakeIntoDrawStage(TStageEntry& Chosen, const TMatch& Position) {
    TStage* Stage = Position.Draw() ? Position.Draw()->Stage() : nullptr;
    TEntry* Entry = Chosen.Entry();
    if (!Stage || !Entry)
        return;
    if (Chosen.Stage() && Chosen.Stage()->IsExclusive()) {
        Chosen.SetStage(Stage);
        Chosen.Save();
        return;
    }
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
