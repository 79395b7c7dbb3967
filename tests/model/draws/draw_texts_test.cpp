// Texts and small look-ups of draws and their nodes: place ranges, short event codes, home-and-away
// meetings of teams, and the partner order that the tournament's display settings impose.
#include "draw_play_fixture.h"

#include "model/draws/sub_match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/player.h"

namespace orvane {
namespace {

class DrawTexts : public DrawPlay {
protected:
    TPlayer* NewPlayer(const char* name, int gender = 0) {
        TPlayer* p = FTournament.Players().Add();
        p->SetName(QString::fromLatin1(name));
        p->SetGender(gender);
        return p;
    }
    // Gender 1, 2 and 3 give the letters M, W and X in the short names below; event type 1 gives S
    // and type 2 gives D.
    TEvent* NewEvent(int gender, bool doubles) {
        TEvent* e = FTournament.Events().Add();
        e->SetGender(gender);
        e->SetEventType(doubles ? 2 : 1);
        return e;
    }
};

// The places passed in are relative to the draw and are shifted by its Position less one: 1-8 in a
// draw starting at 9 becomes 9-16. For draw type 6 the end size is taken off first, so 5-8 with
// end size 4 becomes 1-4, or 9-12 when the draw starts at 9.
TEST_F(DrawTexts, FormatPlacesCountsFromTheDrawsFirstPlace) {
    struct Case {
        int DrawType, Position, EndSize, P1, P2;
        const char* Text;
    };
    for (const Case& c : {Case{1, 1, 0, 3, 4, "Position 3-4"}, Case{1, 9, 0, 1, 8, "Position 9-16"},
                          Case{6, 1, 4, 5, 8, "Position 1-4"}, Case{6, 9, 4, 5, 8, "Position 9-12"}}) {
        TDraw* d = FTournament.Draws().Add();
        d->SetDrawType(c.DrawType);
        d->SetPosition(c.Position);
        d->SetDrawEndSize(c.EndSize);
        EXPECT_EQ(d->FormatPlaces(c.P1, c.P2), QString::fromLatin1(c.Text)) << c.DrawType << " " << c.Position;
    }
}

// The marks are added in a fixed order. Stage type 2 adds Q, and a planning code above 100000 or
// stage type 5 adds C, so a qualifying consolation match reads MSQC. Draw type 2 shows RR and no
// Q, even in a stage of type 2.
TEST_F(DrawTexts, ShortEventNameMarksQualifyingAndConsolation) {
    struct Case {
        int Gender;
        bool Doubles;
        int StageType, DrawType, Planning;
        const char* Text;
    };
    for (const Case& c : {Case{1, false, 1, 1, 1001, "MS"}, Case{1, false, 2, 2, 1002, "MS RR"},
                          Case{2, true, 2, 1, 1001, "WDQ"}, Case{3, true, 1, 1, 101001, "XDC"},
                          Case{1, false, 5, 1, 1001, "MSC"}, Case{1, false, 2, 1, 101001, "MSQC"}}) {
        TEvent* e = NewEvent(c.Gender, c.Doubles);
        TStage* s = FTournament.Stages().Add();
        s->SetStageType(c.StageType);
        TDraw* d = FTournament.Draws().Add();
        d->SetDrawType(c.DrawType);
        d->SetEvent(e);
        d->SetStage(s);
        TMatch* m = FTournament.Matches().Add();
        m->SetPlanning(c.Planning);
        m->SetDraw(d);
        EXPECT_EQ(m->ShortEventName(), QString::fromLatin1(c.Text)) << c.Text;
    }
    EXPECT_EQ(FTournament.Matches().Add()->ShortEventName(), QString());  // no draw
}

// The section prefix does not count. Round digit n stands for blocks of 2^n places, and the
// position picks the block: 3009 has blocks of 8 and position 9 opens the second, giving 9-16,
// while 101003 has blocks of 2 and gives 3-4.
TEST_F(DrawTexts, PlayoffTitleOfEverySection) {
    TDraw* d = FTournament.Draws().Add();
    d->SetDrawType(5);
    for (auto [planning, title] : {std::pair{1001, "1-2"}, std::pair{3004, "1-8"}, std::pair{3009, "9-16"},
                                   std::pair{101003, "3-4"}, std::pair{402001, "1-4"}}) {
        TMatch* m = FTournament.Matches().Add();
        m->SetPlanning(planning);
        m->SetDraw(d);
        EXPECT_EQ(m->PlayoffTitle(), QString::fromLatin1(title)) << planning;
    }
}

TEST_F(DrawTexts, FindMatchHomeAwayReadsTheFirstPlayersOfBothSides) {
    TDrawGenerator rr;
    rr.MakeRoundRobin(3, 1);
    Load(2, 3, rr.DBMatches);
    const std::vector<TEntry*> lines = Place({1000, 2000, 3000});
    TPlayer* home = NewPlayer("Home");
    TPlayer* away = NewPlayer("Away");
    lines[0]->SetPlayer1(home);
    lines[1]->SetPlayer1(away);
    EXPECT_EQ(FDraw->FindMatchHomeAway(home, away), Node(1002));
    EXPECT_EQ(FDraw->FindMatchHomeAway(away, home), nullptr);  // the mirror cell is no match
    // A missing player must not match the empty second and third sides of other entries.
    EXPECT_EQ(FDraw->FindMatchHomeAway(home, nullptr), nullptr);
    EXPECT_EQ(FDraw->FindMatchHomeAway(nullptr, away), nullptr);
    EXPECT_EQ(FDraw->FindMatchHomeAway(home, NewPlayer("Nobody")), nullptr);
}

TEST_F(DrawTexts, DisplaySettingsReorderThePartnersOfEntriesAndRubbers) {
    // Switched off first, so that the order seen below comes from the women-first setting alone.
    FTournament.SetShowPartnersAlpha(false);
    TPlayer* man = NewPlayer("Adams", 1);
    TPlayer* woman = NewPlayer("Baker", 2);
    TEntry* mixed = FTournament.Entries().Add();
    mixed->SetEvent(NewEvent(3, true));
    mixed->SetPlayer1(man);
    mixed->SetPlayer2(woman);
    TSubMatch* rubber = FTournament.SubMatches().Add();
    rubber->SetID(7);
    rubber->SetMatchType(mtXD);
    rubber->SetTeam2Player1(man);
    rubber->SetTeam2Player2(woman);
    // A rubber with one player has nothing to swap, so it must be neither changed nor saved.
    TSubMatch* single = FTournament.SubMatches().Add();
    single->SetMatchType(mtMS);
    single->SetTeam1Player1(man);
    std::vector<TSubMatch*> saved;
    // Hooked up after the rubbers are filled, so it records just the saves that the setting
    // causes.
    FTournament.FOnSaveSubMatch = [&saved](TSubMatch* r) { saved.push_back(r); };

    // 1 puts the woman first and 2 the man. The change reaches entries and rubbers that already
    // exist, on either team's side.
    FTournament.SetShowWomenFirst(1);
    EXPECT_EQ(mixed->Player1(), woman);
    EXPECT_EQ(rubber->Team2Player1(), woman);
    EXPECT_EQ(rubber->Team2Player2(), man);
    EXPECT_EQ(single->Team1Player1(), man);
    // Compared before the next change of the setting, which may add further saves to the list.
    EXPECT_EQ(saved, std::vector<TSubMatch*>{rubber});
    FTournament.SetShowWomenFirst(2);
    EXPECT_EQ(mixed->Player1(), man);
    EXPECT_EQ(rubber->Team2Player1(), man);

    // Both partners are men, so the women-first setting cannot decide their order and the
    // alphabetical one is tested by itself.
    TEntry* pair = FTournament.Entries().Add();
    pair->SetEvent(NewEvent(1, true));
    TPlayer* zed = NewPlayer("Zed", 1);
    pair->SetPlayer1(zed);
    pair->SetPlayer2(man);
    ASSERT_EQ(pair->Player1(), zed);  // partners keep the typed order while the setting is off
    FTournament.SetShowPartnersAlpha(true);
    EXPECT_EQ(pair->Player1(), man);
    EXPECT_EQ(pair->Player2(), zed);
}

}  // namespace
}  // namespace orvane
