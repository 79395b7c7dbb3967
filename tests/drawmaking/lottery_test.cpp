/*
 * Runs the draw maker's search on small stages and checks what it leaves behind: the number of
 * attempts, which of them were kept, and the line of each entry. Draws and entries have to exist
 * before Execute, which fills LotteryDrawOrder, BestNumErrors, AttemptsRun and Log; the placement
 * is read from there, not from the matches. The saving tests execute first and then call
 * SaveLottery, which carries that same placement over to the matches, forwards the byes and writes
 * one change-log record. A batch that can be told to fail covers the failing save. Two tests skip
 * the search and call ClearDraws or ForwardByes on hand-filled matches.
 */
#include "draw_maker_fixture.h"

#include "model/core/orvane_transaction.h"
#include "model/core/tournament_log.h"
#include "test_support/batch_commits.h"

#include <QRegularExpression>

#include <optional>
#include <set>

namespace orvane {
namespace {

// The tries and errors of every attempt that became the best one, from the run log.
std::vector<std::pair<int, int>> KeptAttempts(const QStringList& log) {
    // Anchored at both ends, so a log line counts only when its whole text has this form. Only the
    // try and the error count are captured; the random number must be there but is not read.
    static const QRegularExpression complete(QStringLiteral("^--COMPLETE---- Try: (\\d+) -- Errors: (\\d+) --- Random: \\d+$"));
    std::vector<std::pair<int, int>> kept;
    for (const QString& line : log) {
        const auto m = complete.match(line);
        if (m.hasMatch())
            kept.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
    }
    // In log order, which the tests rely on when they compare neighbours or take the first and
    // last pair.
    return kept;
}

// Eight entries of eight different clubs fill the eight lines, so no placement can bring two of a
// club together. The first attempt is therefore clean, and the search has to end there instead of
// using up its budget.
TEST_F(DrawMakerTest, CleanStageRunsOneAttempt) {
    AddElimination(8);
    for (int i = 0; i < 8; ++i)
        AddEntry(QStringLiteral("p%1").arg(i), QStringLiteral("C%1").arg(i));
    Maker.Execute();
    EXPECT_EQ(Maker.AttemptsRun, 1);
    EXPECT_EQ(Maker.BestNumErrors, 0);
    EXPECT_EQ(KeptAttempts(Maker.Log), (std::vector<std::pair<int, int>>{{1, 0}}));
}

// One club for everyone in first-round mode: every attempt has the same errors, so the whole budget
// runs and only the first attempt is kept.
TEST_F(DrawMakerTest, AttemptBudgetIsFiveThousandUpTo128AndAThousandAbove) {
    // The two counts lie on either side of the limit: 128 still fills a draw of 128 exactly, while
    // 129 needs the next size, 256, and leaves 127 lines empty.
    for (int participants : {128, 129}) {
        // Built anew in each pass instead of using the fixture's T; otherwise the 128 entries of
        // the first pass would still be in the stage and be counted in the second.
        TTournament tournament;
        TEvent* event = tournament.Events().Add();
        TStage* stage = tournament.Stages().Add();
        stage->SetEvent(event);
        TDrawGenerator g;
        const int size = participants <= 128 ? 128 : 256;
        g.MakeProgressive(size, 1, 0, 0);
        TDraw* d = tournament.Draws().Add();
        d->SetDrawType(1);
        d->SetDrawSize(size);
        LoadSkeleton(*d, g.DBMatches);
        d->SetStage(stage);
        TClub* club = tournament.Clubs().Add();
        club->SetName(QStringLiteral("A"));
        for (int i = 0; i < participants; ++i) {
            TPlayer* p = tournament.Players().Add();
            p->SetClub(club);
            TEntry* e = tournament.Entries().Add();
            e->SetEvent(event);
            e->SetPlayer1(p);
            e->AddToStage(stage);
        }
        tournament.Settings.Sport = 5;
        TDrawMaker maker;
        maker.Stage = stage;
        maker.RandomSeed = 11;
        maker.SeparationType = 1;
        maker.SeparationOptimization = 1;
        maker.Execute();
        EXPECT_EQ(maker.AttemptsRun, participants == 128 ? 5000 : 1000);
        EXPECT_EQ(LotteryTries, maker.AttemptsRun);
        // Without an error in the best attempt the search could end at the first clean one, and
        // the count of attempts would say nothing about the budget.
        ASSERT_GT(maker.BestNumErrors, 0);
        // As the error count is the same in all attempts, none after the first is strictly better.
        // A search that also kept equal attempts would list more than this one pair.
        EXPECT_EQ(KeptAttempts(maker.Log), (std::vector<std::pair<int, int>>{{1, maker.BestNumErrors}}));
    }
}

// Three of a club in a draw of 4 always meet in the first round; the kept attempts have strictly
// fewer errors each time, and a made draw is repeated by its seed.
TEST_F(DrawMakerTest, OnlyStrictlyBetterAttemptsAreKeptAndASeedRepeatsTheDraw) {
    AddElimination(8);
    AddEntries(5, QStringLiteral("A"), QStringLiteral("a"));
    AddEntries(3, QString(), QStringLiteral("n"));
    Maker.RandomSeed = 5;
    Maker.Execute();
    const auto kept = KeptAttempts(Maker.Log);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.front().first, 1);
    // Starts at the second pair, since both checks look back at the one before it; with a single
    // kept attempt the loop does nothing.
    for (std::size_t i = 1; i < kept.size(); ++i) {
        EXPECT_GT(kept[i].first, kept[i - 1].first);
        EXPECT_LT(kept[i].second, kept[i - 1].second);
    }
    EXPECT_EQ(kept.back().second, Maker.BestNumErrors);
    EXPECT_EQ(Maker.BestNumErrors, 1) << "five of a club in four pairs meet once";

