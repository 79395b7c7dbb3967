// The draw properties: how a change is classified, and what an applied change leaves in the file.
#include "draws_file_fixture.h"

#include "editors/draws/draw_properties.h"
#include "editors/draws/make_draws.h"
#include "model/events/event_settings.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace orvane::editors;

// Two round-robin groups of three, Group A and Group B, feed a four-line elimination play-off. The
// first of each group and the Best Nr. 2 link stand on its lines, so a change to a group can be
// followed into the draw it feeds.
class DrawPropertiesFile : public DrawsFile {
protected:
    void SetUp() override {
        // The base SetUp comes first because it creates the Event that MakeDraws fills below.
        DrawsFile::SetUp();
        TEventSettings s(&FT);
        s.SelectedDrawStructure = 2;
        s.NumQualifications = 2;
        s.QualificationType = 2;
        s.QualificationSize = 3;
        s.QualificationName = QStringLiteral("Group");
        s.MainDrawType = 1;
        s.MainDrawSize = 4;
        s.MainDrawName = QStringLiteral("Play-off");
        s.LinkBestNr2 = true;
        MakeDraws(Event, &s, FDm);
    }
    // The name of the link on each line of the play-off.
    QStringList PlayOffLinks() {
        // Gives one name per line, an empty one where no link stands, so line n is at index n - 1
        // and two lists can be compared whole. Call it while a draw named Play-off exists.
        QStringList names;
        TDraw* main = DrawNamed("Play-off");
        for (int line = 1; line <= main->DrawSize(); ++line) {
            TMatch* node = main->EntryMatchByLineNr(line);
            names << (node && node->Link() ? node->Link()->Name() : QString());
        }
        return names;
    }
    std::vector<int> MatchIds(TDraw* d) {
        // The ids are sorted so that the comparison does not depend on the order in which the draw
        // lists its matches. Equal lists before and after show that the matches were kept, not
        // made anew.
        std::vector<int> ids;
        for (TMatch* m : d->Matches())
            ids.push_back(m->ID());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(DrawPropertiesFile, ARenameKeepsTheMatchesAndReconnectsTheLinks) {
    TDraw* group = DrawNamed("Group A");
    // Ids and names are copied out before the change, because reopening replaces the model's
    // objects and the old draw pointer cannot be used after it.
    const std::vector<int> before = MatchIds(group);
    const QStringList linesBefore = PlayOffLinks();
    ASSERT_TRUE(linesBefore.contains("Group A #1"));
    ASSERT_TRUE(linesBefore.contains("Best Nr. 2"));
    TDrawPropertiesValues v = DrawPropertiesFrom(*group);
    v.Name = QStringLiteral("Pool A");
    const TDrawChange change = ClassifyDrawChange(*group, v);
    // A new name alone counts as no change of structure, so nothing is asked.
    EXPECT_FALSE(change.Any());
    EXPECT_TRUE(change.Warning.isEmpty());
    ApplyDrawProperties(*group, v, FDm);
    ReopenFile();
    group = DrawNamed("Pool A");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(MatchIds(group), before);
    QStringList expected = linesBefore;
    // The pattern includes the "#", so "Group A #1" turns into "Pool A #1" while "Best Nr. 2" does
    // not match and stays as it was.
    expected.replaceInStrings("Group A #", "Pool A #");
    EXPECT_EQ(PlayOffLinks(), expected) << "the links follow the name and feed the same lines; Best Nr. 2 stays";
    ASSERT_NE(group->Links().FindRanking(0), nullptr);
    EXPECT_EQ(group->Links().FindRanking(0)->Name(), QStringLiteral("Best Nr. 2"));
}

TEST_F(DrawPropertiesFile, ARoundRobinResizeAsksNothingAndKeepsItsLinksFed) {
    TDraw* group = DrawNamed("Group B");
    TDrawPropertiesValues v = DrawPropertiesFrom(*group);
    // The size is edited as text. A group has a plain number here; a qualifying draw has the form
    // "16 > 4".
    v.Size = QStringLiteral("4");
    const TDrawChange change = ClassifyDrawChange(*group, v);
    // The group grows from three to four: a change of size, but one that neither rebuilds the draw
    // nor raises a question.
    EXPECT_TRUE(change.Size);
    EXPECT_FALSE(change.Rebuild);
    EXPECT_TRUE(change.Warning.isEmpty());
    ApplyDrawProperties(*group, v, FDm);
    ReopenFile();
    group = DrawNamed("Group B");
    EXPECT_EQ(group->DrawSize(), 4);
    EXPECT_NE(group->MatchByPlanning(4000), nullptr);
    EXPECT_EQ(group->Links().Count(), 4) << "one link a place";
    EXPECT_TRUE(PlayOffLinks().contains("Group B #1"));
}

TEST_F(DrawPropertiesFile, TheChangeClassifierWarnsBeforeEveryEmptyingChange) {
    TDraw* main = DrawNamed("Play-off");
    // Each row is laid over the play-off's own values, type 1 and size 4. The last row changes
    // both type and size, and the question about the type is the one expected.
    struct Case {
        const char* What;
        int Type;
        const char* Size;
        int Consolation;
        const char* Warning;  // the start of the question, "" for none
        bool Rebuild;
    } cases[] = {
        {"type", 5, "4", 0, "You are about to change the type", true},
        {"size", 1, "8", 0, "You are about to change the size", true},
        {"consolation added", 1, "4", 1, "", false},
        {"qualifying end size", 6, "16 > 8", 0, "You are about to change the type", true},
    };
    for (const Case& c : cases) {
        // The values are read afresh for each case and never applied, so no row affects the next.
        TDrawPropertiesValues v = DrawPropertiesFrom(*main);
        v.Type = c.Type;
        v.Size = QString::fromLatin1(c.Size);
        v.Consolation = c.Consolation;
        const TDrawChange change = ClassifyDrawChange(*main, v);
        // The first character of "" is zero, so a row without a question skips the text check; the
        // comparison below still requires its warning to be empty.
        if (*c.Warning) {
            EXPECT_TRUE(change.Warning.startsWith(QString::fromLatin1(c.Warning))) << c.What;
        }
        EXPECT_EQ(change.Warning.isEmpty(), !*c.Warning) << c.What;
        EXPECT_EQ(change.Rebuild, c.Rebuild) << c.What;
    }
    // A qualifying draw "16 > 4" made "16 > 8": the end size alone empties it, so it asks.
    main->SetDrawType(6);
    main->SetDrawSize(16);
    main->SetDrawEndSize(4);
    TDrawPropertiesValues v = DrawPropertiesFrom(*main);
    // Size and end size share one text. This is asserted first because the edit below depends on
    // that form.
    ASSERT_EQ(v.Size, QStringLiteral("16 > 4"));
    v.Size = QStringLiteral("16 > 8");
    const TDrawChange change = ClassifyDrawChange(*main, v);
    // From "16 > 4" to "16 > 8" the part before the arrow is still 16, so only the end size is
    // flagged, yet the draw is rebuilt.
    EXPECT_TRUE(change.EndSize);
    EXPECT_FALSE(change.Size);
    EXPECT_TRUE(change.Rebuild);
    EXPECT_TRUE(change.Warning.startsWith("You are about to change the size of this draw."));
}

TEST_F(DrawPropertiesFile, ADrawOfAnUnlistedTypeKeepsItsType) {
    // The second argument is the draw's present type, which must be found in the choices.
    const std::vector<TChoiceValue> types = DrawTypeChoices(0, 18);
    EXPECT_GE(IndexOfValue(types, 18), 0);
    TDraw* main = DrawNamed("Play-off");
    main->SetDrawType(18);
    // Values read from a draw and handed back unedited must not look like a new type, since a
    // change of type empties the draw.
    EXPECT_FALSE(ClassifyDrawChange(*main, DrawPropertiesFrom(*main)).Type);
}

TEST_F(DrawPropertiesFile, AQualifyingDrawOffersOnlyPlayOffsAboveItsEndSize) {
    TDrawPropertiesValues v;
    v.Type = 6;
    v.Size = QStringLiteral("16 > 4");
    // The controls are worked out from the values alone, with no draw at hand. Four go on from "16
    // > 4", so Top 4 is not offered and the list begins at Top 8 after the empty choice.
    const TDrawPropertiesControls c = DrawPropertiesControls(v, 0, 0);
    QStringList texts;
    for (const TChoiceValue& p : c.PlayOffs)
        texts << p.Text;
    EXPECT_EQ(texts, (QStringList{"<None>", "Top 8", "Top 16"}));
}

TEST_F(DrawPropertiesFile, AFailingWriterLeavesTheOldDraw) {
    TDraw* main = DrawNamed("Play-off");
    const std::vector<int> before = MatchIds(main);
    const QStringList linesBefore = PlayOffLinks();
    TFailingDrawFile failing(FDm);
    // The writer throws before it passes AddLinks on, while the transaction itself is run by the
    // real data module. The error therefore comes in the middle of the rebuild from size 4 to 8.
    failing.FailAt = QStringLiteral("AddLinks");
    TDrawPropertiesValues v = DrawPropertiesFrom(*main);
    v.Size = QStringLiteral("8");
    EXPECT_THROW(ApplyDrawProperties(*main, v, failing), std::runtime_error);
    // Reopening drops whatever the failed call left in the model, so the checks below see what the
    // file holds.
    ReopenFile();
    main = DrawNamed("Play-off");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->DrawSize(), 4);
    EXPECT_EQ(MatchIds(main), before);
    EXPECT_EQ(PlayOffLinks(), linesBefore);
    EXPECT_EQ(main->Links().Count(), 1);
}

}  // namespace
}  // namespace orvane
