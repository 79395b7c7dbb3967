#include "draw_maker_fixture.h"

#include <set>

namespace orvane {
namespace {

// Optimal separation: four players of each of two clubs in a draw of 16 land in four different
// quarters, and no two of a club meet in the first round.
TEST_F(DrawMakerTest, OptimalSeparationSpreadsAClubOverHalvesAndQuarters) {
    AddElimination(16);
    const auto a = AddEntries(4, QStringLiteral("A"), QStringLiteral("a"));
    const auto b = AddEntries(4, QStringLiteral("B"), QStringLiteral("b"));
    for (int i = 0; i < 8; ++i)
        AddEntry(QStringLiteral("x%1").arg(i), QStringLiteral("X%1").arg(i));
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        Maker.RandomSeed = seed;
        Maker.Execute();
        EXPECT_EQ(Maker.BestNumErrors, 0);
        for (const auto* club : {&a, &b}) {
            std::set<int> quarters;
            for (const TEntry* e : *club)
                quarters.insert((LineOf(e) - 1) / 4);
            EXPECT_EQ(quarters.size(), 4u) << "seed " << seed;
        }
    }
}

// First round only: the pairs are kept apart, halves are not looked at.
TEST_F(DrawMakerTest, FirstRoundOnlyKeepsPairsApart) {
    AddElimination(8);
    AddEntries(4, QStringLiteral("A"), QStringLiteral("a"));
    AddEntries(4, QStringLiteral("B"), QStringLiteral("b"));
    Maker.SeparationOptimization = 1;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Maker.RandomSeed = seed;
        Maker.Execute();
        EXPECT_EQ(Maker.BestNumErrors, 0);
        for (int line = 1; line <= 8; line += 2) {
            const TEntryPlaceHolder* p = OnLine(line);
            const TEntryPlaceHolder* q = OnLine(line + 1);
            ASSERT_TRUE(p && q);
            EXPECT_NE(p->FSeparation, q->FSeparation) << "lines " << line << " seed " << seed;
        }
    }
}

// Seeds 3 and 4 of a draw of 8 are drawn among the lines 3 and 5. In optimal mode seed 3, of seed 1's
// club, always takes line 5 in the other half; in first-round mode a seed separates from nobody.
TEST_F(DrawMakerTest, FirstRoundModeSeedsSeparateFromNobody) {
    AddElimination(8);
    AddEntry(QStringLiteral("s1"), QStringLiteral("A"), 1);
    AddEntry(QStringLiteral("s2"), QStringLiteral("B"), 2);
    TEntry* third = AddEntry(QStringLiteral("s3"), QStringLiteral("A"), 3);
    AddEntry(QStringLiteral("s4"), QStringLiteral("C"), 4);
    for (int i = 0; i < 4; ++i)
        AddEntry(QStringLiteral("u%1").arg(i), QStringLiteral("U%1").arg(i));
    for (int mode : {2, 1}) {
        Maker.SeparationOptimization = mode;
        std::set<int> lines;
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            Maker.RandomSeed = seed;
            Maker.Execute();
            lines.insert(LineOf(third));
        }
        EXPECT_EQ(lines, (mode == 2 ? std::set<int>{5} : std::set<int>{3, 5})) << "mode " << mode;
    }
}

// A tennis qualifying draw of 32 lines for 4 qualifiers: each section (8 lines, one qualifier) takes
// one player of each club of four.
TEST_F(DrawMakerTest, QualifyingSectionsTakeOneOfEachClub) {
    TDrawGenerator g;
    g.MakeQualifying(32, 4);
    AddDraw(6, 32, g.DBMatches, QStringLiteral("Q"))->SetDrawEndSize(4);
    const auto a = AddEntries(4, QStringLiteral("A"), QStringLiteral("a"));
    const auto b = AddEntries(4, QStringLiteral("B"), QStringLiteral("b"));
    for (int i = 0; i < 20; ++i)
        AddEntry(QStringLiteral("x%1").arg(i), QStringLiteral("X%1").arg(i));
    for (std::uint32_t seed : {1u, 2u}) {
        Maker.RandomSeed = seed;
        Maker.Execute();
        for (const auto* club : {&a, &b}) {
            std::set<int> sections;
            for (const TEntry* e : *club)
                sections.insert((LineOf(e) - 1) / 8);
            EXPECT_EQ(sections.size(), 4u) << "seed " << seed;
        }
    }
}

