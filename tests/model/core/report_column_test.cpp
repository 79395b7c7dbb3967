// The column catalogues: catalogue order and values, print captions, look-up by column ID and the
// captions that depend on the sport.
#include "model/core/report_column.h"
#include "model/core/tournament.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvane;

TEST(ReportColumns, EntryCatalogueOrderValuesAndUniqueIds) {
    TTournament t;
    TReportColumns columns(&t);
    columns.InitEntryColumns();
    // The entry catalogue holds 126 columns while its last one has ID 122, so catalogue order is
    // not ID order and a position can't stand in for an ID. The assert stops the test here,
    // because the look at the last position below means nothing with another count.
    ASSERT_EQ(columns.Count(), 126);
    EXPECT_EQ(columns[0]->ColumnID, 1);
    EXPECT_EQ(columns[columns.Count() - 1]->ColumnID, 122);
    std::set<int> ids;
    // A set's insert reports false in its second member for a value it already holds, so a
    // repeated ID fails here and is printed. ItemByID hands back a single column, which would
    // leave the other one with that ID out of reach.
    for (TReportColumn* c : columns)
        EXPECT_TRUE(ids.insert(c->ColumnID).second) << c->ColumnID;

    struct {
        int ID;
        const char* Caption;
        const char* Print;
        int Width, PrintWidth, Alignment;
    } const cases[] = {
        {299, "Availability", "Av.", 30, 30, caRight},
        {4, "Name", "Name", 135, 180, caLeft},
        {207, "Main\rDraw\rStatus", "Main\rDraw\rStatus", 38, 50, caLeft},
        {23, "Entered", "Entered", 55, 40, caCenter},
        {41, "7 day\rAcc\rPoints", "7d Acc.Pts", 55, 60, caRight},
        {205, "Lost in\rRound", "Lost in\rRound", 60, 60, caCenter},
        {2, "", "", 20, 20, caLeft},
    };
    // The print caption is compared apart from the caption because the two may differ: column 41
    // breaks over three lines on screen but prints as "7d Acc.Pts", while 207 uses the same text
    // with its \r breaks for both. Column 2 has neither text and still has to be found.
    for (const auto& c : cases) {
        const TReportColumn* col = columns.ItemByID(c.ID);
        // Asserting stops the test before the null pointer is read in the checks below.
        ASSERT_NE(col, nullptr) << c.ID;
        EXPECT_EQ(col->Caption, QString::fromLatin1(c.Caption)) << c.ID;
        EXPECT_EQ(col->PrintCaption(), QString::fromLatin1(c.Print)) << c.ID;
        EXPECT_EQ(col->Width, c.Width) << c.ID;
        EXPECT_EQ(col->PrintWidth, c.PrintWidth) << c.ID;
        EXPECT_EQ(col->Alignment, c.Alignment) << c.ID;
    }
    EXPECT_EQ(columns.ItemByID(5), nullptr);  // answered by the entry, not in the catalogue
}

TEST(ReportColumns, ItemByIdZeroIsNoneAndAssignCopiesThePrintCaptionAsRead) {
    TTournament t;
    TReportColumns columns(&t);
    // The print caption is left empty on purpose: PrintCaption then answers with the caption, and
    // that answer is what a copy stores as its own print caption.
    TReportColumn* zero = columns.Add(0, "Zero", QString(), caLeft, 10, 10);
    EXPECT_EQ(zero->ColumnID, 0);
    // The column is in the list with ID 0, yet the look-up gives null, because ID 0 stands for no
    // column.
    EXPECT_EQ(columns.ItemByID(0), nullptr);
    EXPECT_EQ(columns.AddColumn(nullptr), nullptr);
    TReportColumn* copy = columns.AddColumn(zero);
    EXPECT_EQ(copy->Caption, "Zero");
    zero->Caption = "Changed";
    EXPECT_EQ(copy->PrintCaption(), "Zero");  // the copy keeps the caption as its print caption
    // Position 0 read "Changed" until now; assigning the copy brings "Zero" back.
    columns.SetItem(0, *copy);
    EXPECT_EQ(columns[0]->Caption, "Zero");
    columns.InitWithdrawalColumns();  // clears first
    EXPECT_EQ(columns.Count(), 10);
    columns.InitPlayerColumns();
    // Nine columns and not nineteen: this fill also drops the ten withdrawal columns before it
    // adds its own.
    ASSERT_EQ(columns.Count(), 9);
    EXPECT_EQ(columns[0]->Alignment, caRight);
    EXPECT_EQ(columns.ItemByID(46)->PrintWidth, 25);
}

TEST(ReportColumns, MatchCaptionsFollowTheSport) {
    struct {
        int Sport;
        const char* Umpire;
        const char* Second;
    } const cases[] = {{0, "Umpire", "Service Judge"}, {1, "Referee", "Marker"}, {3, "Umpire", "Assistant-Umpire"}};
    for (const auto& c : cases) {
        TTournament t;
        // The sport is set before the columns are filled, and each case starts with a new
        // tournament so that no caption carries over from the previous sport.
        t.Settings.Sport = static_cast<uint8_t>(c.Sport);
        TReportColumns columns(&t);
        columns.InitMatchColumns();
        EXPECT_EQ(columns.Count(), 15);
        EXPECT_EQ(columns.ItemByID(13)->Caption, QString::fromLatin1(c.Umpire)) << c.Sport;
        EXPECT_EQ(columns.ItemByID(14)->Caption, QString::fromLatin1(c.Second)) << c.Sport;
        EXPECT_EQ(columns.ItemByID(11)->PrintCaption(), "Dur.");
    }
}
