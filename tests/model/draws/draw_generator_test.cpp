/*
 * Checks the skeletons of draws: records that link numbered nodes through two sources, a winner
 * target and a loser target. A maker call fills the generator's DBMatches, and the tests then read
 * it as text, by single code, or by count. The later tests join consolation records to a main draw
 * and check the whole wiring against a match count worked out from the draw size. One generator is
 * often reused within a test, which relies on each maker replacing the records of the one before;
 * ReadFromStrings is the exception and appends.
 */
#include "base/checked_int.h"
#include "model/draws/draw_generator.h"
#include "model/draws/skeleton_tables.h"
#include "skeleton_check.h"
#include "test_support/file_bytes.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>
#include <set>

namespace orvane {
namespace {

using test::AtLevelOne;
using test::CheckWiring;
using test::RecordText;
using test::Records;
using test::SkeletonText;

// Builds the expected text in the form SkeletonText returns, with "; " between records and none at
// either end. Record order therefore counts in each comparison made with it.
std::string Joined(std::initializer_list<const char*> rows) {
    std::string out;
    for (const char* r : rows) {
        if (!out.empty())
            out += "; ";
        out += r;
    }
    return out;
}

// ---- records ----

TEST(DBMatch, NewRecordHasZeroCodesAndAnUpperCaseGuidWithoutBraces) {
    TDBMatches records;
    TDBMatch* a = records.Add();
    TDBMatch* b = records.Add(1001, 2001, 2002, 0, 0);
    // The codes are ORed together, so the result is 0 only if all five are 0.
    EXPECT_EQ(a->Planning() | a->Source1() | a->Source2() | a->WinnerTo() | a->LoserTo(), 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(a->Code())
                    .hasMatch())
        << a->Code().toStdString();
    EXPECT_NE(a->Code(), b->Code());
    EXPECT_EQ(records.ItemByPlanning(1001), b);
    EXPECT_EQ(records.ItemByPlanning(0), nullptr);  // a's code is 0, but 0 names no node
    // 2001 occurs only as a source of b, and the lookup goes by the Planning code alone.
    EXPECT_EQ(records.ItemByPlanning(2001), nullptr);
    // Two records occupy indexes 0 and 1, so 2 is the first index out of range.
    EXPECT_THROW(records.GetItem(2), ERangeError);
}

// ---- main-draw makers ----

TEST(DrawGenerator, ProgressiveEightWithPlayOffsForFourPlaces) {
    // Each record reads "code: source, source > winner target/loser target", and a code is level *
    // 1000 + line. Two nodes with the same targets form one match: 3001 plays 3002, the winner
    // goes to 2001 and the loser to 2003. Level 1 therefore holds places, not matches: 2001
    // against 2002 fills 1001 and 1002, and 2003 against 2004 fills 1003 and 1004.
    TDrawGenerator g;
    g.MakeProgressive(8, 1, 4, 0);
    EXPECT_EQ(SkeletonText(g.DBMatches),
              Joined({"1001: 2001, 2002 > 0/0", "1002: 2001, 2002 > 0/0", "1003: 2003, 2004 > 0/0",
                      "1004: 2003, 2004 > 0/0", "2001: 3001, 3002 > 1001/1002", "2002: 3003, 3004 > 1001/1002",
                      "2003: 3001, 3002 > 1003/1004", "2004: 3003, 3004 > 1003/1004",
                      "3001: 4001, 4002 > 2001/2003", "3002: 4003, 4004 > 2001/2003",
                      "3003: 4005, 4006 > 2002/2004", "3004: 4007, 4008 > 2002/2004", "4001: 0, 0 > 3001/0",
                      "4002: 0, 0 > 3001/0", "4003: 0, 0 > 3002/0", "4004: 0, 0 > 3002/0", "4005: 0, 0 > 3003/0",
                      "4006: 0, 0 > 3003/0", "4007: 0, 0 > 3004/0", "4008: 0, 0 > 3004/0"}));
}

TEST(DrawGenerator, ProgressiveWithoutPlayOffsIsThePlainElimination) {
    TDrawGenerator g;
    g.MakeProgressive(8, 1, 0, 0);
    // The text is saved before the next maker overwrites the records. The count of 15 is 8 + 4 + 2
    // + 1, which also shows that nothing was appended.
    const std::string progressive = SkeletonText(g.DBMatches);
    g.MakeElimination(8);
    EXPECT_EQ(progressive, SkeletonText(g.DBMatches));
    EXPECT_EQ(g.DBMatches.Count(), 15);
    for (const auto& r : Records(g.DBMatches))
        EXPECT_EQ(r.LoserTo, 0) << r.Planning;
}

TEST(DrawGenerator, ProgressiveWithEndSizeTwoLosesTheFinalAndItsLoserNode) {
    TDrawGenerator g;
    // With end size 2 the main bracket stops at 2001 and 2002, whose targets become 0. The
    // play-off nodes 1003 and 1004 stay, still fed by the losers of level 3.
    g.MakeProgressive(8, 2, 4, 0);
    EXPECT_EQ(g.DBMatches.ItemByPlanning(1001), nullptr);
    EXPECT_EQ(g.DBMatches.ItemByPlanning(1002), nullptr);
    EXPECT_EQ(RecordText(g.DBMatches, 1003), "2003, 2004 > 0/0");
    EXPECT_EQ(RecordText(g.DBMatches, 2001), "3001, 3002 > 0/0");
    EXPECT_EQ(RecordText(g.DBMatches, 2002), "3003, 3004 > 0/0");
    EXPECT_EQ(RecordText(g.DBMatches, 2003), "3001, 3002 > 1003/1004");
}

TEST(DrawGenerator, ProgressiveOffsetGoesOntoZeroCodesToo) {
    TDrawGenerator g;
    // The offset is added to all five fields, so "no source" and "no target" read 100000 here
    // instead of 0. Code that tests for 0 would not recognise them in such records.
    g.MakeProgressive(4, 1, 0, 100000);
    EXPECT_EQ(SkeletonText(g.DBMatches),
              Joined({"101001: 102001, 102002 > 100000/100000", "102001: 103001, 103002 > 101001/100000",
                      "102002: 103003, 103004 > 101001/100000", "103001: 100000, 100000 > 102001/100000",
                      "103002: 100000, 100000 > 102001/100000", "103003: 100000, 100000 > 102002/100000",
                      "103004: 100000, 100000 > 102002/100000"}));
}

TEST(DrawGenerator, RoundRobinRecordOrderAndSizes) {
    TDrawGenerator g;
    g.MakeRoundRobin(3, 1);
    EXPECT_EQ(SkeletonText(g.DBMatches),
              Joined({"1000: 0, 0 > 0/0", "2000: 0, 0 > 0/0", "3000: 0, 0 > 0/0", "2001: 2000, 1000 > 0/0",
                      "3001: 3000, 1000 > 0/0", "1002: 1000, 2000 > 0/0", "3002: 3000, 2000 > 0/0",
                      "1003: 1000, 3000 > 0/0", "2003: 2000, 3000 > 0/0"}));
    g.MakeRoundRobin(4, 2);
    // Two rounds of four lines give 8 columns of 3 meetings, 24 in all, plus the 4 line nodes.
    // Column 5 repeats opponent 1 and column 8 opponent 4, which is why 4008 is a diagonal too.
    EXPECT_EQ(g.DBMatches.Count(), 4 + 24);
    EXPECT_EQ(RecordText(g.DBMatches, 1005), "missing");  // column 5 meets line 1 again: diagonal
    EXPECT_EQ(RecordText(g.DBMatches, 2005), "2000, 1000 > 0/0");
    EXPECT_EQ(RecordText(g.DBMatches, 4008), "missing");
    // A one-line grid skips its only line in column 0 as well.
    g.MakeRoundRobin(1, 2);
    EXPECT_EQ(g.DBMatches.Count(), 0);
    // A negative round count leaves out even the line nodes of column 0.
    g.MakeRoundRobin(3, -1);
    EXPECT_EQ(g.DBMatches.Count(), 0);
}

TEST(DrawGenerator, CompassOfEightLinksItsSections) {
    TDrawGenerator g;
    g.MakeCompass(8);
    // The main draw has 15 nodes, the section at 100000 has 7, and those at 400000 and 600000 have
    // 3 each. First-round losers drop to 103001 and on, second-round losers to 402001 and on, and
    // the losers of the first section's opening round to 602001 and on. A section's first nodes
    // name as sources the nodes whose losers they receive.
    EXPECT_EQ(g.DBMatches.Count(), 28);
    EXPECT_EQ(SkeletonText(g.DBMatches),
              Joined({"1001: 2001, 2002 > 0/0", "2001: 3001, 3002 > 1001/0", "2002: 3003, 3004 > 1001/0",
                      "3001: 4001, 4002 > 2001/402001", "3002: 4003, 4004 > 2001/402001",
                      "3003: 4005, 4006 > 2002/402002", "3004: 4007, 4008 > 2002/402002",
                      "4001: 0, 0 > 3001/103001", "4002: 0, 0 > 3001/103001", "4003: 0, 0 > 3002/103002",
                      "4004: 0, 0 > 3002/103002", "4005: 0, 0 > 3003/103003", "4006: 0, 0 > 3003/103003",
                      "4007: 0, 0 > 3004/103004", "4008: 0, 0 > 3004/103004",
                      "101001: 102001, 102002 > 0/0", "102001: 103001, 103002 > 101001/0",
                      "102002: 103003, 103004 > 101001/0", "103001: 4001, 4002 > 102001/602001",
                      "103002: 4003, 4004 > 102001/602001", "103003: 4005, 4006 > 102002/602002",
                      "103004: 4007, 4008 > 102002/602002", "401001: 402001, 402002 > 0/0",
                      "402001: 3001, 3002 > 401001/0", "402002: 3003, 3004 > 401001/0",
                      "601001: 602001, 602002 > 0/0", "602001: 103001, 103002 > 601001/0",
                      "602002: 103003, 103004 > 601001/0"}));
}

TEST(DrawGenerator, CompassSectionsAccumulateAboveSixteen) {
    TDrawGenerator g;
    g.MakeCompass(32);
    EXPECT_EQ(g.DBMatches.Count(), 192);
    // Losers of the main first round feed W, of its second round N, of its third round NE.
    EXPECT_EQ(RecordText(g.DBMatches, 6001), "0, 0 > 5001/105001");
    EXPECT_EQ(RecordText(g.DBMatches, 105001), "6001, 6002 > 104001/604001");
    EXPECT_EQ(RecordText(g.DBMatches, 404008), "5015, 5016 > 403004/503004");
    // The loser target lies in the same section, 202003, so this section plays off further places
    // among its own losers.
    EXPECT_EQ(RecordText(g.DBMatches, 203001), "4001, 4002 > 202001/202003");
    g.MakeCompass(64);
    EXPECT_EQ(g.DBMatches.Count(), 317);
    // 128 is above the largest size made and 24 is no power of two. Both leave the records empty,
    // so nothing of the 317 from before survives.
    g.MakeCompass(128);
    EXPECT_EQ(g.DBMatches.Count(), 0);
    g.MakeCompass(24);
    EXPECT_EQ(g.DBMatches.Count(), 0);
}

TEST(DrawGenerator, MatchplayPlaysEveryEntryTwice) {
    TDrawGenerator g;
    // Winner and loser of the opening match both play on, the loser in a parallel half at 100000.
    // With two entries, level 4 is the last one made, although its nodes still name a target at
    // level 3.
    g.MakeMatchplay(2);
    EXPECT_EQ(SkeletonText(g.DBMatches), Joined({"5001: 0, 0 > 4001/104001", "5002: 0, 0 > 4001/104001",
                                                 "4001: 5001, 5002 > 3001/0", "104001: 5001, 5002 > 103001/0"}));
    g.MakeMatchplay(8);
    // Eight entries, then 4 + 4 nodes at level 4 and 2 + 2 at level 3 for the winning and losing
    // halves.
    EXPECT_EQ(g.DBMatches.Count(), 20);
    EXPECT_EQ(RecordText(g.DBMatches, 3002), "4003, 4004 > 0/0");
    EXPECT_EQ(RecordText(g.DBMatches, 103002), "104003, 104004 > 0/0");
    EXPECT_EQ(RecordText(g.DBMatches, 104004), "5007, 5008 > 103002/0");
}

TEST(DrawGenerator, AmtDoublesTheRoundsOfEightAndSixteen) {
    TDrawGenerator g;
    g.MakeAMT(16);
    // The levels hold 1, 2, 4, 8, 8, 16 and 16 nodes. At levels 4 and 6 the odd nodes are fed from
    // the level below and the even ones are entries, so 4001 has sources but 4002 has none. This
    // gives 4 + 8 + 16 = 28 entries.
    EXPECT_EQ(g.DBMatches.Count(), 55);
    EXPECT_EQ(RecordText(g.DBMatches, 3004), "4007, 4008 > 2002/0");
    EXPECT_EQ(RecordText(g.DBMatches, 4001), "5001, 5002 > 3001/0");
    EXPECT_EQ(RecordText(g.DBMatches, 4002), "0, 0 > 3001/0");
    EXPECT_EQ(RecordText(g.DBMatches, 5003), "6005, 6006 > 4003/0");
    EXPECT_EQ(RecordText(g.DBMatches, 5008), "6015, 6016 > 4007/0");
    EXPECT_EQ(RecordText(g.DBMatches, 6001), "7001, 7002 > 5001/0");
    EXPECT_EQ(RecordText(g.DBMatches, 6016), "0, 0 > 5008/0");
    EXPECT_EQ(RecordText(g.DBMatches, 7003), "0, 0 > 6003/0");
    EXPECT_EQ(RecordText(g.DBMatches, 7016), "0, 0 > 6015/0");
    EXPECT_EQ(g.DBMatches[g.DBMatches.Count() - 1]->Planning(), 7016);
}

TEST(DrawGenerator, QualifyingStopsAtTheEndSize) {
    TDrawGenerator g;
    g.MakeQualifying(16, 4);
    // End size 4 makes level 3, with its four nodes, the last one. Those nodes have no winner
    // target, and nothing exists at level 2.
    EXPECT_EQ(g.DBMatches.Count(), 4 + 8 + 16);
    EXPECT_EQ(RecordText(g.DBMatches, 3001), "4001, 4002 > 0/0");
    EXPECT_EQ(RecordText(g.DBMatches, 4008), "5015, 5016 > 3004/0");
    EXPECT_EQ(RecordText(g.DBMatches, 2001), "missing");
    g.MakeQualifying(16, 0);
    EXPECT_EQ(g.DBMatches.Count(), 0);
}

TEST(DrawGenerator, SwissLadderHasAnEmptyNodePerPositionAndRound) {
    TDrawGenerator g;
    // Codes are position * 1000 + round. Round 0 is included, so 3 positions and 2 rounds give 3 *
    // 3 = 9 nodes, all of them unlinked.
    g.MakeSwissLadder(3, 2);
    EXPECT_EQ(SkeletonText(g.DBMatches),
              Joined({"1000: 0, 0 > 0/0", "2000: 0, 0 > 0/0", "3000: 0, 0 > 0/0", "1001: 0, 0 > 0/0",
                      "2001: 0, 0 > 0/0", "3001: 0, 0 > 0/0", "1002: 0, 0 > 0/0", "2002: 0, 0 > 0/0",
                      "3002: 0, 0 > 0/0"}));
}

TEST(DrawGenerator, DoubleEliminationOfFour) {
    TDrawGenerator g;
    // The loser of 5001 against 5002 drops to 103001, and the loser of 4001 against 4002 to
    // 102002. The winner of the lower bracket, 101001, meets 3001 from node 3002; winner and loser
    // of that match go to 2001 and 2002, which can meet once more for 1001. 101001 carries no
    // winner target itself: the link stands only in the sources of 3002.
    g.MakeDoubleElimination(4);
    EXPECT_EQ(SkeletonText(g.DBMatches),
              Joined({"1001: 2001, 2002 > 0/0", "2001: 3001, 3002 > 1001/0", "2002: 3001, 3002 > 1001/0",
                      "3001: 4001, 4002 > 2001/2002", "3002: 101001, 101002 > 2001/2002",
                      "4001: 5001, 5002 > 3001/102002", "4002: 5003, 5004 > 3001/102002",
                      "5001: 0, 0 > 4001/103001", "5002: 0, 0 > 4001/103001", "5003: 0, 0 > 4002/103002",
                      "5004: 0, 0 > 4002/103002", "101001: 102001, 102002 > 0/0",
                      "102001: 103001, 103002 > 101001/0", "102002: 4001, 4002 > 101001/0",
                      "103001: 5001, 5002 > 102001/0", "103002: 5003, 5004 > 102001/0"}));
}

TEST(DrawGenerator, DoubleEliminationDropInOrders) {
    TDrawGenerator g;
    struct TCase {
        int Size;
        int Node;
        const char* Text;
    };
    // Losers enter at the even nodes, in an order that changes with size and round. Size 16 takes
    // its second-round losers fully reversed, 6007 and 6008 at 106002, but the next round
    // straight, 5001 and 5002 at 104002. Size 32 reverses each half for 106002 to 106008. The
    // loser targets must mirror this: 5001 of size 8 points to 104004, the node that names it as a
    // source.
    const TCase cases[] = {
        {8, 104002, "5003, 5004 > 103001/0"},     {8, 104004, "5001, 5002 > 103002/0"},
        {8, 5001, "6001, 6002 > 4001/104004"},    {16, 106002, "6007, 6008 > 105001/0"},
        {16, 106008, "6001, 6002 > 105004/0"},    {16, 104002, "5001, 5002 > 103001/0"},
        {16, 104004, "5003, 5004 > 103002/0"},    {32, 108002, "7015, 7016 > 107001/0"},
        {32, 108016, "7001, 7002 > 107008/0"},    {32, 106002, "6003, 6004 > 105001/0"},
        {32, 106004, "6001, 6002 > 105002/0"},    {32, 106006, "6007, 6008 > 105003/0"},
        {32, 106008, "6005, 6006 > 105004/0"},    {32, 104002, "5003, 5004 > 103001/0"},
        {32, 104004, "5001, 5002 > 103002/0"},    {32, 8032, "0, 0 > 7016/109016"},
        {64, 110002, "8031, 8032 > 109001/0"},    {64, 108002, "7007, 7008 > 107001/0"},
        {64, 106002, "6007, 6008 > 105001/0"},    {64, 104002, "5001, 5002 > 103001/0"},
    };
    for (const auto& c : cases) {
        g.MakeDoubleElimination(c.Size);
        EXPECT_EQ(g.DBMatches.Count(), 4 * c.Size);
        EXPECT_EQ(RecordText(g.DBMatches, c.Node), c.Text) << c.Size << " " << c.Node;
    }
    // Only the sizes from 4 to 64 are made; 2 and 128 leave the records empty.
    g.MakeDoubleElimination(2);
    EXPECT_EQ(g.DBMatches.Count(), 0);
    g.MakeDoubleElimination(128);
    EXPECT_EQ(g.DBMatches.Count(), 0);
}

TEST(DrawGenerator, TemplateLinesAfterTheHeader) {
    TDrawGenerator g;
    // The first line is dropped without being looked at, even when it holds a valid record.
    g.ReadFromStrings({QStringLiteral("header;1001;2001;2002;0;0")});
    EXPECT_EQ(g.DBMatches.Count(), 0);
    // The first field of a line is ignored. A code that is no number, "abc", drops the whole line,
    // while a bad or empty link becomes 0 and the blank before 7 does no harm.
    g.ReadFromStrings({QStringLiteral("header"), QStringLiteral("x;1001;2001;2002;0;0"),
                       QStringLiteral("x;abc;1;2;3;4"), QStringLiteral("x;2001;x; 7;1001;")});
    EXPECT_EQ(SkeletonText(g.DBMatches), Joined({"1001: 2001, 2002 > 0/0", "2001: 0, 7 > 1001/0"}));
    // Not cleared first; a short line raises, and what was read so far stays.
    EXPECT_THROW(g.ReadFromStrings({QStringLiteral("h"), QStringLiteral("x;3001;4001;4002;2001;0"),
                                    QStringLiteral("x;3002;4003")}),
                 ERangeError);
    // Two records from the earlier call plus 3001, which was read before the short line raised.
    EXPECT_EQ(g.DBMatches.Count(), 3);
    EXPECT_THROW(g.ReadFromStrings({QStringLiteral("h"), QStringLiteral("x")}), ERangeError);
}

TEST(DrawGenerator, TemplateFileReplacesTheRecords) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("draw.txt"));
    ASSERT_TRUE(test_support::WriteFileBytes(name, "Code;Planning;Source1;Source2;WinnerTo;LoserTo\n;1001;2001;2002;0;0\n"));
    TDrawGenerator g;
    // The elimination gives the file something to replace: unlike ReadFromStrings, reading a
    // template clears the old records first.
    g.MakeElimination(4);
    g.ReadFromTemplate(name);
    EXPECT_EQ(SkeletonText(g.DBMatches), "1001: 2001, 2002 > 0/0");
    EXPECT_THROW(g.ReadFromTemplate(dir.filePath(QStringLiteral("none.txt"))), ETemplateError);
}

