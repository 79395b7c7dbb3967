// The clear and location dialogs' rules apart from their windows: clearing chosen parts of many draws
// in one batch, and the working location and court of each draw, saved only where they changed.
#pragma once

#include <QString>

#include <vector>

namespace orvane {
class TCourt;
class TDraw;
class TDrawFileService;
class TLocation;
class TTournament;
}  // namespace orvane

namespace orvane::editors {

// Every draw of every event, in event and draw order.
std::vector<TDraw*> AllDraws(TTournament& Tournament);

struct TDrawClearParts {
    bool Entries = false, Times = false, Results = false, Officials = false, Links = false;
};

// Clears one draw's parts (courts stay) and updates its event's status.
void ClearDrawParts(TDraw& Draw, const TDrawClearParts& Parts);
// Clears the draws in one batch that is written only when every draw was cleared. On a failure the
// batch is dropped, the draws are read back from the file and the error passed on.
void ClearDraws(TTournament& Tournament, const std::vector<TDraw*>& Draws, const TDrawClearParts& Parts,
                TDrawFileService& File);

// The location dialog's working list: a location and a court for each listed draw.
class TDrawLocations {
public:
    explicit TDrawLocations(TTournament& Tournament);
    const std::vector<TDraw*>& Draws() const { return FDraws; }
    TLocation* Location(int Row) const { return FLocations[static_cast<std::size_t>(Row)]; }
    TCourt* Court(int Row) const { return FCourts[static_cast<std::size_t>(Row)]; }
    // "<<": the refusal to show (empty when assigned). Court null with CourtRow 0 is "<All Courts>";
    // CourtRow -1 means no court row is selected.
    QString Assign(int Row, TLocation* Location, int CourtRow, TCourt* Court, const QString& CourtTerm);
    void Clear(int Row);
    // Saves the draws whose location or court changed; the number saved.
    int Save();

private:
    std::vector<TDraw*> FDraws;
    std::vector<TLocation*> FLocations;
    std::vector<TCourt*> FCourts;
};

}  // namespace orvane::editors
