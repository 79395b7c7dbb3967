/*
 * Checks how a sport number, a tournament type and an organisation number turn into rule and
 * statistic lists, captions, entry status sets and sport globals. SportPlan works out the choice
 * as plain data, which a table test compares directly; ApplySportPlan then writes such a plan into
 * catalogues and lists, which the fixture tests inspect. The catalogues must be initialised first,
 * because the lists point at catalogue records instead of holding their own. Captions and active
 * flags therefore sit on shared records, and several tests apply plans one after another to see
 * what carries over. ApplyStandingRules follows a plan, since it reorders the list that the plan
 * filled.
 */
#include "base/checked_int.h"
#include "model/sport/sport_setup.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

using Ids = QList<int32_t>;

// Reduces a list to its IDs in list order, so that one comparison checks both membership and
// order.
Ids RuleIds(const TRuleList& list) {
    Ids ids;
    for (TRule* r : list.Items())
        ids << r->RuleID();
    return ids;
}

Ids StatIds(const TStatList& list) {
    Ids ids;
    for (TStat* s : list.Items())
        ids << s->StatID();
    return ids;
}

// Gives each test its own catalogues and lists. The catalogues are declared before the lists and
// are therefore destroyed after them, so the records outlive the lists that refer to them.
struct Catalogues : ::testing::Test {
    TRules Rules;
    TStats Stats;
    TRuleList RuleList;
    TStatList StatList, SwissStatList;

    Catalogues() {
        Stats.InitStats();
        Rules.InitRules();
    }
    // Computes the plan from the three numbers and applies it to the fixture's members in one
    // step. Nothing is reset between calls, so a second call in the same test starts from the
    // captions and flags that the first one left.
    void ApplyPlan(int sport, int type, int organization = 0) {
        ApplySportPlan(SportPlan(sport, type, organization), Rules, RuleList, Stats, StatList, SwissStatList);
    }
    // Follows the look-up result without a null check, so it may only be given an ID that the
    // catalogue has; 0 and 20, for instance, give null.
    QString RuleCaption(int id) const { return Rules.ItemByID(id)->Caption(); }
    QString StatCaption(int id) const { return Stats.ItemByID(id)->Caption(); }
};

}  // namespace