TEST(DrawGenerator, CodeArithmeticIsOverflowChecked) {
    TDrawGenerator g;
    // Only 647 is left below the largest int, 2147483647, so adding even the smallest code, 1001,
    // overflows. It must raise rather than wrap into a negative code.
    EXPECT_THROW(g.MakeProgressive(4, 1, 0, 2147483000), EIntOverflow);
    EXPECT_THROW(g.MakeCompassSection(2, 2147483000), EIntOverflow);
}

// ---- fixed tables ----

TEST(FixedSkeletons, TablesAreCopiedInOrderForTheirSizesOnly) {
    TDrawGenerator g;
    g.MakeRankingSystem16_5(16);
    EXPECT_EQ(g.DBMatches.Count(), 80);
    EXPECT_EQ(RecordText(g.DBMatches, 4016), "4001, 4002 > 3008/3012");
    EXPECT_EQ(RecordText(g.DBMatches, 5017), "5001, 5002 > 4009/3013");
    // The positions are checked because the tables are not sorted by code: 1001 comes first and
    // 1015 last, with 2003 at index 31.
    EXPECT_EQ(g.DBMatches[0]->Planning(), 1001);
    EXPECT_EQ(g.DBMatches[31]->Planning(), 2003);
    EXPECT_EQ(g.DBMatches[79]->Planning(), 1015);
    g.MakeContinuous(16);
    EXPECT_EQ(g.DBMatches.Count(), 92);
    EXPECT_EQ(RecordText(g.DBMatches, 5024), "4001, 4002 > 4012/3012");
    EXPECT_EQ(RecordText(g.DBMatches, 3006), "3001, 3002 > 2003/2005");
    EXPECT_EQ(g.DBMatches[91]->Planning(), 1016);
    g.MakeContinuous(32);
    EXPECT_EQ(g.DBMatches.Count(), 220);
    EXPECT_EQ(RecordText(g.DBMatches, 7048), "5001, 5002 > 6040/4024");
    EXPECT_EQ(RecordText(g.DBMatches, 4032), "8047, 8048 > 3028/3032");
    EXPECT_EQ(g.DBMatches[64]->Planning(), 1003);
    EXPECT_EQ(g.DBMatches[219]->Planning(), 4032);
    // Unlike the continuous table, which also exists for 32, this one is made for 16 only. Each
    // other size must clear the records, not keep the old table.
    for (int size : {0, 8, 15, 32, 64}) {
        g.MakeRankingSystem16_5(size);
        EXPECT_EQ(g.DBMatches.Count(), 0) << size;
    }
    for (int size : {0, 8, 17, 64}) {
        g.MakeContinuous(size);
        EXPECT_EQ(g.DBMatches.Count(), 0) << size;
    }
}

