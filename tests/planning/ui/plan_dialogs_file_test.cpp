// Schedule Per Day on a real tournament file: the day planned round by round through the file's
// writers, the file opened again, the day scheduled in the dialog, and what the dialog tells compared
// with what the file holds once it is read back. A second Schedule with nothing to change writes no
// match row. Pictures go to pictures/planning under the build folder.
#include "file_draws.h"
#include "planning_ui_fixture.h"
#include "planning/round_planner.h"
#include "planning/ui/schedule_per_day_dialog.h"
#include "schedule_invariants.h"
#include "schedule_per_day_driver.h"
#include "test_support/file_bytes.h"
#include "test_support/scripted_messages.h"
#include "test_support/tournament_file_test.h"

#include "model/core/enumerations.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "model/venues/tournament_day.h"
#include "platform/sqlite_database.h"
#include "test_support/memory_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>

namespace orvane {
namespace {

// A tournament file of two days of sixteen half-hour slots from 08:00 at one location with two
// fields; Saturday is left empty, Sunday is the day planned.
class SchedulePerDayOnFile : public test_support::TTournamentFileTest {
protected:
    static constexpr int kSlots = 16;

    void SetUp() override {
        test_support::TTournamentFileTest::SetUp();
        if (HasFatalFailure())
            return;
        Park = Build.Location(QStringLiteral("Park"));
        for (const char* name : {"1", "2"})
            Build.Court(QString::fromLatin1(name), Park);
        FT.TournamentDays().SetNrOfTimesPerDay(kSlots);
        FDm.Settings().SetInt("NrOfTimesPerDay", kSlots);
        for (int d = 0; d < 2; ++d) {
            TTournamentDay* day = Build.Day(TDateTime::FromDate(2025, 6, 7 + d));
            for (int s = 0; s < kSlots; ++s) {
                TTournamentTime* slot = day->TournamentTimes().GetItem(s);
                slot->SetTime(TDateTime((8 * 60 + 30 * s) / 1440.0));
                slot->SetLocationCapacity(Park, 2);
            }
        }
        FDm.SaveTournamentTimes();
    }

    // Reads the file again; the model's records are new ones.
    void ReadBack() {
        Reopen();
        Park = FT.Locations().Count() > 0 ? FT.Locations().Items(0) : nullptr;
        WS = DrawNamed(QStringLiteral("WS"));
        GroupA = DrawNamed(QStringLiteral("Mixed A"));
        GroupB = DrawNamed(QStringLiteral("Mixed B"));
        PlayOff = DrawNamed(QStringLiteral("Mixed Play-off"));
    }
    TDraw* DrawNamed(const QString& name) {
        for (TDraw* d : FT.Draws())
            if (d->Name() == name)
                return d;
        return nullptr;
    }
    std::vector<TCourt*> Fields() {
        std::vector<TCourt*> fields;
        for (TCourt* c : FT.Courts())
            fields.push_back(c);
        return fields;
    }
    TTournamentDay* Sunday() { return FT.TournamentDays()[1]; }

    // An entry on each of the draw's lines.
    void EnterEveryLine(TDraw* d, TStage* stage, const QString& prefix) {
        int n = 0;
        for (int planning : LineNodes(d))
            Build.Place(d, planning, Build.Entry(Build.Team(QStringLiteral("%1%2").arg(prefix).arg(++n)), stage));
    }
    // "WS": an elimination of four with a match for third place.
    void AddWomen() {
        TEvent* ws = Build.Event(QStringLiteral("WS"));
        TStage* main = Build.Stage(ws, QStringLiteral("Main Draw"));
        WS = Build.Draw(main, QStringLiteral("WS"), dtElimination, 4, 4);
        EnterEveryLine(WS, main, QStringLiteral("W"));
    }
    // "Mixed": two groups of three and their play-off (A1 - B2, B1 - A2, the final and third place),
    // fed by the groups' links.
    void AddMixed() {
        TEvent* mixed = Build.Event(QStringLiteral("Mixed"));
        TStage* groups = Build.Stage(mixed, QStringLiteral("Groups"), stGroupStage, 1);
        TStage* playOff = Build.Stage(mixed, QStringLiteral("Play-off"), stPlayoff, 2);
        GroupA = Build.Draw(groups, QStringLiteral("Mixed A"), dtRoundRobin, 3);
        GroupB = Build.Draw(groups, QStringLiteral("Mixed B"), dtRoundRobin, 3);
        EnterEveryLine(GroupA, groups, QStringLiteral("A"));
        EnterEveryLine(GroupB, groups, QStringLiteral("B"));
        PlayOff = Build.Draw(playOff, QStringLiteral("Mixed Play-off"), dtElimination, 4, 4);
        FeedPlayOffFromGroups(FT, FDm, PlayOff, GroupA, GroupB);
    }

