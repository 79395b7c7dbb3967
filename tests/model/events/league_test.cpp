// Leagues (tree, delete, orders, look-ups), draw formats (item choice, default items, the default
// format) and para classes.
#include "model/core/tournament.h"
#include "test_support/names_of.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// The league is made through the tournament's own list, so every look-up and sort under test sees
// it. Ages and gender left out are passed as 0, and the display order is not set here, so tests
// that depend on it set or renumber it themselves.
TLeague* NewLeague(TTournament& t, const QString& name, int minAge = 0, int maxAge = 0, int gender = 0) {
    TLeague* l = t.Leagues().Add();
    l->SetName(name);
    l->MinAge = minAge;
    l->MaxAge = maxAge;
    l->Gender = gender;
    return l;
}

QStringList LeagueNames(TLeagues& leagues) { return test_support::NamesOf(leagues); }

// --- Leagues

TEST(LeagueDelete, SubLeaguesMoveToTheParentAndOnlyDeletableEventsGo) {
    // The tree is Top, Middle, Low, one below the other, and the league in the middle is the one
    // deleted, so there is both a parent to take over its sub-league and a sub-league to move.
    TTournament t;
    TLeague* top = NewLeague(t, "Top");
    TLeague* middle = NewLeague(t, "Middle");
    TLeague* low = NewLeague(t, "Low");
    middle->SetParent(top);
    low->SetParent(middle);
    TEvent* empty = t.Events().Add();
    TEvent* entered = t.Events().Add();
    empty->SetLeague(middle);
    entered->SetLeague(middle);
    // This entry is the only difference between the two events, so it alone decides which of them
    // survives the deletion of their league.
    t.Entries().Add()->SetEvent(entered);
    // CanDelete() is a question for the caller and not a guard inside Delete(): it answers false
    // here, and the Delete() below still goes through.
    EXPECT_FALSE(middle->CanDelete());
    int deletedLeagues = 0;
    t.FOnDeleteLeague = [&](TLeague*) { ++deletedLeagues; };

    middle->Delete();

    // One call for three leagues shows that the sub-league is moved and not deleted along with its
    // parent.
    EXPECT_EQ(deletedLeagues, 1);
    EXPECT_EQ(low->Parent(), top);
    ASSERT_EQ(top->Leagues().Count(), 1);
    EXPECT_EQ(top->Leagues()[0], low);
    // The event with an entry survives without a league; the empty one is deleted.
    ASSERT_EQ(t.Events().Count(), 1);
    EXPECT_EQ(t.Events()[0], entered);
    EXPECT_EQ(entered->League(), nullptr);

    // Top has no parent, so Low moves up to nullptr and becomes a root. It stays in the
    // tournament's list throughout, because that list holds leagues of every level and not just
    // the roots.
    top->Delete();
    EXPECT_EQ(low->Parent(), nullptr);
    EXPECT_EQ(LeagueNames(t.Leagues()), QStringList{"Low"});
}

TEST(LeagueDelete, FiresAtOnceInsideATransactionAndLeavesTheSaveList) {
    TTournament t;
    TLeague* l = NewLeague(t, "L");
    int deleted = 0;
    t.FOnDeleteLeague = [&](TLeague*) { ++deleted; };
    // No commit follows in this test, so whatever the delete handler counts has happened while the
    // transaction was still open.
    t.Transaction().BeginTransaction();
    // The save list does not filter duplicates: saving the same league twice gives two places in
    // it.
    l->Save();
    l->Save();
    EXPECT_EQ(t.Transaction().LeagueListSave.Count(), 2);
    // Delete() has to take out both places, not just the first. One left behind would keep a
    // deleted league on the list of leagues to save. The handler runs now and is not put off like
    // the saves.
    l->Delete();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(t.Transaction().LeagueListSave.Count(), 0);
}

