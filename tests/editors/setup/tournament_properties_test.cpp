/*
 * Tests the values, checks and day grid behind the tournament properties dialog. The first tests
 * call plain functions on texts, times and choices. The others read the values from the store and
 * the model, change them, apply them together with a grid of days and time slots, and reopen the
 * file to see what was stored. The last argument of the apply call selects the reduced dialog,
 * which must leave alone the settings it does not show. The final tests refuse a write part-way
 * and check that the file, and in the last one also the model, return to their earlier state.
 */
#include "setup_fixture.h"

#include "editors/setup/tournament_properties.h"
#include "test_support/refused_writes.h"

namespace orvane::test_support {
namespace {

using namespace orvane::editors;

// Surrounding blanks are ignored and a blank text is valid. Otherwise the text must start with @
// or #, and a second @ or one of the quotes, brackets, colons and semicolons tried here makes it
// invalid.
TEST(TournamentProperties, TwitterTextsAreAnEmptyTextOrOneAccountOrHashtag) {
    struct Case {
        const char* Text;
        bool Valid;
    } cases[] = {{"", true},          {"   ", true},        {"@club_open", true}, {"#summer2026", true},
                 {" @club ", true},   {"club", false},      {"@a@b", false},      {"#a@b", false},
                 {"@club:x", false},  {"#it's", false},     {"@<b>", false},      {"#a;b", false},
                 {"@\"x\"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsValidTwitter(QString::fromLatin1(c.Text)), c.Valid) << c.Text;
}

TEST(TournamentProperties, GeneratedTimesStepFromTheStartAndWrapAtMidnight) {
    struct Case {
        int Start, Interval, Slot;
        // Slots count from 1, so the time is start + (slot - 1) * interval in minutes, modulo
        // 1440. For 1380, 45 and slot 3 that is 1470, which wraps to 30 or 00:30. For 420, 120 and
        // slot 10 it is 1500, or 01:00.
        const char* Text;
    } cases[] = {{540, 30, 1, "09:00"}, {540, 30, 4, "10:30"}, {1380, 45, 3, "00:30"}, {420, 120, 10, "01:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(GeneratedTime(c.Start, c.Interval, c.Slot), QString::fromLatin1(c.Text));
}

TEST(TournamentProperties, TimeCellsAreEmptyTimesOrRefused) {
    // The colon alone, with or without blanks around it, is what an untouched time mask leaves. It
    // reads as a time of zero, which differs from a text that cannot be read.
    EXPECT_EQ(ReadTimeCell(QStringLiteral("  :  ")), TDateTime());
    EXPECT_EQ(ReadTimeCell(QStringLiteral(":")), TDateTime());
    EXPECT_EQ(ReadTimeCell(QStringLiteral("09:30"))->Value, 9.5 / 24);
    EXPECT_EQ(TimeCellRefusal(QStringLiteral("25:99")), QStringLiteral("\"25:99\" is not a valid time."));
    EXPECT_FALSE(TimeCellRefusal(QStringLiteral("")));
}

TEST(TournamentProperties, CopyingADayRowReachesOnlyTheCheckedDays) {
    TDayTimeGrid grid;
    grid.SetSlotCount(2);
    for (int d : {10, 11, 12})
        grid.AddDay(Day(d));
    // Fills row 0 alone with 09:00 and 10:00. The interval is in minutes, as is the start.
    grid.FillTimes(0, 9 * 60, 60);
    grid.SetCell(1, 0, QStringLiteral("14:00"));
    // The flags go by row: rows 0 and 2 are checked and row 1 is not. Row 0 is also the source, so
    // copying it onto itself must not disturb it.
    grid.CopyRow(0, {true, false, true});
    EXPECT_EQ(grid.Rows()[0].Cells, (QStringList{"09:00", "10:00"})) << "the source itself";
    EXPECT_EQ(grid.Rows()[1].Cells, (QStringList{"14:00", ""})) << "unchecked";
    EXPECT_EQ(grid.Rows()[2].Cells, (QStringList{"09:00", "10:00"}));
}

TEST(TournamentProperties, ASetsDifferenceValueMustBeAnInteger) {
    EXPECT_EQ(InvalidPointsMessage(QStringLiteral("1.5")), QStringLiteral("1.5 is not a valid value."));
    // The index runs from the best result to the worst, so the difference is 3 minus the index: 0
    // gives +3, 3 gives a draw and 6 gives -3.
    EXPECT_EQ(SetsDifferenceCaption(0), QStringLiteral("Difference +3"));
    EXPECT_EQ(SetsDifferenceCaption(3), QStringLiteral("Difference Draw"));
    EXPECT_EQ(SetsDifferenceCaption(6), QStringLiteral("Difference -3"));
}

TEST(TournamentProperties, PointsTypesFollowTheSportAndTheDialog) {
    // Reduces the choices to their codes in the order offered, so the comparisons below check the
    // order as well as the set.
    const auto codes = [](int sport, bool reduced) {
        QList<int> c;
        for (const TPointsTypeChoice& p : PointsTypeChoices(sport, reduced))
            c << p.Code;
        return c;
    };
    EXPECT_EQ(codes(0, false), (QList<int>{0, 1, 14, 50}));
    EXPECT_EQ(codes(5, false), (QList<int>{0, 50, 501}));
    EXPECT_EQ(codes(6, false), (QList<int>{0, 50}));
    // The reduced dialog drops 14 and 50 from the four codes that the full dialog offers for the
    // same sport.
    EXPECT_EQ(codes(0, true), (QList<int>{0, 1}));
    EXPECT_EQ(codes(7, true), (QList<int>{0})) << "neither soccer nor a sport of sets";
    const TPointsGroups sum = PointsGroupsShown(50, false);
    // Code 50 shows none of the four groups, so the dialog has no points to enter for it.
    EXPECT_FALSE(sum.PerMatch || sum.PerSet || sum.SetsDifference || sum.Standings);
    EXPECT_TRUE(PointsGroupsShown(14, false).SetsDifference);
    EXPECT_TRUE(PointsGroupsShown(1, true).PerSet && PointsGroupsShown(1, true).Standings);
}

TEST(TournamentProperties, TheComputersZoneIsAmongTheZonesOffered) {
    const std::vector<TTimeZoneChoice> zones = TimeZoneChoices();
    ASSERT_FALSE(zones.empty());
    const QString system = SystemTimeZoneKey();
    // If the computer's own zone were absent from the list, the dialog could not select the zone
    // it starts from.
    EXPECT_TRUE(std::any_of(zones.begin(), zones.end(), [&](const TTimeZoneChoice& z) { return z.KeyName == system; })) << system.toStdString();
    EXPECT_TRUE(std::any_of(zones.begin(), zones.end(),
                            [](const TTimeZoneChoice& z) { return z.KeyName == QLatin1String("W. Europe Standard Time"); }));
}

class TournamentPropertiesFile : public SetupFile {
protected:
    // Starts from what is stored and overwrites it with values that a test can tell apart. The
    // result passes validation, so the check tests can spoil one field at a time.
    TTournamentPropertiesValues Filled() {
        TTournamentPropertiesValues v = TournamentPropertiesFrom(Store, FT);
        int i = 0;
        // Sixteen numbered texts, from "text 1" for the name to "text 16" for the fax. Two fields
        // stored under each other's key would therefore show up as a mismatch.
        for (QString* text : {&v.Name, &v.Director, &v.DirectorPhone, &v.Referee, &v.Logo, &v.DrawBanner, &v.Venue,
                              &v.Address1, &v.Address2, &v.Address3, &v.PostalCode, &v.City, &v.State,
                              &v.Website, &v.Phone, &v.Fax})
            *text = QStringLiteral("text %1").arg(++i);
        // The loading of a file keeps only a country code the tournament knows.
        EXPECT_GT(FT.Countries().Count(), 0);
        v.Country = FT.Countries().Count() ? FT.Countries().Items(FT.Countries().Count() - 1)->Code() : QString();
        v.DirectorEmail = QStringLiteral("director@example.org");
        v.Email = QStringLiteral("venue@example.org");
        v.Twitter = QStringLiteral("#open");
        v.TimeZone = QStringLiteral("W. Europe Standard Time");
        v.TimesPerDay = 3;
        v.CourtAvailability = 2;
        v.PointsType = 14;
        v.MatchWon = 4;
        v.MatchDraw = 2;
        v.MatchLost = 1;
        v.SetWon = 5;
        v.SetDraw = 3;
        v.SetLost = -1;
        v.SetsDifference = {9, 8, 7, 6, 5, 4, 3};
        // Each rule is flipped from its stored state, so a save that skipped the rules could not
        // pass the comparison.
        for (TStandingRuleRow& r : v.Rules)
            r.Checked = !r.Checked;
        v.ShowMatchNrsInDraws = true;
        v.ShowRoundRobinRounds = false;
        v.BalanceHomeAway = false;
        v.ShowLocationInDraws = true;
        v.ShowCourtInDraws = true;
        v.AutoCompleteScore = false;
        return v;
    }
    // The days come from the model, while the slot count is the caller's. A count below the stored
    // one is how a test asks for slots to be removed.
    TDayTimeGrid Grid(int slotCount) {
        TDayTimeGrid grid;
        grid.Load(FT);
        grid.SetSlotCount(slotCount);
        return grid;
    }
};

TEST_F(TournamentPropertiesFile, EveryFieldIsStoredAndReadBackAfterReopening) {
    const TTournamentPropertiesValues v = Filled();
    ASSERT_FALSE(ValidateTournamentProperties(v));
    ApplyTournamentProperties(v, Grid(v.TimesPerDay), Store, FT, false);
    // Drops the state in memory, so both the store's values and the model's settings below come
    // from the file.
    Reopen();
    const TTournamentPropertiesValues r = TournamentPropertiesFrom(Store, FT);
    for (auto [stored, typed] : {std::pair{r.Name, v.Name}, {r.Director, v.Director}, {r.DirectorPhone, v.DirectorPhone},
                                 {r.DirectorEmail, v.DirectorEmail}, {r.Referee, v.Referee}, {r.Logo, v.Logo},
                                 {r.DrawBanner, v.DrawBanner}, {r.Venue, v.Venue}, {r.Address1, v.Address1},
                                 {r.Address2, v.Address2}, {r.Address3, v.Address3}, {r.PostalCode, v.PostalCode},
                                 {r.City, v.City}, {r.State, v.State}, {r.Country, v.Country}, {r.Website, v.Website},
                                 {r.Phone, v.Phone}, {r.Fax, v.Fax}, {r.Email, v.Email}, {r.Twitter, v.Twitter},
                                 {r.TimeZone, v.TimeZone}})
        EXPECT_EQ(stored, typed);
    EXPECT_EQ(r.TimesPerDay, 3);
    EXPECT_EQ(r.CourtAvailability, 2);
    EXPECT_EQ(r.PointsType, 14);
    EXPECT_EQ((std::array{r.MatchWon, r.MatchDraw, r.MatchLost, r.SetWon, r.SetDraw, r.SetLost}),
              (std::array{4, 2, 1, 5, 3, -1}));
    // The dialog has one value for a won set, but the model keeps one for each set, so the single
    // 5 has to reach them all.
    EXPECT_EQ(FT.Settings.PointsSetWon1, 5) << "one field, three keys";
    EXPECT_EQ(FT.Settings.PointsSetLost3, -1);
    EXPECT_EQ(r.SetsDifference, v.SetsDifference);
    EXPECT_EQ(FT.StandingRules(), StandingRulesText(v.Rules));
    EXPECT_EQ(StandingRulesText(r.Rules), StandingRulesText(v.Rules));
    EXPECT_TRUE(r.ShowMatchNrsInDraws && !r.ShowRoundRobinRounds && !r.BalanceHomeAway && r.ShowLocationInDraws &&
                r.ShowCourtInDraws && !r.AutoCompleteScore);
    EXPECT_EQ(FT.Settings.Logo, v.Logo) << "the logo reaches the model";
    EXPECT_EQ(FT.TournamentInformation->TournamentName(), v.Name);
}

TEST_F(TournamentPropertiesFile, TheReducedDialogKeepsTheLogoWhereTheModelReadsIt) {
    TTournamentPropertiesValues v = Filled();
    // Sets these two against what Filled carries, false for the score option and "text 6" for the
    // banner. If the reduced dialog wrote either, the old value would be gone.
    Store.Settings().SetBool(QStringLiteral("AutoCompleteScore"), true);
    Store.Settings().SetMemoText(QStringLiteral("DrawBanner"), QStringLiteral("banner.png"));
    ApplyTournamentProperties(v, Grid(v.TimesPerDay), Store, FT, true);
    Reopen();
    EXPECT_EQ(FT.Settings.Logo, v.Logo);
    // Asking with "none" as the fallback shows that no logo was stored under this key, although
    // the model did receive it.
    EXPECT_EQ(Store.Settings().GetString(QStringLiteral("TournamentLogo"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(FT.Settings.DrawBanner, QStringLiteral("banner.png")) << "not on the reduced dialog";
    EXPECT_TRUE(Store.Settings().GetBool(QStringLiteral("AutoCompleteScore"), false));
    // Filled types 9 for a difference of +3, so a 3 here shows that the sets differences were not
    // written either.
    EXPECT_EQ(FT.Settings.SetsDifferenceWon3, 3) << "the default";
}

TEST_F(TournamentPropertiesFile, ChecksRefuseInOrderAndWriteNothing) {
    struct Case {
        const char* What;
        std::function<void(TTournamentPropertiesValues&)> Change;
        TTournamentField Field;
        const char* Text;
    } cases[] = {
        {"blank name", [](auto& v) { v.Name = QStringLiteral("  "); v.Twitter = QStringLiteral("x"); }, TTournamentField::Name,
         "Please enter a name for this tournament."},
        {"no zone", [](auto& v) { v.TimeZone.clear(); }, TTournamentField::TimeZone, "Not a valid time zone."},
        {"twitter", [](auto& v) { v.Twitter = QStringLiteral("open"); }, TTournamentField::Twitter,
         "Not a valid twitter account or hashtag."},
        {"director", [](auto& v) { v.DirectorEmail = QStringLiteral("a@"); v.Email = QStringLiteral("b@"); },
         TTournamentField::DirectorEmail, "a@ is not a valid email address."},
        {"venue", [](auto& v) { v.DirectorEmail.clear(); v.Email = QStringLiteral("b@"); }, TTournamentField::Email,
         "b@ is not a valid email address."},
    };
    for (const Case& c : cases) {
        TTournamentPropertiesValues v = Filled();
        // Each case spoils its own fresh set of values, so one case cannot hide the error of the
        // next.
        c.Change(v);
        const auto error = ValidateTournamentProperties(v);
        ASSERT_TRUE(error) << c.What;
        EXPECT_EQ(error->Field, c.Field) << c.What;
        EXPECT_EQ(error->Text, QString::fromLatin1(c.Text)) << c.What;
    }
    TTournamentPropertiesValues v = Filled();
    v.Email = QString();
    EXPECT_FALSE(ValidateTournamentProperties(v)) << "an empty venue address is not checked";
}

TEST_F(TournamentPropertiesFile, DaysAreAddedAndRemovedWithTheirSlots) {
    AddDay(12);
    FT.TournamentDays().SetNrOfTimesPerDay(4);
    TDayTimeGrid grid = Grid(4);
    // The grid keeps its days in date order, so the 10th becomes row 0 and the 12th moves to row
    // 1. The cell edits below depend on this.
    ASSERT_TRUE(grid.AddDay(Day(10)));  // before the day there is
    EXPECT_FALSE(grid.AddDay(Day(12)));
    // Row -1 fills every day, here with 09:00, 09:30, 10:00 and 10:30.
    grid.FillTimes(-1, 9 * 60, 30);
    grid.SetCell(0, 3, QStringLiteral("  :  "));
    grid.SetCell(1, 0, QStringLiteral("17:45"));
    grid.SetCell(1, 1, QStringLiteral("nonsense"));
    ApplyTournamentProperties(TournamentPropertiesFrom(Store, FT), grid, Store, FT, false);
    EXPECT_EQ(Store.TimesWritten, 1);

    Reopen();
    ASSERT_EQ(FT.TournamentDays().Count(), 2);
    const auto times = [this](int day) {
        QStringList t;
        for (TTournamentTime* slot : FT.TournamentDays().ItemByDate(Day(day))->TournamentTimes())
            t << slot->Time().ToQTime().toString(QStringLiteral("HH:mm")) + (slot->Time().IsZero() ? QStringLiteral("-") : QString());
        return t;
    };
    EXPECT_EQ(times(10), (QStringList{"09:00", "09:30", "10:00", "00:00-"}));
    // The row was 17:45, an unreadable text, 10:00 and 10:30. Storing sorts the times and puts the
    // slot without one last.
    EXPECT_EQ(times(12), (QStringList{"10:00", "10:30", "17:45", "00:00-"})) << "sorted, the unreadable one without time";

    // Fewer slots a day removes the last ones; a day taken off the grid goes.
    TDayTimeGrid smaller = Grid(2);
    smaller.RemoveDay(Day(12));
    // The values are passed just as they were read, so the drop from four slots to two comes from
    // the grid alone.
    TTournamentPropertiesValues v = TournamentPropertiesFrom(Store, FT);
    ApplyTournamentProperties(v, smaller, Store, FT, false);
    Reopen();
    ASSERT_EQ(FT.TournamentDays().Count(), 1);
    EXPECT_EQ(FT.TournamentDays().NrOfTimesPerDay(), 2);
    EXPECT_EQ(times(10), (QStringList{"09:00", "09:30"}));
}

TEST_F(TournamentPropertiesFile, ADayWithMatchesIsNotDeleted) {
    AddDay(10);
    AddDay(11);
    // The match is at 14:00, while the day is asked for by its date, so the time of day must not
    // matter.
    AddMatchAt(At(11, 14));
    EXPECT_EQ(DayDeletionRefusal(FT, Day(11)), QString::fromLatin1(kDayInUseMessage));
    EXPECT_FALSE(DayDeletionRefusal(FT, Day(10)));
    EXPECT_FALSE(DayDeletionRefusal(FT, Day(20))) << "a day only on the grid";
    // Deletes without an apply and the file is reopened at once, so the deletion itself has to
    // reach the file.
    DeleteTournamentDay(FT, Day(10));
    Reopen();
    ASSERT_EQ(FT.TournamentDays().Count(), 1);
    EXPECT_EQ(FT.TournamentDays().Items(0)->Date(), Day(11));
}

TEST_F(TournamentPropertiesFile, AFailingTimeSlotWriterIsReportedAndKeepsTheSlotsStoredBefore) {
    AddDay(10);
    FT.TournamentDays().SetNrOfTimesPerDay(2);
    TDayTimeGrid grid = Grid(2);
    grid.FillTimes(-1, 9 * 60, 60);
    ApplyTournamentProperties(TournamentPropertiesFrom(Store, FT), grid, Store, FT, false);
    // A location whose courts cannot be written: the writer's insert fails half-way.
    TRefusedWrites refused(FDm.Database(), QStringLiteral("BEFORE INSERT ON tournamentTime WHEN NEW.courts = 7"));
    // Changes the model only. The 7 reaches the file when the slots are written, and there it
    // meets the refusal.
    FT.TournamentDays().Items(0)->TournamentTimes().Items(1)->SetLocationCapacity(Main, 7);
    grid.FillTimes(-1, 13 * 60, 60);
    EXPECT_ANY_THROW(ApplyTournamentProperties(TournamentPropertiesFrom(Store, FT), grid, Store, FT, false));
    refused.Lift();
    // The refused store had 13:00 and 14:00, so finding 09:00 and 10:00 shows that the earlier
    // slots were not lost to a half-finished write.
    Reopen();
    QStringList t;
    for (TTournamentTime* slot : FT.TournamentDays().Items(0)->TournamentTimes())
        t << slot->Time().ToQTime().toString(QStringLiteral("HH:mm"));
    EXPECT_EQ(t, (QStringList{"09:00", "10:00"}));
}

// A writer refused after the days and the time slots (a row of the Address page): the file keeps none
// of the store, and the model's availability, days, slots and their fields are as the file has them,
// the slot the smaller count took off back with its fields. A day taken off the grid went before, at
// once, as the Days page's Delete takes it.
TEST_F(TournamentPropertiesFile, AWriterRefusedAfterTheSlotsKeepsNoneOfTheStoreAndPutsTheDaysBack) {
    for (int d : {10, 11})
        AddDay(d);
    FT.TournamentDays().SetNrOfTimesPerDay(3);
    TDayTimeGrid grid = Grid(3);
    grid.FillTimes(-1, 9 * 60, 60);
    ApplyTournamentProperties(TournamentPropertiesFrom(Store, FT), grid, Store, FT, false);
    for (TTournamentDay* day : FT.TournamentDays())
        for (TTournamentTime* slot : day->TournamentTimes())
            slot->SetLocationCapacity(Main, 2);
    // Capacities set on the slots are only in memory until this, and the file must hold them for
    // the comparison after reopening.
    Store.SaveTournamentTimes();
    // Puts everything the restore must cover into one text: availability, slot count, and each day
    // with its slots as time/courts. It reads the model, so the same lambda serves before and
    // after a reopen.
    const auto state = [this] {
        QStringList s{QStringLiteral("availability %1").arg(FT.Settings.CourtAvailability),
                      QStringLiteral("%1 slots").arg(FT.TournamentDays().NrOfTimesPerDay())};
        for (TTournamentDay* day : FT.TournamentDays()) {
            QString line = day->Date().ToQDate().toString(Qt::ISODate);
            for (TTournamentTime* slot : day->TournamentTimes())
                line += QLatin1Char(' ') + slot->Time().ToQTime().toString(QStringLiteral("HH:mm")) + QLatin1Char('/') +
                        QString::number(slot->GetLocationCapacity(Main));
            s << line;
        }
        return s.join(QLatin1Char('|')).toStdString();
    };
    ASSERT_EQ(state(), "availability 0|3 slots|2026-07-10 09:00/2 10:00/2 11:00/2|2026-07-11 09:00/2 10:00/2 11:00/2");
    const QString name = Store.Settings().GetString(QStringLiteral("tournament"), QString());

    // Against the stored state this drops the third slot, takes off the 11th, adds the 12th and
    // moves the times to 14:00 and 14:30, so a single store both removes and creates rows.
    TDayTimeGrid changed = Grid(2);
    changed.RemoveDay(Day(11));
    changed.AddDay(Day(12));
    changed.FillTimes(-1, 14 * 60, 30);
    {
        // Whether the file has the row or not.
        TRefusedWrites inserted(FDm.Database(), QStringLiteral("BEFORE INSERT ON settings WHEN NEW.name = 'LocationCity'"));
        TRefusedWrites updated(FDm.Database(), QStringLiteral("BEFORE UPDATE ON settings WHEN NEW.name = 'LocationCity'"));
        // Filled types a city, so the store gets as far as the refused settings row. The braces
        // end both refusals before the store is tried again below.
        EXPECT_ANY_THROW(ApplyTournamentProperties(Filled(), changed, Store, FT, false));
    }
    const std::string kept = "availability 0|3 slots|2026-07-10 09:00/2 10:00/2 11:00/2";
    // Checked before reopening, because the model itself must be back in step with the file. A
    // dialog still open after the error goes on working with it.
    EXPECT_EQ(state(), kept);
    Reopen();
    EXPECT_EQ(state(), kept);
    // The name would read "text 1" had the settings written before the refusal been kept.
    EXPECT_EQ(Store.Settings().GetString(QStringLiteral("tournament"), QString()).toStdString(), name.toStdString());

    ApplyTournamentProperties(Filled(), changed, Store, FT, false);
    Reopen();
    // Filled asks for three times a day but the grid has two, and the grid decides. The slots of
    // the 10th keep their 2 courts under new times, while those of the new 12th start at 0.
    EXPECT_EQ(state(), "availability 2|2 slots|2026-07-10 14:00/2 14:30/2|2026-07-12 14:00/0 14:30/0");
}

}  // namespace
}  // namespace orvane::test_support
