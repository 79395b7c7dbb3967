// Code violations: penalty codes of entry offences, automatic appeals, report sections and orders.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// One tournament with separate women's and men's information records and one player of each
// gender. The names matter to the list test, which expects the man, "Aalst", ahead of the woman,
// "Berg".
struct TViolationFixture {
    TTournament T;
    TPlayer* Woman = nullptr;
    TPlayer* Man = nullptr;
    TViolationFixture() {
        T.WomensInformation = T.TournamentInformations().Add();
        T.MensInformation = T.TournamentInformations().Add();
        Woman = T.Players().Add();
        Woman->SetGender(2);
        Woman->SetName("Berg");
        Man = T.Players().Add();
        Man->SetGender(1);
        Man->SetName("Aalst");
    }
    // Adds an entry offence, OffenceType 1, through the tournament's own collection. The player
    // may be null, and a test that needs an on-court offence overwrites the type afterwards.
    TCodeViolation* Offence(TPlayer* p, int offence, int code = 0) {
        TCodeViolation* v = T.CodeViolations().Add();
        v->SetPlayer(p);
        v->OffenceType = 1;
        v->EntryOffence = offence;
        v->Code = code;
        return v;
    }
};

}  // namespace

TEST(CodeViolations, PenaltyTableByOffenceAndPrizeMoney) {
    const struct {
        int Offence, Low, High;
    } table[] = {{1, 101, 102}, {2, 35, 35}, {3, 111, 112}, {4, 103, 104}, {5, 131, 132},
                 {6, 45, 45},   {7, 135, 136}, {0, 101, 102}, {99, 101, 102}};
    // Low applies below 60000 and High from 60000 on, so 59999 and 60000 pin the boundary.
    // Offences 0 and 99 get the same codes as offence 1.
    TViolationFixture f;
    for (const auto& row : table) {
        for (int prize : {25000, 59999, 60000}) {
            // The other gender's prize money is put on the opposite side of the boundary, so
            // reading the wrong record would turn 101 into 102.
            f.T.WomensInformation->SetPrizeMoney(prize);
            f.T.MensInformation->SetPrizeMoney(prize < 60000 ? 100000 : 0);  // the other gender's money is not read
            TCodeViolation* v = f.Offence(f.Woman, row.Offence);
            v->CalculateOffence();
            EXPECT_EQ(v->Code, prize < 60000 ? row.Low : row.High) << row.Offence << " " << prize;
        }
    }
}

TEST(CodeViolations, OrganisationSeventeenAndOnCourtOffences) {
    TViolationFixture f;
    // Under organisation 17 the table is bypassed: offence 2 keeps its code 7 instead of getting
    // 35, and offence 52 with code 0 becomes 100 + 52 = 152.
    f.T.Settings.Organization = 17;
    TCodeViolation* kept = f.Offence(f.Man, 2, 7);
    kept->CalculateOffence();
    EXPECT_EQ(kept->Code, 7);
    TCodeViolation* own = f.Offence(f.Man, 52);
    own->CalculateOffence();
    EXPECT_EQ(own->Code, 152);

    // Back to organisation 0, where entry offence 4 would yield 103 or 104. Code 9 survives
    // because the type is 2, and in the second case because there is no player whose gender could
    // choose the prize money.
    f.T.Settings.Organization = 0;
    TCodeViolation* onCourt = f.Offence(f.Man, 4, 9);
    onCourt->OffenceType = 2;
    onCourt->CalculateOffence();
    EXPECT_EQ(onCourt->Code, 9);
    EXPECT_EQ(onCourt->QAVReportSection(), "A");
    TCodeViolation* nobody = f.Offence(nullptr, 4, 9);
    nobody->CalculateOffence();
    EXPECT_EQ(nobody->Code, 9);
}

TEST(CodeViolations, AutoAppealAndReportSections) {
    const struct {
        int Code, Reason;
        bool Appeal;
    } appeals[] = {{101, 2, true}, {106, 5, true}, {101, 4, false}, {111, 3, true},
                   {111, 2, false}, {103, 3, false}, {109, 3, false}, {136, 3, true}};
    // The appeal depends on code and reason together: 101 appeals with reason 2 but not with 4,
    // and 111 with 3 but not with 2.
    TViolationFixture f;
    for (const auto& a : appeals) {
        TCodeViolation* v = f.Offence(f.Man, 1, a.Code);
        v->Reason = a.Reason;
        EXPECT_EQ(v->AutoAppeal(), a.Appeal) << a.Code << " " << a.Reason;
    }
    const struct {
        int Offence;
        const char* Section;
    } sections[] = {{1, "B"}, {3, "C"}, {4, "D"}, {6, "D"}, {5, "E"}, {7, "E"}, {2, "A"}};
    for (const auto& s : sections)
        EXPECT_EQ(f.Offence(f.Man, s.Offence)->QAVReportSection(), QString(s.Section)) << s.Offence;
}

TEST(CodeViolations, ListsFindSumAndSortToleratingAMissingPlayer) {
    TViolationFixture f;
    TEvent* event = f.T.Events().Add();
    TCodeViolation* a = f.Offence(f.Woman, 4);
    TCodeViolation* b = f.Offence(f.Man, 3);
    TCodeViolation* loose = f.Offence(nullptr, 1);
    b->SetEvent(event);
    a->Fine = TMoney::FromInt(50);
    b->Fine = TMoney::FromInt(25);
    EXPECT_EQ(f.Woman->CodeViolations().Count(), 1);
    // The lookup compares the event as well as the player, so a null event does not act as a
    // wildcard.
    EXPECT_EQ(f.Man->CodeViolations().FindEntryOffence(f.Man, event), b);
    EXPECT_EQ(f.Man->CodeViolations().FindEntryOffence(f.Man, nullptr), nullptr);

    TCodeViolationList list;
    for (TCodeViolation* v : {a, b, loose})
        list.Add(v);
    EXPECT_EQ(list.TotalFines(), TMoney::FromInt(75));
    list.Sort();
    EXPECT_EQ(list.Items(), (std::vector<TCodeViolation*>{loose, b, a}));
    list.SortQAV();  // sections B, C, D
    EXPECT_EQ(list.Items(), (std::vector<TCodeViolation*>{loose, b, a}));
    // This moves a into section B beside loose, where the earlier date decides: 2020 comes before
    // 2021. b stays last in section C.
    a->EntryOffence = 1;
    a->Date = TDateTime::FromDate(2020, 1, 1);
    loose->Date = TDateTime::FromDate(2021, 1, 1);
    list.SortQAV();
    EXPECT_EQ(list.Items(), (std::vector<TCodeViolation*>{a, loose, b}));

    EXPECT_FALSE(a->Date.HasTime());
    TMatch* m = f.T.Matches().Add();
    TSubMatch* r = f.T.SubMatches().Add();
    a->SetMatch(m);
    a->SetSubMatch(r);
    // Deleting must unlink the violation from its match, sub-match and player, or their lists
    // would keep a stale entry.
    a->Delete();
    EXPECT_TRUE(m->CodeViolations().IsEmpty());
    EXPECT_TRUE(r->CodeViolations().IsEmpty());
    EXPECT_TRUE(f.Woman->CodeViolations().IsEmpty());
}
