/*
 * Tests scoring formats as objects that live in a TTournament, together with the league formats
 * whose items link a match type to one of them. The fixture hooks the tournament's save and delete
 * callbacks, so tests can check what was stored and in which order as well as the resulting state.
 * They cover lookup, the single default format, filling a league with its standard items, and what
 * deletion releases or removes. The last test feeds these objects to the score rules, which then
 * read the sport, points type and default score from the tournament.
 */
#include "model/core/tournament.h"
#include "model/sport/scoring_format.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

struct ScoringFormats : ::testing::Test {
    TTournament T;
    // Pointers in the order the callbacks fired, which lets a test compare the exact sequence of
    // saves.
    QList<TScoringFormat*> Saved, Deleted;
    QList<TLeagueScoringFormatItem*> SavedItems;

    ScoringFormats() {
        T.FOnSaveScoringFormat = [this](TScoringFormat* f) { Saved << f; };
        T.FOnDeleteScoringFormat = [this](TScoringFormat* f) { Deleted << f; };
        T.FOnSaveLeagueScoringFormatItem = [this](TLeagueScoringFormatItem* i) { SavedItems << i; };
    }
    // Neither Add nor the setters trigger a save. Tests that compare Saved exactly depend on this,
    // because the formats built here must not appear in it.
    TScoringFormat* Format(const QString& name, int numSets, int setType, int lastSetType) {
        TScoringFormat* f = T.ScoringFormats().Add();
        f->SetName(name);
        f->SetNumSets(numSets);
        f->SetSetType(setType);
        f->SetLastSetType(lastSetType);
        return f;
    }
};

// Keeps the order of the league's own list, so the comparisons also check where a new item was
// placed.
QList<int> MatchTypes(TLeagueScoringFormat* league) {
    QList<int> types;
    for (TLeagueScoringFormatItem* item : league->LeagueScoringFormatItems())
        types << item->MatchType();
    return types;
}

}  // namespace

TEST_F(ScoringFormats, NewFormatTakesTheTournamentsSetsAndScore) {
    // Both values must be set before Add, because the new format takes them over when it is
    // created.
    T.NumSets = 3;
    T.DefaultScore = 21;
    TScoringFormat* f = T.ScoringFormats().Add();
    EXPECT_EQ(f->NumSets(), 3);
    EXPECT_EQ(f->Score(), 21);
    EXPECT_EQ(f->SetType(), 0);
    EXPECT_EQ(f->LastSetType(), 0);
    EXPECT_FALSE(f->IsDefault());
    EXPECT_EQ(f->ID(), 0);
}

TEST_F(ScoringFormats, SetScoreReadsTheTournamentsDefaultForUntypedSets) {
    T.DefaultScore = 6;
    TScoringFormat* f = Format("Pro set", 3, 0, 101);
    EXPECT_EQ(f->SetScore(1), 6);
    EXPECT_EQ(f->SetScore(2), 6);
    EXPECT_EQ(f->SetScore(3), 10);
    // Changing the tournament alone is enough: for a set of type 0 the default is read at the call
    // and is not the Score the format received when it was added.
    T.DefaultScore = 4;
    EXPECT_EQ(f->SetScore(1), 4);
    // With a single set, the first set is the last, so 102 with its one game applies and 104 does
    // not.
    TScoringFormat* single = Format("One", 1, 104, 102);
    EXPECT_EQ(single->SetTypeForSet(1), 102);
    EXPECT_EQ(single->SetScore(1), 1);
    EXPECT_EQ(single->NumSetsToWin(), 1);
    EXPECT_EQ(Format("Five", 5, 0, 0)->NumSetsToWin(), 3);
}