TEST(FixedSkeletons, EveryLineEntersOnceAndEveryCodeIsUnique) {
    for (const auto* rows : {&RankingSystem16_5Rows(), &ContinuousFeedIn16Rows(), &ContinuousFeedIn32Rows()}) {
        std::set<int> codes;
        int lines = 0;
        for (const auto& r : *rows) {
            // The insert reports false for a code already seen. A row with both sources 0 is an
            // entry line, and the table of 220 rows is the one for 32 entries.
            EXPECT_TRUE(codes.insert(r.Planning).second) << r.Planning;
            if (r.Source1 == 0 && r.Source2 == 0)
                ++lines;
        }
        EXPECT_EQ(lines, rows->size() == 220 ? 32 : 16);
    }
}

// ---- consolations ----

TEST(ConsolationSkeleton, FirstRound) {
    TDrawGenerator g;
    // The bracket is half the size of the main draw, at offset 100000. Its first nodes name
    // main-draw sources: 103001 receives the loser of 4001 against 4002. For size 2 only 101001
    // remains, and for size 1 nothing.
    g.MakeConsolationFirstRound(8);
    EXPECT_EQ(SkeletonText(g.DBMatches),
              Joined({"101001: 102001, 102002 > 0/0", "102001: 103001, 103002 > 101001/0",
                      "102002: 103003, 103004 > 101001/0", "103001: 4001, 4002 > 102001/0",
                      "103002: 4003, 4004 > 102001/0", "103003: 4005, 4006 > 102002/0",
                      "103004: 4007, 4008 > 102002/0"}));
    g.MakeConsolationFirstRound(2);
    EXPECT_EQ(SkeletonText(g.DBMatches), "101001: 2001, 2002 > 0/0");
    g.MakeConsolationFirstRound(1);
    EXPECT_EQ(g.DBMatches.Count(), 0);
}

