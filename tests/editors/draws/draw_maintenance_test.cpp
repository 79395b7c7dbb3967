// The make-draws wizard's rules, the standings adjustment, clearing and locating draws, forwarding
// links and the event calculation, against a tournament file.
#include "draws_file_fixture.h"

#include "editors/draws/draw_clearing.h"
#include "editors/draws/event_calculation.h"
#include "editors/draws/link_commands.h"
#include "editors/draws/make_draws.h"
#include "editors/draws/make_draws_wizard.h"
#include "editors/draws/standings_adjustment.h"
#include "model/core/orvane_transaction.h"
#include "model/draws/entry_stats.h"
#include "model/events/event_settings.h"
#include "model/venues/court.h"
#include "model/venues/location.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using namespace orvane::editors;

using MaintenanceFile = DrawsFile;

// Loading and saving are not always exact opposites: a stored 7 is shown as 3 and written back as
// 3, and the unsupported 12 falls back to 0. The values 9, 1 and 0 survive unchanged.
TEST_F(MaintenanceFile, TheSeparationSettingsMapAsStored) {
    struct Case {
        int Stored, Checked, Saved;
    } cases[] = {{7, 3, 3}, {9, 9, 9}, {1, 1, 1}, {0, 0, 0}, {12, 0, 0}};
    for (const Case& c : cases) {
        FDm.Settings().SetInt("DrawSeparation", c.Stored);
        TMakeDrawsWizard w(FT);
        w.LoadSettings(FDm);
        EXPECT_EQ(w.Choices.Separation, c.Checked) << c.Stored;
        // A loaded choice without a visible button would be in force without the user seeing it.
        const std::vector<int> shown = w.SeparationPage().VisibleButtons;
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.Checked), shown.end()) << "the active choice is shown";
        w.SaveSettings(FDm);
        EXPECT_EQ(FDm.Settings().GetInt("DrawSeparation", -1), c.Saved) << c.Stored;
    }
    FDm.Settings().SetInt("DrawSeparation", 4);
    FDm.Settings().SetInt("DrawOptimization", 2);
    TMakeDrawsWizard w(FT);
    w.LoadSettings(FDm);
    // The wizard numbers this choice differently from the settings, so loading turns 2 into 1 and
    // saving has to turn it back. Otherwise merely opening and saving the wizard would change the
    // setting.
    EXPECT_EQ(w.Choices.Optimization, 1) << "stored 2 is the engine's first round only";
    w.SaveSettings(FDm);
    EXPECT_EQ(FDm.Settings().GetInt("DrawOptimization", 0), 2);
}

// The setting starts as true, yet choosing a doubles event and leaving the event page switches the
// choice off, and saving then overwrites the stored true.
TEST_F(MaintenanceFile, ADoublesEventNeverOffersPartnerSeparation) {
    FT.Settings.Sport = 0;
    FDm.Settings().SetBool("SeparateDoublesPartners", true);
    Event->SetEventType(2);
    MakeDraw(1, 8, "Main");
    TMakeDrawsWizard w(FT);
    w.SelectEvent(Event);
    w.LeaveEventPage(FDm);
    EXPECT_FALSE(w.DoublesPartnersShown());
    EXPECT_FALSE(w.Choices.DoublesPartners);
    w.SaveSettings(FDm);
    // The default passed here is true, so a setting that was never written would fail the test as
    // well.
    EXPECT_FALSE(FDm.Settings().GetBool("SeparateDoublesPartners", true));
}

TEST_F(MaintenanceFile, MoreEntriesThanLinesAreCountedWarnedAndListed) {
    AddEntries(MainStage, 10);
    MakeDraw(1, 8, "Main");
    TMakeDrawsWizard w(FT);
    w.SelectEvent(Event);
    w.LeaveEventPage(FDm);
    EXPECT_EQ(w.NumSelectedEntries(), 10);
    EXPECT_EQ(w.MaxNumEntries(), 8);
    EXPECT_EQ(w.CapacityQuestion(),
              QStringLiteral("You have currently selected 10 entries. Your draws only provide space for 8 entries.\r\rAre you sure you want to continue?"));
    // A fixed seed makes the lottery repeatable. The number dropped does not depend on it: 10
    // entries on 8 lines leave 2 over.
    w.Maker().RandomSeed = 7;
    w.MakeLottery();
    EXPECT_EQ(w.DroppedParticipants().size(), 2);
}

