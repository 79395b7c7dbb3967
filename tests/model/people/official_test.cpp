// Officials: name forms, look-ups, orders, their assignments to matches and what deleting one leaves.
#include "model/core/tournament.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orvane;

namespace {

// Builds officials and the records that name them in a fresh tournament for each test, changes the
// links through setters, then reads back the lists those setters keep. Records come from the
// tournament's own lists through Add, and the tests hold plain pointers to them without freeing
// them. Sorting and part of the look-up checks run on a separate TOfficialList that holds the same
// pointers. Where saves or deletes are observed, the callbacks are installed after the links are
// made and just before Delete, so set-up work is not counted.
TOfficial* AddOfficial(TTournament& t, const QString& last, const QString& first, const QString& middle = {}) {
    TOfficial* o = t.Officials().Add();
    o->SetName(last);
    o->SetFirstName(first);
    o->SetMiddleName(middle);
    return o;
}

}  // namespace

TEST(OfficialNames, NameFormsTrimTheirPartsAndKeepTheStoredLastName) {
    struct Case {
        const char* First;
        const char* Middle;
        const char* Last;
        const char* FL;
        const char* LF;
        const char* Initial;
    };
    // FLName trims the first and middle names but joins the last name as stored, while LFName
    // trims the last name and keeps the blanks before the first. "  maria" thus gives "maria
    // Lopez" one way and "Lopez,   maria" the other. A first name of blanks still counts as
    // present, so its separator stays: " Lopez" and ". Lopez".
    const Case cases[] = {
        {"  maria", "", "Lopez", "maria Lopez", "Lopez,   maria", "m. Lopez"},
        {"", "", "Lopez", "Lopez", "Lopez", "Lopez"},
        {"   ", "", "Lopez", " Lopez", "Lopez,    ", ". Lopez"},
        {"Ana", " de ", "Silva", "Ana de Silva", "Silva, Ana de", "A. de Silva"},
        {"", "", " Lopez ", " Lopez ", "Lopez", " Lopez "},
    };
    TTournament t;
    for (const Case& c : cases) {
        TOfficial* o = AddOfficial(t, c.Last, c.First, c.Middle);
        EXPECT_EQ(o->FLName(), QString(c.FL)) << c.First << "|" << c.Last;
        EXPECT_EQ(o->LFName(), QString(c.LF)) << c.First << "|" << c.Last;
        EXPECT_EQ(o->InitialName(), QString(c.Initial)) << c.First << "|" << c.Last;
    }
}

TEST(OfficialDates, StartAsTodayAndAZeroDateStoresToday) {
    TTournament t;
    TOfficial* o = t.Officials().Add();
    const TDateTime today = TDateTime::FromQDate(QDate::currentDate());
    EXPECT_EQ(o->StartDate(), today);
    EXPECT_EQ(o->EndDate(), today);
    // A real date goes in first, so that the zero date set next has something other than today to
    // replace.
    o->SetEndDate(TDateTime::FromDate(2020, 5, 1));
    EXPECT_EQ(o->EndDate(), TDateTime::FromDate(2020, 5, 1));
    o->SetEndDate(TDateTime());
    EXPECT_EQ(o->EndDate(), today);
    o->SetStartDate(TDateTime());
    EXPECT_EQ(o->StartDate(), today);
}

TEST(OfficialLookups, ByNameAndRegisterNumber) {
    TTournament t;
    TOfficial* a = AddOfficial(t, "Berg", "Jan");
    TOfficial* b = AddOfficial(t, "berg", "jan");
    a->SetOfficialID("NL-7");
    b->SetOfficialID("nl-7");
    // Both officials match when case is ignored; the one added first is returned.
    EXPECT_EQ(t.Officials().ItemByName("BERG", "JAN"), a);
    EXPECT_EQ(t.Officials().ItemByName("Berg", "Piet"), nullptr);
    EXPECT_EQ(t.Officials().ItemByName(" Berg", "Jan"), nullptr);  // compared untrimmed
    TOfficial* blank = AddOfficial(t, "   ", "");
    // A blank name finds nothing, although an official with exactly this name is in the list.
    EXPECT_EQ(t.Officials().ItemByName("   ", ""), nullptr);
    EXPECT_EQ(t.Officials().ItemByOfficialID("NL-7"), a);
    EXPECT_EQ(t.Officials().ItemByOfficialID(""), nullptr);
    blank->SetOfficialID(" ");
    EXPECT_EQ(t.Officials().ItemByOfficialID(" "), blank);

    // The plain list has its own rule for blanks: it answers null for " ", which the tournament's
    // list has just found. Case is still ignored, so "NL-7" finds the stored "nl-7".
    TOfficialList list;
    list.Add(blank);
    list.Add(b);
    EXPECT_EQ(list.ItemByOfficialID(" "), nullptr);
    EXPECT_EQ(list.ItemByOfficialID("NL-7"), b);
    EXPECT_EQ(list.ItemByOfficialID("NL-8"), nullptr);
}