    static TMatch* Node(TDraw* d, int planning) {
        TMatch* m = d ? d->MatchByPlanning(planning) : nullptr;
        if (!m)
            ADD_FAILURE() << "no node " << planning;
        return m;
    }
    static TMatchList RoundsOf(TDraw* d) {
        TMatchList rounds;
        d->Rounds(rounds);
        return rounds;
    }
    // The round of the match planned on Sunday from the slot on, over both fields, as the round planner
    // plans it; its commit goes through the file's writers.
    void PlanRound(TMatch* round, int slot) {
        TRoundPlanner planner(FT);
        planner.Options.RestTime = 60;
        planner.Options.MaxMatchesPerDay = 0;
        planner.Options.MaxMatchesPerEvent = 99;  // a team of the groups plays the play-off the same day
        planner.Options.SkipByes = false;
        planner.StartDay = Sunday();
        planner.StartTime = Sunday()->TournamentTimes()[slot];
        planner.StartCourts = Fields();
        planner.StartCourtIndex = 0;
        TMatchList matches;
        round->MatchesInSameRound(matches, true);
        planner.SetMatchList(matches);
        planner.PlanRound();
        ASSERT_EQ(planner.Failures, 0) << planner.ResultText().toStdString();
        planner.Commit(nullptr);
    }

    // The dialog's day, and each round dropped on the location (after its rows).
    static void SelectDay(TfrmPlanMultiRound& d, int day) { d.cbDay->setCurrentIndex(day); }
    void Drop(TfrmPlanMultiRound& d, TMatch* round) {
        QTreeWidgetItem* group = d.LocationGroup(Park);
        ASSERT_NE(group, nullptr);
        ASSERT_NE(d.RoundItem(round), nullptr) << round->RoundName().toStdString();
        d.DropRound(d.RoundItem(round), group);
    }
    static void Schedule(TfrmPlanMultiRound& d) { ScheduleInDialog(d); }
    // What the day's rows show scheduled ("N of M" summed over the rows): {N, M}.
    static std::pair<int, int> RowCounts(TfrmPlanMultiRound& d) {
        int scheduled = 0, total = 0;
        for (TTournamentSchedule* row : d.Schedule.Rows()) {
            const QStringList parts = d.RowItem(row)->text(2).split(QStringLiteral(" of "));
            EXPECT_EQ(parts.size(), 2) << d.RowItem(row)->text(2).toStdString();
            scheduled += parts.value(0).toInt();
            total += parts.value(1).toInt();
        }
        return {scheduled, total};
    }

