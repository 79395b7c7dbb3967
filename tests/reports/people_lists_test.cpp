/*
 * Checks the printed lists of teams and players, from the stored choice of fields to the finished
 * pages. A comma-separated text of field indexes becomes one flag for each field; the flags,
 * together with a sorted TPlayerList, go to PeopleListTable for plain rows or to PeopleListReport
 * for pages. The same functions serve both kinds of list, and a bool tells teams from players. The
 * list must be sorted before it is handed over, as these tests do.
 */
#include "reports/people_lists.h"

#include "model/core/tournament.h"
#include "pdf_reader.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

namespace orvane::reports {
namespace {

TEST(PeopleListFields, CheckedRowsFromTheStoredText) {
    // Only 3 is usable: x is not a number, and 99 lies past the last index, 15. Such entries are
    // skipped without spoiling the rest.
    std::vector<bool> checked = CheckedFieldsFromText("3,x,99", 16);
    ASSERT_EQ(checked.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(checked[i], i == 3) << i;
    checked = CheckedFieldsFromText("", 16);
    EXPECT_EQ(std::count(checked.begin(), checked.end(), true), 16);
    // Index 16 is one past the end of 16 fields, so all three entries fall away, and a list
    // without a single column is avoided by checking them all.
    checked = CheckedFieldsFromText("x,-1,16", 16);  // nothing readable: all
    EXPECT_EQ(std::count(checked.begin(), checked.end(), true), 16);
    std::vector<bool> chosen(16, false);
    chosen[0] = chosen[1] = chosen[4] = true;
    EXPECT_EQ(CheckedFieldsText(chosen), "0,1,4");
    EXPECT_EQ(CheckedFieldsFromText(CheckedFieldsText(chosen), 16), chosen);
    // The flag vectors used below have these lengths, 16 for teams and 8 for players, one flag for
    // each field.
    EXPECT_EQ(TeamListFields().size(), 16u);
    EXPECT_EQ(PlayerListFields().size(), 8u);
}

class PeopleLists : public ::testing::Test {
protected:
    TReportTournament F;
    TPlayerList Teams() {
        TPlayerList list;
        for (TPlayer* p : F.T.Teams())
            list.Add(p);
        return list;
    }
};

TEST_F(PeopleLists, FieldsWiderThanTheBandWrapOntoASecondLineInEachRecord) {
    TPlayerList teams = Teams();
    // Country is asked for to show that it has no effect on teams; the next line finds the first
    // name in the alphabet in front.
    SortPeople(teams, true, ploCountry);  // teams are always by name
    EXPECT_EQ(teams.First()->Name(), "Adams, Alan");
    std::vector<bool> all(16, true);
    const TReportDocument doc = PeopleListReport(F.T, teams, true, all, F.Context);
    const TPdfContents pdf = WriteReportPictures(doc, "teams");
    EXPECT_EQ(doc.Setup.Orientation, QPageLayout::Landscape);
    const QString text = pdf.AllText();
    for (const char* expected : {"Teams", "Team", "TeamID", "Events", "Postal C.", "Shirt Color", "Adams, Alan",
                                 "Men's Singles", "adams@example.org"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // "Team" stands on the first line of the header, "Shirt Color" further down.
    const TReportItem* team = doc.Pages[0].FindText("Team")[0];
    const TReportItem* shirt = doc.Pages[0].FindText("Shirt Color")[0];
    // The margin of 1 is a tenth of a millimetre, so mere rounding cannot pass for a second line.
    EXPECT_GT(shirt->Rect.top(), team->Rect.top() + 1);
    // "City" would pass the band's width after "Postal C.": the second line starts with it at the left.
    const TReportItem* city = doc.Pages[0].FindText("City")[0];
    // The same left edge as the first field and the same top as "Shirt Color" show that the wrap
    // starts a new line at City, and that later fields follow on it.
    EXPECT_NEAR(city->Rect.left(), team->Rect.left(), 0.01);
    EXPECT_NEAR(city->Rect.top(), shirt->Rect.top(), 0.01);

    // One narrow field: one line, no wrap.
    std::vector<bool> one(16, false);
    one[0] = true;
    const TReportDocument narrow = PeopleListReport(F.T, teams, true, one, F.Context);
    EXPECT_EQ(narrow.Pages[0].FindText("Shirt Color").size(), 0u);
}

TEST_F(PeopleLists, PlayersSortByTheChosenOrder) {
    // The fixture's teams serve as the players here; false in the calls below selects the player's
    // fields and sorting.
    TPlayerList people = Teams();
    SortPeople(people, false, ploCountry);
    // Belgium before the Netherlands.
    EXPECT_EQ(people.First()->Country(), F.Belgium);
    EXPECT_EQ(people.Last()->Country(), F.Netherlands);
    const std::vector<QStringList> table = PeopleListTable(people, false, std::vector<bool>(8, true));
    // One row of headers and twelve people, so table[1] is the first person.
    ASSERT_EQ(table.size(), 13u);
    EXPECT_EQ(table[0], QStringList({"Name", "Country", "E-mail", "DOB", "G", "Member ID", "Club", "Team"}));
    EXPECT_EQ(table[1][1], "Belgium");
    const TReportDocument doc = PeopleListReport(F.T, people, false, std::vector<bool>(8, true), F.Context);
    const TPdfContents pdf = WriteReportPictures(doc, "players");
    EXPECT_TRUE(pdf.AllText().contains("Players"));
    // Compares the first mention of one country with the last of the other, as each is printed on
    // many rows.
    EXPECT_LT(pdf.AllText().indexOf("Belgium"), pdf.AllText().lastIndexOf("Netherlands"));
}

}  // namespace
}  // namespace orvane::reports
