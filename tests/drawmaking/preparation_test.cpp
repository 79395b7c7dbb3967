/*
 * Checks the work done before any line is drawn: turning entries and qualifier links into
 * participant records with a separation key and seeds, ranking the best of each key, and sorting
 * the lines of several draws. Most tests fill the fixture's tournament, set options on Maker, call
 * PrepareEntries without Execute and read EntryPlaceHolders. Options have to be set before that
 * call, since keys and seeds are worked out in it. A repeated call replaces the records instead of
 * adding to them, which several tests use to compare two settings. The last test needs no fixture
 * and sorts a list of lines directly.
 */
#include "draw_maker_fixture.h"

#include "model/draws/entry_stats.h"
#include "model/draws/placement_orders.h"
#include "model/venues/availability.h"

#include <QRegularExpression>

#include <algorithm>

namespace orvane {
namespace {

// Club1 and Club2 belong to the first and second player. Display is the expected
// FDisplaySeparation; with RandomSuffix the FSeparation used for comparing has one to four digits
// behind that text, otherwise both are equal.
struct TPairKeyCase {
    const char* Club1;
    const char* Club2;
    bool OddCouples;
    const char* Display;
    bool RandomSuffix;
};

class PairKeys : public DrawMakerTest, public ::testing::WithParamInterface<TPairKeyCase> {};

TEST_P(PairKeys, DoublesPairsGetTheCombinedKeySmallerFirst) {
    const TPairKeyCase c = GetParam();
    // Type 2 makes this a doubles event, so the clubs of both players go into the key.
    FEvent->SetEventType(2);
    TEntry* e = T.Entries().Add();
    e->SetEvent(FEvent);
    e->SetPlayer1(NewPlayer(QStringLiteral("One"), QString::fromLatin1(c.Club1)));
    e->SetPlayer2(NewPlayer(QStringLiteral("Two"), QString::fromLatin1(c.Club2)));
    e->AddToStage(FStage);
    Maker.SeparateOddCouples = c.OddCouples;
    Maker.PrepareEntries();
    ASSERT_EQ(Maker.EntryPlaceHolders.Count(), 1);
    const TEntryPlaceHolder* p = Maker.EntryPlaceHolders[0];
    EXPECT_EQ(p->FDisplaySeparation, QString::fromLatin1(c.Display));
    // Only the form of the suffix is checked, not its value: for a/B the key a/B17 passes, while
    // a/B alone or a/B12345 fails. The club text is escaped so that no character in it acts as a
    // pattern.
    if (c.RandomSuffix)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(QString::fromLatin1(c.Display)) +
                                       QStringLiteral("[0-9]{1,4}$"))
                        .match(p->FSeparation)
                        .hasMatch())
            << p->FSeparation.toStdString();
    else
        EXPECT_EQ(p->FSeparation, QString::fromLatin1(c.Display));
}

// The pair B and a gives a/B in either order, so the comparison ignores case: by character code B
// would come first. Two equal clubs give one name and no suffix, even with OddCouples off. An
// empty second club leaves just the first, but an empty first club keeps the slash, as in /Ajax.
INSTANTIATE_TEST_SUITE_P(Table, PairKeys,
                         ::testing::Values(TPairKeyCase{"B", "a", true, "a/B", false},
                                           TPairKeyCase{"B", "a", false, "a/B", true},
                                           TPairKeyCase{"a", "B", true, "a/B", false},
                                           TPairKeyCase{"Ajax", "Ajax", false, "Ajax", false},
                                           TPairKeyCase{"Ajax", "", false, "Ajax", false},
                                           TPairKeyCase{"", "Ajax", true, "/Ajax", false}));