    // The match rows as the file holds them, every column, in id order; one line a row.
    QStringList MatchRows() {
        QStringList rows;
        TSqliteStatement q = FDm.Database().Prepare(QStringLiteral("SELECT * FROM teammatch ORDER BY id"));
        while (q.Step()) {
            QStringList values;
            for (int c = 0; c < q.ColumnCount(); ++c)
                values << (q.IsNull(c) ? QStringLiteral("null") : q.ColumnText(c));
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Counts every write of a match row from now on, in a trigger of the connection alone (the file's
    // own schema stays as it is).
    void CountMatchWrites() {
        TSqliteDatabase& db = FDm.Database();
        db.Execute("CREATE TEMP TABLE match_writes (n INTEGER)");
        db.Execute("INSERT INTO temp.match_writes VALUES (0)");
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            db.Execute(QStringLiteral("CREATE TEMP TRIGGER count_match_%1 AFTER %1 ON main.teammatch "
                                      "BEGIN UPDATE match_writes SET n = n + 1; END")
                           .arg(QString::fromLatin1(event))
                           .toUtf8()
                           .constData());
    }
    // The rows that differ between two readings of the match table (a row added or gone counts too).
    static int ChangedRows(const QStringList& before, const QStringList& after) {
        int changed = static_cast<int>(std::abs(before.size() - after.size()));
        for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
            changed += before[i] != after[i] ? 1 : 0;
        return changed;
    }
    int MatchWrites() {
        TSqliteStatement q = FDm.Database().Prepare(QStringLiteral("SELECT n FROM temp.match_writes"));
        return q.Step() ? static_cast<int>(q.ColumnInt(0)) : -1;
    }

    // The matches to play of the draws (no line, no loser's place).
    static std::vector<TMatch*> MatchesOf(std::initializer_list<TDraw*> draws) {
        std::vector<TMatch*> matches;
        for (TDraw* d : draws)
            for (TMatch* m : d->Matches())
                if (m->IsMatch())
                    matches.push_back(m);
        return matches;
    }
    bool OnSundayWithAField(const TMatch* m) {
        return !m->PlayTime().IsZero() && m->Court() &&
               static_cast<int>(m->PlayTime().DatePart()) == static_cast<int>(Sunday()->Date().DatePart());
    }

    TLocation* Park = nullptr;
    TDraw* WS = nullptr;
    TDraw* GroupA = nullptr;
    TDraw* GroupB = nullptr;
    TDraw* PlayOff = nullptr;
    test_support::TMemorySettings Settings;
    test_support::TScriptedMessages Said;
};

// Sunday planned round by round (the women's semi-finals, then their final and third place, the two
// groups and their play-off, each on its fields) and then per day: the dialog tells no shortfall and
// its rows count every match scheduled; the file read back holds each of them at a time of Sunday on a
// field, no field twice at one time and no match before one that feeds it. A second Schedule tells
// the same and writes no match row.
TEST_F(SchedulePerDayOnFile, ADayPlannedByRoundIsWhollyScheduledAsTheFileHoldsItAndASecondRunWritesNothing) {
    AddWomen();
    AddMixed();
    PlanRound(Node(WS, 2001), 0);
    PlanRound(Node(WS, 1001), 2);
    int slot = 4;
    for (std::size_t r = 0; r < 3; ++r) {
        for (TDraw* g : {GroupA, GroupB})
            PlanRound(RoundsOf(g)[static_cast<int>(r)], slot);
        slot += 2;  // the rest of a team that plays two rounds in a row
    }
    PlanRound(Node(PlayOff, 2001), slot);
    PlanRound(Node(PlayOff, 1001), slot + 2);
    ReadBack();
    ASSERT_NE(PlayOff, nullptr);
    const std::vector<TMatch*> all = MatchesOf({WS, GroupA, GroupB, PlayOff});
    ASSERT_EQ(all.size(), 4u + 3u + 3u + 4u);
    for (TMatch* m : all)
        ASSERT_TRUE(OnSundayWithAField(m)) << MatchText(m) << " planned by round";
    ASSERT_EQ(ScheduleFaults(FT, {60, 0, 0}, all), std::vector<std::string>());

    std::pair<int, int> shown;
    {
        TfrmPlanMultiRound d(FT, Settings, nullptr, Said.Sink);
        SelectDay(d, 1);
        for (TDraw* draw : {WS, GroupA, GroupB, PlayOff})
            for (TMatch* round : RoundsOf(draw))
                Drop(d, round);
        const QStringList planned = MatchRows();
        CountMatchWrites();
        Schedule(d);
        EXPECT_EQ(Said.Script.Messages.join(QLatin1Char('|')).toStdString(), "") << "no shortfall told";
        EXPECT_EQ(MatchWrites(), ChangedRows(planned, MatchRows())) << "only a match that changed is written";
        shown = RowCounts(d);
        EXPECT_EQ(shown, std::make_pair(14, 14));

        // Again, with nothing to change: the same said, not a match row written, the file's bytes the same.
        const QStringList rows = MatchRows();
        const QByteArray bytes = test_support::FileBytes(FFile);
        const int written = MatchWrites();
        Schedule(d);
        EXPECT_EQ(Said.Script.Messages.join(QLatin1Char('|')).toStdString(), "");
        EXPECT_EQ(RowCounts(d), shown);
        EXPECT_EQ(MatchWrites(), written) << "the second run saves no match";
        EXPECT_EQ(MatchRows().join(QLatin1Char('\n')).toStdString(), rows.join(QLatin1Char('\n')).toStdString());
        EXPECT_TRUE(test_support::FileBytes(FFile) == bytes) << "the file is as the first run left it";
        d.resize(1280, 800);
        d.show();
        SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_on_file.png"));
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }

    ReadBack();
    const std::vector<TMatch*> read = MatchesOf({WS, GroupA, GroupB, PlayOff});
    int held = 0;
    for (TMatch* m : read) {
        EXPECT_TRUE(OnSundayWithAField(m)) << MatchText(m);
        held += OnSundayWithAField(m) ? 1 : 0;
    }
    EXPECT_EQ(held, shown.first) << "what the rows showed is what the file holds";
    EXPECT_EQ(ScheduleFaults(FT, {60, 0, 0}, read), std::vector<std::string>());
}

// Only the play-off's rounds on Sunday beside the women's draw, while the groups have no time at all:
// the women's matches are placed, the play-off's wait, and the message counts both as the file holds
// them read back: no time for any play-off match.
TEST_F(SchedulePerDayOnFile, APlayOffBeforeItsGroupsWaitsAndTheFileHoldsNoTimeForIt) {
    AddWomen();
    AddMixed();
    ReadBack();
    ASSERT_NE(PlayOff, nullptr);
    {
        TfrmPlanMultiRound d(FT, Settings, nullptr, Said.Sink);
        SelectDay(d, 1);
        for (TDraw* draw : {WS, PlayOff})
            for (TMatch* round : RoundsOf(draw))
                Drop(d, round);
        const QStringList before = MatchRows();
        CountMatchWrites();
        Schedule(d);
        const int changed = ChangedRows(before, MatchRows());
        EXPECT_GE(changed, 4) << "the women's four matches at least";
        EXPECT_EQ(MatchWrites(), changed) << "a waiting match is not written";
        EXPECT_EQ(Said.Script.Messages,
                  QStringList({QStringLiteral("4 of 8 matches scheduled.\r\n\r\n4 of them wait for matches before them "
                                              "that have no time yet.\r\n\r\nPlease change your settings and schedule "
                                              "again.")}));
        EXPECT_EQ(Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Error}));
        EXPECT_EQ(RowCounts(d), std::make_pair(4, 8));
        d.resize(1280, 800);
        d.show();
        SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_on_file_play_off_waits.png"));
        d.reject();
    }

    ReadBack();
    int held = 0;
    for (TMatch* m : MatchesOf({WS})) {
        EXPECT_TRUE(OnSundayWithAField(m)) << MatchText(m);
        held += OnSundayWithAField(m) ? 1 : 0;
    }
    EXPECT_EQ(held, 4) << "as many as the message tells scheduled";
    for (TMatch* m : MatchesOf({GroupA, GroupB, PlayOff})) {
        EXPECT_TRUE(m->PlayTime().IsZero()) << MatchText(m) << " has a time in the file";
        EXPECT_EQ(m->Court(), nullptr) << MatchText(m);
    }
    EXPECT_EQ(ScheduleFaults(FT, {60, 0, 0}, MatchesOf({WS})), std::vector<std::string>());
}

// Sunday in play: at 11:35 field 1 still holds the women's first semi-final of 11:00, called at 11:25;
// with an hour a match it cannot end before 12:25. Schedule Per Day of the women's last round and both
// groups then puts no match on field 1 before 12:25, nor a team of that semi-final on a field before
// 12:25 and its rest, and tells no shortfall; the file read back holds the day so, and the semi-final
// where the desk put it.
TEST_F(SchedulePerDayOnFile, AMatchRunningPastItsSlotKeepsItsFieldAndItsTeamsUntilItsExpectedEnd) {
    AddWomen();
    AddMixed();
    PlanRound(Node(WS, 2001), 6);  // both semi-finals at 11:00, one on each field
    ReadBack();
    const double sunday = Sunday()->Date().DatePart();
    const auto at = [sunday](int hour, int minute) { return TDateTime(sunday + (hour * 60 + minute) / 1440.0); };
    const auto inPlay = [&] {
        FT.FClock = [at] { return at(11, 35); };
        FT.Settings.ScheduleMatchDuration = 60;
    };
    TMatch* late = Node(WS, 2001);
    TCourt* field = late->Court();
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(SameMoment(late->PlayTime(), at(11, 0)));
    field->SetMatch(late);
    field->Save();
    late->SetStartTime(at(11, 25));
    late->Save();
    inPlay();
    const QString fieldName = field->Name();
    {
        TfrmPlanMultiRound d(FT, Settings, nullptr, Said.Sink);
        SelectDay(d, 1);
        for (TMatch* round : RoundsOf(WS))
            if (round->RoundNr() != late->RoundNr())
                Drop(d, round);  // the final and the match for third place
        for (TDraw* draw : {GroupA, GroupB})
            for (TMatch* round : RoundsOf(draw))
                Drop(d, round);
        Schedule(d);
        EXPECT_EQ(Said.Script.Messages.join(QLatin1Char('|')).toStdString(), "") << "no shortfall told";
        d.resize(1280, 800);
        d.show();
        SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_match_running_late.png"));
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    }

    ReadBack();
    inPlay();
    late = Node(WS, 2001);
    ASSERT_NE(late->Court(), nullptr);
    EXPECT_EQ(late->Court()->Name(), fieldName);
    EXPECT_EQ(late->Court()->Match(), late) << "the field still holds the semi-final";
    EXPECT_TRUE(SameMoment(late->PlayTime(), at(11, 0))) << MatchText(late);
    for (TMatch* m : MatchesOf({WS, GroupA, GroupB})) {
        if (m == late)
            continue;
        EXPECT_TRUE(OnSundayWithAField(m)) << MatchText(m);
        if (m->Court() == late->Court()) {
            EXPECT_FALSE(CompareMoments(m->PlayTime(), at(11, 35)) >= 0 && CompareMoments(m->PlayTime(), at(12, 25)) < 0)
                << MatchText(m) << " on the field of the semi-final in play";
        }
    }
    // The final and the match for third place wait for the semi-final's teams: its end and their rest.
    for (TMatch* m : MatchesOf({WS}))
        if (m->RoundNr() != late->RoundNr()) {
            EXPECT_TRUE(CompareMoments(m->PlayTime(), at(13, 25)) >= 0) << MatchText(m);
        }
    EXPECT_EQ(ScheduleFaults(FT, {60, 0, 0}, {}), std::vector<std::string>());
}

// Sunday near its end: at 15:05 field 1 holds group A's game of A1 and A2, planned at 14:30 and called
// at 14:55, so it cannot end before 15:55, after 15:30, the day's last slot; field 2 has the women's
// second semi-final at 15:30. Schedule Per Day of group A's game of A1 and A3 and group B's game of B1
// and B2 places neither, and its message names what holds each back: A1, still playing with its rest
// past the last slot, and field 1, the one field the game could have then. The file read back holds
// neither game at a time, and the late game where the desk put it.
TEST_F(SchedulePerDayOnFile, WhatAMatchInPlayPastTheDaysLastSlotHoldsBackTheMessageNames) {
    AddWomen();
    AddMixed();
    ReadBack();
    const double sunday = Sunday()->Date().DatePart();
    const auto at = [sunday](int hour, int minute) { return TDateTime(sunday + (hour * 60 + minute) / 1440.0); };
    const auto lateInTheDay = [&] {
        FT.FClock = [at] { return at(15, 5); };
        FT.Settings.ScheduleMatchDuration = 60;
    };
    const std::vector<TCourt*> fields = Fields();
    TMatch* late = Node(GroupA, 1002);
    for (TMatch* row : {late, late->ReverseMatch()}) {
        row->SetPlayTime(at(14, 30));
        row->SetLocation(Park);
        row->SetCourt(fields[0]);
        row->Save();
    }
    fields[0]->SetMatch(late);
    fields[0]->Save();
    late->SetStartTime(at(14, 55));
    late->Save();
    TMatch* semi = Node(WS, 2002);
    semi->SetPlayTime(at(15, 30));
    semi->SetLocation(Park);
    semi->SetCourt(fields[1]);
    semi->Save();
    TMatch* heldByTeam = Node(GroupA, 1003);
    TMatch* heldByField = Node(GroupB, 1002);
    const QString team = heldByTeam->Player1() ? heldByTeam->Player1()->FormatName() : QString();
    lateInTheDay();
    {
        TfrmPlanMultiRound d(FT, Settings, nullptr, Said.Sink);
        SelectDay(d, 1);
        Drop(d, heldByTeam);
        Drop(d, heldByField);
        Schedule(d);
        EXPECT_EQ(Said.Script.Messages,
                  QStringList({QStringLiteral("0 of 2 matches scheduled.\r\n\r\n"
                                              "1 of them waits for %1, whose match in play with its rest lasts until after "
                                              "the day's last slot.\r\n\r\n"
                                              "1 of them waits for field %2, which holds a match in play until after the day's "
                                              "last slot.\r\n\r\n"
                                              "Please change your settings and schedule again.")
                                   .arg(team, fields[0]->Name())}));
        EXPECT_EQ(Said.Script.Kinds, QList<TMessageKind>({TMessageKind::Error}));
        EXPECT_EQ(RowCounts(d), std::make_pair(0, 2));
        d.resize(1280, 800);
        d.show();
        SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_held_back_past_the_last_slot.png"));
        SavePicture(test_support::MessageBoxPicture(Said.Script.Messages.value(0), TMessageKind::Error),
                    QStringLiteral("schedule_per_day_held_back_past_the_last_slot_message.png"));
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    }

    ReadBack();
    lateInTheDay();
    EXPECT_TRUE(Node(GroupA, 1003)->PlayTime().IsZero()) << MatchText(Node(GroupA, 1003));
    EXPECT_TRUE(Node(GroupB, 1002)->PlayTime().IsZero()) << MatchText(Node(GroupB, 1002));
    late = Node(GroupA, 1002);
    ASSERT_NE(late->Court(), nullptr);
    EXPECT_EQ(late->Court()->Match(), late);
    EXPECT_TRUE(SameMoment(late->PlayTime(), at(14, 30)));
    EXPECT_TRUE(SameMoment(Node(WS, 2002)->PlayTime(), at(15, 30)));
}

// Saturday ended with group A's last round still on its field and its second round freed from its
// field without a result, keeping its Saturday time. Sunday's first Schedule Per Day of that round
// places the game on Sunday and tells no shortfall: the later round in play has its place and bounds
// nothing. The file read back holds the game on Sunday on a field, the last round where the desk left it.
TEST_F(SchedulePerDayOnFile, TheSecondDayPlansWhatTheFirstLeftBehindARoundInPlay) {
    AddMixed();
    ReadBack();
    const double saturday = FT.TournamentDays()[0]->Date().DatePart();
    const auto sat = [saturday](int hour) { return TDateTime(saturday + hour / 24.0); };
    const std::vector<TCourt*> fields = Fields();
    const TMatchList rounds = RoundsOf(GroupA);
    ASSERT_EQ(rounds.Count(), 3);
    std::vector<TMatch*> games;
    for (int r = 0; r < 3; ++r) {
        TMatchList round;
        rounds[r]->MatchesInSameRound(round, true);
        for (TMatch* m : round)
            if (m->IsMatch() && m->IsPlayable()) {
                games.push_back(m);
                break;
            }
    }
    ASSERT_EQ(games.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        TMatch* m = games[static_cast<std::size_t>(r)];
        m->SetPlayTime(sat(9 + r));
        m->SetLocation(Park);
        m->SetCourt(r == 1 ? nullptr : fields[0]);
        if (TMatch* mirror = m->ReverseMatch(); mirror && mirror != m) {
            mirror->SetPlayTime(m->PlayTime());
            mirror->SetCourt(m->Court());
            mirror->SetLocation(Park);
            mirror->Save();
        }
        m->Save();
    }
    games[0]->SetWinner(1);
    games[0]->Save();
    fields[0]->SetMatch(games[2]);
    fields[0]->Save();
    games[2]->SetStartTime(sat(11));
    games[2]->Save();
    const int freed = games[1]->Planning();
    const int onField = games[2]->Planning();
    ReadBack();
    const auto sundayMorning = [&] { FT.FClock = [this] { return TDateTime(Sunday()->Date().DatePart() + 8 / 24.0); }; };
    sundayMorning();
    {
        TfrmPlanMultiRound d(FT, Settings, nullptr, Said.Sink);
        SelectDay(d, 1);
        Drop(d, Node(GroupA, freed));
        Schedule(d);
        EXPECT_EQ(Said.Script.Messages.join(QLatin1Char('|')).toStdString(), "") << "no shortfall told";
        EXPECT_EQ(RowCounts(d), std::make_pair(1, 1));
        d.resize(1280, 800);
        d.show();
        SavePicture(d.grab().toImage(), QStringLiteral("schedule_per_day_second_day_after_a_round_in_play.png"));
        QTest::mouseClick(d.btnClose, Qt::LeftButton);
    }

    ReadBack();
    sundayMorning();
    TMatch* game = Node(GroupA, freed);
    EXPECT_TRUE(OnSundayWithAField(game)) << MatchText(game);
    TMatch* last = Node(GroupA, onField);
    EXPECT_TRUE(SameMoment(last->PlayTime(), sat(11))) << MatchText(last);
    ASSERT_NE(last->Court(), nullptr);
    EXPECT_EQ(last->Court()->Match(), last) << "the last round is still on its field";
    EXPECT_EQ(ScheduleFaults(FT, {60, 0, 0}, {}), std::vector<std::string>());
}

}  // namespace
}  // namespace orvane
