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
std::vector<TDraw*> AllDraws(TTournament& tournament);

struct TDrawClearParts {
    bool Entries = false, Times = false, Results = false, Officials = false, Links = false;
};

// Clears one draw's parts (courts stay) and updates its event's status.
void ClearDrawParts(TDraw& draw, const TDrawClearParts& parts);
// Clears the draws in one batch that is written only when every draw was cleared. On a failure the
// batch is dropped, the draws are read back from the file and the error passed on.
void ClearDraws(TTournament& tournament, const std::vector<TDraw*>& draws, const TDrawClearParts& parts,
                TDrawFileService& file);

// The location dialog's working list: a location and a court for each listed draw.
class TDrawLocations {
public:
    explicit TDrawLocations(TTournament& tournament);
    const std::vector<TDraw*>& Draws() const { return FDraws; }
    TLocation* Location(int row) const { return FLocations[static_cast<std::size_t>(row)]; }
    TCourt* Court(int row) const { return FCourts[static_cast<std::size_t>(row)]; }
    // "<<": the refusal to show (empty when assigned). court null with courtRow 0 is "<All Courts>";
    // courtRow -1 means no court row is selected.
    QString Assign(int row, TLocation* location, int courtRow, TCourt* court, const QString& courtTerm);
    void Clear(int row);
    // Saves the draws whose location or court changed; the number saved.
    int Save();

private:
    std::vector<TDraw*> FDraws;
    std::vector<TLocation*> FLocations;
    std::vector<TCourt*> FCourts;
};

}  // namespace orvane::editors
