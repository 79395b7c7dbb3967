#include "model/draws/skeleton_loader.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"

namespace orvane {

namespace {

constexpr int32_t kConsolationOffset = 100000;

TDBMatch* Append(TDBMatches& draw, const TDBMatch& r) {
    TDBMatch* copy = draw.Add(r.Planning(), r.Source1(), r.Source2(), r.WinnerTo(), r.LoserTo());
    copy->SetCode(r.Code());
    return copy;
}

}  // namespace

void AddConsolationRecords(TDBMatches& Draw, const TDBMatches& Consolation) {
    const int mainCount = Draw.Count();
    for (int i = 0; i < Consolation.Count(); ++i)
        Append(Draw, *Consolation[i]);
    for (int i = 0; i < Consolation.Count(); ++i) {
        const TDBMatch& c = *Consolation[i];
        if (c.Source1() >= kConsolationOffset)
            continue;
        for (int j = 0; j < mainCount; ++j) {
            TDBMatch* m = Draw[j];
            if (m->Planning() != 0 && (m->Planning() == c.Source1() || m->Planning() == c.Source2()))
                m->SetLoserTo(c.Planning());
        }
    }
}

void AddConsolationPlayOffRecords(TDBMatches& Draw, const TDBMatches& PlayOff) {
    for (int i = 0; i < PlayOff.Count(); ++i) {
        const TDBMatch& p = *PlayOff[i];
        if (TDBMatch* existing = Draw.ItemByPlanning(p.Planning()))
            existing->SetLoserTo(p.LoserTo());
        else
            Append(Draw, p);
    }
}

std::vector<TMatch*> LoadSkeleton(TDraw& Draw, const TDBMatches& Records) {
    TTournament* t = Draw.Tournament();
    if (!t)
        return {};
    return LinkSkeleton<TMatch>(Records, [&](const TDBMatch& r) {
        TMatch* m = t->Matches().Add();
        m->SetPlanning(r.Planning());
        m->SetCode(r.Code());
        m->SetDraw(&Draw);
        return m;
    });
}

}  // namespace orvane
