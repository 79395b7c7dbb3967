// When a match is played and in which order within its time slot: the order within the slot and the
// moves in it, the schedule taken from the order of play, and whether two matches can clash.
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/draws/sub_match.h"
#include "model/people/player.h"
#include "model/venues/court.h"
#include "model/venues/order_of_play.h"
#include "model/venues/tournament_day.h"

#include <algorithm>
#include <vector>

namespace orvane {

namespace {

// The order-of-play block of a match: the planning code div 1000 of its first item, -1 without.
int MatchTimingBlock(TMatch* m) {
    TOrderOfPlayItemList& items = m->OrderOfPlayItems();
    return items.IsEmpty() ? -1 : items.Get(0)->Planning() / 1000;
}

// Whether two cells of one round-robin group can hold the same participant: a cell row x 1000 +
// column meets the lines of its row and its column. A Swiss ladder's cells are numbered by round, so
// any two of them may meet the same participant.
bool MatchTimingGroupCellsMeet(const TMatch* a, const TMatch* b) {
    if (a->Draw()->DrawType() == dtSwissLadder)
        return true;
    const int a1 = a->Planning() / 1000, a2 = a->Planning() % 1000;
    const int b1 = b->Planning() / 1000, b2 = b->Planning() % 1000;
    return a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2;
}

void MatchTimingResortScheduled(TTournament* t, TMatch* a, TMatch* b) {
    auto event = std::move(t->FOnUpdateMatchList);
    t->FOnUpdateMatchList = nullptr;
    a->Save();
    b->Save();
    t->FilteredScheduledMatches.SortTimeMatchOrder();
    t->ScheduledMatches.SortTimeMatchOrder();
    t->FOnUpdateMatchList = std::move(event);
    if (t->FOnUpdateMatchList)
        t->FOnUpdateMatchList(&t->ScheduledMatches);
}

// The scheduled matches of the match's slot in call order, and the match's place among them.
int MatchTimingSlotPlace(TTournament* t, TMatch* match, TMatchList& slot) {
    slot.Clear();
    for (TMatch* m : t->ScheduledMatches)
        if (m->PlayTime() == match->PlayTime())
            slot.Add(m);
    slot.SortTimeMatchOrder();
    return slot.IndexOf(match);
}

}  // namespace

void TMatch::SwapHomeAway() {
    FReverseHomeAway = !FReverseHomeAway;
    Save();
    if (TMatch* mirror = ReverseMatch()) {
        mirror->FReverseHomeAway = !mirror->FReverseHomeAway;
        mirror->Save();
    }
}

void TMatch::MoveCompleteMatch() {
    TTournament* t = Tournament();
    if (!t || FPlayTime.IsZero() || FWinner != 0 || !IsComplete())
        return;
    TMatchList slot;
    // Each move takes one place; the slot bounds the walk even when the orders do not change.
    for (int steps = t->ScheduledMatches.Count(); steps > 0; --steps) {
        const int i = MatchTimingSlotPlace(t, this, slot);
        if (i <= 0 || slot.Get(i - 1)->IsComplete() || !MoveUp())
            return;
    }
}

void TMatch::MoveIncompleteMatch() {
    TTournament* t = Tournament();
    if (!t || FPlayTime.IsZero() || IsComplete())
        return;
    TMatchList slot;
    for (int steps = t->ScheduledMatches.Count(); steps > 0; --steps) {
        const int i = MatchTimingSlotPlace(t, this, slot);
        if (i < 0 || i + 1 >= slot.Count() || !slot.Get(i + 1)->IsComplete() || !MoveDown())
            return;
    }
}

bool TMatch::OnCourt() const { return FCourt && FCourt->Match() == this; }

bool TMatch::SubMatchOnCourt() const {
    if (!FCourt)
        return false;
    for (const TSubMatch* rubber : FSubMatches)
        if (rubber->OnCourt())
            return true;
    return false;
}

bool TMatch::ReadyToPlay() const {
    if (!IsComplete() || FWinner != 0 || OnCourt())
        return false;
    for (const TPlayer* p : {Player1(), Player2(), Player3(), Player4()})
        if (p && p->IsPlaying())
            return false;
    return true;
}

TMatch* TMatch::PlayerNextMatchOnThisDay(TPlayer* player) {
    if (!player)
        return nullptr;
    TMatchList scheduled;
    player->ScheduledMatches(scheduled);
    const TOrderOfPlayItem* mine = FOrderOfPlayItems.ItemByDate(FPlayTime);
    TMatchList next;
    for (TMatch* m : scheduled) {
        if (m == this || m->FPlayTime.DatePart() != FPlayTime.DatePart() || m->FPlayTime.TimePart() < FPlayTime.TimePart())
            continue;
        if (!m->FOrderOfPlayItems.IsEmpty() && mine)
            if (const TOrderOfPlayItem* theirs = m->FOrderOfPlayItems.ItemByDate(m->FPlayTime);
                theirs && theirs->RoundNr() < mine->RoundNr())
                continue;
        next.Add(m);
    }
    next.SortTime();
    return next.IsEmpty() ? nullptr : next.Get(0);
}

bool TMatch::IsExclusiveWith(const TMatch* match) const {
    if (!match || match == this || !FDraw || match->FDraw != FDraw || FDraw->IsRoundRobin())
        return false;
    TMatchList related;
    GetMatchesBefore(related);
    TMatchList after;
    GetMatchesAfter(after);
    if (related.Contains(match) || after.Contains(match))
        return false;
    return true;
}

bool TMatch::Conflicts(TMatch* match) {
    if (!match || match == this)
        return false;
    bool conflict = false;
    if (FPlayTime.HasTime()) {
        if (match->FPlayTime != FPlayTime)
            return false;
        // Two matches of one round-robin group can share a participant as well; elimination matches of
        // one draw at the same time are played by different participants.
        if (match->FDraw != FDraw)
            conflict = true;
        else
            conflict = FDraw && FDraw->IsRoundRobin() && MatchTimingGroupCellsMeet(this, match);
    } else {
        const int mine = MatchTimingBlock(this);
        const int theirs = MatchTimingBlock(match);
        conflict = mine >= 0 && mine == theirs && FPlayTime.DatePart() == match->FPlayTime.DatePart();
    }
    return conflict && !IsExclusiveWith(match);
}

void TMatch::CalculateMatchOrder() {
    if (FPlayTime.IsZero())
        return;
    TTournament* t = Tournament();
    if (!t)
        return;
    // After every match of the slot: the slot's order reads by field first, so the last in that order
    // need not hold the highest number.
    int highest = 0;
    if (const TMatchSlotIndex* slotIndex = t->MatchSlotIndex())
        if (const std::vector<TMatch*>* same = slotIndex->Find(FPlayTime))
            for (const TMatch* m : *same)
                highest = std::max(highest, m->FMatchOrder);
    FMatchOrder = highest + 1;
}

bool TMatch::MoveUp() {
    TTournament* t = Tournament();
    if (!t)
        return false;
    const int i = t->ScheduledMatches.IndexOf(this);
    if (i <= 0)
        return false;
    TMatch* other = t->ScheduledMatches.Get(i - 1);
    if (other->FPlayTime != FPlayTime)
        return false;
    const int mine = FMatchOrder;
    FMatchOrder = other->FMatchOrder;
    other->FMatchOrder = mine;
    if (mine == FMatchOrder)
        FMatchOrder = mine - 1;
    MatchTimingResortScheduled(t, this, other);
    return true;
}

bool TMatch::MoveDown() {
    TTournament* t = Tournament();
    if (!t)
        return false;
    const int i = t->ScheduledMatches.IndexOf(this);
    if (i < 0 || i + 1 >= t->ScheduledMatches.Count())
        return false;
    TMatch* other = t->ScheduledMatches.Get(i + 1);
    if (other->FPlayTime != FPlayTime)
        return false;
    const int mine = FMatchOrder;
    FMatchOrder = other->FMatchOrder;
    other->FMatchOrder = mine;
    if (mine == FMatchOrder)
        FMatchOrder = mine + 1;
    MatchTimingResortScheduled(t, this, other);
    return true;
}

void TMatch::SetPlayTimeFromOOP() {
    SetPlayTime(TDateTime());
    SetCourt(nullptr);
    SetLocation(nullptr);
    Save();
    TDateTime time;
    if (const TOrderOfPlayItem* item = FOrderOfPlayItems.LastScheduledItem()) {
        const TOrderOfPlay* oop = item->OrderOfPlay();
        if (oop && oop->TournamentDay())
            time = TDateTime(oop->TournamentDay()->Date().DatePart());
        SetPlayTime(time);
        SetCourt(item->Court());
    }
    CalculateMatchOrder();
    Save();
    if (TMatch* mirror = ReverseMatch()) {
        mirror->SetPlayTime(time);
        mirror->SetCourt(nullptr);
        mirror->SetLocation(nullptr);
        mirror->Save();
    }
}

void TMatch::CalculatePlayTimeFromSubMatches() {
    TDateTime date;
    std::vector<TCourt*> courts;
    for (TSubMatch* rubber : FSubMatches) {
        for (const TOrderOfPlayItem* item : rubber->OrderOfPlayItems()) {
            const TOrderOfPlay* oop = item->OrderOfPlay();
            if (!oop || !oop->TournamentDay())
                continue;
            const TDateTime day(oop->TournamentDay()->Date().DatePart());
            if (!day.IsZero() && (date.IsZero() || day < date))
                date = day;
        }
        if (rubber->Court())
            courts.push_back(rubber->Court());
    }
    if (!FCourt || std::find(courts.begin(), courts.end(), FCourt) == courts.end()) {
        TCourt* first = courts.empty() ? nullptr : courts.front();
        if (first != FCourt) {
            SetCourt(first);
            Save();
        }
    }
    if (date != FPlayTime) {
        SetPlayTime(date);
        Save();
    }
    if (TMatch* mirror = ReverseMatch(); mirror && mirror->FPlayTime != date) {
        mirror->SetPlayTime(date);
        mirror->Save();
    }
}

}  // namespace orvane