TEST(OfficialOrders, SortFunctionByFunctionCertificationThenNames) {
    TTournament t;
    TOfficial* zed = AddOfficial(t, "Zed", "A");
    TOfficial* amy = AddOfficial(t, "Amy", "B");
    TOfficial* amyA = AddOfficial(t, "amy", "A");
    TOfficial* chief = AddOfficial(t, "Young", "C");
    TOfficial* junior = AddOfficial(t, "Old", "D");
    // These three tie on function and certification, leaving the names to order them.
    for (TOfficial* o : {zed, amy, amyA})
        o->QAVfunction = 2, o->Certification = 3;
    chief->QAVfunction = 1;
    chief->Certification = 9;
    junior->QAVfunction = 2;
    junior->Certification = 1;
    TOfficialList list;
    for (TOfficial* o : {zed, amy, junior, amyA, chief})
        list.Add(o);
    list.SortFunction();
    // The function outranks the certification: chief has function 1 and comes first despite
    // certification 9. Junior follows with 2 and 1. Of the rest, "amy" and "Amy" are equal without
    // case, so first name A goes before B, and Zed is last.
    EXPECT_EQ(list.Items(), (std::vector<TOfficial*>{chief, junior, amyA, amy, zed}));
    list.SortName();
    EXPECT_EQ(list[4], zed);
    EXPECT_EQ(list[3], chief);
    EXPECT_EQ(list[2], junior);
    EXPECT_LT(TOfficialList::CompareName(amy, zed), 0);
    amy->Email = "b@x";
    zed->Email = "A@x";
    EXPECT_GT(TOfficialList::CompareEmail(amy, zed), 0);
}

TEST(MatchOfficials, WritersKeepBothListsAndDeleteLeavesThemBeforeTheEvent) {
    TTournament t;
    TOfficial* o = AddOfficial(t, "Berg", "Jan");
    TOfficial* other = AddOfficial(t, "Smit", "Piet");
    TMatch* m = t.Matches().Add();
    TMatchOfficial* mo = t.MatchOfficials().Add();
    mo->SetMatch(m);
    mo->SetOfficial(o);
    // Setting the same official again must not enter the assignment in his list a second time.
    mo->SetOfficial(o);
    EXPECT_EQ(o->MatchOfficials().Count(), 1);
    mo->SetOfficial(other);
    EXPECT_TRUE(o->MatchOfficials().IsEmpty());
    EXPECT_TRUE(other->MatchOfficials().Contains(mo));

    bool sawLinks = false;
    // The callback has to run while the assignment still has its match and official, so that a
    // handler can read them. The checks after Delete then show that the links are gone.
    t.FOnDeleteMatchOfficial = [&](TMatchOfficial* r) { sawLinks = r->Match() == m && r->Official() == other; };
    mo->Delete();
    EXPECT_TRUE(sawLinks);
    EXPECT_TRUE(m->MatchOfficials().IsEmpty());
    EXPECT_TRUE(other->MatchOfficials().IsEmpty());
    EXPECT_EQ(t.MatchOfficials().Count(), 0);
}

TEST(MatchOfficials, RubberOfficialWritersKeepTheOfficialsRubberList) {
    TTournament t;
    TOfficial* o = AddOfficial(t, "Berg", "Jan");
    TSubMatch* r = t.SubMatches().Add();
    r->SetOfficial1(o);
    r->SetOfficial2(o);
    // An official who fills both places of a rubber is in his list twice, once for each place.
    // Clearing one place therefore takes out a single entry and the other remains.
    EXPECT_EQ(o->SubMatches().Count(), 2);
    r->SetOfficial1(nullptr);
    EXPECT_EQ(o->SubMatches().Count(), 1);
    r->Delete();
    EXPECT_TRUE(o->SubMatches().IsEmpty());
}

