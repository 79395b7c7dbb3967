// Builds a tournament's contents in a few lines: locations, courts, days, events, stages, players,
// teams, clubs, entries and draws with their matches. Each record is saved as the program saves it,
// so over a tournament wired to a file (TTournamentFileTest) every one goes through the program's
// writers and is read back when the file is opened again; a draw's nodes are made and loaded by the
// draw file service (the data module), as the draw wizards make them.
#pragma once

#include <QString>

#include <vector>

namespace orvane {
class TClub;
class TCourt;
struct TDateTime;
class TDraw;
class TDrawFileService;
class TEntry;
class TEvent;
class TLocation;
class TPlayer;
class TScoringFormat;
class TStage;
class TTournament;
class TTournamentDay;
} // namespace orvane

namespace orvane::test_support {

class TTournamentBuilder {
public:
    TTournamentBuilder(TTournament& T, TDrawFileService& File) : FT(T), FFile(File) {}

    TLocation* Location(const QString& Name);
    TCourt* Court(const QString& Name, TLocation* At = nullptr);
    TTournamentDay* Day(const TDateTime& Date);
    TEvent* Event(const QString& Name);
    // A stage of the event (type 1 the main draw); a display order of 0 leaves the stage's own, no
    // format the tournament's.
    TStage* Stage(TEvent* Event, const QString& Name, int StageType = 1, int DisplayOrder = 0,
                  TScoringFormat* Format = nullptr);
    TPlayer* Player(const QString& Name, const QString& FirstName = QString());
    TPlayer* Team(const QString& Name);
    TClub* Club(const QString& Name);
    // The player's (or team's) entry in the stage's event, entered in the stage.
    TEntry* Entry(TPlayer* Player1, TStage* Stage);
    // Count teams named "Player 01", "Player 02", ..., each entered in the stage.
    std::vector<TEntry*> Entries(TStage* Stage, int Count);
    // A draw of the stage with its nodes made in the file and loaded.
    TDraw* Draw(TStage* Stage, const QString& Name, int DrawType, int DrawSize);
    // Places the entry on the draw's node of that planning number.
    void Place(TDraw* Draw, int Planning, TEntry* Entry);

private:
    TTournament& FT;
    TDrawFileService& FFile;
};

} // namespace orvane::test_support
