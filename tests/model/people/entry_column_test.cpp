// What an entry shows in each kind of entry list column: entry-level values read from the entry and
// its stage entry in the listed stage, player-level values of the player whose line is drawn (none
// without player), rankings shown when not 0 and the combined texts, and the sort values.
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/entry_stats.h"
#include "model/reference/countries.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Builds a singles event with one entry of one player, puts the entry into the main stage and
// compares the texts and sort values it gives for numbered list columns. The table of column cases
// drives one parameterised test: a case changes the entry, the player or the stage entry, and the
// cell is then read with and without the player. Columns that depend on another stage, a partner,
// group standings or draw positions have their own tests, which extend the same fixture. The
// fixture is set up afresh for each test, so no case sees the changes of another.
class EntryColumnTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The default locale is process-wide. It is fixed here because the expected birth date
        // reads day first: 3 February 2001 is 03/02/2001.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Event->SetName("MS");
        Event->SetEventType(1);
        // CheckStages has to run before the lookup of the stage of type 1, since AddToStage and
        // the cells work on Main.
        Event->CheckStages();
        Main = Event->Stages().ItemByStageType(1);
        P->SetName("Berg");
        P->SetFirstName("Ann");
        E->SetEvent(Event);
        E->SetPlayer1(P);
        SE = E->AddToStage(Main);
    }
    // Sets the C locale so that tests run later in the same process do not inherit the British
    // formats.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    QString Cell(int column, bool withPlayer = true) { return E->GetStringValue(column, withPlayer ? P : nullptr, Main); }

    // Declared first because the members below are initialised from its lists, in declaration
    // order.
    TTournament T;
    TEvent* Event = T.Events().Add();
    TPlayer* P = T.Players().Add();
    TEntry* E = T.Entries().Add();
    TStage* Main = nullptr;
    TStageEntry* SE = nullptr;
};

struct EntryColumnCase {
    int Column;
    // A plain function pointer, so the lambdas of the table cannot capture; they reach the
    // fixture's objects through the three arguments.
    void (*Set)(TEntry* e, TPlayer* p, TStageEntry* se);
    const char* Text;
    bool PlayerLevel;  // empty when no player is given
};