TEST(ConsolationSkeleton, FirstMatchDoublesTheLastRound) {
    TDrawGenerator g;
    // First-round losers start one level lower, at 104001 to 104004, and feed the odd nodes of
    // level 3. The even ones take second-round losers: 103002 gets the loser of 3001 against 3002.
    g.MakeConsolationFirstMatch(8);
    EXPECT_EQ(SkeletonText(g.DBMatches),
              Joined({"101001: 102001, 102002 > 0/0", "102001: 103001, 103002 > 101001/0",
                      "102002: 103003, 103004 > 101001/0", "103001: 104001, 104002 > 102001/0",
                      "103002: 3001, 3002 > 102001/0", "103003: 104003, 104004 > 102002/0",
                      "103004: 3003, 3004 > 102002/0", "104001: 4001, 4002 > 103001/0",
                      "104002: 4003, 4004 > 103001/0", "104003: 4005, 4006 > 103003/0",
                      "104004: 4007, 4008 > 103003/0"}));
}

TEST(ConsolationSkeleton, FullFeedInOrdersTheLosersOfEachRound) {
    TDrawGenerator g;
    // Second-round losers enter at the even nodes of level 4 in reverse order. The loser of 5001
    // against 5002 starts at 105001, while his conqueror, if beaten next, enters at 104008 at the
    // far end, so the two can meet again only in the last match.
    g.MakeConsolationFullFeedIn(16, 8);
    EXPECT_EQ(g.DBMatches.Count(), 23);
    EXPECT_EQ(SkeletonText(g.DBMatches),
              Joined({"101001: 102001, 102002 > 0/0", "102001: 103001, 103002 > 101001/0",
                      "102002: 103003, 103004 > 101001/0", "103001: 104001, 104002 > 102001/0",
                      "103002: 104003, 104004 > 102001/0", "103003: 104005, 104006 > 102002/0",
                      "103004: 104007, 104008 > 102002/0", "104001: 105001, 105002 > 103001/0",
                      "104002: 4007, 4008 > 103001/0", "104003: 105003, 105004 > 103002/0",
                      "104004: 4005, 4006 > 103002/0", "104005: 105005, 105006 > 103003/0",
                      "104006: 4003, 4004 > 103003/0", "104007: 105007, 105008 > 103004/0",
                      "104008: 4001, 4002 > 103004/0", "105001: 5001, 5002 > 104001/0",
                      "105002: 5003, 5004 > 104001/0", "105003: 5005, 5006 > 104003/0",
                      "105004: 5007, 5008 > 104003/0", "105005: 5009, 5010 > 104005/0",
                      "105006: 5011, 5012 > 104005/0", "105007: 5013, 5014 > 104007/0",
                      "105008: 5015, 5016 > 104007/0"}));

    // Feeding from the semi-finals on: the quarter-final losers enter fully reversed.
    g.MakeConsolationFullFeedIn(16, 4);
    // The levels hold 1, 2, 4, 4, 8 and 8 nodes. Feeding one round more adds a level, which moves
    // the first-round losers from level 5 to level 6.
    EXPECT_EQ(g.DBMatches.Count(), 27);
    EXPECT_EQ(RecordText(g.DBMatches, 103002), "3001, 3002 > 102001/0");
    EXPECT_EQ(RecordText(g.DBMatches, 103004), "3003, 3004 > 102002/0");
    EXPECT_EQ(RecordText(g.DBMatches, 105002), "4007, 4008 > 104001/0");
    EXPECT_EQ(RecordText(g.DBMatches, 105004), "4005, 4006 > 104002/0");
    EXPECT_EQ(RecordText(g.DBMatches, 105006), "4003, 4004 > 104003/0");
    EXPECT_EQ(RecordText(g.DBMatches, 105008), "4001, 4002 > 104004/0");
    EXPECT_EQ(RecordText(g.DBMatches, 106008), "5015, 5016 > 105007/0");

    // Feeding only the first round is the first-round consolation.
    g.MakeConsolationFullFeedIn(16, 16);
    // Saved before the generator is reused for the first-round consolation.
    const std::string full = SkeletonText(g.DBMatches);
    g.MakeConsolationFirstRound(16);
    EXPECT_EQ(full, SkeletonText(g.DBMatches));
}

