// Orders of play and their items: the published running order of a day, a grid of courts (columns)
// and rounds of play (rows) whose occupied cells hold a match, a rubber or a text.
#pragma once

#include "base/date_time.h"
#include "model/core/record_kinds.h"

#include <QString>
#include <QStringList>

#include <array>

namespace orvane {

// How the order-of-play grid shows its cells: the published view or the planner's schedule view.
enum TOOPViewStyle { vsNormal, vsSchedule };

class TOrderOfPlay : public TRecord {
public:
    explicit TOrderOfPlay(TCollectionBase* collection) : TRecord(collection) {}
    TTournamentDay* TournamentDay() const { return FTournamentDay; }
    void SetTournamentDay(TTournamentDay* value) { FTournamentDay = value; }

    int NumRounds = 6;
    TDateTime Released;
    QString HeaderText, Text1, Text2, Text3;
    unsigned HeaderTextColor = 0;
    bool IsPrinting = false;
    bool PrintOfficials = false;
    bool Landscape = false;
    int MaxCourtsPerPage = 4;
    int MaxRoundsPerPage = 6;

    // The columns in display order, the courts chosen for printing, and the day's items.
    TCourtList& Courts() { return FCourts; }
    TCourtList& PrintCourts() { return FPrintCourts; }
    TOrderOfPlayItemList& OrderOfPlayItems() { return FOrderOfPlayItems; }

    bool IsUsed() const;
    bool CourtIsUsed(const TCourt* court) const;
    bool RoundHigherIsUsed(int roundNr) const;
    // Deletes the items outside the grid: on a court that is not a column or beyond NumRounds.
    void CheckCourtMatches();
    // Empties every cell that holds a match or a rubber, saving each item; a match's play time then
    // follows its remaining cells.
    void Clear();
    // Removes the court from the columns and saves, when it is one.
    void RemoveCourt(TCourt* court);
    // Per column, the first waiting match (no winner, not on court) whose own court is that column.
    void GetUpcomingMatches(TMatchList& matches) const;
    static int LineType(int lineNr) { return lineNr >= 1 && lineNr <= 8 ? lineNr : 0; }
    static int OOPLinesPerMatch() { return 0; }
    // The TV feed's order-of-play document, one entry a line; texts escaped for XML.
    void AsXML(QStringList& lines);
    // A table of the cells that hold matches, court by court; texts escaped for HTML.
    void AsHTML(QStringList* lines);

    void Save();
    // Deletes its items, persists the deletion and frees the record: the caller's pointer is invalid
    // afterwards.
    void Delete();

private:
    TTournamentDay* FTournamentDay = nullptr;
    TCourtList FCourts;
    TCourtList FPrintCourts;
    TOrderOfPlayItemList FOrderOfPlayItems;
};

extern template class TCollection<TOrderOfPlay>;
class TOrderOfPlays : public TCollection<TOrderOfPlay> {
public:
    using TCollection::TCollection;
    // The first order of play of that day; none when there is none.
    TOrderOfPlay* ItemByDay(const TTournamentDay* day);
    // By the calendar day, earliest first; exchanges the records' places in the collection.
    void Sort();
};

// A cell of the grid. Its round and its court ID are kept apart: the stored planning key (round x
// 1000 + court ID) can only carry court IDs below 1000, so a cell for a court with a larger ID is
// refused rather than wrapped onto another court.
class TOrderOfPlayItem : public TRecord {
public:
    static constexpr int kCourtKeyLimit = 1000;
    explicit TOrderOfPlayItem(TCollectionBase* collection);

    int RoundNr() const { return FRoundNr; }
    int CourtID() const { return FCourtID; }
    // The stored key round x 1000 + court ID.
    int Planning() const;
    // Reads a stored key: round = key div 1000, court ID = key mod 1000.
    void SetPlanning(int value);
    // Puts the item in a cell. Refused, with a message, for a court ID outside 0 to 999 or a round the
    // stored key cannot carry; the item keeps its cell then.
    bool SetCell(int roundNr, int courtID);
    bool SetCell(int roundNr, const TCourt* court);

    // Moves the item between the item lists of the old and the new order of play, match and rubber.
    TOrderOfPlay* OrderOfPlay() const { return FOrderOfPlay; }
    void SetOrderOfPlay(TOrderOfPlay* value);
    TMatch* Match() const { return FMatch; }
    void SetMatch(TMatch* value);
    TSubMatch* SubMatch() const { return FSubMatch; }
    void SetSubMatch(TSubMatch* value);

    QString Text;
    TDateTime Time;  // 10:00 for a new item
    int OrderOfPlayType = 0;
    bool ToFinish = false;
    int Highlight = 0;

    // The tournament's court of the cell; none when there is none.
    TCourt* Court() const;
    QString CourtName() const;
    QString LocationName() const;
    // Whether both cells hold matches that may be played at once and that share a potential player.
    bool Conflicts(const TOrderOfPlayItem* other) const;
    void CellProperties();
    // ctrlDown: the Ctrl key is held, so that a rubber's cell opens its team match.
    void MatchProperties(bool ctrlDown);
    void ShowDebugInfo() const;

    // The players of the cell's four lines (lines 1 and 2 side 1, 3 and 4 side 2), two places each;
    // filled by DetectPlayers.
    std::array<std::array<TPlayer*, 2>, 4> Players{};

    // The text of one line type of the cell (order_of_play_cell.cpp): 1 title, 2 event and round, 3 and
    // 4 side 1, 5 "vs.", 6 and 7 side 2, 8 score and umpire, 9 service judge, 10 and 11 a rubber's team
    // match and teams; empty for the others.
    QString GetString(int itemType, bool& fontBold, TOOPViewStyle viewStyle, bool& fontItalic) const;
    void DetectPlayers();
    // The player of line 1 to 4 of the cell's match, or of its rubber when it holds one.
    TPlayer* GetPlayerOnLine(int lineNr) const;
    // A line in the schedule view: initials and the player's other active events, "+" the partner's.
    QString PlayerScheduleDisPlayName(TPlayer* player1, TPlayer* player2) const;
    // "1st match on Court 1".
    QString Name() const;

    void Save();
    // Unlinks the record, persists the deletion and frees it: the caller's pointer is invalid afterwards.
    void Delete();

private:
    int FRoundNr = 0;
    int FCourtID = 0;
    TOrderOfPlay* FOrderOfPlay = nullptr;
    TMatch* FMatch = nullptr;
    TSubMatch* FSubMatch = nullptr;
};

extern template class TCollection<TOrderOfPlayItem>;
class TOrderOfPlayItems : public TCollection<TOrderOfPlayItem> {
public:
    using TCollection::TCollection;
    // None for a planning of 0 or less; else the first item of that order of play (by ID) and key.
    TOrderOfPlayItem* OOPItemByOOPPlanning(int orderOfPlayID, int planning);
};

}  // namespace orvane