    // Reads the best placement in draw order, with a null pointer for a line without a
    // participant. It goes through Maker again on each call, so it gives the result of the latest
    // Execute.
    auto placement = [this] {
        std::vector<const TEntryPlaceHolder*> lines;
        for (const TMatchPlaceHolder* r : Maker.LotteryDrawOrder.Items)
            lines.push_back(r->FEntryPlaceHolder);
        return lines;
    };
    // The names are copied out before the second Execute, which writes its placement into the same
    // LotteryDrawOrder. Comparing names also keeps the check independent of the placeholder
    // objects of either run.
    std::vector<QString> first;
    for (const TEntryPlaceHolder* p : placement())
        first.push_back(p ? p->FEntry->Player1()->Name() : QString());
    Maker.Execute();
    std::vector<QString> again;
    for (const TEntryPlaceHolder* p : placement())
        again.push_back(p ? p->FEntry->Player1()->Name() : QString());
    EXPECT_EQ(first, again);
    EXPECT_TRUE(Maker.Log.contains(QStringLiteral("--RANDOM SEED: 5")));
}

// 20 entries in a tennis draw of 32 with 8 seeds: 12 byes, and each seed's first opponent is one.
TEST_F(DrawMakerTest, EightSeedsOfTwentyInADrawOf32AllGetByes) {
    AddElimination(32);
    std::vector<TEntry*> seeds;
    for (int s = 1; s <= 8; ++s)
        seeds.push_back(AddEntry(QStringLiteral("s%1").arg(s), QStringLiteral("S%1").arg(s), s));
    // Everyone here has a club of their own, so club separation has nothing to object to and the
    // lines depend on seeds and byes alone.
    for (int i = 0; i < 12; ++i)
        AddEntry(QStringLiteral("u%1").arg(i), QStringLiteral("U%1").arg(i));
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        Maker.RandomSeed = seed;
        Maker.Execute();
        for (const TEntry* e : seeds) {
            const int line = LineOf(e);
            ASSERT_GT(line, 0);
            const int opponent = line % 2 == 1 ? line + 1 : line - 1;
            EXPECT_EQ(OnLine(opponent), nullptr) << "seed on line " << line << ", run seed " << seed;
        }
        // Guards against an empty opponent line that came from a lost entry: all 20 must still be
        // on a line, which leaves exactly 12 empty.
        int placed = 0;
        for (const TMatchPlaceHolder* r : Maker.LotteryDrawOrder.Items)
            placed += r->FEntryPlaceHolder != nullptr;
        EXPECT_EQ(placed, 20);
        // The seed lines of a draw of 32: 1, 32; 3 and 4 on 9 and 24; 5 to 8 on 8, 16, 17 and 25.
        EXPECT_EQ(LineOf(seeds[0]), 1);
        EXPECT_EQ(LineOf(seeds[1]), 32);
        // Compared as sets, because seeds 3 and 4 are drawn among their two lines and either may
        // get 9.
        EXPECT_EQ((std::set<int>{LineOf(seeds[2]), LineOf(seeds[3])}), (std::set<int>{9, 24}));
        EXPECT_EQ((std::set<int>{LineOf(seeds[4]), LineOf(seeds[5]), LineOf(seeds[6]), LineOf(seeds[7])}),
                  (std::set<int>{8, 16, 17, 25}));
    }
}