TEST(LeagueWriters, EventTypeZeroIsSinglesAndDrawFormatKeepsTheList) {
    TTournament t;
    TLeague* l = NewLeague(t, "L");
    // Zero is not kept: the writer turns it into 1, so a reader of EventType() does not meet an
    // unset value after this call.
    l->SetEventType(0);
    EXPECT_EQ(l->EventType(), 1);
    l->SetEventType(2);
    EXPECT_EQ(l->EventType(), 2);
    TDrawFormat* a = t.DrawFormats().Add();
    TDrawFormat* b = t.DrawFormats().Add();
    l->SetDrawFormat(a);
    // The second call must take the league off the list of a before it joins b, otherwise both
    // formats would claim it.
    l->SetDrawFormat(b);
    EXPECT_TRUE(a->Leagues().IsEmpty());
    EXPECT_EQ(b->Leagues().Count(), 1);
    // Deleting the format clears the pointer in the league that used it, which would otherwise
    // point to a deleted object.
    b->Delete();
    EXPECT_EQ(l->DrawFormat(), nullptr);
}

TEST(LeagueOrders, SortsByTheirKeys) {
    TTournament t;
    // "b" is added before "A" with the same display order, so only the name as second key can put
    // "A" first; keeping the order of adding would fail the test.
    NewLeague(t, "b", 10, 12, 1)->SetDisplayOrder(1);
    NewLeague(t, "A", 10, 12, 1)->SetDisplayOrder(1);
    NewLeague(t, "Old", 40, 0, 2)->SetDisplayOrder(0);
    NewLeague(t, "Young", 8, 10, 2)->SetDisplayOrder(2);
    t.Leagues().Sort();
    EXPECT_EQ(LeagueNames(t.Leagues()), (QStringList{"Old", "A", "b", "Young"}));

    // The age decides before the gender here: Young (8 to 10, gender 2) comes ahead of A and b (10
    // to 12, gender 1), and Old with minimum age 40 is last although its maximum is 0. The display
    // orders are then rewritten as 0 to 3 to match the positions.
    t.Leagues().SetDefaultOrder();
    EXPECT_EQ(LeagueNames(t.Leagues()), (QStringList{"Young", "A", "b", "Old"}));
    for (int i = 0; i < t.Leagues().Count(); ++i)
        EXPECT_EQ(t.Leagues()[i]->DisplayOrder(), i);

    TLeagueList list;
    for (TLeague* l : t.Leagues())
        list.Add(l);
    // Now the gender leads: A and b with gender 1 come first, then gender 2 by age, so Young (8)
    // is at index 2 ahead of Old (40). SortAge() below drops the gender and brings Young back to
    // the front.
    list.SortGenderAge();
    EXPECT_EQ(list[0]->Name(), "A");
    EXPECT_EQ(list[2]->Name(), "Young");
    list.SortAge();
    EXPECT_EQ(list[0]->Name(), "Young");
    EXPECT_EQ(list[3]->Name(), "Old");
}

