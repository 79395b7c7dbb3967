// The ways through links: what comes after a node runs on from a draw's final into the open lines its
// link feeds (a knock-out, a group), once each even when the links lead back; and whether a node can
// still become the one that a link takes.
#include "draw_play_fixture.h"

#include "model/draws/link.h"

#include <set>

namespace orvane {
namespace {

// Knock-outs A and B of four, and a group G of three. The winner of A goes to line 3001 of B and to
// line 1000 of G; the winner of B comes back to line 3004 of A.
class LinkPaths : public DrawPlay {
protected:
    void SetUp() override {
        TDrawGenerator ko;
        ko.MakeProgressive(4, 1, 0, 0);
        TDrawGenerator rr;
        rr.MakeRoundRobin(3, 1);
        B = Load(1, 4, ko.DBMatches);
        G = Load(2, 3, rr.DBMatches);
        G->MatchByPlanning(2000)->SetEntry(NewEntry());
        G->MatchByPlanning(3000)->SetEntry(NewEntry());
        A = Load(1, 4, ko.DBMatches);
        WinnerOfA = LinkOf(A, {B->MatchByPlanning(3001), G->MatchByPlanning(1000)});
        WinnerOfB = LinkOf(B, {A->MatchByPlanning(3004)});
    }
    TLink* LinkOf(TDraw* source, std::initializer_list<TMatch*> targets) {
        TLink* link = FTournament.Links().Add();
        link->SetSourceDraw(source);
        link->SetSourceRanking(1);
        for (TMatch* target : targets)
            target->SetLink(link);
        return link;
    }
    static std::multiset<std::pair<TDraw*, int>> Codes(const TMatchList& list) {
        std::multiset<std::pair<TDraw*, int>> codes;
        for (TMatch* m : list)
            codes.insert({m->Draw(), m->Planning()});
        return codes;
    }

    TDraw *A = nullptr, *B = nullptr, *G = nullptr;
    TLink *WinnerOfA = nullptr, *WinnerOfB = nullptr;
};

TEST_F(LinkPaths, MatchesAfterRunThroughTheLinksOfTheFinalOnceEach) {
    G->MatchByPlanning(2003)->SetWinner(1);  // a decided group match stays out anyway
    TMatchList after;
    A->MatchByPlanning(3001)->GetMatchesAfter(after);
    // A's semi-final and final, B's way from line 3001 to its final, back into A's other semi-final,
    // and the two group matches of the line the link feeds.
    const std::multiset<std::pair<TDraw*, int>> expected{{A, 2001}, {A, 1001}, {B, 2001}, {B, 1001},
                                                          {A, 2002}, {G, 1002}, {G, 1003}};
    EXPECT_EQ(Codes(after), expected);
}

TEST_F(LinkPaths, ANodeReachesALinkWhileItsWayToTheSourceMatchIsOpen) {
    struct Case {
        const char* Name;
        bool Decided;  // A's semi-final 2001 won by side 2; the cases that need it come last
        TDraw* Draw;   // nullptr: A
        int Code;
        bool Reaches;
    };
    const Case cases[] = {
        {"a first line of A", false, nullptr, 3001, true},
        {"the source match itself", false, nullptr, 1001, true},
        {"a line of B, whose way never reaches A's final", false, B, 3002, false},
        {"a group line reaches any link", false, G, 2000, true},
        {"a first line once its semi-final is decided", true, nullptr, 3001, false},
        {"the decided semi-final itself", true, nullptr, 2001, true},
    };
    bool decided = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Decided && !decided) {
            FDraw = A;
            Place({3001, 3002});
            Result(2001, 2);
            decided = true;
        }
        const TMatch* node = (c.Draw ? c.Draw : A)->MatchByPlanning(c.Code);
        EXPECT_EQ(node->CanReachLink(WinnerOfA), c.Reaches);
        EXPECT_FALSE(node->CanReachLink(nullptr));
    }
}

}  // namespace
}  // namespace orvane