TEST(ConsolationSkeleton, FullFeedInOfThirtyTwoFromTheSemiFinals) {
    TDrawGenerator g;
    g.MakeConsolationFullFeedIn(32, 4);
    // Semi-final losers with G 3: reversed, then each half reversed: they cross to the other half.
    EXPECT_EQ(RecordText(g.DBMatches, 103002), "3003, 3004 > 102001/0");
    EXPECT_EQ(RecordText(g.DBMatches, 103004), "3001, 3002 > 102002/0");
    // Quarter-final losers with G 2: each half reversed.
    EXPECT_EQ(RecordText(g.DBMatches, 105002), "4003, 4004 > 104001/0");
    EXPECT_EQ(RecordText(g.DBMatches, 105004), "4001, 4002 > 104002/0");
    EXPECT_EQ(RecordText(g.DBMatches, 105006), "4007, 4008 > 104003/0");
    EXPECT_EQ(RecordText(g.DBMatches, 105008), "4005, 4006 > 104004/0");
    // Second-round losers with G 1: the whole list reversed.
    EXPECT_EQ(RecordText(g.DBMatches, 107002), "5015, 5016 > 106001/0");
    EXPECT_EQ(RecordText(g.DBMatches, 107016), "5001, 5002 > 106008/0");
    // A size occurs twice where a round that takes in losers is followed by one played down to the
    // same number of nodes.
    EXPECT_EQ(g.DBMatches.Count(), 1 + 2 + 4 + 4 + 8 + 8 + 16 + 16);
}