TEST(LeagueOrders, MoveUpAndDownRenumberAndSaveOnlyChanges) {
    TTournament t;
    TLeague* a = NewLeague(t, "A");
    TLeague* b = NewLeague(t, "B");
    TLeague* c = NewLeague(t, "C");
    // Brings the orders to 0, 1, 2 before the save handler is set, so that saves made by this
    // numbering cannot end up in the list the test compares.
    t.Leagues().CheckDisplayOrder();
    QStringList saved;
    t.FOnSaveLeague = [&](TLeague* l) { saved << l->Name(); };
    t.Leagues().MoveUp(a);  // first already: nothing
    t.Leagues().MoveDown(c);  // last already: nothing
    EXPECT_TRUE(saved.isEmpty());
    // A and B change places: B goes from 1 to 0 and A from 0 to 1. C keeps 2 and is therefore not
    // saved. The saves come in the new list order, B before A.
    t.Leagues().MoveDown(a);
    EXPECT_EQ(LeagueNames(t.Leagues()), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(saved, (QStringList{"B", "A"}));
    EXPECT_EQ(a->DisplayOrder(), 1);
    EXPECT_EQ(b->DisplayOrder(), 0);
    EXPECT_EQ(t.Leagues().ItemByDisPlayOrder(2), c);
}

TEST(LeagueLookups, NameForeignIdAndGenderAge) {
    TTournament t;
    TLeague* a = NewLeague(t, "North", 10, 12, 1);
    a->ForeignID = "X1";
    TLeague* b = NewLeague(t, "", 10, 12, 2);
    // Names and foreign IDs are compared without regard to case.
    EXPECT_EQ(t.Leagues().ItemByName("NORTH"), a);
    EXPECT_EQ(t.Leagues().ItemByName(""), b);
    EXPECT_EQ(t.Leagues().ItemByForeignID("x1"), a);
    // A foreign ID of blanks alone finds nothing, and the next check shows that a leading blank is
    // not trimmed away before comparing: " X1" does not match "X1".
    EXPECT_EQ(t.Leagues().ItemByForeignID("  "), nullptr);
    EXPECT_EQ(t.Leagues().ItemByForeignID(" X1"), nullptr);
    // The arguments are gender, minimum age, maximum age, while NewLeague() takes the gender last.
    // The ages must match exactly and are not a range to fall into, so 13 instead of 12 finds
    // nothing.
    EXPECT_EQ(t.Leagues().ItemByGenderAge(2, 10, 12), b);
    EXPECT_EQ(t.Leagues().ItemByGenderAge(2, 10, 13), nullptr);
}

// --- Draw formats

TEST(DrawFormatFindItem, SmallestItemThatHoldsTheEntries) {
    TTournament t;
    // With no sport or organisation set, the default format brings main draw items up to 5, 8 and
    // 256 entries, with compositions 3, 1 and 0. The expected values below rest on these limits.
    TDrawFormat* f = t.DrawFormats().DefaultFormat();
    // The qualifying item ends at 16, far below the 256 of the main draw, so 17 entries in stage
    // type 2 show that FindItem() does not fall back on the main draw items.
    TDrawFormatItem* qual = t.DrawFormatItems().Add();
    qual->SetStageType(2);
    qual->MaxEntries = 16;
    qual->SetDrawFormat(f);
    struct Case {
        // The marker is -1 because 0 is a real composition, the one expected for 9 entries. The
        // limits are inclusive: 5 still gives composition 3 and 6 the next item. One entry gets no
        // item although every limit would hold it, and stage type 3 gets none even though a
        // qualifying item exists.
        int Entries, StageType, Composition;  // -1: no item
    } cases[] = {{1, 1, -1}, {2, 1, 3}, {5, 1, 3}, {6, 1, 1}, {8, 1, 1}, {9, 1, 0},
                 {256, 1, 0}, {300, 1, -1}, {5, 3, -1}, {10, 2, 0}, {17, 2, -1}};
    for (const Case& c : cases) {
        TDrawFormatItem* item = f->FindItem(c.Entries, c.StageType);
        if (c.Composition < 0)
            EXPECT_EQ(item, nullptr) << c.Entries << "/" << c.StageType;
        else {
            ASSERT_NE(item, nullptr) << c.Entries << "/" << c.StageType;
            EXPECT_EQ(item->DrawComposition, c.Composition) << c.Entries << "/" << c.StageType;
        }
    }
}

TEST(DrawFormatFindItem, SortsItemsAddedOutOfOrder) {
    TTournament t;
    TDrawFormat* f = t.DrawFormats().Add();
    // Five entries fit 32 and 16, and 32 was added first, so taking the first fit in the order of
    // adding would give the wrong item.
    for (int maxEntries : {32, 4, 16}) {
        TDrawFormatItem* item = t.DrawFormatItems().Add();
        item->MaxEntries = maxEntries;
        item->SetDrawFormat(f);
    }
    EXPECT_EQ(f->FindItem(5, 1)->MaxEntries, 16);
    // The format's list itself ends up in ascending order of size, not just the result of the
    // search.
    EXPECT_EQ(f->MainDrawFormatItems()[0]->MaxEntries, 4);
}

TEST(DrawFormatDefault, CreatesOneSavedFormatWithThreeItems) {
    TTournament t;
    int savedFormats = 0, savedItems = 0;
    t.FOnSaveDrawFormat = [&](TDrawFormat*) { ++savedFormats; };
    t.FOnSaveDrawFormatItem = [&](TDrawFormatItem*) { ++savedItems; };
    // The first call creates the format when there is none, so the handlers must be set before it
    // to count the saves.
    TDrawFormat* f = t.DrawFormats().DefaultFormat();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Name(), "Default");
    EXPECT_TRUE(f->IsDefault());
    EXPECT_EQ(f->MainDrawFormatItems().Count(), 3);
    EXPECT_EQ(savedFormats, 1);
    EXPECT_EQ(savedItems, 3);
    // The second call finds the existing format; without that, every look-up would add another
    // one.
    EXPECT_EQ(t.DrawFormats().DefaultFormat(), f);
    EXPECT_EQ(t.DrawFormats().Count(), 1);
    // An event without a format of its own uses it.
    EXPECT_EQ(t.Events().Add()->GetDrawFormat(), f);
    // The marked format wins over the first.
    f->SetIsDefault(false);
    TDrawFormat* marked = t.DrawFormats().Add();
    marked->SetIsDefault(true);
    EXPECT_EQ(t.DrawFormats().DefaultFormat(), marked);
}