TEST_F(MaintenanceFile, TheSaveClearsAndPlacesInOneBatchAndForwardsByes) {
    AddEntries(MainStage, 6);
    TDraw* main = MakeDraw(1, 8, "Main");
    // An old placement that the save replaces.
    TEntry* stray = AddEntries(MainStage, 1).front();
    main->EntryMatchByLineNr(1)->SetEntry(stray);
    main->EntryMatchByLineNr(1)->Save();
    TMakeDrawsWizard w(FT);
    w.SelectEvent(Event);
    ASSERT_FALSE(w.NonEmptyDrawsQuestion().isEmpty());
    EXPECT_TRUE(w.NonEmptyDrawsQuestion().contains("- Main"));
    w.LeaveEventPage(FDm);
    w.Maker().RandomSeed = 3;
    w.MakeLottery();
    int commits = 0;
    // The existing commit handler is kept and called from the counting one, so a commit still does
    // its usual work while it is counted.
    const auto handler = FT.FOnCommitTransaction;
    FT.FOnCommitTransaction = [&commits, handler] {
        ++commits;
        if (handler)
            handler();
    };
    ASSERT_TRUE(w.SaveDraw(FDm));
    // One commit means that clearing the old placement and writing the new one succeed or fail
    // together; two would allow a file with the draw cleared but not refilled.
    EXPECT_EQ(commits, 1);
    // Reading the file again shows what was really saved. The draw is then looked up by name,
    // since pointers from before the reopening must not be used.
    ReopenFile();
    main = DrawNamed("Main");
    EXPECT_EQ(EntriesIn(main), 7);
    int forwarded = 0;
    // A match with a Source1 lies beyond the entry lines, so an entry there can only have been
    // forwarded. Seven entries on eight lines leave one bye and so one such entry.
    for (TMatch* m : main->Matches())
        if (m->Source1() && m->Entry())
            ++forwarded;
    EXPECT_EQ(forwarded, 1) << "one line has a bye: its entry goes on";
}

// Adds a round-robin group of three, filled and ranked, to the tournament file. Tests that reopen
// the file have to fetch Group again by name before using it.
class StandingsFile : public MaintenanceFile {
protected:
    void SetUp() override {
        MaintenanceFile::SetUp();
        Group = MakeDraw(2, 3, "Group A");
        // The position is where manual ranking starts counting: with 5, three rows get 5, 6 and 7.
        Group->SetPosition(5);
        std::vector<TEntry*> entries = AddEntries(MainStage, 3);
        for (int line = 1; line <= 3; ++line) {
            // In this group the participants stand on the planning codes 1000, 2000 and 3000. They
            // are placed before CalculateRanking runs, so that the standings have three rows.
            Group->MatchByPlanning(line * 1000)->SetEntry(entries[static_cast<std::size_t>(line - 1)]);
            Group->MatchByPlanning(line * 1000)->Save();
        }
        Group->CalculateRanking();
    }
    // Returns the manual ranks in the order the standings are shown; they are empty texts while
    // the ranking is calculated.
    QStringList Manual() {
        QStringList r;
        for (const TStandingRow& row : StandingRows(*Group))
            r << row.ManualRanking;
        return r;
    }
    TDraw* Group = nullptr;
};