TEST(ConsolationSkeleton, CustomAndTriplePlateHaveUnfedLines) {
    TDrawGenerator g;
    g.MakeConsolationCustom(32, 0);
    // Size 32 gives 16 lines and so 16 + 8 + 4 + 2 + 1 nodes, while a second argument of 4 gives a
    // bracket of 4 lines with 7 nodes. The lines have no sources, since no main-draw losers are
    // assigned to them.
    EXPECT_EQ(g.DBMatches.Count(), 31);
    EXPECT_EQ(RecordText(g.DBMatches, 105016), "0, 0 > 104008/0");
    g.MakeConsolationCustom(32, 4);
    EXPECT_EQ(g.DBMatches.Count(), 7);
    g.MakeConsolationTriplePlate(16);
    // Two brackets of 8 lines with 15 nodes each, at 100000 and 200000, and one of 4 lines with 7
    // nodes at 300000.
    EXPECT_EQ(g.DBMatches.Count(), 37);
    EXPECT_EQ(RecordText(g.DBMatches, 204008), "0, 0 > 203004/0");
    EXPECT_EQ(RecordText(g.DBMatches, 301001), "302001, 302002 > 0/0");
    EXPECT_EQ(RecordText(g.DBMatches, 303004), "0, 0 > 302002/0");
}

TEST(ConsolationSkeleton, PlayOffOnAnExistingConsolationAddsOnlyThePlacesNodes) {
    TDrawGenerator g;
    g.MakeConsolationPlayOff();
    // Four nodes on each of three levels. The loser targets lead from 103001 to 102003 and from
    // 102001 to 101002, which opens places two to four.
    EXPECT_EQ(g.DBMatches.Count(), 12);
    EXPECT_EQ(g.DBMatches[0]->Planning(), 101001);
    EXPECT_EQ(RecordText(g.DBMatches, 102001), "103001, 103002 > 101001/101002");
    EXPECT_EQ(RecordText(g.DBMatches, 102003), "103001, 103002 > 101003/101004");
    EXPECT_EQ(RecordText(g.DBMatches, 103001), "0, 0 > 102001/102003");
    EXPECT_EQ(RecordText(g.DBMatches, 101001), "102001, 102002 > 0/0");

    std::vector<test::TSkeletonRecord> draw;
    TDrawGenerator main;
    main.MakeProgressive(8, 1, 0, 0);
    draw = Records(main.DBMatches);
    TDrawGenerator cons;
    cons.MakeConsolationFirstRound(8);
    test::ApplyConsolation(draw, cons.DBMatches);
    // New records are appended, so those from this index on are the ones the play-off added. The
    // other 7 of its 12 nodes already belong to the consolation and are not duplicated.
    const size_t before = draw.size();
    test::ApplyPlayOff(draw, g.DBMatches);
    std::set<int> added;
    for (size_t i = before; i < draw.size(); ++i)
        added.insert(draw[i].Planning);
    EXPECT_EQ(added, (std::set<int>{101002, 101003, 101004, 102003, 102004}));
    // A second application only rewrites the loser targets.
    const auto once = draw;
    test::ApplyPlayOff(draw, g.DBMatches);
    ASSERT_EQ(draw.size(), once.size());
    for (size_t i = 0; i < draw.size(); ++i)
        EXPECT_EQ(draw[i].LoserTo, once[i].LoserTo);
}

