// The event's draw settings and their comma text in the program configuration.
#include "model/core/tournament.h"
#include "model/events/event_settings.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

class EventSettingsText : public ::testing::Test {
protected:
    TTournament FTournament;
    // Declared after the tournament it points to, so it is destroyed first.
    TEventSettings FSettings{&FTournament};
};

TEST_F(EventSettingsText, DefaultsReadAsEightValues) {
    // The order is main draw type, size, consolation, play-off size, consolation play-off size,
    // qualifying type, number of qualifiers and qualifying size.
    EXPECT_EQ(FSettings.CommaText(), QStringLiteral("1,32,0,0,0,0,0,8"));
    EXPECT_EQ(FSettings.NumLinks, 1);
    EXPECT_TRUE(FSettings.SetupLinks);
    EXPECT_EQ(FSettings.PreQualificationSize, 4);
    EXPECT_EQ(FSettings.MainDrawPosition, 1);
}

TEST_F(EventSettingsText, WritingFillsTheFieldsOfTheText) {
    struct Case {
        const char* text;
        int type, size, consolation, playOff, consolationPlayOff, qualType, numQual, qualSize, links;
    };
    // Missing items read as 0, even the qualifying size that starts at 8, but a missing or
    // unreadable type or size gives 1 and 32. In these cases NumLinks is 1 where a play-off size
    // is read and 2 where it is 0; the consolation in "x,,3" does not change that.
    const Case cases[] = {
        {"", 1, 32, 0, 0, 0, 0, 0, 0, 2},
        {"2,4", 2, 4, 0, 0, 0, 0, 0, 0, 2},
        {"x,,3", 1, 32, 3, 0, 0, 0, 0, 0, 2},
        // the built-in seven-value texts: the play-off item also gives the consolation play-off size
        {"1,4,0,0,2,2,3", 1, 4, 0, 0, 0, 2, 2, 3, 2},
        {"1,8,3,4,6,5,8", 1, 8, 3, 4, 4, 6, 5, 8, 1},
        // the eight values the reader writes
        {"1,16,3,8,4,6,9,4", 1, 16, 3, 8, 4, 6, 9, 4, 1},
    };
    for (const Case& c : cases) {
        // A new object per case, so no value is left over from the text before.
        TEventSettings s(&FTournament);
        s.SetCommaText(QString::fromLatin1(c.text));
        EXPECT_EQ(s.MainDrawType, c.type) << c.text;
        EXPECT_EQ(s.MainDrawSize, c.size) << c.text;
        EXPECT_EQ(s.Consolation, c.consolation) << c.text;
        EXPECT_EQ(s.PlayOffSize, c.playOff) << c.text;
        EXPECT_EQ(s.ConsolationPlayOffSize, c.consolationPlayOff) << c.text;
        EXPECT_EQ(s.QualificationType, c.qualType) << c.text;
        EXPECT_EQ(s.NumQualifications, c.numQual) << c.text;
        EXPECT_EQ(s.QualificationSize, c.qualSize) << c.text;
        EXPECT_EQ(s.NumLinks, c.links) << c.text;
    }
}

TEST_F(EventSettingsText, ATextSurvivesRepeatedRoundTrips) {
    // All eight values differ from their defaults, so a lost one shows. The play-off sizes 8 and 4
    // differ as well, which a seven-value text could not hold.
    FSettings.MainDrawType = 18;
    FSettings.MainDrawSize = 64;
    FSettings.Consolation = 3;
    FSettings.PlayOffSize = 8;
    FSettings.ConsolationPlayOffSize = 4;
    FSettings.QualificationType = 6;
    FSettings.NumQualifications = 4;
    FSettings.QualificationSize = 16;
    const QString text = FSettings.CommaText();
    EXPECT_EQ(text, QStringLiteral("18,64,3,8,4,6,4,16"));
    TEventSettings copy(&FTournament);
    for (int round = 0; round < 3; ++round) {
        // After the first round the object reads back its own text, so a drift that builds up
        // would appear.
        copy.SetCommaText(round == 0 ? text : copy.CommaText());
        EXPECT_EQ(copy.CommaText(), text) << round;
    }
}

TEST_F(EventSettingsText, FieldsOutsideTheTextKeepTheirValues) {
    FSettings.MainDrawName = QStringLiteral("Main");
    FSettings.NumMainDraws = 3;
    FSettings.SetCommaText(QStringLiteral("1,8,0,0,0,0,0"));
    EXPECT_EQ(FSettings.MainDrawName, QStringLiteral("Main"));
    EXPECT_EQ(FSettings.NumMainDraws, 3);
}

TEST(DrawSettings, AddedSettingsKeepTheirPosition) {
    TTournament t;
    TDrawSettings settings(&t);
    EXPECT_EQ(settings.GetOwner(), &t);
    EXPECT_EQ(settings.Add()->Position, 1);
    // The last argument is the position. It is kept as given, although this is only the second
    // setting in the list.
    TDrawSetting* s = settings.AddDrawSetting(QStringLiteral("Q"), dtQualifyingDraw, 16, 4, 2, true, 1, 0, 0, 0, 0, 3);
    EXPECT_EQ(s->Position, 3);
    EXPECT_EQ(s->DrawEndSize, 4);
    EXPECT_TRUE(s->Qualification);
    // The index counts from 0, unlike Position. The first setting takes over the values of the
    // second, and the count stays at 2.
    settings.SetItem(0, *s);
    EXPECT_EQ(settings.GetItem(0)->Name, QStringLiteral("Q"));
    EXPECT_EQ(settings.Count(), 2);
}

}  // namespace
}  // namespace orvane
