/*
 * Checks how the people, official and match lists sort, what their cells show, and how a text
 * search walks through rows. The tests fill the collections of a tournament, sort them through a
 * model or directly by column id, and read the order back. Column ids stay the same while
 * positions differ between lists and sports, so most sorts translate an id with ColumnOfTag first.
 * The people and match models work on the tournament's own lists, so a sort is visible there as
 * well as in the model.
 */
#include "lists/entry_list_model.h"
#include "lists/match_list_model.h"
#include "lists/official_list_model.h"
#include "lists/people_list_model.h"
#include "lists/row_search.h"
#include "model/core/tournament.h"

#include "model/reference/date_display.h"
#include "test_support/names_of.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QStringList>

using namespace orvane;

namespace {

// Teams and players whose orders differ by every key the lists sort by.
class PeopleLists : public ::testing::Test {
protected:
    void SetUp() override {
        const struct {
            const char* Name;
            const char* Phone;
            const char* Mail;
            int Gender;
        } people[] = {{"Cole", "3", "b@x", 2}, {"Abel", "1", "c@x", 1}, {"Bern", "2", "a@x", 2}};
        for (const auto& p : people) {
            // Each person is made twice, as a player (type 1) and as a team (type 2), so both
            // lists hold the same three names and can be held against the same expected orders.
            for (int type : {1, 2}) {
                TPlayer* r = (type == 1 ? T.Players() : T.Teams()).Add();
                r->SetPlayerType(type);
                r->SetName(QString::fromLatin1(p.Name));
                r->PhoneHome = QString::fromLatin1(p.Phone);
                r->Email = QString::fromLatin1(p.Mail);
                r->SetGender(p.Gender);
                r->Save();
            }
        }
    }
    static QStringList Names(TPlayerList& list) { return test_support::NamesOf(list); }
    TTournament T;
};

TEST_F(PeopleLists, EachListSortsOnlyByItsOwnColumnIds) {
    // Keys in orders of their own (a tie goes by name); the lists start in none of them.
    const struct {
        const char *Name, *Office, *Mobile, *Contact;
    } keys[] = {{"Cole", "3", "1", "y"}, {"Abel", "2", "3", "z"}, {"Bern", "1", "2", "x"}};
    for (TPlayerList* list : {&T.TeamsList, &T.PlayersList})
        for (TPlayer* p : *list)
            for (const auto& k : keys)
                if (p->Name() == QLatin1String(k.Name)) {
                    p->PhoneOffice = QString::fromLatin1(k.Office);
                    p->Mobile = QString::fromLatin1(k.Mobile);
                    p->Contact = QString::fromLatin1(k.Contact);
                    // The member ID gets the same text as the contact, so a sort by either gives
                    // x, y, z: Bern, Cole, Abel.
                    p->SetMemberID(QString::fromLatin1(k.Contact));
                }
    // This order matches none of the sorted orders below, so a list that was left alone cannot be
    // taken for a sorted one.
    const QStringList start{"Cole", "Abel", "Bern"};
    const auto reset = [&start](TPlayerList& list) {
        // The pointers are copied out before Clear and added again afterwards in the start order.
        // This works as long as Clear only takes the records out of the list and does not destroy
        // them.
        std::vector<TPlayer*> records(list.begin(), list.end());
        list.Clear();
        for (const QString& name : start)
            for (TPlayer* p : records)
                if (p->Name() == name)
                    list.Add(p);
    };
    // Office numbers 1, 2, 3 belong to Bern, Abel, Cole and mobile numbers 1, 2, 3 to Cole, Bern,
    // Abel. By gender Abel (1) comes first, and Bern and Cole, both 2, follow by name.
    const QString byName = "Abel Bern Cole", byMail = "Bern Cole Abel", byOffice = "Bern Abel Cole",
                  byMobile = "Cole Bern Abel", byContact = "Bern Cole Abel", byGender = "Abel Bern Cole";
    const QString unsorted = start.join(' ');
    struct TCase {
        int Tag;
        QString Teams, Players;  // the order after the sort; unsorted where the list does not sort by it
    };
    // The team list sorts by every id but 2 and 13; the player list by its own eleven.
    const TCase cases[] = {{2, unsorted, byName},  {39, byName, unsorted},   {101, byName, byName},
                           {7, byName, byName},    {102, byName, byName},    {8, byName, unsorted},
                           {9, byOffice, unsorted}, {10, byMobile, unsorted}, {11, byMail, byMail},
                           {12, byName, byName},   {13, unsorted, byGender}, {14, byContact, byContact},
                           {15, byName, byName},   {28, byName, unsorted},   {29, byName, unsorted},
                           {30, byName, unsorted}, {94, byName, byName},     {95, byName, byName},
                           {96, byName, unsorted}, {98, byContact, unsorted}, {99, byName, unsorted},
                           {48, unsorted, unsorted}, {104, unsorted, unsorted}, {26, unsorted, unsorted}};
    for (const TCase& c : cases) {
        // Without a reset before each case, an id that does not sort would show the order of the
        // case before it instead of the start order.
        reset(T.TeamsList);
        reset(T.PlayersList);
        // The return value says whether the list sorts by this id at all. The expected answer is
        // derived from the expected order, so a case needs no flag of its own.
        EXPECT_EQ(SortPeopleListByTag(T.TeamsList, TPeopleList::Teams, c.Tag), c.Teams != unsorted) << c.Tag;
        EXPECT_EQ(SortPeopleListByTag(T.PlayersList, TPeopleList::Players, c.Tag), c.Players != unsorted) << c.Tag;
        EXPECT_EQ(Names(T.TeamsList).join(' '), c.Teams) << "teams by " << c.Tag;
        EXPECT_EQ(Names(T.PlayersList).join(' '), c.Players) << "players by " << c.Tag;
    }
}

TEST_F(PeopleLists, TheColumnsSortTheModelsListAndAnUnsortedColumnKeepsTheOrder) {
    TPeopleListModel teams(T.TeamsList, TPeopleList::Teams);
    QAbstractItemModelTester tester(&teams, QAbstractItemModelTester::FailureReportingMode::Fatal);
    teams.SortByColumn(teams.ColumnOfTag(8), true);
    // The model holds no order of its own: its sort rearranges the tournament's list, which is
    // read here directly.
    EXPECT_EQ(Names(T.TeamsList), QStringList({"Abel", "Bern", "Cole"}));
    teams.SortByColumn(teams.ColumnOfTag(11), false);
    // Descending by mail: c@x is Abel, b@x is Cole, a@x is Bern.
    EXPECT_EQ(Names(T.TeamsList), QStringList({"Abel", "Cole", "Bern"}));
    // "Shirt Color" and the picture columns leave the order as it is.
    for (int tag : {48, 104, 26}) {
        teams.SortByColumn(teams.ColumnOfTag(tag), true);
        EXPECT_EQ(Names(T.TeamsList), QStringList({"Abel", "Cole", "Bern"})) << tag;
    }
    // Row 1 is Cole because the three ids above left the mail order in place.
    EXPECT_EQ(teams.index(1, teams.ColumnOfTag(39)).data().toString(), QStringLiteral("Cole"));

    TPeopleListModel players(T.PlayersList, TPeopleList::Players);
    players.SortByColumn(players.ColumnOfTag(2), true);
    EXPECT_EQ(Names(T.PlayersList), QStringList({"Abel", "Bern", "Cole"}));
    // A woman's picture, a man's picture.
    EXPECT_EQ(players.index(1, 0).data(PictureRole).toInt(), 173);
    // After the sort by name, row 0 is Abel with gender 1 and row 1 is Bern with gender 2.
    EXPECT_EQ(players.index(0, 0).data(PictureRole).toInt(), 172);
    // The phone is no column of the player list: no sort.
    EXPECT_FALSE(SortPeopleListByTag(T.PlayersList, TPeopleList::Players, 8));
}

TEST_F(PeopleLists, AMemoOfBlanksShowsNoMarkerAndNoTip) {
    TPeopleListModel teams(T.TeamsList, TPeopleList::Teams);
    T.TeamsList.Get(0)->Memo = QStringLiteral("   ");
    T.TeamsList.Get(1)->Memo = QStringLiteral(" Late \n");
    const int memo = teams.ColumnOfTag(26);
    // The role gives an invalid value rather than a picture number of 0, so blanks count as no
    // memo at all.
    EXPECT_FALSE(teams.index(0, memo).data(PictureRole).isValid());
    EXPECT_FALSE(teams.index(0, memo).data(Qt::ToolTipRole).isValid());
    EXPECT_EQ(teams.index(1, memo).data(PictureRole).toInt(), 104);
    // The tip is the memo without the blanks and the line break around it.
    EXPECT_EQ(teams.index(1, memo).data(Qt::ToolTipRole).toString(), QStringLiteral("Late"));
}

TEST(OfficialList, SortsByPhoneWithTheNameAsTieBreakAndByNameOtherwise) {
    TTournament t;
    // Cruz and Adam share phone 2, and Cruz is added first, so only a tie-break by name can put
    // Adam ahead.
    const char* rows[][2] = {{"Cruz", "2"}, {"Adam", "2"}, {"Berg", "1"}};
    for (auto& r : rows) {
        TOfficial* o = t.Officials().Add();
        o->SetName(QString::fromLatin1(r[0]));
        o->PhoneHome = QString::fromLatin1(r[1]);
    }
    TOfficialListModel model(t);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.Load();
    EXPECT_EQ(model.Record(0)->Name(), QStringLiteral("Cruz"));  // collection order until sorted
    const auto names = [&model] {
        QStringList n;
        for (int i = 0; i < model.rowCount(); ++i)
            n << model.Record(i)->Name();
        return n;
    };
    model.SortByColumn(2, true);
    EXPECT_EQ(names(), QStringList({"Berg", "Adam", "Cruz"}));
    model.SortByColumn(2, false);
    // Descending turns the tie around as well: the result is the exact reverse of the ascending
    // order, not Berg last with Adam still before Cruz.
    EXPECT_EQ(names(), QStringList({"Cruz", "Adam", "Berg"}));
    model.SortByColumn(0, true);
    EXPECT_EQ(names(), QStringList({"Adam", "Berg", "Cruz"}));
}

TEST(MatchList, TheSortOfEachColumnIdAndTheScoreSheetColumnOfSportFour) {
    // Several ids can share one sort: 2, 10 and 101 all lead to msEventDrawTime.
    const std::pair<int, TMatchSort> cases[] = {{3, msMatchNrTime}, {4, msTeam1},         {5, msTeam2},
                                                {6, msTimeMatchOrder}, {7, msCourt},     {8, msLocation},
                                                {2, msEventDrawTime}, {10, msEventDrawTime}, {101, msEventDrawTime}};
    for (const auto& [tag, sort] : cases)
        EXPECT_EQ(MatchSortOfTag(tag), sort) << tag;
    const auto tags = [](int sport) {
        std::vector<int> t;
        for (const TListColumn& c : MatchListColumns(sport, QStringLiteral("Court")))
            t.push_back(c.Tag);
        return t;
    };
    EXPECT_EQ(tags(6), (std::vector<int>{101, 102, 2, 3, 4, 5, 6, 7, 8, 10, 23}));
    // Id 103 comes in at the third place, which moves id 3 from position 3 to position 4.
    EXPECT_EQ(tags(4), (std::vector<int>{101, 102, 103, 2, 3, 4, 5, 6, 7, 8, 10, 23}));
    // The sort goes by the id, not by the position that the extra column moved.
    TTournament t;
    TMatchListModel model(t.FilteredScheduledMatches);
    // The columns have to be set for the sport before positions are looked up; a position taken
    // earlier could belong to another column.
    model.ResetColumns(4, QStringLiteral("Court"));
    model.SortByColumn(model.ColumnOfTag(3), true);
    EXPECT_EQ(t.FilteredScheduledMatches.MatchSort(), msMatchNrTime);
    model.SortByColumn(model.ColumnOfTag(4), false);
    EXPECT_EQ(t.FilteredScheduledMatches.MatchSort(), msTeam1);
    EXPECT_FALSE(t.FilteredScheduledMatches.SortAscending());
}

// The Time column holds the longest play time of every date display and of a 12-hour locale.
TEST(MatchList, TheTimeColumnHoldsTheWholePlayTime) {
    // A default-constructed QLocale is a copy of the current default. It and the display setting
    // are put back at the end, since both are shared by the tests that run later in the same
    // process.
    const QLocale before;
    const int setting = DateDisplaySetting();
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()})
        for (int display = 0; display <= 3; ++display) {
            QLocale::setDefault(locale);
            SetDateDisplaySetting(display);
            const QString text = DateTimeDisplayText(TDateTime::Encode(2026, 9, 23, 21, 45));
            int width = 0;
            for (const TListColumn& c : MatchListColumns(0, QStringLiteral("Court")))
                if (c.Tag == 6)
                    width = c.Width;
            // The width allows 7 for each character and 16 around the text. A text of 16
            // characters needs 7 * 16 + 16 = 128; one of 14 needs only 114, and then the minimum
            // of 120 decides.
            EXPECT_GE(width, 7 * static_cast<int>(text.size()) + 16) << text.toStdString();
            EXPECT_GE(width, 120);
        }
    SetDateDisplaySetting(setting);
    QLocale::setDefault(before);
}