// Compares whole lists, so order counts: sport 0 without an organisation expects statistics 3, 2,
// 51, 52, while sport 1 expects 2, 3, 51, 52. The organisation acts per type: for sport 0, number
// 104 adds 21 and 22 in type 0 but changes nothing in type 1, where 28 adds them instead, with 55
// between the two.
TEST(SportPlan, GoldenListsPerSportAndTournamentType) {
    struct Case {
        int Sport, Type, Organization;
        const char* PointsName;  // null: unchanged
        int NumSets, DefaultScore;
        bool Show0_0;
        Ids Rules, Stats;
    } cases[] = {
        {0, 0, 0, "Games", 3, 6, false, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14, 25, 26}, {3, 2, 51, 52}},
        {15, 0, 0, "Games", 3, 6, false, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14, 25, 26}, {3, 2, 51, 52}},
        {0, 0, 17, "Games", 3, 6, false, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14, 25, 26}, {4, 3, 21, 22}},
        {15, 0, 131, "Games", 3, 6, false, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14, 25, 26}, {4, 3, 21, 22}},
        {0, 0, 104, "Games", 3, 6, false, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14, 25, 26}, {3, 2, 51, 52, 21, 22}},
        {0, 0, 28, "Games", 3, 6, false, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14, 25, 26}, {3, 2, 51, 52}},
        {0, 1, 0, "Games", 3, 6, false, {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10, 19, 21, 13, 14, 22, 15},
         {3, 4, 5, 6, 2, 53, 54, 55}},
        {0, 1, 28, "Games", 3, 6, false, {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10, 19, 21, 13, 14, 22, 15},
         {3, 4, 5, 6, 2, 53, 54, 21, 55, 22}},
        {0, 1, 104, "Games", 3, 6, false, {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10, 19, 21, 13, 14, 22, 15},
         {3, 4, 5, 6, 2, 53, 54, 55}},
        {0, 2, 104, "Games", 3, 6, false, {}, {}},
        {1, 0, 0, "Points", 5, 11, false, {1, 2, 3, 4, 17, 5, 6, 7, 16, 18, 15, 10, 19}, {2, 3, 51, 52}},
        {1, 1, 0, "Points", 5, 11, false, {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10}, {2, 3, 4, 5, 6, 53, 54, 55}},
        {2, 0, 0, "Points", 3, 21, false, {1, 2, 3, 5, 6, 7, 15, 10}, {2, 3, 51, 52}},
        {16, 1, 0, "Points", 3, 21, false, {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10, 19, 15},
         {3, 4, 5, 6, 2, 53, 54, 55}},
        {3, 0, 0, "Points", 7, 11, false, {1, 2, 3, 4, 5, 6, 7, 15}, {2, 3, 51, 52}},
        {3, 1, 0, "Points", 7, 11, false, {1, 11, 2, 3, 4, 5, 12, 6, 7, 16, 18, 19}, {2, 3, 53, 54, 55}},
        {10, 0, 0, "Points", 5, 16, false, {1, 2, 3, 5, 6, 7, 15, 10}, {2, 3, 51, 52}},
        {10, 1, 0, "Points", 5, 16, false, {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10, 19}, {2, 3, 53, 54, 55}},
        {11, 0, 0, "Legs", 5, 6, false, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14}, {2, 3, 51, 52}},
        {11, 1, 0, "Legs", 5, 6, false, {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10, 19}, {2, 3, 4, 5, 6, 53}},
        {13, 0, 0, nullptr, 1, 10, false, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14}, {2, 3, 9}},
        {13, 1, 0, nullptr, 1, 10, false, {1, 11, 2, 17, 3, 4, 5, 12, 6, 7, 16, 18, 10, 19}, {2, 3, 4, 5, 6, 53}},
        {13, 2, 0, nullptr, 1, 10, false, {}, {}},
        {4, 0, 0, "Points", 5, 0, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 23, 24, 16}, {2, 3, 4, 6, 51, 13, 52, 14}},
        {4, 2, 0, "Points", 5, 0, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 23, 24, 16}, {2, 3, 4, 6, 51, 13, 52, 14}},
        {5, 1, 0, "Goals", 1, 0, true, {1, 3, 4, 5, 7, 9, 16}, {2, 3, 4, 5, 6, 52}},
        {6, 0, 0, "Goals", 1, 0, true, {1, 3, 4, 5, 7, 9, 16}, {2, 3, 4, 5, 6, 52}},
        {8, 2, 0, "Goals", 1, 0, true, {1, 3, 4, 5, 7, 9, 16}, {2, 3, 4, 5, 6, 52}},
        {9, 0, 0, "Goals", 1, 0, true, {1, 3, 4, 5, 7, 9, 16}, {2, 3, 4, 5, 6, 52}},
        {7, 0, 0, "Points", 1, 0, true, {1, 3, 4, 5, 7, 9, 24}, {2, 3, 4, 5, 6, 52}},
    };
    for (const Case& c : cases) {
        // Names the failing row in every message of this pass, as the expectations below are the
        // same for all rows.
        SCOPED_TRACE(testing::Message() << "sport " << c.Sport << " type " << c.Type << " org " << c.Organization);
        const TSportPlan plan = SportPlan(c.Sport, c.Type, c.Organization);
        // Known stays true even for rows with empty lists, such as sport 0 with type 2: having no
        // rules to offer is different from being an unknown sport.
        EXPECT_TRUE(plan.Known);
        EXPECT_EQ(plan.PointsName.has_value(), c.PointsName != nullptr);
        // The rows of sport 13 carry no name and expect an empty optional, so they must not reach
        // the dereference.
        if (c.PointsName) {
            EXPECT_EQ(*plan.PointsName, QString(c.PointsName));
        }
        EXPECT_EQ(plan.NumSets, c.NumSets);
        EXPECT_EQ(plan.DefaultScore, c.DefaultScore);
        EXPECT_EQ(plan.Show0_0, c.Show0_0);
        EXPECT_EQ(plan.RuleIDs, c.Rules);
        EXPECT_EQ(plan.StatIDs, c.Stats);
    }
    // The table covers 0 to 11, 13, 15 and 16; these values are the gaps between them, the numbers
    // just above, the largest byte and a negative one.
    for (int unknown : {12, 14, 17, 18, 255, -1})
        EXPECT_FALSE(SportPlan(unknown, 0, 0).Known) << unknown;
}