TEST_F(DrawMakerTest, OnlyCompleteActiveEntriesTakePartAndUnseededCountAs99999) {
    struct TCase {
        int Status;
        int Seed1, Seed2;
        bool Takes;
        int WantSeed1, WantSeed2;
    };
    // Statuses 109 and 110 keep an entry out, 108 does not. A missing second seed copies the
    // first, so 3 and 0 become 3 and 3, while 0 and 0 become 99999 twice, a number behind any real
    // seed. The wanted seeds of the two rejected cases are not read.
    const std::vector<TCase> cases = {
        {0, 0, 0, true, 99999, 99999}, {0, 3, 0, true, 3, 3},  {0, 3, 4, true, 3, 4},
        {109, 1, 0, false, 0, 0},      {110, 1, 0, false, 0, 0}, {108, 2, 0, true, 2, 2},
    };
    std::vector<TEntry*> entries;
    for (const TCase& c : cases) {
        TEntry* e = AddEntry(QStringLiteral("P%1").arg(entries.size()), QStringLiteral("C"));
        // Status and seeds belong to the entry's place in this stage, so they are set on the stage
        // entry and not on the entry itself.
        TStageEntry* se = e->StageEntries().FindStage(FStage);
        se->SetStatus(c.Status);
        se->SetSeed1(c.Seed1);
        se->SetSeed2(c.Seed2);
        entries.push_back(e);
    }
    Maker.PrepareEntries();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TEntryPlaceHolder* found = nullptr;
        // Records are found by their entry, not by index: cases 3 and 4 leave no record, so the
        // position of case 5 in the list is no longer 5.
        for (auto& p : Maker.EntryPlaceHolders)
            if (p->FEntry == entries[i])
                found = p.get();
        EXPECT_EQ(found != nullptr, cases[i].Takes) << i;
        if (found) {
            EXPECT_EQ(found->FSeed1, cases[i].WantSeed1) << i;
            EXPECT_EQ(found->FSeed2, cases[i].WantSeed2) << i;
        }
    }
}

// The same two entries are prepared twice. As doubles, only the entry with two players counts; as
// singles of sport 13, only the one whose player has been weighed.
TEST_F(DrawMakerTest, IncompletePairsAndUnweighedJudokaTakeNoPart) {
    FEvent->SetEventType(2);
    TEntry* pair = AddEntry(QStringLiteral("Pair"), QStringLiteral("C"));
    pair->SetPlayer2(NewPlayer(QStringLiteral("Partner"), QStringLiteral("C")));
    AddEntry(QStringLiteral("Alone"), QStringLiteral("C"));
    Maker.PrepareEntries();
    ASSERT_EQ(Maker.EntryPlaceHolders.Count(), 1);
    EXPECT_EQ(Maker.EntryPlaceHolders[0]->FEntry, pair);

    // In a singles event a missing partner no longer matters, so WeightChecked alone decides
    // between the two entries.
    FEvent->SetEventType(1);
    T.Settings.Sport = 13;
    pair->Player1()->WeightChecked = true;
    Maker.PrepareEntries();
    ASSERT_EQ(Maker.EntryPlaceHolders.Count(), 1);
    EXPECT_EQ(Maker.EntryPlaceHolders[0]->FEntry, pair);
}

// The availability key counts the not-available quarter-hours of the first days: 1000 without any.
TEST_F(DrawMakerTest, AvailabilityKeyCountsQuarterHoursFrom1000) {
    T.TournamentDays().Add();
    TEntry* none = AddEntry(QStringLiteral("Free"), QString());
    TEntry* away = AddEntry(QStringLiteral("Away"), QString());
    TAvailability* a = T.Availabilities().Add();
    // A day has 96 quarter-hours, numbered 0 to 95, so both ends of the day are covered. Five bits
    // are set, which gives the key 1000 + 5 = 1005.
    for (int q : {0, 1, 2, 40, 95})
        SetAvailabilityBit(a->AvailabilityBits, q);
    away->Player1()->Availability().Add(a);
    Maker.SeparationType = 6;
    Maker.PrepareEntries();
    ASSERT_EQ(Maker.EntryPlaceHolders.Count(), 2);
    EXPECT_EQ(Maker.EntryPlaceHolders[0]->FEntry, none);
    EXPECT_EQ(Maker.EntryPlaceHolders[0]->FSeparation, QStringLiteral("1000"));
    EXPECT_EQ(Maker.EntryPlaceHolders[1]->FSeparation, QStringLiteral("1005"));
}

