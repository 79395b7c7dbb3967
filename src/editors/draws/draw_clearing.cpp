#include "editors/draws/draw_clearing.h"

#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_file_service.h"
#include "model/events/event.h"

namespace orvane::editors {

std::vector<TDraw*> AllDraws(TTournament& Tournament) {
    std::vector<TDraw*> draws;
    for (TEvent* e : Tournament.Events())
        for (TDraw* d : e->Draws())
            draws.push_back(d);
    return draws;
}

void ClearDrawParts(TDraw& Draw, const TDrawClearParts& Parts) {
    Draw.ClearOptions(Parts.Times, Parts.Results, false, Parts.Entries, Parts.Links, Parts.Officials);
    if (Draw.Event())
        Draw.Event()->UpdateStatus();
}

void ClearDraws(TTournament& Tournament, const std::vector<TDraw*>& Draws, const TDrawClearParts& Parts,
                TDrawFileService& File) {
    TOrvaneTransaction& batch = Tournament.Transaction();
    TClassifyBatch& classify = Tournament.ClassifyBatch();
    const bool outermost = !batch.InTransaction();
    try {
        File.RunInTransaction([&] {
            batch.BeginTransaction();
            classify.BeginTransaction();
            try {
                for (TDraw* d : Draws)
                    ClearDrawParts(*d, Parts);
            } catch (...) {
                if (outermost)
                    batch.ClearLists();
                classify.MatchListSave.Clear();
                batch.Commit();
                classify.Commit();
                throw;
            }
            batch.MatchListType = TMatchListType::mltClearDraw;
            classify.Commit();
            batch.Commit();
        });
    } catch (...) {
        for (TDraw* d : Draws) {
            try {
                File.LoadDraw(d);
            } catch (...) {
            }
        }
        throw;
    }
}

TDrawLocations::TDrawLocations(TTournament& Tournament) : FDraws(AllDraws(Tournament)) {
    for (TDraw* d : FDraws) {
        FLocations.push_back(d->Location());
        FCourts.push_back(d->Court());
    }
}

QString TDrawLocations::Assign(int Row, TLocation* Location, int CourtRow, TCourt* Court, const QString& CourtTerm) {
    if (Row < 0 || Row >= static_cast<int>(FDraws.size()))
        return QStringLiteral("Please select a draw.");
    if (!Location)
        return QStringLiteral("Please select a location.");
    if (CourtRow < 0)
        return QStringLiteral("Please select a %1.").arg(CourtTerm.toLower());
    FLocations[static_cast<std::size_t>(Row)] = Location;
    FCourts[static_cast<std::size_t>(Row)] = CourtRow == 0 ? nullptr : Court;
    return {};
}

void TDrawLocations::Clear(int Row) {
    if (Row < 0 || Row >= static_cast<int>(FDraws.size()))
        return;
    FLocations[static_cast<std::size_t>(Row)] = nullptr;
    FCourts[static_cast<std::size_t>(Row)] = nullptr;
}

int TDrawLocations::Save() {
    int saved = 0;
    for (std::size_t i = 0; i < FDraws.size(); ++i) {
        TDraw* d = FDraws[i];
        if (d->Location() == FLocations[i] && d->Court() == FCourts[i])
            continue;
        d->SetLocation(FLocations[i]);
        d->SetCourt(FCourts[i]);
        d->Save();
        ++saved;
    }
    return saved;
}

}  // namespace orvane::editors