// Pins the catalogues as InitStats and InitRules build them, before any sport has touched a
// caption.
TEST_F(Catalogues, CataloguesInCatalogueOrderWithTheirDefaults) {
    // The count has to stop the test when it is wrong, because the loop below uses catalogue
    // positions as indexes into a list of 25 expected IDs.
    ASSERT_EQ(Rules.Count(), 25);
    ASSERT_EQ(Stats.Count(), 28);
    // Catalogue order is not numeric order: 16 and 18 follow 1 directly. The IDs run from 1 to 26
    // without 20, which gives the 25 records.
    const Ids ruleOrder = {1, 16, 18, 2, 17, 3, 4, 5, 15, 13, 14, 6, 7, 8, 9, 10, 19, 21, 11, 12, 22, 23, 24, 25, 26};
    const Ids active = {1, 16, 18, 2, 17, 3, 4, 11, 12, 22};
    for (int i = 0; i < Rules.Count(); ++i) {
        EXPECT_EQ(Rules.Items(i)->RuleID(), ruleOrder[i]);
        EXPECT_EQ(Rules.Items(i)->Active(), active.contains(ruleOrder[i])) << ruleOrder[i];
    }
    EXPECT_EQ(RuleCaption(10), "Do not use results of retired players");
    // An ID that is not in the catalogue yields null, unlike a position outside the list, which
    // raises ERangeError further down.
    EXPECT_EQ(Rules.ItemByID(0), nullptr);
    EXPECT_EQ(Rules.ItemByID(20), nullptr);

    const TStat* sets = Stats.ItemByID(51);
    EXPECT_EQ(sets->Columns(), 3);
    EXPECT_EQ(sets->Width(), 70);
    // A statistic of three columns names two further statistics by ID, one for the left and one
    // for the right.
    EXPECT_EQ(sets->StatIDLeft(), 7);
    EXPECT_EQ(sets->StatIDRight(), 8);
    EXPECT_EQ(Stats.ItemByID(55)->StatIDLeft(), 19);
    const TStat* played = Stats.ItemByID(3);
    EXPECT_EQ(played->Title(), "Num. Played");
    EXPECT_EQ(played->Caption(), "Pl.");
    EXPECT_EQ(played->Width(), 30);
    EXPECT_EQ(played->Columns(), 1);
    EXPECT_TRUE(played->Visible());
    EXPECT_EQ(Stats.ItemByID(15)->Caption(), "M+");
    // With 28 records the last valid position is 27, so 28 is the first one out of range.
    EXPECT_THROW(Stats.Items(28), ERangeError);

    // Spoils a caption and initialises again: the catalogue must be rebuilt, not extended. The
    // count stays 25 instead of growing to 50, and the first rule has its default caption back.
    Rules.Items(0)->SetCaption("x");
    Rules.InitRules();
    EXPECT_EQ(Rules.Count(), 25);
    EXPECT_EQ(RuleCaption(1), "Match-Points");
}