// Participants of a second stage: the key is the group they played in, and the group winners are
// seeded by the group's number.
TEST_F(DrawMakerTest, SecondStageKeysAreTheGroupsAndWinnersAreSeededByGroup) {
    TStage* groups = T.Stages().Add();
    groups->SetEvent(FEvent);
    TDrawGenerator g;
    g.MakeRoundRobin(2, 1);
    std::vector<TEntry*> entries;
    std::vector<TDraw*> draws;
    for (const char* name : {"A", "B"}) {
        TDraw* d = T.Draws().Add();
        draws.push_back(d);
        d->SetDrawType(2);
        d->SetDrawSize(2);
        d->SetName(QString::fromLatin1(name));
        LoadSkeleton(*d, g.DBMatches);
        d->SetStage(groups);
        d->SetEvent(FEvent);
        for (int line = 1; line <= 2; ++line) {
            TMatch* node = d->EntryMatchByLineNr(line);
            node->AddRankingStats();
            TEntry* e = T.Entries().Add();
            e->SetEvent(FEvent);
            node->SetEntry(e);
            node->EntryStats()->FCalcRanking = line;
            entries.push_back(e);
        }
    }
    Maker.SeparationType = 10;
    Maker.PreviousStage = groups;
    // These entries were never added to FStage; they reach PrepareEntries through
    // SecondStageEntries, and PreviousStage tells it where to look for their groups.
    for (TEntry* e : entries)
        Maker.SecondStageEntries.Add(e);
    Maker.PrepareEntries();
    ASSERT_EQ(Maker.EntryPlaceHolders.Count(), 4);
    // Entries were added as A1, A2, B1, B2. The winners get the seeds 1 and 2 by group, the
    // runners-up stay unseeded, and i / 2 selects draw A for 0 and 1 and draw B for 2 and 3.
    const std::vector<int> seeds = {1, 99999, 2, 99999};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Maker.EntryPlaceHolders[i]->FSeparation, draws[std::size_t(i / 2)]->DrawName()) << i;
        EXPECT_EQ(Maker.EntryPlaceHolders[i]->FSeed1, seeds[std::size_t(i)]) << i;
    }
    // Without this check, two groups with the same name would let the key comparisons above pass
    // for the wrong group.
    EXPECT_NE(draws[0]->DrawName(), draws[1]->DrawName());
}

TEST_F(DrawMakerTest, QualifierLinksShareTheirKeyOnlyWhenSeparated) {
    AddElimination(8);
    TLink* link = T.Links().Add();
    link->SetName(QStringLiteral("Q1"));
    Maker.LinkList.Add(link);
    // The link stays in LinkList for both rounds, so a count of 1 in the second also shows that
    // the old records were dropped. With separation off the key is empty.
    for (bool separate : {true, false}) {
        Maker.SeparateQualifiers = separate;
        Maker.PrepareEntries();
        ASSERT_EQ(Maker.EntryPlaceHolders.Count(), 1);
        const TEntryPlaceHolder* p = Maker.EntryPlaceHolders[0];
        EXPECT_EQ(p->FLink, link);
        EXPECT_EQ(p->FSeed1, 99999);
        EXPECT_EQ(p->FSeparation, separate ? QStringLiteral("Qualifier") : QString());
    }
}

