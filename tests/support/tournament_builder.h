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
    TTournamentBuilder(TTournament& t, TDrawFileService& file) : FT(t), FFile(file) {}

    TLocation* Location(const QString& name);
    TCourt* Court(const QString& name, TLocation* at = nullptr);
    TTournamentDay* Day(const TDateTime& date);
    TEvent* Event(const QString& name);
    // A stage of the event (type 1 the main draw); a display order of 0 leaves the stage's own, no
    // format the tournament's.
    TStage* Stage(TEvent* event, const QString& name, int stageType = 1, int displayOrder = 0,
                  TScoringFormat* format = nullptr);
    TPlayer* Player(const QString& name, const QString& firstName = QString());
    TPlayer* Team(const QString& name);
    TClub* Club(const QString& name);
    // The player's (or team's) entry in the stage's event, entered in the stage.
    TEntry* Entry(TPlayer* player1, TStage* stage);
    // Count teams named "Player 01", "Player 02", ..., each entered in the stage.
    std::vector<TEntry*> Entries(TStage* stage, int count);
    // A draw of the stage with its nodes made in the file and loaded; an elimination with a play-off
    // size of 4 has its match for third place.
    TDraw* Draw(TStage* stage, const QString& name, int drawType, int drawSize, int playOffSize = 0);
    // Places the entry on the draw's node of that planning number.
    void Place(TDraw* draw, int planning, TEntry* entry);

private:
    TTournament& FT;
    TDrawFileService& FFile;
};

} // namespace orvane::test_support