// A lone fifth seed is drawn among the lines of the seeds 5 to 8.
TEST_F(DrawMakerTest, LoneFifthSeedIsDrawnAmongTheLinesOfFiveToEight) {
    AddElimination(32);
    std::vector<TEntry*> seeds;
    for (int s = 1; s <= 5; ++s)
        seeds.push_back(AddEntry(QStringLiteral("s%1").arg(s), QStringLiteral("S%1").arg(s), s));
    // 5 seeds and 27 others fill all 32 lines, so there are no byes that could influence where the
    // fifth seed goes.
    AddEntries(27, QString(), QStringLiteral("u"));
    std::set<int> linesOfFifth;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Maker.RandomSeed = seed;
        Maker.Execute();
        const int line = LineOf(seeds[4]);
        EXPECT_TRUE(line == 8 || line == 16 || line == 17 || line == 25) << line;
        linesOfFifth.insert(line);
        EXPECT_EQ((std::set<int>{LineOf(seeds[2]), LineOf(seeds[3])}), (std::set<int>{9, 24}));
    }
    EXPECT_GT(linesOfFifth.size(), 1u);
}

TEST_F(DrawMakerTest, ClearDrawsTakesBackTheDecidedByes) {
    TDraw* d = AddElimination(4);
    TEntry* a = AddEntry(QStringLiteral("a"), QString());
    d->EntryMatchByLineNr(1)->SetEntry(a);
    d->ForwardByes();
    ASSERT_EQ(d->EntryMatchByLineNr(1)->WinnerTo()->Entry(), a);
    Maker.ClearDraws();
    for (TMatch* m : d->Matches())
        EXPECT_EQ(m->Winner(), 0) << m->Planning();
}

// Organisations that spread the byes: with 2 seeds and 8 byes in a draw of 16 every quarter gets two
// byes, and no two byes meet.
TEST_F(DrawMakerTest, SpreadByesGivesEveryQuarterItsShare) {
    T.Settings.Sport = 5;
    AddElimination(16);
    AddEntry(QStringLiteral("s1"), QString(), 1);
    AddEntry(QStringLiteral("s2"), QString(), 2);
    AddEntries(6, QString(), QStringLiteral("u"));
    for (int org : {31, 57, 69, 72}) {
        T.Settings.Organization = org;
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            Maker.RandomSeed = seed;
            Maker.Execute();
            std::vector<int> byesInQuarter(4, 0);
            for (int line = 1; line <= 16; ++line)
                byesInQuarter[std::size_t((line - 1) / 4)] += OnLine(line) == nullptr;
            EXPECT_EQ(byesInQuarter, (std::vector<int>{2, 2, 2, 2})) << "organisation " << org << " seed " << seed;
            // Steps over the odd lines, so each pass looks at one first-round pair; two empty
            // lines in a pair would leave a match without any player.
            for (int line = 1; line <= 16; line += 2)
                EXPECT_FALSE(OnLine(line) == nullptr && OnLine(line + 1) == nullptr) << "lines " << line;
        }
    }
}

