// A long run of edits classified in batches of every size and one by one must leave the six match
// lists exactly as a classification from scratch builds them: with distinct IDs every order is total,
// so each list has one right order whatever way the lists were kept.
#include "venues/venue_fixture.h"

#include "qt_printers.h"

using namespace orvane;

namespace {

class ClassificationRun : public VenueFixture {
protected:
    void SetUp() override {
        VenueFixture::SetUp();
        Draw = T.Draws().Add();
        Draw->SetDrawType(1);
        Hall = AddLocation("Hall", 1);
        TLocation* park = AddLocation("Park", 2);
        Courts = {nullptr, AddCourt("1", Hall, 1), AddCourt("2", Hall, 2), AddCourt("3", park, 3)};
    }

    // A small fixed generator, so that a failure repeats.
    int Next(int bound) {
        State = State * 1103515245u + 12345u;
        return static_cast<int>((State >> 16) % static_cast<unsigned>(bound));
    }
    void Edit(TMatch* m) {
        switch (Next(4)) {
        case 0: m->SetPlayTime(TDateTime()); break;
        case 1: m->SetPlayTime(At(5, 2, 9, 0)); break;
        default: m->SetPlayTime(At(5, 1, 9 + Next(3), Next(2) * 30)); break;
        }
        m->SetCourt(Courts[static_cast<std::size_t>(Next(4))]);
        const int result = Next(6);
        if (result == 0)
            m->SetWinner(1 + Next(2));
        else if (result == 1)
            m->SetWinner(0);
    }
    // count real matches, edited once, whose IDs (first + i * stride mod count) are not in collection order.
    std::vector<TMatch*> EditedMatches(int count, int first, int stride) {
        std::vector<TMatch*> matches;
        for (int i = 0; i < count; ++i) {
            matches.push_back(RealMatch(Draw, first + (i * stride) % count));
            Edit(matches.back());
        }
        return matches;
    }
    // Edits random matches and classifies them: one outside any batch for size 0, else size in one batch.
    void EditAndClassify(const std::vector<TMatch*>& matches, int size) {
        const bool single = size == 0;
        if (!single)
            T.ClassifyBatch().BeginTransaction();
        for (int k = 0; k < (single ? 1 : size); ++k) {
            TMatch* m = matches[static_cast<std::size_t>(Next(static_cast<int>(matches.size())))];
            Edit(m);
            T.ClassifyMatch(m);
        }
        if (!single)
            T.ClassifyBatch().Commit();
    }
    // The list as a classification from scratch gives it.
    std::vector<TMatch*> Expected(const TMatchList& list, int cls, bool filtered) {
        TMatchList expected;
        expected.SetMatchSort(list.MatchSort());
        expected.SetSortAscending(list.SortAscending());
        for (TMatch* m : T.Matches()) {
            if (!m->IsMatch() || !m->IsPlayable())
                continue;
            const int c = (m->Winner() != 0 || m->ScoreStatus() != 0) ? 0 : (m->PlayTime().IsZero() ? 2 : 1);
            if (c == cls && (!filtered || !T.LocationFilter() || m->CalcLocation() == Hall))
                expected.Add(m);
        }
        expected.Sort();
        return expected.Items();
    }
    void ExpectListsAsFromScratch(int step) {
        const TMatchList* lists[] = {&T.FinishedMatches,         &T.ScheduledMatches,
                                     &T.UnscheduledMatches,      &T.FilteredFinishedMatches,
                                     &T.FilteredScheduledMatches, &T.FilteredUnscheduledMatches};
        for (int l = 0; l < 6; ++l)
            ASSERT_EQ(lists[l]->Items(), Expected(*lists[l], l % 3, l >= 3)) << "step " << step << ", list " << l;
    }