// Top X of a club: the two best of club A go to different halves even when the other half is
// crowded with others of the same club.
TEST_F(DrawMakerTest, TopTwoOfAClubGoToDifferentHalves) {
    AddElimination(8);
    const auto a = AddEntries(4, QStringLiteral("A"), QStringLiteral("a"));
    a[0]->Player1()->Ranking1 = 1;
    a[1]->Player1()->Ranking1 = 2;
    a[2]->Player1()->Ranking1 = 3;
    a[3]->Player1()->Ranking1 = 4;
    AddEntries(4, QString(), QStringLiteral("n"));
    Maker.SeparationOptimization = 1;
    Maker.SeparateTopX = 2;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Maker.RandomSeed = seed;
        Maker.Execute();
        EXPECT_NE((LineOf(a[0]) - 1) / 4, (LineOf(a[1]) - 1) / 4) << "seed " << seed;
    }
}

// Round-robin groups: each group takes the participant whose key it holds least, comparing keys
// exactly, so four clubs of four fill four groups with one of each.
TEST_F(DrawMakerTest, RoundRobinGroupsTakeOneOfEachClub) {
    for (int g = 1; g <= 4; ++g)
        AddRoundRobin(4, QStringLiteral("G%1").arg(g));
    for (const char* club : {"A", "B", "C", "D"})
        AddEntries(4, QString::fromLatin1(club), QString::fromLatin1(club).toLower());
    Maker.Execute();
    EXPECT_EQ(Maker.BestNumErrors, 0);
    std::map<const TDraw*, std::set<QString>> clubs;
    for (const TMatchPlaceHolder* r : Maker.LotteryDrawOrder.Items) {
        ASSERT_TRUE(r->FEntryPlaceHolder);
        clubs[r->FMatch->Draw()].insert(r->FEntryPlaceHolder->FSeparation);
    }
    ASSERT_EQ(clubs.size(), 4u);
    for (auto& [draw, keys] : clubs)
        EXPECT_EQ(keys.size(), 4u) << draw->Name().toStdString();
}

// Without separation the group with the fewest participants takes the next one (the empty key
// counts as a key here), so the groups fill evenly.
TEST_F(DrawMakerTest, RoundRobinGroupsFillEvenlyWithoutSeparation) {
    AddRoundRobin(4, QStringLiteral("G1"));
    AddRoundRobin(4, QStringLiteral("G2"));
    AddRoundRobin(4, QStringLiteral("G3"));
    AddEntries(9, QString(), QStringLiteral("n"));
    Maker.SeparationType = 0;
    Maker.Execute();
    std::map<const TDraw*, int> filled;
    for (const TMatchPlaceHolder* r : Maker.LotteryDrawOrder.Items)
        filled[r->FMatch->Draw()] += r->FEntryPlaceHolder != nullptr;
    for (auto& [draw, count] : filled)
        EXPECT_EQ(count, 3) << draw->Name().toStdString();
}