// Walks from a sport with lists to a type without them and then to an unknown sport. The Swiss
// list gets the same five statistics each time, whatever happens to the other two.
TEST_F(Catalogues, TennisFillsListsFromTheCatalogueAndAlwaysTheSwissList) {
    ApplyPlan(0, 0);
    EXPECT_EQ(RuleIds(RuleList), (Ids{1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14, 25, 26}));
    EXPECT_EQ(StatIds(StatList), (Ids{3, 2, 51, 52}));
    EXPECT_EQ(StatIds(SwissStatList), (Ids{3, 4, 23, 51, 52}));
    EXPECT_EQ(RuleList.GetRule(0), Rules.ItemByID(1));  // the lists refer to the catalogue's records
    // Positions 1 and 4 hold rules 2 and 5. Rule 2 is active by default and rule 5 is not, so
    // applying a plan has left the catalogue's flags as they were.
    EXPECT_TRUE(RuleList.GetRule(1)->Active());
    EXPECT_FALSE(RuleList.GetRule(4)->Active());

    // The lists were filled a moment ago, so this shows that applying a plan replaces their
    // contents: 13 rules become none.
    ApplyPlan(0, 2);
    EXPECT_EQ(RuleList.Count(), 0);
    EXPECT_EQ(StatList.Count(), 0);
    EXPECT_EQ(StatIds(SwissStatList), (Ids{3, 4, 23, 51, 52}));

    ApplyPlan(14, 0);
    EXPECT_EQ(RuleList.Count(), 0);
    EXPECT_EQ(StatList.Count(), 0);
    EXPECT_EQ(StatIds(SwissStatList), (Ids{3, 4, 23, 51, 52}));
}

TEST_F(Catalogues, OrganisationVariantsRenameTheWinsColumn) {
    ApplyPlan(0, 0, 104);
    EXPECT_EQ(StatIds(StatList), (Ids{3, 2, 51, 52, 21, 22}));
    // Statistic 4 is not in the list just checked, but it is in the Swiss list, where the new
    // caption shows up.
    EXPECT_EQ(StatCaption(4), "Wins");
    EXPECT_EQ(StatCaption(3), "Pl.");
}

// Follows the captions through a chain of sports. A plan writes only the captions it names and
// never puts back the others, so the order of the calls is part of the test and a block can't be
// moved without changing what it proves.
TEST_F(Catalogues, CaptionsPerSportAndTheyOutliveASportSwitch) {
    ApplyPlan(2, 0);
    EXPECT_EQ(RuleCaption(2), "Game Difference");
    EXPECT_EQ(RuleCaption(3), "Point Difference");
    EXPECT_EQ(RuleCaption(6), "Relative Game Difference");
    EXPECT_EQ(RuleCaption(7), "Relative Point Difference");
    EXPECT_EQ(RuleCaption(17), "Sets For");  // badminton renames 17 and 4 only for leagues
    EXPECT_EQ(RuleCaption(4), "Games For");
    EXPECT_EQ(StatCaption(51), "Games");
    EXPECT_EQ(StatCaption(52), "Points");
    EXPECT_EQ(StatCaption(54), "Sets");

    // Tennis sets neither of these captions, so the ones from badminton remain.
    ApplyPlan(0, 0);
    EXPECT_EQ(RuleCaption(2), "Game Difference");
    EXPECT_EQ(StatCaption(52), "Points");

    // The same sport as a league goes further: statistic 54 was still "Sets" after the first call
    // and becomes "Games" only now.
    ApplyPlan(2, 1);
    EXPECT_EQ(RuleCaption(17), "Games For");
    EXPECT_EQ(RuleCaption(4), "Points For");
    EXPECT_EQ(StatCaption(54), "Games");
    EXPECT_EQ(StatCaption(55), "Points");

    ApplyPlan(5, 0);
    EXPECT_EQ(RuleCaption(3), "Goal Difference");
    EXPECT_EQ(RuleCaption(4), "Goals For");
    EXPECT_EQ(RuleCaption(7), "Relative Goal Difference");
    EXPECT_EQ(RuleCaption(9), "Goal Ratio");
    EXPECT_EQ(StatCaption(52), "Goals");

    ApplyPlan(4, 0);
    EXPECT_EQ(RuleCaption(24), "Relative Point Ratio");
    EXPECT_EQ(StatCaption(9), "P+");
    EXPECT_EQ(StatCaption(10), "P-");
    EXPECT_EQ(StatCaption(14), "PRatio");

    ApplyPlan(11, 1);
    EXPECT_EQ(StatCaption(53), "Legs");
    // Rule 4 became "Goals For" under sport 5 above; this sport names it after points again.
    ApplyPlan(3, 0);
    EXPECT_EQ(RuleCaption(4), "Points For");
}