TEST(MatchList, TheSideThatWonAsDisplayedIsBold) {
    struct TCase {
        int Winner;
        bool Reversed, Team1, Team2;
    };
    // Winner 1 in a reversed match is displayed on the second side, so Team2 is bold. Without a
    // winner neither side is bold, reversed or not.
    const TCase cases[] = {{0, false, false, false}, {1, false, true, false}, {2, false, false, true},
                           {1, true, false, true},   {2, true, true, false},  {0, true, false, false}};
    for (const TCase& c : cases) {
        const TBoldSides bold = WinnerBolding(c.Winner, c.Reversed);
        EXPECT_EQ(bold.Team1, c.Team1) << c.Winner << c.Reversed;
        EXPECT_EQ(bold.Team2, c.Team2) << c.Winner << c.Reversed;
    }
}

TEST(MatchSearch, TheDirectionsStartWhereTheSelectionIs) {
    // Rows 1 and 3 hold the text.
    const auto hit = [](int row) { return row == 1 || row == 3; };
    // Found is the row index, or -1 without a hit. The search does not wrap around: onwards from
    // row 3 gives -1 although row 1 holds the text.
    struct TCase {
        int Selected, Direction, Found;
    };
    const TCase cases[] = {
        {-1, 0, 1}, {3, 0, 1},    // from the top, whatever is selected
        {-1, 1, 1}, {1, 1, 3}, {3, 1, -1},  // onwards from the selection; none selected: from the top
        {4, -1, 3}, {3, -1, 1}, {1, -1, -1},  // backwards from the row before the selection
        {-1, -1, -1},  // nothing selected: only the first row, which has no hit
    };
    // Onwards from row 1 begins at row 2, so the selected hit is not found again and row 3 is the
    // answer. Backwards from row 3 begins at row 2 and reaches row 1.
    for (const TCase& c : cases)
        EXPECT_EQ(SearchRows(5, c.Selected, c.Direction, hit), c.Found) << c.Selected << " " << c.Direction;
    // The counterpart of the last case: with nothing selected, a backward search does find a hit
    // in the first row.
    EXPECT_EQ(SearchRows(5, -1, -1, [](int row) { return row == 0; }), 0);
    EXPECT_EQ(SearchRows(0, -1, 0, hit), -1);
    // An empty search text matches nothing; the text is compared in lower case.
    EXPECT_FALSE(SearchTextMatches(QStringLiteral("Blue Lions"), QString()));
    EXPECT_TRUE(SearchTextMatches(QStringLiteral("Blue Lions"), QStringLiteral("LIONS")));
}

}  // namespace