TEST_F(StandingsFile, ManualRankingStartsAtThePositionAndMovesBySwapping) {
    QString info;
    // Both refusals return false, but only this one explains itself: a group with calculated
    // ranking gives a message, while moving the top row up does nothing silently.
    EXPECT_FALSE(MoveStanding(*Group, 1, -1, info));
    EXPECT_TRUE(info.startsWith("This draw is not ranked manually."));
    SwitchToManualRanking(*Group);
    EXPECT_EQ(Manual(), (QStringList{"5", "6", "7"}));
    const QString second = StandingRows(*Group)[1].Team;
    EXPECT_FALSE(MoveStanding(*Group, 0, -1, info)) << "the top row does not move up";
    // The text still held the earlier message before this call, so an empty one shows that
    // MoveStanding resets it.
    EXPECT_TRUE(info.isEmpty());
    // Rows count from 0, so this moves the second row up one place and the former first row takes
    // its rank.
    ASSERT_TRUE(MoveStanding(*Group, 1, -1, info));
    EXPECT_EQ(StandingRows(*Group)[0].Team, second);
    ReopenFile();
    Group = DrawNamed("Group A");
    EXPECT_EQ(StandingRows(*Group)[0].Team, second) << "saved at once";
    SwitchToCalculatedRanking(*Group);
    EXPECT_EQ(Manual(), (QStringList{"", "", ""}));
}

// With no part ticked the group keeps its three entries. With Entries ticked both draws are
// handled in one call, including one that has no entries, and no transaction stays open
// afterwards.
TEST_F(StandingsFile, ClearDrawsClearsTheTickedPartsOnly) {
    TDraw* other = MakeDraw(1, 4, "Other");
    TDrawClearParts nothing;
    ClearDraws(FT, {Group}, nothing, FDm);
    EXPECT_EQ(EntriesIn(Group), 3);
    TDrawClearParts entries;
    entries.Entries = true;
    ClearDraws(FT, {Group, other}, entries, FDm);
    ReopenFile();
    EXPECT_EQ(EntriesIn(DrawNamed("Group A")), 0);
    EXPECT_FALSE(FT.Transaction().InTransaction());
}

TEST_F(StandingsFile, DrawLocationsSaveOnlyTheDrawsThatChanged) {
    TLocation* park = Build.Location("Park");
    TCourt* court = Build.Court("Court 1", park);
    MakeDraw(1, 4, "Other");
    TDrawLocations locations(FT);
    ASSERT_EQ(locations.Draws().size(), 2u);
    // Each of these three calls lacks one thing: the draw, the location or the court. The answer
    // is a message for the user, and an empty text means that the assignment was accepted.
    EXPECT_EQ(locations.Assign(-1, park, 0, nullptr, "court"), QStringLiteral("Please select a draw."));
    EXPECT_EQ(locations.Assign(0, nullptr, 0, nullptr, "court"), QStringLiteral("Please select a location."));
    EXPECT_EQ(locations.Assign(0, park, -1, nullptr, "Court"), QStringLiteral("Please select a court."));
    // Court index 0 stands for all courts and wins over the court that is passed along, so only
    // the location is set.
    EXPECT_TRUE(locations.Assign(0, park, 0, court, "court").isEmpty()) << "<All Courts>: no court";
    EXPECT_EQ(locations.Court(0), nullptr);
    // Save returns the number of draws written. Only draw 0 was assigned, so the other one is left
    // alone and still has no location after reopening.
    EXPECT_EQ(locations.Save(), 1);
    ReopenFile();
    EXPECT_EQ(DrawNamed("Group A")->Location()->Name(), QStringLiteral("Park"));
    EXPECT_EQ(DrawNamed("Other")->Location(), nullptr);
}