// The text gives the order: 15 comes before 1 because it is written first. The other rules follow
// in the order they had, and they are switched off, even 2, 3 and 4, which are active by default.
TEST_F(Catalogues, StandingRulesPutTheListedRulesFirstAndActive) {
    ApplyPlan(0, 0);
    ApplyStandingRules("15,1", Rules, RuleList);
    EXPECT_EQ(RuleIds(RuleList), (Ids{15, 1, 2, 3, 4, 5, 6, 7, 10, 13, 14, 25, 26}));
    for (int i = 0; i < RuleList.Count(); ++i)
        EXPECT_EQ(RuleList.GetRule(i)->Active(), i < 2) << RuleList.GetRule(i)->RuleID();
}

TEST_F(Catalogues, StandingRulesTakeEachRuleOnceAndSkipWhatIsNotARule) {
    ApplyPlan(0, 0);
    // The second 1 is dropped and "x" is no number, so only rule 1 counts. It was already first,
    // which leaves the order unchanged.
    ApplyStandingRules("1,1,x", Rules, RuleList);
    EXPECT_EQ(RuleIds(RuleList), (Ids{1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14, 25, 26}));
    EXPECT_TRUE(RuleList.GetRule(0)->Active());
    EXPECT_FALSE(RuleList.GetRule(1)->Active());

    // A rule outside the sport's list joins it; ids outside the catalogue are ignored.
    ApplyPlan(2, 0);
    // Splits into 22, 99, 0, an empty piece and 3. The quotes around 22 fall away, 99 and 0 have
    // no catalogue record, and the empty piece is skipped. Rule 22 is therefore added and 3 moves
    // up behind it, so badminton's eight rules become nine.
    ApplyStandingRules("\"22\" 99, 0,,3", Rules, RuleList);
    EXPECT_EQ(RuleIds(RuleList), (Ids{22, 3, 1, 2, 5, 6, 7, 15, 10}));
    EXPECT_TRUE(Rules.ItemByID(22)->Active());
    EXPECT_TRUE(Rules.ItemByID(3)->Active());
    // The earlier call made rule 1 active; a text that leaves it out must end with it inactive.
    EXPECT_FALSE(Rules.ItemByID(1)->Active());
}

TEST_F(Catalogues, EmptyStandingRulesDeactivateEveryRuleAndKeepTheOrder) {
    ApplyPlan(1, 0);
    const Ids before = RuleIds(RuleList);
    // None of these texts yields a rule: one is empty, one has no number and one consists of a
    // separator and blanks. With nothing to move to the front, only the flags change.
    for (const char* value : {"", "abc", " , "}) {
        ApplyStandingRules(value, Rules, RuleList);
        EXPECT_EQ(RuleIds(RuleList), before);
        for (TRule* r : RuleList.Items())
            EXPECT_FALSE(r->Active()) << value;
    }
}