// Top X by ranking inside each key group: the empty key is a group like any other, unranked entries
// (999999) and links never get a rank, and ranks beyond X become 999999.
TEST_F(DrawMakerTest, TopXRanksCountInsideEachKeyGroup) {
    struct TCase {
        const char* Club;
        int Ranking;
        unsigned Want;
    };
    // With X = 2, club A ranks 10 as 1 and 30 as 2. The entry of club a falls in the same group,
    // as case is ignored, and its 50 comes third, beyond X. A ranking of 0 means unranked and gets
    // 999999 even in group B, where a place is still free.
    const std::vector<TCase> cases = {
        {"A", 30, 2}, {"A", 10, 1}, {"a", 50, 999999}, {"B", 20, 1}, {"", 5, 1}, {"", 7, 2}, {"", 0, 999999},
        {"B", 0, 999999},
    };
    std::vector<TEntry*> entries;
    for (const TCase& c : cases) {
        TEntry* e = AddEntry(QStringLiteral("E%1").arg(entries.size()), QString::fromLatin1(c.Club));
        e->Player1()->Ranking1 = c.Ranking;
        entries.push_back(e);
    }
    TLink* link = T.Links().Add();
    Maker.LinkList.Add(link);
    Maker.PrepareEntries();
    TEntryPlaceHolderList list;
    for (auto& p : Maker.EntryPlaceHolders)
        list.Add(p.get());
    list.SelectTopXPerGroup(2, 0, false);
    for (const TEntryPlaceHolder* p : list.Items) {
        if (!p->FEntry) {
            EXPECT_EQ(p->FTopXRanking, 999999u);
            continue;
        }
        // The entry's index in entries picks the case, so the check does not depend on the order
        // the selection leaves the list in.
        const auto i = std::size_t(std::find(entries.begin(), entries.end(), p->FEntry) - entries.begin());
        EXPECT_EQ(p->FTopXRanking, cases[i].Want) << i;
    }
}

// The draws of a stage are ordered by the placement order of the next power of two: three draws by
// the order of 4 (1 4 3 2), five by the order of 8 (1 8 3 5 4 6 7 2); lines by planning code.
TEST(DrawPlaces, SortDrawPlacesOrdersDrawsByPlaceThenLines) {
    struct TCase {
        int Draws;
        std::vector<int> Order;  // draw numbers in draw order
    };
    // Places without a draw are skipped. For three draws 1 4 3 2 loses the 4 and leaves 1 3 2; for
    // five, 1 8 3 5 4 6 7 2 loses 8, 6 and 7 and leaves 1 3 5 4 2.
    for (const TCase& c : {TCase{1, {1}}, TCase{3, {1, 3, 2}}, TCase{5, {1, 3, 5, 4, 2}}}) {
        TTournament tournament;
        TEvent* event = tournament.Events().Add();
        TStage* stage = tournament.Stages().Add();
        stage->SetEvent(event);
        TDrawMaker maker;
        maker.Stage = stage;
        TMatchPlaceHolders records;
        TMatchPlaceHolderList list;
        list.MyDrawMaker = &maker;
        TDrawGenerator g;
        g.MakeProgressive(2, 1, 0, 0);
        for (int k = 1; k <= c.Draws; ++k) {
            TDraw* d = tournament.Draws().Add();
            d->SetDrawType(1);
            d->SetDrawSize(2);
            d->SetName(QStringLiteral("D%1").arg(k));
            LoadSkeleton(*d, g.DBMatches);
            d->SetStage(stage);
            // Lines go in backwards, so finding them as 1, 2 afterwards proves that they are
            // sorted inside each draw too.
            for (int line = 2; line >= 1; --line) {
                TMatchPlaceHolder* r = records.Add();
                r->FMatch = d->EntryMatchByLineNr(line);
                list.Add(r);
            }
        }
        // A record without a match is put between real ones; the sort has to cope with the null
        // node and move it to the front.
        TMatchPlaceHolder* none = records.Add();
        list.Items.insert(list.Items.begin() + 1, none);
        list.SortDrawPlaces();
        ASSERT_EQ(list.Count(), 2 * c.Draws + 1);
        EXPECT_EQ(list[0], none) << "a line without a node has place 0";
        std::vector<std::pair<int, int>> got, want;
        // The draw number is read from the name, D3 giving 3, and the planning code modulo 1000
        // gives the line. Counting starts at 1 to pass over the record without a match.
        for (int i = 1; i < list.Count(); ++i)
            got.emplace_back(list[i]->FMatch->Draw()->Name().mid(1).toInt(), list[i]->FMatch->Planning() % 1000);
        for (int k : c.Order) {
            want.emplace_back(k, 1);
            want.emplace_back(k, 2);
        }
        EXPECT_EQ(got, want) << c.Draws << " draws";
    }
}

}  // namespace
}  // namespace orvane