// An empty setter shows what an untouched entry gives, such as N in column 23. Some rows check
// which value wins: column 44 shows PRO 8 although a ranking of 44 is set as well, and column 45
// goes blank once the entry is entered. Column 211 joins two positions as 5/8 but shows equal ones
// once. The space at the start of " 005" is what remains of country code and ranking when no
// ranking country is set.
const EntryColumnCase kEntryColumnCases[] = {
    {209, [](TEntry* e, TPlayer*, TStageEntry*) { e->Reserve = 3; }, "3", false},
    {209, [](TEntry*, TPlayer*, TStageEntry*) {}, "", false},
    {204, [](TEntry* e, TPlayer*, TStageEntry*) { e->NationalOrder = 2; }, "2", false},
    {23, [](TEntry* e, TPlayer*, TStageEntry*) { e->Entered = true; }, "Y", false},
    {23, [](TEntry*, TPlayer*, TStageEntry*) {}, "N", false},
    {24, [](TEntry* e, TPlayer*, TStageEntry*) { e->AcceptTieBreak = 4; }, "4", false},
    {25, [](TEntry*, TPlayer*, TStageEntry* se) { se->SeedTB = 6; }, "6", false},
    {206, [](TEntry*, TPlayer*, TStageEntry* se) { se->SeedTB = 6; }, "6", false},
    {201, [](TEntry*, TPlayer*, TStageEntry* se) { se->Chip = 9; }, "9", false},
    {84, [](TEntry* e, TPlayer*, TStageEntry*) { e->RecentForm = 12; }, "12", false},
    // The list name, then the position in three digits except on the lists 4 and 11.
    {29, [](TEntry* e, TPlayer*, TStageEntry*) { e->AcceptType = 1, e->AcceptPosition = 7; }, "Main 007", false},
    {29, [](TEntry* e, TPlayer*, TStageEntry*) { e->AcceptType = 4, e->AcceptPosition = 7; }, "OSA", false},
    {300, [](TEntry*, TPlayer*, TStageEntry* se) { se->Stage()->SetName("Main Draw"); }, "Main Draw", false},
    {56, [](TEntry*, TPlayer*, TStageEntry*) {}, "Ann", true},
    {55, [](TEntry*, TPlayer*, TStageEntry*) {}, "Berg", true},
    {13, [](TEntry*, TPlayer* p, TStageEntry*) { p->SetGender(1); }, "M", true},
    {14, [](TEntry*, TPlayer* p, TStageEntry*) { p->SetDateOfBirth(TDateTime::FromDate(2001, 2, 3)); }, "03/02/2001", true},
    {211, [](TEntry* e, TPlayer*, TStageEntry*) { e->Position1 = 3, e->Position2 = 3; }, "3", true},
    {211, [](TEntry* e, TPlayer*, TStageEntry*) { e->Position1 = 5, e->Position2 = 8; }, "5/8", true},
    {11, [](TEntry*, TPlayer* p, TStageEntry*) { p->Ranking1 = 17; }, "17", true},
    {35, [](TEntry*, TPlayer* p, TStageEntry*) { p->Ranking1 = 17; }, "17", true},
    {35, [](TEntry*, TPlayer*, TStageEntry*) {}, "", true},
    {27, [](TEntry*, TPlayer* p, TStageEntry*) { p->AcceptRanking = 44; }, "44", true},
    // National rankings: the ranking country's code and the ranking in three digits.
    {26, [](TEntry*, TPlayer* p, TStageEntry*) { p->NationalRanking = 5; }, " 005", true},
    {26, [](TEntry*, TPlayer* p, TStageEntry*) { p->NationalRanking = 5, p->AcceptNationalRanking = 2; }, "", true},
    {44, [](TEntry*, TPlayer* p, TStageEntry*) { p->AcceptProRanking = 8, p->AcceptRanking = 44; }, "PRO 8", true},
    {44, [](TEntry*, TPlayer* p, TStageEntry*) { p->AcceptRanking = 44; }, "QAV 44", true},
    {45, [](TEntry*, TPlayer* p, TStageEntry*) { p->RankingSi7Day = 30; }, "QAV 30", true},
    {45, [](TEntry* e, TPlayer* p, TStageEntry*) { p->RankingSi7Day = 30, e->Entered = true; }, "", true},
    {46, [](TEntry*, TPlayer* p, TStageEntry*) { p->RankingDo7Day = 12; }, "12", true},
    {111, [](TEntry*, TPlayer* p, TStageEntry*) { p->ProRankingDo7Day = 9, p->RankingDo7Day = 12; }, "PRO 9", true},
    // Decided on player 1: a singles ranking without pro ranking shows the QAV ranking.
    {109, [](TEntry*, TPlayer* p, TStageEntry*) { p->Ranking1 = 40; }, "QAV 40", true},
    {109, [](TEntry*, TPlayer*, TStageEntry*) {}, "PRO ", true},
    {97, [](TEntry* e, TPlayer*, TStageEntry*) { e->PlayUp = true; }, "Yes", true},
    {89, [](TEntry*, TPlayer*, TStageEntry*) {}, "No", true},
    {151, [](TEntry*, TPlayer* p, TStageEntry*) { p->WeightChecked = true; }, "Y", true},
    {49, [](TEntry*, TPlayer* p, TStageEntry*) { p->Weight = 52.5; }, "52.5", true},
    {101, [](TEntry*, TPlayer*, TStageEntry*) {}, "MS", true},
    {33, [](TEntry* e, TPlayer*, TStageEntry*) { e->ProtectedRanking1 = true; }, "Yes", true},
    {116, [](TEntry*, TPlayer*, TStageEntry*) {}, "", true},
    // Pair columns are empty in a singles event.
    {40, [](TEntry*, TPlayer* p, TStageEntry*) { p->RankingSi7Day = 4; }, "", false},
    {105, [](TEntry*, TPlayer*, TStageEntry*) {}, "", false},
    {65, [](TEntry* e, TPlayer*, TStageEntry*) { e->SignedIn = 1; }, "", false},
    {73, [](TEntry*, TPlayer*, TStageEntry*) {}, "", true},
    {999, [](TEntry* e, TPlayer*, TStageEntry*) { e->Reserve = 1; }, "", true},
};

class EntryColumnValueTest : public EntryColumnTest, public ::testing::WithParamInterface<EntryColumnCase> {};

}  // namespace

TEST_P(EntryColumnValueTest, GivesTheColumnsTextAndNoPlayerValueWithoutPlayer) {
    GetParam().Set(E, P, SE);
    EXPECT_EQ(Cell(GetParam().Column), QString::fromUtf8(GetParam().Text));
    // For an empty Text the flag makes no difference, since QString compares null and empty
    // strings as equal.
    EXPECT_EQ(Cell(GetParam().Column, false), GetParam().PlayerLevel ? QString() : QString::fromUtf8(GetParam().Text));
}

// One test per table row, numbered by its index in the array, so a row inserted in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Columns, EntryColumnValueTest, ::testing::ValuesIn(kEntryColumnCases));

TEST_F(EntryColumnTest, StageValuesNeedTheEntryInTheListedStage) {
    SE->SetStatus(2);
    SE->SeedTB = 5;
    EXPECT_EQ(Cell(203), StageEntryStatusCode(2));
    // Keeps the comparison above from passing with two empty texts.
    EXPECT_FALSE(Cell(203).isEmpty());
    // The entry is not added to this stage, so there is no stage entry to read: the text is empty
    // and the number 0, while Main still gives 5.
    TStage* qual = Event->AddStageType(2);
    EXPECT_EQ(E->GetStringValue(203, P, qual), "");
    EXPECT_EQ(E->GetStringValue(25, P, qual), "");
    EXPECT_EQ(E->GetStringValue(25, P, nullptr), "");
    EXPECT_EQ(E->GetIntegerValue(25, nullptr, Main), 5);
    EXPECT_EQ(E->GetIntegerValue(25, nullptr, qual), 0);
}