TEST(ConsolationSkeleton, RepechageSizes) {
    TDrawGenerator g;
    // There are two separate brackets, ending in 101001 and 101002, with no match between their
    // winners. Each doubling from 8 to 128 adds 8 nodes; 4 is too small and 48 is no power of two.
    g.MakeConsolationRepechage(8);
    EXPECT_EQ(SkeletonText(g.DBMatches),
              Joined({"101001: 102001, 102002 > 0/0", "101002: 102003, 102004 > 0/0",
                      "102001: 103001, 103002 > 101001/0", "102002: 0, 0 > 101001/0",
                      "102003: 103003, 103004 > 101002/0", "102004: 0, 0 > 101002/0", "103001: 0, 0 > 102001/0",
                      "103002: 0, 0 > 102001/0", "103003: 0, 0 > 102003/0", "103004: 0, 0 > 102003/0"}));
    const std::pair<int, int> counts[] = {{8, 10}, {16, 18}, {32, 26}, {64, 34}, {128, 42}, {4, 0}, {48, 0}};
    for (const auto& [size, count] : counts) {
        g.MakeConsolationRepechage(size);
        EXPECT_EQ(g.DBMatches.Count(), count) << size;
    }
    g.MakeConsolationRepechage(32);
    EXPECT_EQ(RecordText(g.DBMatches, 104003), "105003, 105004 > 103002/0");
    EXPECT_EQ(RecordText(g.DBMatches, 105004), "0, 0 > 104003/0");
}

TEST(ConsolationSkeleton, FullRepechageOfEight) {
    TDrawGenerator g;
    // The shape is that of the plain repechage of eight, but the lines have sources. Semi-final
    // losers cross over: the loser of 3001 against 3002 enters at 102004, away from the
    // first-round losers of his own half, who are in the bracket of 101001.
    g.MakeConsolationFullRepechage(8);
    EXPECT_EQ(SkeletonText(g.DBMatches),
              Joined({"101001: 102001, 102002 > 0/0", "101002: 102003, 102004 > 0/0",
                      "102001: 103001, 103002 > 101001/0", "102002: 3003, 3004 > 101001/0",
                      "102003: 103003, 103004 > 101002/0", "102004: 3001, 3002 > 101002/0",
                      "103001: 4001, 4002 > 102001/0", "103002: 4003, 4004 > 102001/0",
                      "103003: 4005, 4006 > 102003/0", "103004: 4007, 4008 > 102003/0"}));
}

// ---- wiring of every maker and size ----

class SkeletonWiring : public ::testing::Test {
protected:
    // A plain elimination without loser targets. It is built anew for each consolation, because
    // applying one changes the draw.
    static std::vector<test::TSkeletonRecord> Main(int size) {
        TDrawGenerator g;
        g.MakeProgressive(size, 1, 0, 0);
        return Records(g.DBMatches);
    }
    // Reports each wiring fault separately and then compares the number of matches, which catches
    // a draw that is well linked but has the wrong size. isEnd tells at which codes a path may
    // stop, and exempt lists links that are excused.
    static void Expect(const std::vector<test::TSkeletonRecord>& draw, int matches, const std::string& what,
                       const std::function<bool(int)>& isEnd = AtLevelOne,
                       const std::vector<std::pair<int, int>>& exempt = {}) {
        const auto report = CheckWiring(draw, isEnd, exempt);
        for (const auto& f : report.Faults)
            ADD_FAILURE() << what << ": " << f;
        EXPECT_EQ(report.Matches, matches) << what;
    }
    static const std::vector<int>& Sizes() {
        static const std::vector<int> sizes{2, 4, 8, 16, 32, 64, 128};
        return sizes;
    }
};