    unsigned State = 2024;
    TDraw* Draw = nullptr;
    TLocation* Hall = nullptr;
    std::vector<TCourt*> Courts;
};

TEST_F(ClassificationRun, BatchesOfEverySizeKeepEveryListAsAFullClassification) {
    const std::vector<TMatch*> matches = EditedMatches(40, 100, 37);
    T.ClassifyAllMatches();
    T.SetLocationFilter(Hall);
    ExpectListsAsFromScratch(0);
    for (int step = 1; step <= 60; ++step) {
        const int size = step % 5 == 0 ? 0 : 1 + Next(step % 3 == 0 ? 30 : 4);
        EditAndClassify(matches, size);
        ExpectListsAsFromScratch(step);
    }
}

// Lists long enough that a change far from the one before takes many widening steps, in both
// directions, and changes next to each other take none.
TEST_F(ClassificationRun, SingleChangesFarAndNearTheLastOneKeepLongListsInOrder) {
    const std::vector<TMatch*> matches = EditedMatches(240, 1000, 97);
    T.ClassifyAllMatches();
    T.SetLocationFilter(Hall);
    ExpectListsAsFromScratch(0);
    for (int step = 1; step <= 120; ++step) {
        // Runs of neighbours in collection order alternate with jumps across the lists.
        const std::size_t at = step % 4 == 0 ? static_cast<std::size_t>(Next(240))
                                             : static_cast<std::size_t>((step * 7) % 240);
        T.ClassifyBatch().BeginTransaction();
        for (std::size_t k = 0; k < (step % 3 == 0 ? 2u : 1u); ++k) {
            TMatch* m = matches[(at + k) % matches.size()];
            Edit(m);
            T.ClassifyMatch(m);
        }
        T.ClassifyBatch().Commit();
        ExpectListsAsFromScratch(step);
    }
}

// Without a filter every twin holds its main list; setting and clearing the filter in between must
// leave each twin as a classification from scratch builds it, before, during and after.
TEST_F(ClassificationRun, TwinsFollowTheirMainListsWhileNoFilterIsSet) {
    const std::vector<TMatch*> matches = EditedMatches(40, 300, 37);
    T.ClassifyAllMatches();
    ExpectListsAsFromScratch(0);
    for (int step = 1; step <= 60; ++step) {
        if (step == 20)
            T.SetLocationFilter(Hall);
        if (step == 40)
            T.SetLocationFilter(nullptr);
        const int size = step % 4 == 0 ? 0 : 1 + Next(step % 3 == 0 ? 30 : 3);
        EditAndClassify(matches, size);
        ExpectListsAsFromScratch(step);
    }
}

// A twin follows its main list by repeating the main list's inserts and erases only while it still
// holds what the main list held: a twin changed from outside, or a main list changed outside the
// classification, is copied again at the next result.
TEST_F(ClassificationRun, TwinsChangedFromOutsideAreTakenAgainFromTheirMainLists) {
    const std::vector<TMatch*> matches = EditedMatches(40, 500, 37);
    T.ClassifyAllMatches();
    for (int step = 1; step <= 40; ++step) {
        TMatchList& twin = step % 2 ? T.FilteredFinishedMatches : T.FilteredUnscheduledMatches;
        TMatchList& main = step % 2 ? T.FinishedMatches : T.UnscheduledMatches;
        switch (step % 4) {
        case 0: twin.Add(matches[static_cast<std::size_t>(Next(40))]); break;
        case 1: twin.Clear(); break;
        case 2:
            if (main.Count() > 1)
                main.Exchange(0, main.Count() - 1);
            break;
        default:
            if (twin.Count() > 1)
                twin.Exchange(0, twin.Count() - 1);  // the same count, another order
            break;
        }
        EditAndClassify(matches, step % 3 == 0 ? 1 + Next(3) : 0);
        // A main list put out of order from outside is sorted by whoever did it; its twin follows.
        if (step % 4 == 2)
            main.Sort();
        EditAndClassify(matches, 0);
        ExpectListsAsFromScratch(step);
    }
}

// A main list updated in place outside the classification and then changed otherwise: its twin must
// not repeat that outdated update at the next result, which changes the main list once more.
TEST_F(ClassificationRun, TwinsDoNotRepeatAnOutdatedUpdateOfTheirMainList) {
    const std::vector<TMatch*> matches = EditedMatches(40, 700, 37);
    for (TMatch* m : matches)
        m->SetWinner(0);
    T.ClassifyAllMatches();
    T.ClassifyMatch(matches[0]);  // the twins take their main lists
    ExpectListsAsFromScratch(0);
    TMatch* updated = matches[1];
    TMatch* next = matches[2];
    updated->SetWinner(1);
    bool erased = false;
    ASSERT_TRUE(T.FinishedMatches.ReplaceInOrder({updated}, {1}, erased, nullptr));
    ASSERT_EQ(T.FinishedMatches.Count(), 1);
    T.FinishedMatches.Insert(0, matches[3]);  // not in order, and not finished
    T.FinishedMatches.Delete(0);
    next->SetWinner(2);
    T.ClassifyBatch().BeginTransaction();
    T.ClassifyMatch(updated);
    T.ClassifyMatch(next);
    T.ClassifyBatch().Commit();
    ExpectListsAsFromScratch(1);
}

}  // namespace
