// What the planning tests on a tournament file do to the draws they make there: the nodes of a draw's
// lines, and a play-off of two groups fed by the groups' links.
#pragma once

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/draws/draw_file_service.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {

// The planning numbers of the draw's lines: a group's are its grid's x000 nodes, an elimination's the
// nodes of the level below its first round (3001 to 3004 in a draw of four).
inline std::vector<int> LineNodes(const TDraw* d) {
    int level = 1;
    for (int k = d->DrawSize(); k > 1; k /= 2)
        ++level;
    std::vector<int> lines;
    for (TMatch* m : d->Matches())
        if (d->IsRoundRobin() ? m->Planning() % 1000 == 0 : m->Planning() / 1000 == level)
            lines.push_back(m->Planning());
    return lines;
}

// The groups' links made in the file, and the play-off's lines fed by them: A1 - B2, B1 - A2.
inline void FeedPlayOffFromGroups(TTournament& t, TDrawFileService& file, TDraw* playOff, TDraw* a, TDraw* b) {
    for (TDraw* g : {a, b})
        file.AddLinks(g);
    const std::pair<TDraw*, int> feeds[] = {{a, 1}, {b, 2}, {b, 1}, {a, 2}};
    int line = 3001;
    for (auto [group, rank] : feeds) {
        TLink* link = nullptr;
        for (TLink* l : t.Links())
            if (l->SourceDraw() == group && l->SourceRanking() == rank)
                link = l;
        ASSERT_NE(link, nullptr);
        TMatch* m = playOff->MatchByPlanning(line++);
        ASSERT_NE(m, nullptr);
        m->SetLink(link);
        m->Save();
    }
}

}  // namespace orvane