// Bye marks belong to one attempt: after a search of many attempts exactly Byes participants carry one.
TEST_F(DrawMakerTest, ByeMarksDoNotPileUpOverAttempts) {
    // All 20 entries share club A, so clashes cannot be avoided and the search has to go on past
    // its first attempt, which the ASSERT below confirms.
    AddElimination(32);
    for (int s = 1; s <= 8; ++s)
        AddEntry(QStringLiteral("s%1").arg(s), QStringLiteral("A"), s);
    AddEntries(12, QStringLiteral("A"), QStringLiteral("u"));
    Maker.Execute();
    ASSERT_GT(Maker.AttemptsRun, 1);
    int marked = 0;
    for (auto& p : Maker.EntryPlaceHolders)
        marked += p->FHasBye;
    // 32 lines less 20 entries gives 12 byes. Marks left over from earlier attempts would push the
    // count above that, up to 20.
    EXPECT_EQ(marked, 12);
}

// More participants than lines: the surplus is reported, not silently dropped.
TEST_F(DrawMakerTest, ParticipantsBeyondTheLinesAreReturned) {
    AddElimination(8);
    std::vector<TEntry*> seeded;
    for (int s = 1; s <= 2; ++s)
        seeded.push_back(AddEntry(QStringLiteral("s%1").arg(s), QString(), s));
    AddEntries(8, QString(), QStringLiteral("u"));
    Maker.Execute();
    // 2 seeds and 8 others make 10 participants for 8 lines, which leaves 2 over.
    ASSERT_EQ(Maker.DroppedParticipants.size(), 2u);
    std::set<const TEntryPlaceHolder*> onLines;
    for (const TMatchPlaceHolder* r : Maker.LotteryDrawOrder.Items) {
        ASSERT_TRUE(r->FEntryPlaceHolder);
        onLines.insert(r->FEntryPlaceHolder);
    }
    // The set drops duplicates, so 8 means that eight different participants hold the lines and
    // nobody stands on two.
    EXPECT_EQ(onLines.size(), 8u);
    for (const TEntryPlaceHolder* p : Maker.DroppedParticipants) {
        EXPECT_EQ(onLines.count(p), 0u);
        EXPECT_FALSE(p->HasSeed()) << "seeds come first in the seed order";
    }
}

// --- Saving

class SavedLottery : public DrawMakerTest {
protected:
    // Three entries in a draw of 4 leave one bye, which goes to the seed. The lottery runs before
    // the log handler, the batch and the sink are attached, so what they record comes from the
    // save alone.
    void SetUp() override {
        FDraw = AddElimination(4);
        FEvent->SetName(QStringLiteral("MS"));
        FSeed = AddEntry(QStringLiteral("Seed"), QStringLiteral("A"), 1);
        FOther = AddEntry(QStringLiteral("Other"), QStringLiteral("B"));
        AddEntry(QStringLiteral("Third"), QStringLiteral("C"));
        Maker.SeparationOptimization = 2;
        Maker.Execute();
        T.FOnSaveTournamentLog = [this](int group, int action, const QString& text, int data) {
            FLogs.push_back({group, action, text, data});
        };
        FBatch.emplace(T);
        T.SetMessageSink(&FSink);
    }
    // The members stand in the order of the log callback's parameters, because the handler fills
    // the struct by position.
    struct TLogged {
        int Group, Action;
        QString Text;
        int Data;
    };
    TDraw* FDraw = nullptr;
    TEntry* FSeed = nullptr;
    TEntry* FOther = nullptr;
    std::vector<TLogged> FLogs;
    // Optional because it is created only in SetUp, after the lottery has run.
    std::optional<test_support::TBatchCommits> FBatch;
    TRecordingMessageSink FSink;
};

TEST_F(SavedLottery, SavesInOneBatchAndForwardsTheByes) {
    ASSERT_TRUE(Maker.SaveLottery());
    EXPECT_EQ(FBatch->Commits, 1);
    EXPECT_EQ(FBatch->ListType, TMatchListType::mltPlanningMakeDraw);
    EXPECT_GE(FBatch->Written, 4);
    EXPECT_FALSE(T.Transaction().InTransaction());
    EXPECT_FALSE(T.ClassifyBatch().InTransaction());
    // The top seed faces the bye and is in the final's line at once.
    TMatch* line1 = FDraw->EntryMatchByLineNr(1);
    EXPECT_EQ(line1->Entry(), FSeed);
    EXPECT_EQ(FDraw->EntryMatchByLineNr(2)->Entry(), nullptr);
    ASSERT_NE(line1->WinnerTo(), nullptr);
    EXPECT_EQ(line1->WinnerTo()->Winner(), 1);
    EXPECT_EQ(line1->WinnerTo()->Entry(), FSeed);
    ASSERT_EQ(FLogs.size(), 1u);
    EXPECT_EQ(FLogs[0].Group, 4);
    EXPECT_EQ(FLogs[0].Action, 4);
    EXPECT_EQ(FLogs[0].Data, FEvent->ID());
}