TEST(DrawFormatDefault, ItemsFollowSportAndOrganisation) {
    struct Case {
        int Sport, Organization;
        // The length of this list is also the number of items expected for the case.
        std::vector<std::array<int, 5>> Items;  // composition, consolation, max entries, group size, method
    } cases[] = {
        {spJudo, 0, {{1, 0, 10, 5, 2}, {0, 7, 256, 5, 2}}},
        {spBadminton, 123, {{3, 0, 6, 6, 1}, {1, 0, 256, 4, 1}}},
        {spBadminton, 0, {{3, 0, 5, 5, 2}, {1, 0, 8, 4, 2}, {0, 0, 256, 5, 2}}},
    };
    for (const Case& c : cases) {
        // A new tournament for each case keeps settings and items of one sport out of the next.
        TTournament t;
        t.Settings.Sport = static_cast<uint8_t>(c.Sport);
        t.Settings.Organization = c.Organization;
        // Added by hand and not through DefaultFormat(), so the format starts empty and the items
        // come from the InitDefaultItems() call below. The settings must be in place by then,
        // because they select the items.
        TDrawFormat* f = t.DrawFormats().Add();
        f->InitDefaultItems();
        // This must stop the test on failure, since the loop below uses the same index for the
        // expected items and would read past their end if there were too many.
        ASSERT_EQ(f->MainDrawFormatItems().Count(), static_cast<int>(c.Items.size())) << c.Sport;
        for (int i = 0; i < f->MainDrawFormatItems().Count(); ++i) {
            const TDrawFormatItem* item = f->MainDrawFormatItems()[i];
            const std::array<int, 5> got = {item->DrawComposition, item->Consolation, item->MaxEntries,
                                            item->MaxGroupSize, item->GroupMethod()};
            EXPECT_EQ(got, c.Items[static_cast<std::size_t>(i)]) << c.Sport << "/" << c.Organization << " item " << i;
            EXPECT_EQ(item->NumToPlayoff(), 1);
        }
        f->InitDefaultItems();  // already has items: nothing
        // Counts the items of the whole tournament, so a second set would show even if it were
        // missing from the format's main list.
        EXPECT_EQ(t.DrawFormatItems().Count(), static_cast<int>(c.Items.size()));
    }
}