// Blanks separate pieces just as commas do, but a run of blanks, or blanks around a comma, count
// as one separator. Two commas in a row, or one at the end, do produce an empty piece. Inside
// quotes a blank is kept and a doubled quote stands for one; a quote that is never closed runs to
// the end of the text.
TEST(SplitCommaText, CommasBlanksAndQuotes) {
    struct Case {
        const char* In;
        QStringList Out;
    } cases[] = {
        {"", {}},
        {"1,2", {"1", "2"}},
        {"1 2", {"1", "2"}},
        {"  1 ,  2  ", {"1", "2"}},
        {"1,,2", {"1", "", "2"}},
        {"1,", {"1", ""}},
        {"\"a b\",c", {"a b", "c"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"open", {"open"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCommaText(c.In), c.Out) << c.In;
}

TEST(EntryStatus, SetsPerSport) {
    // Lists the members of a set in ascending order. Trying every byte value means that an
    // unexpected extra member fails the comparison too.
    auto codes = [](const TByteSet& set) {
        Ids ids;
        for (int i = 0; i < 256; ++i)
            if (set.test(i))
                ids << i;
        return ids;
    };
    EXPECT_EQ(codes(MainEntryStatus(2)), (Ids{0, 1, 2, 3, 7, 104, 105, 106, 107, 108, 109, 110, 111}));
    EXPECT_EQ(codes(QualEntryStatus(2)), (Ids{0, 1, 2, 3, 7, 104, 105, 106, 107, 108, 109, 110, 111}));
    // The main set here contains 4 where the qualifying set on the next line contains 5; the
    // remaining codes agree.
    EXPECT_EQ(codes(MainEntryStatus(0)), (Ids{0, 1, 2, 3, 4, 7, 21, 23, 25, 109}));
    EXPECT_EQ(codes(QualEntryStatus(15)), (Ids{0, 1, 2, 3, 5, 7, 21, 23, 25, 109}));
    // For this sport the two sets differ in a single code: 25 is in the main set only.
    EXPECT_EQ(codes(MainEntryStatus(1)), (Ids{0, 1, 2, 3, 7, 25, 109}));
    EXPECT_EQ(codes(QualEntryStatus(1)), (Ids{0, 1, 2, 3, 7, 109}));
    EXPECT_EQ(codes(MainEntryStatus(4)), (Ids{0, 1, 2, 3, 7, 109}));
}

TEST(SportSettings, TeamSportsSetTheGlobalsOthersKeepThem) {
    TSportGlobals globals;
    // Sport 0 writes nothing, so these are the values a fresh TSportGlobals starts with.
    InitSportSettings(0, globals);
    EXPECT_EQ(globals.SportName, "");
    EXPECT_EQ(globals.SportImageIndexes, (std::array<int32_t, 4>{15, 21, 86, 250}));
    EXPECT_TRUE(globals.SportPointsPerSet);

    InitSportSettings(7, globals);
    EXPECT_EQ(globals.SportName, "BasketBall");
    EXPECT_EQ(globals.SportImageIndexes, (std::array<int32_t, 4>{22, 22, 82, 253}));
    EXPECT_FALSE(globals.SportPointsPerSet);

    InitSportSettings(4, globals);
    EXPECT_EQ(globals.SportName, "Volleybal");
    EXPECT_EQ(globals.SportImageIndexes, (std::array<int32_t, 4>{25, 25, 81, 252}));
    EXPECT_TRUE(globals.SportPointsPerSet);

    InitSportSettings(2, globals);  // badminton keeps what volleyball set
    EXPECT_EQ(globals.SportName, "Volleybal");

    // Volleyball has left SportPointsPerSet true at this point, so the first pass really sees it
    // switched off. The four sports share their image indexes and differ in name only.
    const std::pair<int, const char*> names[] = {{5, "Soccer"}, {6, "Hockey"}, {8, "HandBall"}, {9, "KorfBall"}};
    for (auto [sport, name] : names) {
        InitSportSettings(sport, globals);
        EXPECT_EQ(globals.SportName, name);
        EXPECT_EQ(globals.SportImageIndexes, (std::array<int32_t, 4>{20, 20, 80, 251}));
        EXPECT_FALSE(globals.SportPointsPerSet);
    }
}
