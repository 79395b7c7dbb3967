/*
 * Merges consolation records into a draw's records and turns the finished set into linked TMatch
 * nodes. The merging works on planning codes alone, so it has to be done before LoadSkeleton
 * resolves those codes into pointers.
 */
#include "model/draws/skeleton_loader.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"

namespace orvane {

namespace {

constexpr int32_t kConsolationOffset = 100000;

TDBMatch* Append(TDBMatches& draw, const TDBMatch& r) {
    TDBMatch* copy = draw.Add(r.Planning(), r.Source1(), r.Source2(), r.WinnerTo(), r.LoserTo());
    // Add takes no record code, so it is copied separately.
    copy->SetCode(r.Code());
    return copy;
}

}  // namespace

void AddConsolationRecords(TDBMatches& draw, const TDBMatches& consolation) {
    // Counted before appending, so the search below meets main rows only and never an appended
    // consolation row.
    const int mainCount = draw.Count();
    for (int i = 0; i < consolation.Count(); ++i)
        Append(draw, *consolation[i]);
    for (int i = 0; i < consolation.Count(); ++i) {
        const TDBMatch& c = *consolation[i];
        if (c.Source1() >= kConsolationOffset)
            continue;
        for (int j = 0; j < mainCount; ++j) {
            TDBMatch* m = draw[j];
            // Planning 0 is excluded because a source of 0 names no row and would otherwise match
            // it.
            if (m->Planning() != 0 && (m->Planning() == c.Source1() || m->Planning() == c.Source2()))
                m->SetLoserTo(c.Planning());
        }
    }
}

void AddConsolationPlayOffRecords(TDBMatches& draw, const TDBMatches& playOff) {
    for (int i = 0; i < playOff.Count(); ++i) {
        const TDBMatch& p = *playOff[i];
        if (TDBMatch* existing = draw.ItemByPlanning(p.Planning()))
            existing->SetLoserTo(p.LoserTo());
        else
            Append(draw, p);
    }
}

std::vector<TMatch*> LoadSkeleton(TDraw& draw, const TDBMatches& records) {
    TTournament* t = draw.Tournament();
    if (!t)
        return {};
    return LinkSkeleton<TMatch>(records, [&](const TDBMatch& r) {
        TMatch* m = t->Matches().Add();
        m->SetPlanning(r.Planning());
        m->SetCode(r.Code());
        m->SetDraw(&draw);
        return m;
    });
}

}  // namespace orvane