TEST_F(StandingsFile, ForwardingRefusesWhatItCannotForward) {
    TDraw* main = MakeDraw(1, 4, "Final");
    // No draw uses the link for third place in the group, so there is nowhere to forward it to.
    TLink* unlinked = Group->Links().FindRanking(3);
    EXPECT_EQ(ForwardLink(*unlinked), QStringLiteral("This link is not selected in any draw so it can not be forwarded."));
    TLink* winner = main->Links().FindRanking(1);
    TDraw* later = MakeDraw(1, 4, "Later");
    // This link is used, but the draw it comes from has no entries and therefore no winner, which
    // leads to a different refusal.
    later->EntryMatchByLineNr(1)->SetLink(winner);
    later->EntryMatchByLineNr(1)->Save();
    EXPECT_EQ(ForwardLink(*winner), QStringLiteral("No entries were found to forward."));
    // A link made by hand is refused for forwarding even though a line uses it. In return it may
    // be deleted, which an automatic link may not: an empty refusal means yes.
    TLink* mine = AddHandMadeLink(FT, *Group);
    later->EntryMatchByLineNr(2)->SetLink(mine);
    EXPECT_EQ(ForwardLink(*mine), QStringLiteral("You created this link yourself. It can not be automatically forwarded."));
    EXPECT_TRUE(DeleteLinkRefusal(*mine).isEmpty());
    EXPECT_EQ(DeleteLinkRefusal(*winner), QStringLiteral("This is an automatic link. It can not be deleted."));
    EXPECT_EQ(DeleteLinkQuestion(*mine), QStringLiteral("This link is used in 1 or more matches. Are you sure you want to delete this link?"));
    mine->Delete();
    EXPECT_EQ(later->EntryMatchByLineNr(2)->Link(), nullptr) << "a deleted link leaves its node";
}

TEST(EventCalculationClasses, EntriesFallIntoTheirClass) {
    // The limits 4, 6, 8, 16 and 128 are each tried with the next count beside them, such as 8 in
    // class 2 and 9 in class 3. Above 128 there is no class and the result is -1, which must not
    // be used as an index.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 3},
                                         {16, 3}, {17, 4}, {64, 5}, {128, 6}, {129, -1}};
    for (auto [entries, cls] : cases)
        EXPECT_EQ(CalculationClassOf(entries), cls) << entries;
    EXPECT_EQ(CalculationClassCaption(3), QStringLiteral("9-16"));
}

TEST_F(MaintenanceFile, TheDefaultSixEntryClassMakesTwoGroupsAndAPlayOff) {
    AddEntries(MainStage, 6);
    TEvent* small = FT.Events().Add();
    small->SetName("Mixed");
    small->Save();
    // One text for each class, in class order. Six entries fall into class 1, so the second text
    // is the one that applies here.
    const std::array<QString, kCalculationClasses> defaults = {"2,4,0,0,0,0,0",  "1,4,0,0,2,2,3",   "1,8,0,0,0,0,0",
                                                               "1,16,0,0,0,0,0", "1,32,0,0,0,0,0",  "1,64,0,0,0,0,0",
                                                               "1,128,0,0,0,0,0"};
    TEventCalculation calc(FT, defaults);
    EXPECT_TRUE(TEventCalculation::CanCheck(Event));
    EXPECT_FALSE(TEventCalculation::CanCheck(small)) << "no complete entries";
    QStringList creating;
    // The callback reports progress by event; one event was passed, so exactly one caption is
    // expected.
    calc.CreateDraws({Event}, FDm, [&creating](const QString& t) { creating << t; });
    EXPECT_EQ(creating, QStringList{"Creating Men's Singles"});
    // Once its draws exist the event is refused, so a second run cannot create them again.
    EXPECT_EQ(TEventCalculation::CheckRefusal(Event), QStringLiteral("This event already has draws."));
    ReopenFile();
    TDraw* a = DrawNamed("Group A");
    TDraw* b = DrawNamed("Group B");
    TDraw* main = DrawNamed("Men's Singles");
    // Stops here if a draw is missing, since the lines below would use a null pointer.
    ASSERT_TRUE(a && b && main);
    EXPECT_EQ(a->DrawSize(), 3);
    EXPECT_EQ(a->Stage()->Name(), QStringLiteral("Qualifying"));
    EXPECT_EQ(main->Stage()->Name(), QStringLiteral("Extra"));
    EXPECT_EQ(main->DrawSize(), 4);
    // Two groups of three hold the six entries, and two places from each group make 2 x 2 = 4,
    // which fills the play-off draw of 4 without a bye.
    int linked = 0;
    for (int line = 1; line <= 4; ++line)
        if (main->EntryMatchByLineNr(line)->Link())
            ++linked;
    EXPECT_EQ(linked, 4) << "winners and seconds of both groups";
}

}  // namespace
}  // namespace orvane