// The writer fails at the commit, after the save has begun. Entries and winners must be back to
// empty, both transactions closed and the list of matches to save emptied, so that nothing is
// carried into the next save.
TEST_F(SavedLottery, AFailingWriterLeavesTheDrawsAsTheyWere) {
    FBatch->Fail = true;
    EXPECT_FALSE(Maker.SaveLottery());
    EXPECT_EQ(FBatch->Commits, 1);
    for (TMatch* m : FDraw->Matches()) {
        EXPECT_EQ(m->Entry(), nullptr) << m->Planning();
        EXPECT_EQ(m->Winner(), 0) << m->Planning();
    }
    EXPECT_EQ(T.Transaction().MatchListSave.Count(), 0);
    EXPECT_FALSE(T.Transaction().InTransaction());
    EXPECT_FALSE(T.ClassifyBatch().InTransaction());
    ASSERT_EQ(FSink.Messages.size(), 1);
    EXPECT_TRUE(FSink.Messages[0].contains(QStringLiteral("disk full")));
    EXPECT_TRUE(FLogs.empty()) << "no change-log record of a draw that was not made";
    // The next save works again.
    FBatch->Fail = false;
    // Saved again without another Execute: the lottery result has to survive the failed save.
    EXPECT_TRUE(Maker.SaveLottery());
    EXPECT_EQ(FDraw->EntryMatchByLineNr(1)->Entry(), FSeed);
}

TEST_F(SavedLottery, ChangeLogLinesAreExact) {
    FStage->StageEntryList()[0]->SetSeed2(0);
    // Set after SetUp made the draw, so it shows up in the log text without having shaped the
    // placement.
    Maker.SeparateTopX = 2;
    ASSERT_TRUE(Maker.SaveLottery());
    ASSERT_EQ(FLogs.size(), 1u);
    QStringList want = {QStringLiteral("COMPUTER: ") + ComputerName(), QStringLiteral("USER: ") + LoggedOnUserName(),
                        QStringLiteral("Draw Made"), QStringLiteral("Event:MS"),
                        QStringLiteral("Stage:Main Draw"), QStringLiteral("Separation:Club"),
                        QStringLiteral("SeparateTopX:2"), QStringLiteral("SeparateTopXType:0"),
                        QStringLiteral("Optimization:Optimal"), QStringLiteral("ENTRIES-----------"),
                        QStringLiteral("Seed Main Draw Seed: 1"), QStringLiteral("Other"), QStringLiteral("Third"),
                        QString(), QStringLiteral("DRAW--------------"), QStringLiteral("MS Line 1: Seed"),
                        QStringLiteral("MS Line 2: ")};
    // Lines 3 and 4 hold the two others by lot.
    const QString line3 = OnLine(3)->FEntry->Caption(false);
    want << QStringLiteral("MS Line 3: ") + line3
         << QStringLiteral("MS Line 4: ") + (line3 == QStringLiteral("Other") ? QStringLiteral("Third") : QStringLiteral("Other"))
         << QString();
    // The last list element is empty, so the text ends with a blank line: the joined text closes
    // with one line break and another is added after it.
    EXPECT_EQ(FLogs[0].Text.toStdString(), (want.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toStdString());
}

// In a group the lines without an entry are not byes, so the single entry must not win any match
// by them.
TEST_F(DrawMakerTest, ForwardByesLeavesRoundRobinsAlone) {
    TDraw* group = AddRoundRobin(3, QStringLiteral("G"));
    TEntry* e = AddEntry(QStringLiteral("x"), QString());
    group->EntryMatchByLineNr(1)->SetEntry(e);
    group->ForwardByes();
    for (TMatch* m : group->Matches())
        EXPECT_EQ(m->Winner(), 0);
}

}  // namespace
}  // namespace orvane
