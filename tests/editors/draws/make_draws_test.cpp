// Making the draws of an event: names, stages, links and their placement, read back from the file.
#include "draws_file_fixture.h"

#include "editors/draws/make_draws.h"
#include "model/core/column_lengths.h"
#include "model/draws/placement_orders.h"
#include "model/events/event_settings.h"

#include <gtest/gtest.h>

#include <QSet>

namespace orvane {
namespace {

using namespace orvane::editors;

// The tag's width follows the number of groups, not the group asked for. Four groups need one
// letter, twelve numbered ones two digits with a leading zero, and 27 lettered ones two
// characters, so A is padded to "Group  A" with two spaces. After Z comes AA, and a single group
// gets no tag.
TEST(DrawNames, GroupTagsByLettersAndNumbers) {
    TTournament t;
    TEventSettings s(&t);
    s.QualificationName = QStringLiteral("Group");
    struct Case {
        int Count;
        bool Numbers;
        int K;
        const char* Name;
    } cases[] = {{4, false, 1, "Group A"},  {4, false, 4, "Group D"},   {12, true, 1, "Group 01"},
                 {12, true, 12, "Group 12"}, {27, false, 1, "Group  A"}, {27, false, 26, "Group  Z"},
                 {27, false, 27, "Group AA"}, {1, false, 1, "Group"}};
    for (const Case& c : cases) {
        // Count and kind of tag are set before each call because the name is worked out from the
        // settings as they stand.
        s.NumQualifications = c.Count;
        s.Numbers = c.Numbers;
        EXPECT_EQ(QualificationDrawName(s, c.K), QString::fromLatin1(c.Name)) << c.Count << " " << c.K;
    }
}

// A group name of a draw name's length leaves room for the widest tag: each name fits the column,
// keeps its whole tag, and the names stay apart.
TEST(DrawNames, ALongGroupNameIsCutSoThatEveryNameAndItsTagFit) {
    TTournament t;
    TEventSettings s(&t);
    const int length = ColumnLength("draw", "name");
    // The expected names below are written out for a column of 50 characters; with another length
    // they would all be wrong, so the test stops here.
    ASSERT_EQ(length, 50);
    // The first base is exactly 50 characters long. With 4 groups the tag takes a space and a
    // letter, leaving 48, so "2026" is cut to "20". With 30 groups it takes three characters,
    // leaving 47 and a single "2". The 30th tag is DD because the letter is doubled after Z. A
    // lone group has no tag and keeps the whole base.
    struct Case {
        const char* Base;
        int Count;
        bool Numbers;
        const char* Last;  // the name of the last group
    } cases[] = {
        {"Qualification groups of the open championship 2026", 4, false, "Qualification groups of the open championship 20 D"},
        {"Qualification groups of the open championship 2026", 30, false, "Qualification groups of the open championship 2 DD"},
        {"Qualification groups of the open championship 2026", 12, true, "Qualification groups of the open championship 2 12"},
        // a cut that ends in a space loses it
        {"Qualification groups of the open championship   XY", 4, false, "Qualification groups of the open championship D"},
        {"Qualification groups of the open championship 2026", 1, false, "Qualification groups of the open championship 2026"},
    };
    for (const Case& c : cases) {
        s.QualificationName = QString::fromLatin1(c.Base);
        s.NumQualifications = c.Count;
        s.Numbers = c.Numbers;
        // The set drops duplicates, so it reaches the number of groups only if no two names are
        // equal.
        QSet<QString> names;
        for (int k = 1; k <= c.Count; ++k) {
            const QString name = QualificationDrawName(s, k);
            EXPECT_LE(name.size(), length) << c.Base << " " << k;
            names.insert(name);
        }
        EXPECT_EQ(names.size(), c.Count) << c.Base;
        EXPECT_EQ(QualificationDrawName(s, c.Count), QString::fromLatin1(c.Last)) << c.Count;
    }
    // A base with room to spare is kept whole.
    EXPECT_EQ(QualificationBaseName(QStringLiteral("Group"), 4, false), "Group");
}

// Draw k starts at the first position plus (k - 1) times the size: with size 8 and position 1 the
// second draw starts at 9 and ends at 16. The numbers are padded to the width of the highest
// place, hence "01-08".
TEST(DrawNames, SeveralMainDrawsAreNamedByTheirPlaces) {
    TTournament t;
    TEvent* event = t.Events().Add();
    event->SetName("Men's Singles");
    TEventSettings s(&t);
    s.NumQualifications = 4;
    s.QualificationSize = 4;
    s.NumMainDraws = 2;
    s.MainDrawSize = 8;
    s.MainDrawPosition = 1;
    EXPECT_EQ(MainDrawNameOf(s, *event, 1, 0), QStringLiteral("Position 01-08"));
    EXPECT_EQ(MainDrawNameOf(s, *event, 2, 0), QStringLiteral("Position 09-16"));
    EXPECT_EQ(MainDrawPositionOf(s, 2), 9);
    // With 126 as the last argument the draws get fixed names in place of their range of places.
    EXPECT_EQ(MainDrawNameOf(s, *event, 1, 126), QStringLiteral("Main Draw"));
    EXPECT_EQ(MainDrawNameOf(s, *event, 2, 126), QStringLiteral("Second Draw"));
    s.NumMainDraws = 1;
    EXPECT_EQ(MainDrawNameOf(s, *event, 1, 0), QStringLiteral("Men's Singles")) << "no name: the event's";
}

// Groups fills the shared settings S but makes nothing. A test may adjust S afterwards and then
// calls MakeDraws itself, followed by ReopenFile, so that the checks read the file.
class MakeDrawsFile : public DrawsFile {
protected:
    // Round-robin groups of three into one elimination play-off.
    TEventSettings& Groups(int count, int mainSize, int linksPerGroup) {
        S.SelectedDrawStructure = 2;
        S.NumQualifications = count;
        S.QualificationType = 2;
        S.QualificationSize = 3;
        S.QualificationName = QStringLiteral("Group");
        S.MainDrawType = 1;
        S.MainDrawSize = mainSize;
        S.MainDrawName = QStringLiteral("Play-off");
        S.NumLinks = linksPerGroup;
        // Returned by reference, so that a setting chained to the call lands in the same S that
        // MakeDraws is given.
        return S;
    }
    // The link on a line of the main draw, by name.
    QString LinkOnLine(TDraw* draw, int line) {
        TMatch* node = draw->EntryMatchByLineNr(line);
        // A line without a node or without a link gives an empty name, so a missing link shows up
        // as a failed comparison.
        return node && node->Link() ? node->Link()->Name() : QString();
    }
    TEventSettings S{&FT};
};

TEST_F(MakeDrawsFile, OneMainDrawIsNamedAfterTheEventAndFoundAfterReopening) {
    S.SelectedDrawStructure = 0;
    // Without qualifying groups this one draw is all that is made, and it goes into the stage
    // named here. No draw name is set, so the event's name is expected.
    S.NumQualifications = 0;
    S.MainDrawType = 1;
    S.MainDrawSize = 16;
    S.MainDrawPosition = 3;
    S.MainDrawStage = MainStage;
    MakeDraws(Event, &S, FDm);
    ReopenFile();
    ASSERT_EQ(Event->Draws().Count(), 1);
    TDraw* d = Event->Draws()[0];
    EXPECT_EQ(d->Name(), QStringLiteral("Men's Singles"));
    EXPECT_EQ(d->Position(), 3);
    EXPECT_EQ(d->DrawSize(), 16);
    // ReopenFile has renewed MainStage too, so the two pointers can be compared.
    EXPECT_EQ(d->Stage(), MainStage);
    EXPECT_NE(d->EntryMatchByLineNr(16), nullptr);
    ASSERT_EQ(d->Links().Count(), 1);
    EXPECT_EQ(d->Links()[0]->Name(), QStringLiteral("Men's Singles #1"));
}

TEST_F(MakeDrawsFile, GroupWinnersGoOnThePlacementOrderAndBestSecondAfterThem) {
    // Four groups with one link each fill four of the eight lines, which leaves room for the best
    // second at the fifth place of the order.
    Groups(4, 8, 1).LinkBestNr2 = true;
    MakeDraws(Event, &S, FDm);
    ReopenFile();
    TDraw* groupA = DrawNamed("Group A");
    TDraw* main = DrawNamed("Play-off");
    ASSERT_TRUE(groupA && main);
    // The groups get a stage of their own, apart from the stage of the play-off.
    EXPECT_EQ(groupA->Stage()->StageType(), 10);
    EXPECT_EQ(groupA->Stage()->Name(), QStringLiteral("Group Stage"));
    EXPECT_EQ(main->Stage()->StageType(), 8);
    const char* groups[] = {"Group A", "Group B", "Group C", "Group D"};
    // The k-th group's winner stands on the k-th line of the placement order for eight, not on
    // line k.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(LinkOnLine(main, PlacementOrderPosition(8, k)), QStringLiteral("%1 #1").arg(groups[k - 1])) << k;
    EXPECT_EQ(LinkOnLine(main, PlacementOrderPosition(8, 5)), QStringLiteral("Best Nr. 2"));
    ASSERT_NE(groupA->Links().FindRanking(0), nullptr) << "the hand-made link of the first group";
}

TEST_F(MakeDrawsFile, TwoLinksPerGroupMirrorTheRunnersUp) {
    // Three groups with two links each give six links for eight lines.
    Groups(3, 8, 2);
    MakeDraws(Event, &S, FDm);
    ReopenFile();
    TDraw* main = DrawNamed("Play-off");
    ASSERT_NE(main, nullptr);
    // The table is indexed from zero. Winners take entries 0 to 2 in group order and seconds go
    // back from entry 5, so the last group, C, has its two links side by side at entries 2 and 3.
    const std::vector<int> t = GetPlacementOrderTable(3);
    EXPECT_EQ(LinkOnLine(main, t[0]), QStringLiteral("Group A #1"));
    EXPECT_EQ(LinkOnLine(main, t[5]), QStringLiteral("Group A #2")) << "the second of the first group takes the last line";
    EXPECT_EQ(LinkOnLine(main, t[2]), QStringLiteral("Group C #1"));
    EXPECT_EQ(LinkOnLine(main, t[3]), QStringLiteral("Group C #2"));
}

TEST_F(MakeDrawsFile, MoreGroupsThanLinesPlaceNoLink) {
    // Five links do not fit on four lines. None is placed then, not even the first four, so no
    // group is favoured by its letter.
    Groups(5, 4, 1);
    MakeDraws(Event, &S, FDm);
    ReopenFile();
    TDraw* main = DrawNamed("Play-off");
    ASSERT_NE(main, nullptr);
    // The draws are still made: five groups and the play-off.
    EXPECT_EQ(Event->Draws().Count(), 6);
    for (int line = 1; line <= 4; ++line)
        EXPECT_TRUE(LinkOnLine(main, line).isEmpty()) << line;
}

TEST_F(MakeDrawsFile, RoundRobinPlayOffsTakeTheSamePlaceOfEveryGroup) {
    // The helper sets up an elimination play-off, so structure, type and number of main draws are
    // changed after it. With two main draws the name Play-off gives way to the range of places.
    Groups(3, 3, 1);
    S.SelectedDrawStructure = 3;
    S.MainDrawType = 2;
    S.NumMainDraws = 2;
    MakeDraws(Event, &S, FDm);
    ReopenFile();
    TDraw* first = DrawNamed("Position 1-3");
    TDraw* second = DrawNamed("Position 4-6");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(LinkOnLine(first, 2), QStringLiteral("Group B #1"));
    EXPECT_EQ(LinkOnLine(second, 3), QStringLiteral("Group C #2"));
}

TEST_F(MakeDrawsFile, ASecondCallMakesASecondGroupStage) {
    Groups(2, 4, 1);
    MakeDraws(Event, &S, FDm);
    // Fresh settings with other draw names, because DrawNamed returns the first draw of a name and
    // could not tell the two sets apart.
    TEventSettings again(&FT);
    again.SelectedDrawStructure = 2;
    again.NumQualifications = 2;
    again.QualificationType = 2;
    again.QualificationSize = 3;
    again.QualificationName = QStringLiteral("Pool");
    again.MainDrawType = 1;
    again.MainDrawSize = 4;
    again.MainDrawName = QStringLiteral("Second play-off");
    MakeDraws(Event, &again, FDm);
    ReopenFile();
    EXPECT_TRUE(StageNames().contains(QStringLiteral("Group Stage")));
    // The second stage takes a numbered name so that it differs from the first.
    EXPECT_TRUE(StageNames().contains(QStringLiteral("Group Stage #2"))) << StageNames().join(", ").toStdString();
    // Pool A must not have joined the stage that the first call made.
    EXPECT_NE(DrawNamed("Pool A")->Stage(), DrawNamed("Group A")->Stage());
}

}  // namespace
}  // namespace orvane
