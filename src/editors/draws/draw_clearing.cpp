/*
 * Clears chosen parts of many draws as one unit, and edits locations and courts on a working copy.
 * ClearDraws nests two batches inside a file transaction, and a failure has to close both before
 * the error travels on. TDrawLocations keeps three parallel lists in the order of AllDraws, so a
 * row number means the same draw in each, and the draws change only in Save.
 */
#include "editors/draws/draw_clearing.h"

#include "model/core/orvane_transaction.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_file_service.h"
#include "model/events/event.h"

namespace orvane::editors {

std::vector<TDraw*> AllDraws(TTournament& tournament) {
    std::vector<TDraw*> draws;
    for (TEvent* e : tournament.Events())
        for (TDraw* d : e->Draws())
            draws.push_back(d);
    return draws;
}

void ClearDrawParts(TDraw& draw, const TDrawClearParts& parts) {
    draw.ClearOptions(parts.Times, parts.Results, false, parts.Entries, parts.Links, parts.Officials);
    if (draw.Event())
        draw.Event()->UpdateStatus();
}

void ClearDraws(TTournament& tournament, const std::vector<TDraw*>& draws, const TDrawClearParts& parts,
                TDrawFileService& file) {
    TOrvaneTransaction& batch = tournament.Transaction();
    TClassifyBatch& classify = tournament.ClassifyBatch();
    // Must be read before BeginTransaction below, as it tells whether a caller already had the
    // batch open.
    const bool outermost = !batch.InTransaction();
    try {
        file.RunInTransaction([&] {
            batch.BeginTransaction();
            classify.BeginTransaction();
            try {
                for (TDraw* d : draws)
                    ClearDrawParts(*d, parts);
            } catch (...) {
                // Inside a caller's batch the lists are kept, because they may also hold the
                // caller's own records.
                if (outermost)
                    batch.ClearLists();
                classify.MatchListSave.Clear();
                // Both batches were begun above, so both are closed here too; otherwise they would
                // stay open after the error.
                batch.Commit();
                classify.Commit();
                throw;
            }
            batch.MatchListType = TMatchListType::mltClearDraw;
            classify.Commit();
            batch.Commit();
        });
    } catch (...) {
        for (TDraw* d : draws) {
            try {
                // A draw that can't be read must not stop the others from being restored, nor
                // replace the first error, which is rethrown below.
                file.LoadDraw(d);
            } catch (...) {
            }
        }
        throw;
    }
}

TDrawLocations::TDrawLocations(TTournament& tournament) : FDraws(AllDraws(tournament)) {
    for (TDraw* d : FDraws) {
        FLocations.push_back(d->Location());
        FCourts.push_back(d->Court());
    }
}

QString TDrawLocations::Assign(int row, TLocation* location, int courtRow, TCourt* court, const QString& courtTerm) {
    if (row < 0 || row >= static_cast<int>(FDraws.size()))
        return QStringLiteral("Please select a draw.");
    if (!location)
        return QStringLiteral("Please select a location.");
    if (courtRow < 0)
        return QStringLiteral("Please select a %1.").arg(courtTerm.toLower());
    FLocations[static_cast<std::size_t>(row)] = location;
    // Row 0 stores null whatever court was passed.
    FCourts[static_cast<std::size_t>(row)] = courtRow == 0 ? nullptr : court;
    return {};
}

void TDrawLocations::Clear(int row) {
    if (row < 0 || row >= static_cast<int>(FDraws.size()))
        return;
    FLocations[static_cast<std::size_t>(row)] = nullptr;
    FCourts[static_cast<std::size_t>(row)] = nullptr;
}

int TDrawLocations::Save() {
    int saved = 0;
    for (std::size_t i = 0; i < FDraws.size(); ++i) {
        TDraw* d = FDraws[i];
        // Compares pointers, so assigning the same location and court again costs no save.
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