// Names match regardless of case, and the first match in the list wins, so a is found although b's
// name differs only in case. Spaces count, so a trailing one prevents a match.
TEST_F(ScoringFormats, LookUpsByNameAndType) {
    TScoringFormat* a = Format("Best of three", 3, 0, 0);
    TScoringFormat* b = Format("best OF three", 3, 0, 101);
    EXPECT_EQ(T.ScoringFormats().ItemByName("BEST of THREE"), a);
    EXPECT_EQ(T.ScoringFormats().ItemByName("Best of three "), nullptr);
    EXPECT_EQ(T.ScoringFormats().ItemByName("  "), nullptr);
    // The number of sets and both set types must agree; a and b differ only in the last one.
    EXPECT_EQ(T.ScoringFormats().ItemByType(3, 0, 101), b);
    EXPECT_EQ(T.ScoringFormats().ItemByType(3, 0, 0), a);
    EXPECT_EQ(T.ScoringFormats().ItemByType(5, 0, 0), nullptr);
    TScoringFormat* unnamed = Format("", 5, 0, 0);
    EXPECT_EQ(T.ScoringFormats().ItemByName(""), unnamed);  // an unnamed format is found by the empty name
}

// The first call creates a marked format named Default and saves it once; the second returns the
// same object and saves nothing.
TEST_F(ScoringFormats, DefaultScoringCreatesOneFormatOnlyWhenThereIsNone) {
    TScoringFormat* d = T.ScoringFormats().DefaultScoring();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Name(), "Default");
    EXPECT_TRUE(d->IsDefault());
    EXPECT_EQ(Saved, QList<TScoringFormat*>{d});
    EXPECT_EQ(T.ScoringFormats().DefaultScoring(), d);
    EXPECT_EQ(T.ScoringFormats().Count(), 1);
    EXPECT_EQ(Saved.size(), 1);

    TScoringFormat* other = Format("Other", 3, 0, 0);
    d->SetIsDefault(false);
    EXPECT_EQ(T.ScoringFormats().DefaultScoring(), d);  // no default: the first
    // A marked format wins over an earlier one without the mark.
    other->SetIsDefault(true);
    EXPECT_EQ(T.ScoringFormats().DefaultScoring(), other);
}

TEST_F(ScoringFormats, MakeDefaultMovesTheMarkAndSavesBoth) {
    TScoringFormat* a = Format("A", 3, 0, 0);
    TScoringFormat* b = Format("B", 3, 0, 0);
    TScoringFormat* c = Format("C", 3, 0, 0);
    a->SetIsDefault(true);
    c->MakeDefault();
    EXPECT_FALSE(a->IsDefault());
    EXPECT_FALSE(b->IsDefault());
    EXPECT_TRUE(c->IsDefault());
    // The old default is saved before the new one, and b is left out because nothing about it
    // changed. The parentheses protect the comma from the macro.
    EXPECT_EQ(Saved, (QList<TScoringFormat*>{a, c}));
}

TEST_F(ScoringFormats, SavesAreNeverQueuedInABatch) {
    TScoringFormat* f = Format("A", 3, 0, 0);
    T.Transaction().BeginTransaction();
    f->Save();
    // Checked before Commit, since afterwards a queued save would have reached the callback too.
    EXPECT_EQ(Saved, QList<TScoringFormat*>{f});
    T.Transaction().Commit();
}

TEST_F(ScoringFormats, InitDefaultItemsIsIdempotentAndTeamsOnlyForBadminton) {
    T.Settings.Sport = spTennis;
    TLeagueScoringFormat* league = T.LeagueScoringFormats().Add();
    league->InitDefaultItems();
    EXPECT_EQ(MatchTypes(league), (QList<int>{1, 2, 3, 4, 5, 101, 102, 11, 12, 13, 14}));
    EXPECT_EQ(SavedItems.size(), 11);
    // A second call finds the match types already present and adds or saves nothing.
    league->InitDefaultItems();
    EXPECT_EQ(SavedItems.size(), 11);
    EXPECT_EQ(T.LeagueScoringFormatItems().Count(), 11);

    T.Settings.Sport = spBadminton;
    // Only the missing type is added, so 103 lands at the end of the existing league, whereas a
    // league filled under badminton has it right after 102.
    league->InitDefaultItems();
    EXPECT_EQ(MatchTypes(league), (QList<int>{1, 2, 3, 4, 5, 101, 102, 11, 12, 13, 14, 103}));
    TLeagueScoringFormat* badminton = T.LeagueScoringFormats().Add();
    badminton->InitDefaultItems();
    EXPECT_EQ(MatchTypes(badminton), (QList<int>{1, 2, 3, 4, 5, 101, 102, 103, 11, 12, 13, 14}));
    for (TLeagueScoringFormatItem* item : badminton->LeagueScoringFormatItems()) {
        EXPECT_EQ(item->LeagueScoringFormat(), badminton);
        EXPECT_EQ(item->ScoringFormat(), nullptr);
    }
}