// One record of every kind that can name an official; deleting the official must leave none of them
// pointing at it.
TEST(OfficialDelete, ClearsEveryReferenceAndDeletesTheAssignments) {
    TTournament t;
    TOfficial* gone = AddOfficial(t, "Berg", "Jan");
    TOfficial* stays = AddOfficial(t, "Smit", "Piet");
    TOfficialFunction* umpire = t.OfficialFunctions().Add();
    TMatch* m1 = t.Matches().Add();
    TMatch* m2 = t.Matches().Add();
    // The official to be deleted stands in a different place in each match, and in m1 beside one
    // who stays, so clearing has to look at both fields and leave the other name alone.
    m1->SetOfficial1(gone);
    m1->SetOfficial2(stays);
    m2->SetOfficial2(gone);
    TSubMatch* r1 = t.SubMatches().Add();
    TSubMatch* r2 = t.SubMatches().Add();
    r1->SetMatch(m1);
    r2->SetMatch(m1);
    r1->SetOfficial1(gone);
    r2->SetOfficial2(gone);
    r2->SetOfficial1(stays);
    TMatchOfficial* assignment = t.MatchOfficials().Add();
    assignment->SetMatch(m2);
    assignment->SetOfficial(gone);
    assignment->SetOfficialFunction(umpire);
    TMatchOfficial* kept = t.MatchOfficials().Add();
    kept->SetMatch(m2);
    kept->SetOfficial(stays);
    TCodeViolation* violation = t.CodeViolations().Add();
    violation->SetMatch(m1);
    violation->SetOfficial(gone);

    // The counters are hooked up after all links are made, so they show what the deletion alone
    // causes.
    int matchSaves = 0, rubberSaves = 0, violationSaves = 0, assignmentDeletes = 0, officialDeletes = 0;
    t.FOnSaveMatch = [&](TMatch*) { ++matchSaves; };
    t.FOnSaveSubMatch = [&](TSubMatch*) { ++rubberSaves; };
    t.FOnSaveCodeViolation = [&](TCodeViolation*) { ++violationSaves; };
    t.FOnDeleteMatchOfficial = [&](TMatchOfficial*) { ++assignmentDeletes; };
    t.FOnDeleteOfficial = [&](TOfficial*) { ++officialDeletes; };

    gone->Delete();

    EXPECT_EQ(officialDeletes, 1);
    EXPECT_EQ(assignmentDeletes, 1);
    // A record that loses the official is saved once: m1 and m2, then r1 and r2, then the
    // violation. The assignment is deleted instead, as it has its own counter above.
    EXPECT_EQ(matchSaves, 2);
    EXPECT_EQ(rubberSaves, 2);
    EXPECT_EQ(violationSaves, 1);
    // This stops the test if the count is wrong, because the next line reads the first item.
    ASSERT_EQ(t.Officials().Count(), 1);
    EXPECT_EQ(t.Officials()[0], stays);

    // Walk every reference to an official that the tournament's records hold.
    int refs = 0;
    auto check = [&](const TOfficial* o, const char* where) {
        ++refs;
        EXPECT_EQ(o, stays) << where;
    };
    for (TMatch* m : t.Matches()) {
        // A cleared field is null and is passed over; a field that still names someone must name
        // the official who stays.
        if (m->Official1())
            check(m->Official1(), "Match.Official1");
        if (m->Official2())
            check(m->Official2(), "Match.Official2");
    }
    for (TSubMatch* r : t.SubMatches()) {
        if (r->Official1())
            check(r->Official1(), "SubMatch.Official1");
        if (r->Official2())
            check(r->Official2(), "SubMatch.Official2");
    }
    // There is no null test here: an assignment that lost its official but was not deleted would
    // fail the check.
    for (TMatchOfficial* mo : t.MatchOfficials())
        check(mo->Official(), "MatchOfficial.Official");
    for (TCodeViolation* v : t.CodeViolations())
        if (v->Official())
            check(v->Official(), "CodeViolation.Official");
    // The three are the second official of m1, the first official of r2 and the kept assignment.
    // The count also guards against a deletion that clears too much, which the walk alone would
    // accept.
    EXPECT_EQ(refs, 3);
    EXPECT_EQ(t.MatchOfficials().Count(), 1);
    EXPECT_EQ(m2->MatchOfficials().Items(), std::vector<TMatchOfficial*>{kept});
    EXPECT_EQ(stays->Matches().Items(), std::vector<TMatch*>{m1});
    EXPECT_EQ(stays->SubMatches().Items(), std::vector<TSubMatch*>{r2});
    EXPECT_EQ(stays->MatchOfficials().Items(), std::vector<TMatchOfficial*>{kept});
}

// Deleting a function differs from deleting an official: the assignment survives and just loses
// the link.
TEST(OfficialDelete, DeletingAFunctionClearsItFromTheAssignments) {
    TTournament t;
    TOfficialFunction* umpire = t.OfficialFunctions().Add();
    TMatchOfficial* mo = t.MatchOfficials().Add();
    mo->SetOfficialFunction(umpire);
    umpire->Delete();
    EXPECT_EQ(mo->OfficialFunction(), nullptr);
    EXPECT_EQ(t.OfficialFunctions().Count(), 0);
}