// Partners of another event's pair never meet in the first round when asked.
TEST_F(DrawMakerTest, DoublesPartnersDoNotMeetInTheFirstRound) {
    AddElimination(4);
    TEntry* x = AddEntry(QStringLiteral("X"), QString());
    TEntry* y = AddEntry(QStringLiteral("Y"), QString());
    AddEntry(QStringLiteral("U"), QString());
    AddEntry(QStringLiteral("V"), QString());
    TEvent* doubles = T.Events().Add();
    doubles->SetEventType(2);
    TEntry* pair = T.Entries().Add();
    pair->SetEvent(doubles);
    pair->SetPlayer1(x->Player1());
    pair->SetPlayer2(y->Player1());
    Maker.SeparationType = 0;
    Maker.SeparateDoublesPartners = true;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        Maker.RandomSeed = seed;
        Maker.Execute();
        EXPECT_NE((LineOf(x) - 1) / 2, (LineOf(y) - 1) / 2) << "seed " << seed;
    }
}

// The weight of each broken rule, on a fixture where the rule cannot be met.
TEST_F(DrawMakerTest, ErrorWeightsOfTheBrokenRules) {
    struct TCase {
        const char* Rule;
        int Optimization;
        int TopX;
        int Want;
    };
    // Two of one club in a draw of 2: optimal mode lets them meet (1); first-round mode finds no
    // line for the second (1) and forces it (1); as one of the top 2 it costs 101 and the force 1.
    for (const TCase& c : {TCase{"first-round meeting", 2, 0, 1}, TCase{"no line, forced", 1, 0, 2},
                           TCase{"top X without a line, forced", 1, 2, 102}}) {
        TTournament tournament;
        TEvent* event = tournament.Events().Add();
        TStage* stage = tournament.Stages().Add();
        stage->SetEvent(event);
        TDrawGenerator g;
        g.MakeProgressive(2, 1, 0, 0);
        TDraw* d = tournament.Draws().Add();
        d->SetDrawType(1);
        d->SetDrawSize(2);
        LoadSkeleton(*d, g.DBMatches);
        d->SetStage(stage);
        TClub* club = tournament.Clubs().Add();
        club->SetName(QStringLiteral("A"));
        for (int i = 1; i <= 2; ++i) {
            TPlayer* p = tournament.Players().Add();
            p->SetClub(club);
            p->Ranking1 = i;
            TEntry* e = tournament.Entries().Add();
            e->SetEvent(event);
            e->SetPlayer1(p);
            e->AddToStage(stage);
        }
        TDrawMaker maker;
        maker.Stage = stage;
        maker.RandomSeed = 3;
        maker.SeparationType = 1;
        maker.SeparationOptimization = c.Optimization;
        maker.SeparateTopX = c.TopX;
        maker.Execute();
        EXPECT_EQ(maker.BestNumErrors, c.Want) << c.Rule;
        int placed = 0;
        for (const TMatchPlaceHolder* r : maker.LotteryDrawOrder.Items)
            placed += r->FEntryPlaceHolder != nullptr;
        EXPECT_EQ(placed, 2) << c.Rule;
    }
}

// The second key: seeds 1 to 3 stand on the lines 1, 4 and 3 of a draw of 4. The last participant
// shares its state with seed 1, so the second key sends it to the lines 3 and 4, which are taken: a
// clean range without a line by the second key costs 1, and the participant takes line 2 by its first
// key. No attempt can do better.
TEST_F(DrawMakerTest, CleanRangeWithoutALineByTheSecondKeyCostsOne) {
    T.Settings.Sport = 5;
    AddElimination(4);
    const char* states[] = {"S", "T", "T"};
    for (int s = 1; s <= 3; ++s)
        AddEntry(QStringLiteral("s%1").arg(s), QStringLiteral("C%1").arg(s), s)->Player1()->SetState(QString::fromLatin1(states[s - 1]));
    TEntry* last = AddEntry(QStringLiteral("z"), QStringLiteral("C4"));
    last->Player1()->SetState(QStringLiteral("S"));
    Maker.SeparationType2 = 3;
    Maker.Execute();
    EXPECT_EQ(Maker.BestNumErrors, 1);
    EXPECT_EQ(Maker.AttemptsRun, 5000);
    EXPECT_EQ(LineOf(last), 2);
}

}  // namespace
}  // namespace orvane