TEST_F(ScoringFormats, MatchTypeScoringFormatAndTheItemWritersKeepTheLists) {
    TScoringFormat* singles = Format("Singles", 3, 0, 0);
    TScoringFormat* doubles = Format("Doubles", 3, 0, 101);
    TLeagueScoringFormat* league = T.LeagueScoringFormats().Add();
    league->InitDefaultItems();
    TLeagueScoringFormatItem* ms = league->LeagueScoringFormatItems().FindMatchType(mtMS);
    ASSERT_NE(ms, nullptr);
    EXPECT_EQ(league->MatchTypeScoringFormat(mtMS), nullptr);
    ms->SetScoringFormat(singles);
    EXPECT_EQ(league->MatchTypeScoringFormat(mtMS), singles);
    EXPECT_EQ(league->MatchTypeScoringFormat(999), nullptr);
    EXPECT_TRUE(singles->LeagueScoringFormatItems().Contains(ms));
    // Moving the item to another format must update both sides: it leaves the old format's list
    // and joins the new one's.
    ms->SetScoringFormat(doubles);
    EXPECT_FALSE(singles->LeagueScoringFormatItems().Contains(ms));
    EXPECT_TRUE(doubles->LeagueScoringFormatItems().Contains(ms));

    TLeagueScoringFormat* other = T.LeagueScoringFormats().Add();
    // The other league was never filled, so the item found in it can only be the moved one. It
    // keeps its scoring format on the way.
    ms->SetLeagueScoringFormat(other);
    EXPECT_EQ(league->LeagueScoringFormatItems().FindMatchType(mtMS), nullptr);
    EXPECT_EQ(other->MatchTypeScoringFormat(mtMS), doubles);
}

// Puts the format in each kind of place that can refer to it here: two league items, both fields
// of a stage, a match and a sub-match. These uses do not block deletion; they are set to null,
// while a stage using another format keeps it.
TEST_F(ScoringFormats, DeletingAFormatReleasesEverythingThatNamesIt) {
    TScoringFormat* f = Format("Gone", 3, 0, 0);
    TScoringFormat* kept = Format("Kept", 3, 0, 0);
    TLeagueScoringFormat* league = T.LeagueScoringFormats().Add();
    league->InitDefaultItems();
    TLeagueScoringFormatItem* ms = league->LeagueScoringFormatItems().FindMatchType(mtMS);
    TLeagueScoringFormatItem* ws = league->LeagueScoringFormatItems().FindMatchType(mtWS);
    ms->SetScoringFormat(f);
    ws->SetScoringFormat(f);
    TStage* stage = T.Stages().Add();
    stage->SetScoringFormat(f);
    stage->SetScoringFormatCons(f);
    TStage* other = T.Stages().Add();
    other->SetScoringFormat(kept);
    TMatch* match = T.Matches().Add();
    match->SetScoringFormat(f);
    TSubMatch* rubber = T.SubMatches().Add();
    rubber->SetScoringFormat(f);
    EXPECT_TRUE(f->CanDelete());

    f->Delete();
    EXPECT_EQ(Deleted.size(), 1);
    EXPECT_EQ(T.ScoringFormats().Count(), 1);
    EXPECT_EQ(T.LeagueScoringFormatItems().Count(), 11);  // the items stay, without a format
    EXPECT_EQ(ms->ScoringFormat(), nullptr);
    EXPECT_EQ(ws->ScoringFormat(), nullptr);
    EXPECT_EQ(stage->ScoringFormat(), nullptr);
    EXPECT_EQ(stage->ScoringFormatCons(), nullptr);
    EXPECT_EQ(other->ScoringFormat(), kept);
    EXPECT_EQ(match->ScoringFormat(), nullptr);
    EXPECT_EQ(rubber->ScoringFormat(), nullptr);
}