TEST_F(EntryColumnTest, SortValuesOfEntryAndPlayerColumns) {
    E->AcceptTieBreak = 3;
    E->NationalOrder = 4;
    P->Ranking1 = 21;
    P->SeedRankingPro = 300;
    EXPECT_EQ(E->GetIntegerValue(24, nullptr, nullptr), 3);
    EXPECT_EQ(E->GetIntegerValue(204, nullptr, nullptr), 4);
    EXPECT_EQ(E->GetIntegerValue(205, nullptr, nullptr), -1);  // no qualifying match
    EXPECT_EQ(E->GetIntegerValue(35, P, nullptr), 21);
    EXPECT_EQ(E->GetIntegerValue(11, P, nullptr), 21);
    EXPECT_EQ(E->GetIntegerValue(63, P, nullptr), 300);
    EXPECT_EQ(E->GetIntegerValue(35, nullptr, nullptr), 0);
    EXPECT_EQ(E->GetFloatValue(121, P, nullptr), 0);
    EXPECT_EQ(E->GetIntegerValue(999, P, nullptr), 0);
}

TEST_F(EntryColumnTest, PairColumnsReadBothPartners) {
    // The event becomes doubles before the cells are read; in a singles event columns 40 and 65
    // are empty, as the table shows.
    Event->SetEventType(2);
    TPlayer* partner = T.Players().Add();
    E->SetPlayer2(partner);
    E->SignedIn = 1;
    P->RankingSi7Day = 12, P->RankingDo7Day = 30;
    partner->ProRankingDo7Day = 7;
    // 12 of the first player plus 7 of the partner; the first player's 30 is left out.
    EXPECT_EQ(Cell(40, false), "19");
    EXPECT_EQ(Cell(65, false), "6C");
    EXPECT_EQ(Cell(69, false), "6C");
    EXPECT_EQ(Cell(105, false), "");  // neither has a wheelchair seed rank
}

TEST_F(EntryColumnTest, StandingsColumnsReadTheFirstPositionWithFigures) {
    TDraw* group = T.Draws().Add();
    // This position comes first but gets no figures, so the column has to pass over it to reach
    // the next one.
    TMatch* plain = T.Matches().Add();
    plain->SetDraw(group);
    plain->SetEntry(E);
    TMatch* line = T.Matches().Add();
    line->SetDraw(group);
    line->SetEntry(E);
    EXPECT_EQ(Cell(119, false), "");
    EXPECT_EQ(E->GetFloatValue(120, P, nullptr), 0);
    // Must precede the dereference below. Until here the text is empty and the value 0, although
    // the entry already stands on both positions.
    line->AddRankingStats();
    TEntryStats& st = *line->EntryStats();
    st.FCalcRanking = 2;
    // Powers of two are exact in binary. The text is the fraction times 100 with two decimals, so
    // 0.125 gives 12.50.
    st.FMatchPercentage = 0.5, st.FSetPercentage = 0.25, st.FGamePercentage = 0.125;
    EXPECT_EQ(Cell(119, false), "2");
    EXPECT_EQ(Cell(120, false), "50.00");
    EXPECT_EQ(Cell(121, false), "25.00");
    EXPECT_EQ(Cell(122, false), "12.50");
    // The sort values are the fractions.
    EXPECT_DOUBLE_EQ(E->GetFloatValue(120, P, nullptr), 0.5);
    EXPECT_DOUBLE_EQ(E->GetFloatValue(122, P, nullptr), 0.125);
    EXPECT_EQ(E->GetIntegerValue(119, P, nullptr), 2);
}

TEST_F(EntryColumnTest, LostInRoundNamesThePositionAfterTheLastOneThatRaisedTheRound) {
    TDraw* d = T.Draws().Add();
    auto position = [&](int round, const char* name) {
        TMatch* m = T.Matches().Add();
        m->SetDraw(d);
        m->SetRoundNr(round);
        m->SetRoundName(QString::fromLatin1(name));
        return m;
    };
    TMatch* r1 = position(1, "R16");
    TMatch* r2 = position(2, "QF");
    TMatch* r3 = position(3, "SF");
    // The text is the round name of the node a position's winner goes to, so these links must
    // stand before the cells are read: R16 leads to QF, QF to SF.
    r1->SetWinnerTo(r2);
    r2->SetWinnerTo(r3);
    EXPECT_EQ(Cell(205, false), "");
    r1->SetEntry(E);
    EXPECT_EQ(Cell(205, false), "QF");
    r2->SetEntry(E);
    EXPECT_EQ(Cell(205, false), "SF");
    // A later position of a lower round does not lower the best round.
    TMatch* consolation = position(1, "Cons");
    // This position alone would give Cons QF, but its round 1 is below the round 2 already
    // reached, so SF stays.
    consolation->SetWinnerTo(position(2, "Cons QF"));
    consolation->SetEntry(E);
    EXPECT_EQ(Cell(205, false), "SF");
}