TEST_F(SkeletonWiring, MainDrawMakers) {
    TDrawGenerator g;
    for (int n : Sizes()) {
        // Sizes are powers of two, so the trailing zero bits give the number of rounds: 8 gives 3.
        const int log = std::countr_zero(static_cast<unsigned>(n));
        const std::string s = std::to_string(n);
        g.MakeProgressive(n, 1, 0, 0);
        Expect(Records(g.DBMatches), n - 1, "elimination " + s);
        if (n >= 4) {
            g.MakeProgressive(n, 1, 4, 0);
            Expect(Records(g.DBMatches), n, "play-off for four places " + s);
        }
        g.MakeProgressive(n, 1, n, 0);  // Monrad: every place is played off
        // Nobody drops out, so each round has n / 2 matches: 4 * 3 = 12 for eight entries.
        Expect(Records(g.DBMatches), n / 2 * log, "monrad " + s);
        for (int end = 2; end < n; end *= 2) {
            g.MakeQualifying(n, end);
            // End size 4 ends at level 2 + 1 = 3. Each match removes one entry, so 16 down to 4
            // takes 12 matches.
            const int endLevel = std::countr_zero(static_cast<unsigned>(end)) + 1;
            Expect(Records(g.DBMatches), n - end, "qualifying " + s + "/" + std::to_string(end),
                   [&](int code) { return code / 1000 == endLevel; });
            g.MakeProgressive(n, end, 0, 0);
            Expect(Records(g.DBMatches), n - end, "progressive qualifying " + s + "/" + std::to_string(end),
                   [&](int code) { return code / 1000 == endLevel; });
        }
        g.MakeCompass(n);
        // No compass is made for 128. The product of half the size and the rounds still fits 32,
        // as 16 * 5 = 80, but not 64, which has 153 matches instead of 192.
        if (n <= 64) {
            const int matches = n <= 16 ? n / 2 * log : (n == 32 ? 80 : 153);
            Expect(Records(g.DBMatches), matches, "compass " + s);
        }
        g.MakeMatchplay(n);
        // n / 2 opening matches and n / 4 in each half make n in total. With two entries the paths
        // already end at level 4, and the remainder by 100 lets 4001 and 104001 both count as that
        // level.
        Expect(Records(g.DBMatches), n >= 4 ? n : 1, "matchplay " + s,
               [&](int code) { return code / 1000 == 3 || code / 1000 == 103 || (n < 4 && code / 1000 % 100 == 4); });
        g.MakeAMT(n);
        // The entries are counted from the records because the entry lines are spread over several
        // levels. 28 of them need 27 matches.
        int entering = 0;
        for (const auto& r : Records(g.DBMatches))
            entering += r.Source1 == 0 ? 1 : 0;
        Expect(Records(g.DBMatches), entering - 1, "amt " + s);
        if (n >= 4 && n <= 64) {
            g.MakeDoubleElimination(n);
            // Every entry but the champion loses twice, and the decider may be played.
            Expect(Records(g.DBMatches), 2 * n - 1, "double elimination " + s, AtLevelOne, {{101001, 3002}});
        }
    }
    g.MakeRankingSystem16_5(16);
    // Match counts of the fixed tables: a mistyped source or target changes them.
    Expect(Records(g.DBMatches), 36, "ranking system 16/5");
    g.MakeContinuous(16);
    Expect(Records(g.DBMatches), 38, "continuous 16");
    g.MakeContinuous(32);
    Expect(Records(g.DBMatches), 94, "continuous 32");
}

TEST_F(SkeletonWiring, ConsolationsOnTheirMainDraw) {
    TDrawGenerator g;
    for (int n : Sizes()) {
        if (n < 4)
            continue;
        const std::string s = std::to_string(n);
        auto draw = Main(n);
        g.MakeConsolationFirstRound(n);
        test::ApplyConsolation(draw, g.DBMatches);
        Expect(draw, n - 1 + n / 2 - 1, "first round " + s);

        if (n >= 8) {  // the play-off's lines are the consolation's quarter-final nodes
            TDrawGenerator p;
            // The play-off contains nodes 103001 to 103004, which a consolation has only from size
            // 8 on. It adds a single match, the one for third place.
            p.MakeConsolationPlayOff();
            test::ApplyPlayOff(draw, p.DBMatches);
            Expect(draw, n - 1 + n / 2, "first round with play-off " + s);
        }

        draw = Main(n);
        g.MakeConsolationFirstMatch(n);
        test::ApplyConsolation(draw, g.DBMatches);
        // n / 2 first-round losers and n / 4 second-round losers share one bracket, so size 8 adds
        // 4 + 2 - 1 = 5 matches.
        Expect(draw, n - 1 + n / 2 + n / 4 - 1, "first match " + s);

        for (int last = 2; last <= n; last *= 2) {
            draw = Main(n);
            g.MakeConsolationFullFeedIn(n, last);
            test::ApplyConsolation(draw, g.DBMatches);
            // Losers of the rounds with more than last entries are fed in.
            int fed = 0;
            // For 16 entries and last 8, the loop takes the rounds of 16 and 8 and counts 8 + 4 =
            // 12 losers, who need 11 more matches.
            for (int round = n; round > last / 2 && round >= 2; round /= 2)
                fed += round / 2;
            Expect(draw, n - 1 + fed - 1, "full feed-in " + s + "/" + std::to_string(last));
        }

        draw = Main(n);
        g.MakeConsolationCustom(n, 0);
        test::ApplyConsolation(draw, g.DBMatches);
        Expect(draw, n - 1 + n / 2 - 1, "custom " + s);

        draw = Main(n);
        g.MakeConsolationTriplePlate(n);
        test::ApplyConsolation(draw, g.DBMatches);
        // Two brackets of n / 2 lines and one of n / 4: size 16 adds 7 + 7 + 3 matches.
        Expect(draw, n - 1 + (n / 2 - 1) * 2 + (n / 4 > 0 ? n / 4 - 1 : 0), "triple plate " + s);

        if (n >= 8) {
            draw = Main(n);
            g.MakeConsolationRepechage(n);
            test::ApplyConsolation(draw, g.DBMatches);
            // All nodes but the two final ones pair up into matches, so 10 nodes give 4.
            Expect(draw, n - 1 + (g.DBMatches.Count() > 0 ? (g.DBMatches.Count() - 2) / 2 : 0), "repechage " + s);
        }
        if (n >= 8 && n <= 64) {
            draw = Main(n);
            g.MakeConsolationFullRepechage(n);
            test::ApplyConsolation(draw, g.DBMatches);
            // The losers of every main round but the final come in (n - 2), and there are two finals.
            Expect(draw, n - 1 + n - 4, "full repechage " + s);
        }
    }
}

}  // namespace
}  // namespace orvane