// Deletion goes downwards to the items and only detaches the rest. Two filled leagues make 22
// items; 11 are deleted and 11 remain, the event loses its league format, and the scoring format
// loses the item that pointed to it.
TEST_F(ScoringFormats, DeletingALeagueFormatDeletesItsItemsAndReleasesItsEvents) {
    QList<TLeagueScoringFormatItem*> deletedItems;
    int deletedLeagues = 0;
    T.FOnDeleteLeagueScoringFormatItem = [&](TLeagueScoringFormatItem* i) { deletedItems << i; };
    T.FOnDeleteLeagueScoringFormat = [&](TLeagueScoringFormat*) { ++deletedLeagues; };
    TScoringFormat* f = Format("F", 3, 0, 0);
    TLeagueScoringFormat* league = T.LeagueScoringFormats().Add();
    TLeagueScoringFormat* keep = T.LeagueScoringFormats().Add();
    league->InitDefaultItems();
    keep->InitDefaultItems();
    league->LeagueScoringFormatItems().FindMatchType(mtMS)->SetScoringFormat(f);
    TEvent* event = T.Events().Add();
    event->SetLeagueScoringFormat(league);

    league->Delete();
    EXPECT_EQ(deletedLeagues, 1);
    EXPECT_EQ(deletedItems.size(), 11);
    EXPECT_EQ(T.LeagueScoringFormatItems().Count(), 11);
    EXPECT_EQ(T.LeagueScoringFormats().Count(), 1);
    EXPECT_EQ(event->LeagueScoringFormat(), nullptr);
    EXPECT_TRUE(f->LeagueScoringFormatItems().IsEmpty());
    // The remaining league was never marked as default, so it is returned as the first in the
    // list.
    EXPECT_EQ(T.LeagueScoringFormats().DefaultScoring(), keep);
}

TEST_F(ScoringFormats, LeagueDefaultScoringCreatesOneWhenThereIsNone) {
    int saved = 0;
    T.FOnSaveLeagueScoringFormat = [&](TLeagueScoringFormat*) { ++saved; };
    TLeagueScoringFormat* d = T.LeagueScoringFormats().DefaultScoring();
    EXPECT_EQ(d->Name(), "Default");
    EXPECT_TRUE(d->IsDefault());
    EXPECT_EQ(T.LeagueScoringFormats().DefaultScoring(), d);
    // Counted after both calls, so the second one is shown not to save again.
    EXPECT_EQ(saved, 1);
}

TEST_F(ScoringFormats, ScoreRulesReadTheFormatsTournament) {
    T.Settings.Sport = spBadminton;
    T.DefaultScore = 21;
    TScoringFormat* f = Format("Badminton", 3, 0, 0);
    EXPECT_TRUE(IsSetScoreComplete(*f, 1, 30, 29));
    EXPECT_FALSE(IsSetScoreComplete(*f, 1, 30, 27));
    // The format itself is untouched; only the tournament's sport changes, and the verdict on
    // 30-29 turns from complete to incomplete.
    T.Settings.Sport = spTennis;
    EXPECT_FALSE(IsSetScoreComplete(*f, 1, 30, 29));
    EXPECT_TRUE(IsSetScoreComplete(*f, 1, 7, 6));

    TScore s;
    s(1, 1) = 21, s(1, 2) = 15, s(2, 1) = 10, s(2, 2) = 21, s(3, 1) = 21, s(3, 2) = 19;  // 52 to 55
    // Two sets to one for side 1. Once the points type is 2, the totals decide and side 2 wins,
    // and with set type 299 counting by sets agrees, because it adds up games too.
    EXPECT_EQ(WinnerFromScore(T, s, f), kWinnerSide1);
    T.Settings.PointsType = 2;
    EXPECT_EQ(WinnerFromScore(T, s, f), kWinnerSide2);
    f->SetSetType(299);
    EXPECT_EQ(WinnerBySets(s, f), kWinnerSide2);
    // Built after the changes above, so it must show the current sport and points type.
    const TScoreContext c = ScoreContextOf(T);
    EXPECT_EQ(c.Sport, spTennis);
    EXPECT_EQ(c.PointsType, 2);
    EXPECT_EQ(c.DefaultScore, 21);
}
