// The schedule per day: which rounds of which draws are played on a tournament day, at which
// location and in which display order (the schedule rows of the tournament), the rules for dropping a
// round onto a day, moving and removing rows, the state of each round and row, the capacity of each
// location on the day, and clearing the day's planning. Rows are moved by their identity.
#pragma once

#include "model/core/tournament.h"

#include <QString>
#include <vector>

namespace orvane {

// Pictures of the round and row states.
enum TScheduleState { ssNoRow = 284, ssPartial = 285, ssCovered = 286, ssAllTimed = 287 };

enum class TRoundDropResult {
    Nothing,           // no day or no location: nothing happens
    Added,             // a new row for the round
    AddedComplement,   // a second row with the complementary filter
    AlreadyOnThisDay,  // refused with an information
    AskMove,           // the round's row lies on another day: ask, then MoveRoundHere
    MoreThanOnce,      // refused with an information
};

struct TRoundDrop {
    TRoundDropResult Result = TRoundDropResult::Nothing;
    QString Message;                    // the information or the question
    TTournamentSchedule* Row = nullptr; // the new row, or the row to move
};

struct TLocationInfo {
    TLocation* FLocation = nullptr;
    int FCapacity = 0;
    int FUsedCapacity = 0;
    // With unlimited fields a location takes any number of matches; FCapacity is then 0.
    bool FUnlimited = false;
};

class TDaySchedule {
public:
    explicit TDaySchedule(TTournament& tournament) : FTournament(tournament) {}

    TTournamentDay* Day() const { return FDay; }
    // Selects the day and loads its rows.
    void SetDay(TTournamentDay* day);
    // The day's rows, each counted, in display order (by location, then display order).
    void Load();
    const TTournamentScheduleList& Rows() const { return FRows; }

    // A round (any match of it) dropped on the day: on a target row (its location is the row's), or
    // on a location's group (target none).
    TRoundDrop DropRound(TMatch* round, TTournamentSchedule* target, TLocation* location);
    // The answer Yes to AskMove: the row comes to this day and location, last in display order.
    void MoveRoundHere(TTournamentSchedule* row, TLocation* location);
    // A row dragged onto another row (or a location's placeholder: target none) of the day.
    void MoveRow(TTournamentSchedule* dragged, TTournamentSchedule* target, TLocation* location);
    // A row dragged back to the rounds: deleted; the matches keep their planning.
    void DeleteRow(TTournamentSchedule* row);

    std::vector<TLocationInfo> LocationCapacities();
    // The warning before scheduling for a location with more matches than capacity, else empty.
    static QString OverCapacityQuestion(const TLocationInfo& info);
    // The location's header on the day's schedule: its name, the matches put there and what it can
    // take ("Unlimited" with unlimited fields).
    static QString LocationHeaderText(const TLocationInfo& info);

    // The matches of the day that Clear would empty: the unfinished ones, and the finished ones too
    // when asked; never the matches in play.
    void MatchesToClear(bool includeFinished, TMatchList& matches);
    // Empties time, court and location of those matches and of their mirror games, and unlinks their
    // order-of-play cells, in one batch (rolled back on failure).
    void ClearDay(bool includeFinished);

    static int ComplementFilter(int filter);
    // The picture of a round (284 to 287); size and toPlay give its columns.
    int RoundState(TMatch* round, int& size, int& toPlay);
    static int RowState(const TTournamentSchedule* row);

private:
    // Every row whose display order differs from its position gets its position and is saved.
    void Renumber();
    TTournamentSchedule* AddRow(TMatch* round, TLocation* location, int filter);

    TTournament& FTournament;
    TTournamentDay* FDay = nullptr;
    TTournamentScheduleList FRows;
};

}  // namespace orvane
