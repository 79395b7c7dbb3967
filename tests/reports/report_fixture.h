// A small tournament for the report tests: two days with slots, a location with two courts and a court
// without location, an elimination draw of eight in "Men's Singles" with its quarter-finals half
// played, a round robin of four in "Women's Singles", two officials and a match note.
#pragma once

#include "model/core/tournament.h"
#include "model/draws/draw_generator.h"
#include "model/draws/skeleton_loader.h"
#include "reports/list_report.h"

#include <QLocale>

#include <initializer_list>
#include <utility>
#include <vector>

namespace orvane::reports {

// The value counts days, so the minutes of the day are divided by 1440: 9:30 is 570 / 1440, about
// 0.396, added to the date in June 2026.
inline TDateTime FixtureTime(int day, int hour, int minute = 0) {
    return TDateTime(TDateTime::FromDate(2026, 6, day).Value + (hour * 60 + minute) / 1440.0);
}

class TReportTournament {
public:
    // Builds the tournament from the bottom up, because later steps use the objects of earlier
    // ones: countries and courts, then events, draws with their entries, results and planning, and
    // last the officials and the note.
    TReportTournament() {
        Info.SetTournamentName("Orvane Spring Open");
        Info.Referee = "R. Umpire";
        T.TournamentInformation = &Info;
        T.Settings.City = "Leiden";
        T.Settings.Country = "Netherlands";
        T.Settings.TournamentWebsite = "www.spring-open.example";
        T.Settings.Website = "www.tc-example.example";
        T.ClubName = "TC Example";
        T.PointsName = "Games";

        Netherlands = AddCountry("Netherlands", "NED");
        Belgium = AddCountry("Belgium", "BEL");

        for (int d : {10, 11}) {
            // The qualified name calls the base collection's Add, whatever the collection of days
            // itself declares under that name.
            TTournamentDay* day = T.TournamentDays().TCollection<TTournamentDay>::Add();
            day->SetDate(TDateTime::FromDate(2026, 6, d));
            // Hours become fractions of a day without a date, 9 being 0.375. The -1 adds a last
            // slot that has no time set.
            for (int h : {9, 10, 11, -1}) {
                TTournamentTime* slot = day->TournamentTimes().Add();
                slot->SetTournamentDay(day);
                slot->SetTime(h < 0 ? TDateTime() : TDateTime(h / 24.0));
            }
            Days.push_back(day);
        }
        Park = T.Locations().Add();
        Park->SetName("North Park");
        Park->SetID(1);
        for (const char* name : {"Court 1", "Court 2", "Centre"}) {
            TCourt* c = T.Courts().Add();
            c->SetName(name);
            // Courts still lacks the new court here, so its size gives IDs from 1 and lets only
            // the first two courts have the location. Adding to the vector earlier would shift
            // both.
            c->SetID(static_cast<int>(Courts.size()) + 1);
            if (Courts.size() < 2)
                c->SetLocation(Park);
            Courts.push_back(c);
        }

        MenSingles = AddEvent("Men's Singles", 1);
        WomenSingles = AddEvent("Women's Singles", 2);

        // Men: an elimination of eight.
        TDrawGenerator main;
        main.MakeProgressive(8, 1, 0, 0);
        MenDraw = AddDraw(MenSingles, "Main", 1, 8, main.DBMatches);
        const char* men[] = {"Adams, Alan", "Brown, Bob", "Clark, Carl", "Davis, Dan",
                             "Evans, Eric", "Fox, Frank", "Green, Gary", "Hill, Harry"};
        // Planning numbers 4001 to 4008 are the eight places of the draw, filled before any result
        // is entered. Countries alternate, so each has four teams.
        for (int i = 0; i < 8; ++i)
            Place(MenSingles, MenDraw->MatchByPlanning(4001 + i), men[i], i % 2 ? Belgium : Netherlands);
        Result(MenDraw, 3001, 1, {{6, 2}, {6, 3}});
        // Scores are given from the first side's view, so 3-6 4-6 goes with winner 2.
        Result(MenDraw, 3002, 2, {{3, 6}, {4, 6}});
        Schedule(MenDraw->MatchByPlanning(3001), FixtureTime(10, 9), Courts[0]);
        Schedule(MenDraw->MatchByPlanning(3002), FixtureTime(10, 9), Courts[1]);
        Schedule(MenDraw->MatchByPlanning(3003), FixtureTime(10, 10), Courts[0]);
        Schedule(MenDraw->MatchByPlanning(3004), FixtureTime(10, 11), Courts[2]);
        Schedule(MenDraw->MatchByPlanning(2001), FixtureTime(11, 10), Courts[0]);

        // Women: a round robin of four.
        TDrawGenerator group;
        group.MakeRoundRobin(4, 1);
        WomenDraw = AddDraw(WomenSingles, "Group A", 2, 4, group.DBMatches);
        const char* women[] = {"Irwin, Ida", "Jones, Jill", "King, Kate", "Lee, Lucy"};
        // The places of the group are numbered 1000, 2000, 3000 and 4000. Numbers are looked up
        // per draw, so 3004 below is not the men's quarter-final 3004.
        for (int line = 1; line <= 4; ++line)
            Place(WomenSingles, WomenDraw->MatchByPlanning(line * 1000), women[line - 1], Netherlands);
        Result(WomenDraw, 1002, 1, {{6, 1}, {6, 1}});
        Schedule(WomenDraw->MatchByPlanning(1002), FixtureTime(10, 10), Courts[1]);
        Schedule(WomenDraw->MatchByPlanning(3004), FixtureTime(11, 9), Courts[1]);

        Official1 = AddOfficial("Umpire", "Una", "0711-111", "uu@example.org");
        Official2 = AddOfficial("Referee", "Rob", "0711-222", "rr@example.org");
        // Both officials are put on the same match, 3001.
        for (TOfficial* o : {Official1, Official2}) {
            TMatchOfficial* mo = T.MatchOfficials().Add();
            mo->SetMatch(MenDraw->MatchByPlanning(3001));
            mo->SetOfficial(o);
        }
        TMatch* noted = MenDraw->MatchByPlanning(3003);
        // The line breaks matter: the export test compares this text whole, as one cell.
        noted->SetNote("Rain delay expected.\nCourt to be dried first.\nBalls replaced.");
        noted->SetNoteTimeStamp(FixtureTime(10, 8, 30));

        // Comes after the last draw, result and play time, so that it works on the finished
        // tournament.
        T.ClassifyAllMatches();
        // A fixed time before the first slot of the first day, so reports do not vary with the
        // clock of the machine.
        Context.Now = QDateTime(QDate(2026, 6, 10), QTime(8, 15, 0));
    }
    // Info is declared after T and so is destroyed first; clearing the pointer keeps T from
    // referring to it while T itself is destroyed.
    ~TReportTournament() { T.TournamentInformation = nullptr; }