TEST(DrawFormatItem, WritersAndStageTypeMovesBetweenLists) {
    TTournament t;
    TDrawFormat* f = t.DrawFormats().Add();
    TDrawFormatItem* item = t.DrawFormatItems().Add();
    item->SetDrawFormat(f);
    EXPECT_EQ(f->MainDrawFormatItems().Count(), 1);
    // Changing the stage type of an item already in a format must also move it from one list to
    // the other, or FindItem() would look for it in the wrong place.
    item->SetStageType(2);
    EXPECT_TRUE(f->MainDrawFormatItems().IsEmpty());
    EXPECT_EQ(f->QualDrawFormatItems().Count(), 1);
    // Stage type 3 shares the qualifying list with 2, so the item stays where it is.
    item->SetStageType(3);
    EXPECT_EQ(f->QualDrawFormatItems().Count(), 1);
    // Zero is stored as 1, which takes the item back to the main draw list.
    item->SetStageType(0);
    EXPECT_EQ(item->StageType(), 1);
    EXPECT_EQ(f->MainDrawFormatItems().Count(), 1);
    EXPECT_TRUE(f->QualDrawFormatItems().IsEmpty());

    // Zero asks for the default in these three writers: 4 qualifiers, 1 to the playoff and group
    // method 2.
    item->SetNumQualifiers(0);
    item->SetNumToPlayoff(0);
    item->SetGroupMethod(0);
    EXPECT_EQ(item->NumQualifiers(), 4);
    EXPECT_EQ(item->NumToPlayoff(), 1);
    EXPECT_EQ(item->GroupMethod(), 2);
    t.Settings.Sport = spJudo;
    // The default for zero depends on the sport: the same call gave 2 above and gives 1 under
    // judo.
    item->SetGroupMethod(0);
    EXPECT_EQ(item->GroupMethod(), 1);

    int deletedItems = 0;
    t.FOnDeleteDrawFormatItem = [&](TDrawFormatItem*) { ++deletedItems; };
    // The format takes its items with it, and the item handler fires as well. The pointer item
    // must not be used after this, so the checks read the tournament's list.
    f->Delete();
    EXPECT_EQ(deletedItems, 1);
    EXPECT_EQ(t.DrawFormatItems().Count(), 0);
}

TEST(DrawFormatItem, FullNameAndRoundRobin) {
    TTournament t;
    TDrawFormatItem* item = t.DrawFormatItems().Add();
    EXPECT_EQ(item->FullName(), "Elimination");
    item->Consolation = 7;
    EXPECT_EQ(item->FullName(), "Elimination (Repechage (All rounds))");
    // The compositions that count as round robin are not one unbroken range from the lowest to the
    // highest: 0 is out, 1 to 7 has members that are in, and 9, 11 and 12 are out again.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {3, true}, {4, true}, {6, true},
                                          {7, true}, {9, false}, {11, false}, {12, false}};
    for (const auto& c : cases) {
        item->DrawComposition = c.first;
        EXPECT_EQ(item->IsRoundRobin(), c.second) << c.first;
    }
}

// --- Para classes

TEST(ParaClass, NewClassHasIdMinusOneAndLookups) {
    TTournament t;
    TParaClass* p = t.ParaClasses().Add();
    p->Name = "WH1";
    // An ID of -1 marks a class that has not been given one, yet ItemByID() treats it like any
    // other value and finds the class by it.
    EXPECT_EQ(p->ID(), -1);
    EXPECT_EQ(t.ParaClasses().ItemByID(-1), p);
    // Case is ignored but blanks count: "wh1" finds the class, "WH1 " with a blank at its end does
    // not.
    EXPECT_EQ(t.ParaClasses().FindName("wh1"), p);
    EXPECT_EQ(t.ParaClasses().FindName(" "), nullptr);
    EXPECT_EQ(t.ParaClasses().FindName("WH1 "), nullptr);
}

TEST(ParaClass, DeleteClearsEventsPlayersAndCategories) {
    TTournament t;
    TParaClass* p = t.ParaClasses().Add();
    TEvent* e = t.Events().Add();
    TPlayer* player = t.Players().Add();
    TRankingCategory* c = t.RankingCategories().Add();
    // Three kinds of object hold a plain pointer to the class. Delete() has to clear each of them,
    // or they would point to a deleted object.
    e->ParaClass = p;
    player->ParaClass = p;
    c->ParaClass = p;
    int deleted = 0;
    t.FOnDeleteParaClass = [&](TParaClass*) { ++deleted; };
    // As with leagues, the delete handler fires at once and does not wait for the transaction to
    // end.
    t.Transaction().BeginTransaction();
    p->Delete();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(e->ParaClass, nullptr);
    EXPECT_EQ(player->ParaClass, nullptr);
    EXPECT_EQ(c->ParaClass, nullptr);
    EXPECT_EQ(t.ParaClasses().Count(), 0);
}

}  // namespace