    TCountry* AddCountry(const QString& name, const QString& code) {
        TCountry* c = T.Countries().Add();
        c->SetName(name);
        c->SetCode(code);
        return c;
    }
    TEvent* AddEvent(const QString& name, int id) {
        TEvent* e = T.Events().Add();
        e->SetName(name);
        e->SetID(id);
        // Gives the event its stage, which AddDraw takes with Stages().First(); without one there
        // would be nothing to set.
        e->AddStageType(1);
        return e;
    }
    TDraw* AddDraw(TEvent* event, const QString& name, int type, int size, const TDBMatches& records) {
        TDraw* d = T.Draws().Add();
        // The new draw is already in the collection, so the count gives 1 for the first. Teams and
        // entries get their IDs in the same way.
        d->SetID(T.Draws().Count());
        d->SetDrawType(type);
        d->SetDrawSize(size);
        d->SetName(name);
        // The matches come from the generator's records, so this has to precede the loop over
        // them. Only matches without a first source get ranking stats.
        LoadSkeleton(*d, records);
        for (TMatch* m : d->Matches())
            if (!m->Source1())
                m->AddRankingStats();
        d->SetEvent(event);
        d->SetStage(event->Stages().First());
        return d;
    }
    TPlayer* AddTeam(const QString& name, TCountry* country) {
        TPlayer* p = T.Teams().Add();
        p->SetPlayerType(2);
        p->SetID(T.Teams().Count());
        p->SetName(name);
        p->SetCountry(country);
        p->Email = name.section(',', 0, 0).toLower() + "@example.org";
        return p;
    }
    // Makes a new team and a new entry on each call, so one name placed twice would be two teams.
    // The line must exist; it is used without a check.
    void Place(TEvent* event, TMatch* line, const QString& name, TCountry* country) {
        TEntry* e = T.Entries().Add();
        e->SetID(T.Entries().Count());
        e->SetPlayer1(AddTeam(name, country));
        e->SetEvent(event);
        line->SetEntry(e);
    }
    // Sets are numbered from 1 in the order given. The winner is not worked out from the scores,
    // so the caller has to pass the side, 1 or 2, that agrees with them.
    void Result(TDraw* draw, int planning, int winner, std::initializer_list<std::pair<int, int>> sets) {
        TMatch* m = draw->MatchByPlanning(planning);
        int set = 1;
        for (auto [a, b] : sets) {
            m->SetScores(set, 1, a);
            m->SetScores(set, 2, b);
            ++set;
        }
        m->SetWinner(winner);
        // Takes no argument and works on the match as it stands, so the winner must be set before.
        m->ProcessWinner();
    }
    void Schedule(TMatch* m, TDateTime time, TCourt* court) {
        m->SetPlayTime(time);
        m->SetCourt(court);
    }
    TOfficial* AddOfficial(const QString& name, const QString& first, const QString& phone, const QString& email) {
        TOfficial* o = T.Officials().Add();
        o->SetName(name);
        o->SetFirstName(first);
        o->PhoneHome = phone;
        o->Email = email;
        return o;
    }

    TTournament T;
    TTournamentInformation Info{nullptr};
    TReportContext Context;
    // This and the pointers below refer to objects in T's collections; the fixture does not delete
    // them, and they are of use only while it lives.
    TCountry *Netherlands = nullptr, *Belgium = nullptr;
    std::vector<TTournamentDay*> Days;
    TLocation* Park = nullptr;
    std::vector<TCourt*> Courts;
    TEvent *MenSingles = nullptr, *WomenSingles = nullptr;
    TDraw *MenDraw = nullptr, *WomenDraw = nullptr;
    TOfficial *Official1 = nullptr, *Official2 = nullptr;
};

}  // namespace orvane::reports
