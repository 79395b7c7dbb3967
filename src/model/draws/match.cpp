/*
 * Keeps one node of a draw together with everything that points at it. A node takes its two sides
 * from FSource1 and FSource2, and its own entry is whoever came through; FFedNodes is the reverse
 * of the source pointers, along which changed participant counts are passed on. The setters keep
 * the lists of draws, entries, links, courts and officials in step, so those fields should not be
 * written directly. The clearing methods build on the setters and end in Save, which stores the
 * node and classifies it and the matches after it. Delete undoes all these ties before the record
 * goes.
 */
#include "model/draws/match.h"

#include "base/ascii_text.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/venues/field_moves.h"

#include <algorithm>

namespace orvane {

namespace {

int DrawTypeOf(const TDraw* draw) { return draw ? draw->DrawType() : 0; }

// 2^(level - 1) compared with a line: true when the line lies beyond the main part of its level.
bool BeyondMainPart(int level, int line) {
    if (level < 1)
        return line >= 1;
    if (level - 1 >= 31)
        return false;
    return line > (1 << (level - 1));
}

int PowerOfTwo(int exponent) {
    // Throws instead of shifting, because a shift by a negative count or by 31 and more has no
    // usable int result.
    if (exponent < 0 || exponent >= 31)
        throw EIntOverflow("Integer overflow");
    return 1 << exponent;
}

template <class List, class T> void RemoveAll(List& list, T* item) {
    auto& v = list.Items();
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
}

}  // namespace

TMatch::TMatch(TCollectionBase* collection) : TRecord(collection) {
    InitID(-1);
    for (int set = 1; set <= TScore::kSets; ++set)
        FCalcScores(set, 3) = 0;
}

TMatch::~TMatch() {
    // The slot index finds a node by its play time and holds a plain pointer, so a scheduled node
    // must be taken out under its current time before its memory goes.
    if (!FPlayTime.IsZero())
        if (TTournament* t = Tournament())
            if (TMatchSlotIndex* slotIndex = t->MatchSlotIndex())
                slotIndex->Remove(this, FPlayTime);
}

void TMatch::SetPlanning(int value) {
    FPlanning = value;
    CountsMayChange();
}

// Changes a source and its reverse list together. Only one occurrence is erased from the old
// source, since a node that names the same source in both slots is listed there twice.
void TMatch::SetSource(TMatch*& slot, TMatch* value) {
    if (slot == value)
        return;
    if (slot) {
        auto& fed = slot->FFedNodes;
        if (auto it = std::find(fed.begin(), fed.end(), this); it != fed.end())
            fed.erase(it);
    }
    slot = value;
    if (value)
        value->FFedNodes.push_back(this);
    ForgetParticipantCount();
    CountsMayChange();
}

void TMatch::SetSource1(TMatch* value) { SetSource(FSource1, value); }

void TMatch::SetSource2(TMatch* value) { SetSource(FSource2, value); }

void TMatch::SetLoserTo(TMatch* value) {
    if (value == FLoserTo)
        return;
    // Whether a node is a loser node depends on its sources' loser targets.
    if (FLoserTo)
        FLoserTo->ForgetParticipantCount();
    FLoserTo = value;
    if (value)
        value->ForgetParticipantCount();
}

void TMatch::ForgetParticipantCount() {
    // A known count implies known counts of the sources it was made of, so the walk stops at a node
    // already forgotten: whatever depends on it was forgotten with it.
    std::vector<TMatch*> pending{this};
    while (!pending.empty()) {
        // Uses its own stack instead of recursion. The draw is told about a node even when its
        // count was already forgotten; only the walk onward stops there.
        TMatch* m = pending.back();
        pending.pop_back();
        if (m->FDraw)
            m->FDraw->NodeCountChanged(m);
        if (!m->FParticipantCountKnown)
            continue;
        m->FParticipantCountKnown = false;
        pending.insert(pending.end(), m->FFedNodes.begin(), m->FFedNodes.end());
    }
}

// Reaches three nodes onward because IsPlayable can look three sources back: through
// ExpectedLoserCount it reads the sources of its second source's sources. A shorter reach could
// leave the draw's tally for such a node out of date.
void TMatch::CountsMayChange() {
    if (!FDraw)
        return;
    FDraw->NodeCountChanged(this);
    for (TMatch* a : FFedNodes) {
        if (a->FDraw)
            a->FDraw->NodeCountChanged(a);
        for (TMatch* b : a->FFedNodes) {
            if (b->FDraw)
                b->FDraw->NodeCountChanged(b);
            for (TMatch* c : b->FFedNodes)
                if (c->FDraw)
                    c->FDraw->NodeCountChanged(c);
        }
    }
}

void TMatch::SetPlayTime(TDateTime value) {
    if (value == FPlayTime)
        return;
    // The old time is kept aside because the slot index needs both times to move the node, and
    // FPlayTime is overwritten before that.
    const TDateTime old = FPlayTime;
    FPlayTime = value;
    // Moving back to the previous time forgets it; any other move remembers the time left.
    if (value == FPrevPlayTime)
        FPrevPlayTime = TDateTime();
    else if (!old.IsZero() && FUpdatePreviousPlayTime)
        FPrevPlayTime = old;
    if (TTournament* t = Tournament())
        if (TMatchSlotIndex* slotIndex = t->MatchSlotIndex())
            slotIndex->Move(this, old, value);
    if (FDraw)
        FDraw->NodeCountChanged(this);
    SetModified(true);
}

void TMatch::SetWinner(int value) {
    if (value == FWinner)
        return;
    FWinner = value;
    // A decided node without an entry or link delivers nobody, so a new winner can change the
    // counts of the nodes after it.
    ForgetParticipantCount();
    CountsMayChange();
    SetModified(true);
}

void TMatch::SetScoreStatus(int value) {
    if (value == FScoreStatus)
        return;
    FScoreStatus = value;
    // The score status decides whether a node is completed and how many losers a consolation expects.
    CountsMayChange();
    SetModified(true);
}

// Scores do not enter the participant counts, so a change only marks the draw's print as outdated.
void TMatch::SetScores(int set, int side, int value) {
    int32_t& slot = FScores(set, side);
    if (slot == value)
        return;
    slot = value;
    if (FDraw)
        FDraw->SetPrintModified(true);
}

void TMatch::SetModified(bool value) {
    FModified = value;
    if (value && FDraw)
        FDraw->SetPrintModified(true);
}

void TMatch::SetLivescore(int value) {
    FLivescore = value;
    if (TTournament* t = Tournament())
        t->UpdateStatus(value <= 0 ? 91 : 90, this);
}

// The node leaves the old draw's list before it joins the new one, and the new draw's figures are
// marked stale because they do not include this node yet.
void TMatch::SetDraw(TDraw* value) {
    if (FDraw) {
        FDraw->Matches().Remove(this);
        FDraw->NodeLeaves(this);
    }
    FDraw = value;
    if (value) {
        value->Matches().Add(this);
        value->MarkStatsStale();
    }
}

void TMatch::SetCourt(TCourt* value) {
    if (FCourt)
        FCourt->Matches().Remove(this);
    FCourt = value;
    if (value)
        value->Matches().Add(this);
}

void TMatch::SetLocation(TLocation* value) {
    if (FLocation)
        FLocation->Matches().Remove(this);
    FLocation = value;
    if (value)
        value->Matches().Add(this);
}

// The node leaves the old entry's list even if the same entry comes back, so that the add below
// does not list it twice.
void TMatch::SetEntry(TEntry* value) {
    if (FEntry)
        FEntry->Matches().Remove(this);
    if (DrawTypeOf(FDraw) == 2 && FSource1)
        value = nullptr;  // a grid cell of a one-leg round robin never holds an entry
    else if (value != FEntry && FDraw)
        FDraw->SetPrintModified(true);
    if (value != FEntry) {
        // The counts only depend on whether somebody is there, but they are forgotten on each
        // change of entry, and before UpdateDrawStructure can ask for them.
        ForgetParticipantCount();
        CountsMayChange();
    }
    FEntry = value;
    if (value) {
        value->Matches().Add(this);
        FShowBye = false;
    }
    if (FDraw)
        FDraw->UpdateDrawStructure();
}

// Follows the same order as SetEntry. A link counts as a participant before its entry is known, so
// the counts are forgotten here too.
void TMatch::SetLink(TLink* value) {
    if (FLink)
        FLink->Matches().Remove(this);
    if (DrawTypeOf(FDraw) == 2 && FSource1)
        value = nullptr;
    if (value != FLink) {
        ForgetParticipantCount();
        CountsMayChange();
    }
    FLink = value;
    if (value)
        value->Matches().Add(this);
    if (FDraw) {
        FDraw->SetPrintModified(true);
        FDraw->UpdateDrawStructure();
    }
}

void TMatch::SetOfficial1(TOfficial* value) {
    if (FOfficial1)
        FOfficial1->Matches().Remove(this);
    FOfficial1 = value;
    if (value)
        value->Matches().Add(this);
}

void TMatch::SetOfficial2(TOfficial* value) {
    if (FOfficial2)
        FOfficial2->Matches().Remove(this);
    FOfficial2 = value;
    if (value)
        value->Matches().Add(this);
}

// Figures that already exist are kept, and a manual ranking with them.
void TMatch::AddRankingStats() {
    if (!FEntryStats)
        FEntryStats = std::make_unique<TEntryStats>();
}

// --- Structure

bool TMatch::IsLoser() const {
    // Nothing is stored on the node itself; it is a loser node because a source names it as its
    // loser target. SetLoserTo must therefore forget the counts of the old and the new target.
    return (FSource1 && FSource1->FLoserTo == this) || (FSource2 && FSource2->FLoserTo == this);
}

bool TMatch::IsMatch() const {
    if (!FSource1 || !FSource2)
        return false;
    const int type = DrawTypeOf(FDraw);
    const int size = FDraw ? FDraw->DrawSize() : 0;
    const int column = FPlanning % 1000;
    const bool mirrored = FSource1->FPlanning > FSource2->FPlanning;
    // The grid holds each pairing twice, and the cell whose first source has the higher code is
    // the mirror, so only the other one is a match.
    if ((type == dtRoundRobin || type == dtSwissLadder) && mirrored)
        return false;
    // The first two legs use both cells of a pair, the odd last leg only one. With size 4, columns
    // 1 to 4 give two matches a pair and columns 5 to 8 one, three in all.
    if (type == dtRoundRobin3Times && mirrored && column > size)
        return false;
    // The same for five legs: with size 4, columns 1 to 8 give four matches a pair and the columns
    // from 9 on one.
    if (type == dtRoundRobin5Times && mirrored && column > CheckedMul(2, size))
        return false;
    return !IsLoser();
}

bool TMatch::IsBye() const { return !FSource1 && !FEntry && !FLink; }

// Wider than IsBye: a node that has sources but was decided without anyone moving on also counts,
// since its opponent has nobody to play.
bool TMatch::HasBye() const { return !FEntry && !FLink && (!FSource1 || FWinner != 0); }

// How many participants can still arrive at this node. An entry or link counts as one whatever
// lies before it, and a decided node without either counts as none.
int TMatch::ParticipantCount() const {
    if (FParticipantCountKnown)
        return FParticipantCount;
    int count = 0;
    if (FEntry || FLink) {
        count = 1;
    } else if (FWinner == 0) {
        if (FSource1)
            count = CheckedAdd(count, FSource1->ParticipantCount());
        if (FSource2)
            count = CheckedAdd(count, FSource2->ParticipantCount());
        // The winner goes elsewhere, so one is taken off. Two filled sides give 2 - 1 = 1 for the
        // loser node; one filled side and a bye give 1 - 1 = 0, as that pairing has no loser.
        if (IsLoser())
            count = CheckedSub(count, 1);
    }
    // Stored after the sources have stored theirs, which keeps the rule that
    // ForgetParticipantCount relies on to stop early.
    FParticipantCount = count;
    FParticipantCountKnown = true;
    return count;
}

bool TMatch::IsPlayable() const {
    if (!FSource1 || !FSource2)
        return false;
    if (FSource1->ParticipantCount() <= 0 || FSource2->ParticipantCount() <= 0)
        return false;
    // For consolation type 2 a second side that waits for a loser from a later round is playable
    // only when at least one loser is expected there.
    if (FPlanning > 100000 && FDraw && FDraw->Consolation() == 2 && FSource2->IsLoser() && FSource2->FSource1 &&
        (FSource2->FSource1->FSource1 || FSource2->FSource1->FSource2))
        return FSource2->ExpectedLoserCount() > 0;
    return true;
}

int TMatch::ExpectedLoserCount() const {
    int count = 0;
    for (const TMatch* x : {FSource1, FSource2}) {
        if (!x)
            continue;
        // A source decided with a score status counts once. Otherwise each of its own sides
        // without a participant counts, so an undecided source with one empty side adds 1.
        if (x->FWinner != 0 && x->FScoreStatus != 0) {
            ++count;
        } else if (x->FSource1) {
            for (const TMatch* s : {x->FSource1, x->FSource2})
                if (s && !s->HasParticipant())
                    ++count;
        }
    }
    return count;
}

// Finds the other node that belongs to the same pairing: the mirrored cell in a group, or the
// loser node beside a winner node in a knockout. Clear uses it to clear both halves; null means
// there is no second half.
TMatch* TMatch::ReverseMatch() const {
    if (!FDraw)
        return nullptr;
    const int type = FDraw->DrawType();
    const int size = FDraw->DrawSize();
    const int row = FPlanning / 1000;
    const int column = FPlanning % 1000;
    switch (type) {
    case dtRoundRobin:
        // Row and column change places: cell 2003 belongs with 3002.
        return FDraw->MatchByPlanning(CheckedAdd(CheckedMul(column, 1000), row));
    case dtRoundRobin3Times:
        if (column > size)
            return FDraw->MatchByPlanning(CheckedAdd(CheckedMul(column - size, 1000), CheckedAdd(row, size)));
        return nullptr;
    case dtRoundRobin5Times: {
        const int twice = CheckedMul(2, size);
        // Works like three legs, but offset by two blocks: with size 4, cell 1010 belongs with
        // 2009.
        if (column > twice)
            return FDraw->MatchByPlanning(CheckedAdd(CheckedMul(column - twice, 1000), CheckedAdd(row, twice)));
        return nullptr;
    }
    case dtSwissLadder: {
        if (!FSource1 || !FSource2)
            return nullptr;
        const TMatch* other = nullptr;
        if (FSource1->FPlanning / 1000 == row)
            other = FSource2;
        else if (FSource2->FPlanning / 1000 == row)
            other = FSource1;
        if (!other)
            return nullptr;
        return FDraw->MatchByPlanning(CheckedAdd(FPlanning % 1000, other->FPlanning));
    }
    case dtNone:
    case dtRoundRobinHomeAndAway:
    case dtRoundRobin4Times:
    case dtRoundRobin6Times:
    case dtType16:
        return nullptr;
    default:
        if (type < 0 || type > 18 || !FSource1)
            return nullptr;
        // Both nodes of a knockout pairing share their sources, so the first source's two paths
        // lead to this node and its counterpart.
        if (FSource1->FWinnerTo == this)
            return FSource1->FLoserTo;
        if (FSource1->FLoserTo == this)
            return FSource1->FWinnerTo;
        return nullptr;
    }
}

int TMatch::MatchDrawType() const {
    if (FPlanning > 100000)
        return 2;
    const int type = DrawTypeOf(FDraw);
    const int level = FPlanning / 1000;
    const int line = FPlanning % 1000;
    // The result 2 makes ShortEventName add a C. A qualifying draw without a play-off gives 0 even
    // beyond the main part, so that test has to come before the general one.
    if (type == dtRankingSystem16_5 && BeyondMainPart(level, line))
        return 2;
    if (type == dtQualifyingDraw && FDraw && FDraw->PlayOffSize() == 0)
        return 0;
    // Level 1 has one main line, so 1003 lies beyond it and gives 1, while 1001 gives 0.
    if ((type == dtElimination || type == dtMonrad || type == dtQualifyingDraw) &&
        BeyondMainPart(level, line))
        return 1;
    return 0;
}

int TMatch::LineNr() const {
    if (!FDraw || FDraw->IsElimination())
        return FPlanning % 1000;
    return FPlanning / 1000;
}

int TMatch::EliminationSection() const {
    if (FDraw && !FDraw->IsElimination())
        return 1;
    int code = FPlanning;
    // Takes off the section offset before counting: 203009 becomes 3009, and (9 - 1) / 8 puts it
    // in section 1, while index 8 is still in section 0.
    while (code > 100000)
        code -= 100000;
    const int level = code / 1000;
    const int index = code % 1000;
    return (index - 1) / PowerOfTwo(level);
}

QString TMatch::PlayoffTitle() const {
    // The places follow from the node's whole level. Codes of the consolation and compass sections
    // carry their section offset in the level (101, 201, ...), whose power of two does not fit: there
    // the level within the section gives the same places within that section.
    int level = FPlanning / 1000;
    if (level >= 31)
        level = (FPlanning % 100000) / 1000;
    // Node 2005 has v = 4 and b = 4 / 4 = 1, which gives "5-8"; node 1003 has v = 2 and b = 1,
    // which gives "3-4".
    const int v = PowerOfTwo(level);
    const int b = (FPlanning % 1000 - 1) / v;
    return QStringLiteral("%1-%2").arg(CheckedAdd(CheckedMul(v, b), 1)).arg(CheckedMul(v, CheckedAdd(b, 1)));
}

TEntry* TMatch::Entry1() const { return FSource1 ? FSource1->FEntry : nullptr; }
TEntry* TMatch::Entry2() const { return FSource2 ? FSource2->FEntry : nullptr; }
TPlayer* TMatch::Player1() const { return Entry1() ? Entry1()->Player1() : nullptr; }
TPlayer* TMatch::Player2() const { return Entry1() ? Entry1()->Player2() : nullptr; }
// Players 1 and 2 belong to the first side, players 3 and 4 to the second. Each is null while that
// side has no entry.
TPlayer* TMatch::Player3() const { return Entry2() ? Entry2()->Player1() : nullptr; }
TPlayer* TMatch::Player4() const { return Entry2() ? Entry2()->Player2() : nullptr; }

QString TMatch::MatchNrStr() const { return FMatchNr == 0 ? QString() : QStringLiteral("#%1").arg(FMatchNr); }

QString TMatch::DrawName() const { return FDraw ? FDraw->DrawName() : QString(); }

QString TMatch::ShortEventName() const {
    TEvent* event = FDraw ? FDraw->Event() : nullptr;
    QString text = event ? MatchTypeCode(event->MatchType()) : QString();
    const int stageType = FDraw && FDraw->Stage() ? FDraw->Stage()->StageType() : 0;
    if (stageType == stQualifying)
        text += FDraw->IsRoundRobin() ? QStringLiteral(" RR") : QStringLiteral("Q");
    if (MatchDrawType() == 2 || stageType == stConsolation)
        text += QLatin1Char('C');
    return text;
}

// --- Clearing

void TMatch::ResetScore() {
    // Goes through the setters, so that the counts, the modified flag and the draw's print state
    // follow the reset.
    SetWinner(0);
    FEndTime = TDateTime();
    // Without its result a match that no field holds is upcoming again, however the result went.
    if (!FieldHolding(*this))
        FStartTime = TDateTime();
    SetDuration(0);
    SetScoreStatus(0);
    for (int set = 1; set <= TScore::kSets; ++set) {
        SetScores(set, 1, 0);
        SetScores(set, 2, 0);
        SetScores(set, 3, -1);
    }
}

void TMatch::DetachOrderOfPlayItems() {
    while (!FOrderOfPlayItems.IsEmpty()) {
        TOrderOfPlayItem* item = FOrderOfPlayItems.First();
        // The item leaves the list first, so the loop ends whatever SetMatch does. The items
        // themselves are kept and saved without a match.
        FOrderOfPlayItems.Delete(0);
        item->SetMatch(nullptr);
        item->Save();
    }
}

void TMatch::RecalculateAndRepaintDraw() {
    if (!FDraw)
        return;
    FDraw->CalculateRanking();
    FDraw->Invalidate();
}

// Clears this node alone: the reverse match, the order-of-play items and the standings are left as
// they are, unlike in ClearPlanning and Clear.
void TMatch::ClearAll() {
    SetPlayTime(TDateTime());
    FStatus = 0;
    SetEntry(nullptr);
    SetLink(nullptr);
    SetCourt(nullptr);
    SetLocation(nullptr);
    ResetScore();
    FShowBye = false;
    Save();
}

// Works in stages: a match with a result loses only that at first, and a second call removes its
// planning. A node that is not a match loses its entry first and its link on the next call. The
// reverse node gets the same step, so that the two halves stay alike.
void TMatch::Clear() {
    TMatch* reverse = ReverseMatch();
    if (IsMatch()) {
        if (FWinner != 0 || FScoreStatus != 0) {
            ClearScore();
            if (reverse)
                reverse->ClearScore();
        } else {
            ClearPlanning();
            if (reverse)
                reverse->ClearPlanning();
        }
    } else if (FEntry) {
        ClearEntry();
        if (reverse)
            reverse->ClearEntry();
    } else {
        ClearLink();
        if (reverse)
            reverse->ClearLink();
    }
    RecalculateAndRepaintDraw();
}

void TMatch::ClearEntry() {
    SetEntry(nullptr);
    Save();
    RecalculateAndRepaintDraw();
}

void TMatch::ClearLink() {
    SetLink(nullptr);
    Save();
    RecalculateAndRepaintDraw();
}

void TMatch::ClearPlanning() {
    SetPlayTime(TDateTime());
    SetCourt(nullptr);
    SetLocation(nullptr);
    DetachOrderOfPlayItems();
    FStatus = 0;
    FMatchOrder = 0;
    SetEntry(nullptr);
    SetLink(nullptr);
    ResetScore();
    Save();
    RecalculateAndRepaintDraw();
}

void TMatch::ClearSchedule() {
    // A match with a winner keeps its time and court, as they then belong to the result.
    if (FPlayTime.IsZero() || FWinner != 0)
        return;
    SetPlayTime(TDateTime());
    SetCourt(nullptr);
    SetLocation(nullptr);
    DetachOrderOfPlayItems();
    Save();
    if (FDraw)
        FDraw->Invalidate();
}

void TMatch::ClearScore() {
    // Remembered before SetEntry empties the node, because the test below needs to know who was
    // there.
    TEntry* occupant = FEntry;
    SetEntry(nullptr);
    SetLink(nullptr);
    ResetScore();
    Save();
    RecalculateAndRepaintDraw();
    // Undo a bye forward that the occupant made.
    if (!occupant)
        return;
    // Only an advance made without play is undone: the next node must hold the same entry and its
    // other side must be a bye. A next node reached by a real match keeps its result.
    auto forwardedPastBye = [this, occupant](TMatch* target) {
        if (!target || target->FEntry != occupant)
            return false;
        return (target->FSource1 == this && target->FSource2 && target->FSource2->HasBye()) ||
               (target->FSource2 == this && target->FSource1 && target->FSource1->HasBye());
    };
    // The call repeats itself there, so an entry that passed several byes in a row is taken back
    // from each of them.
    if (forwardedPastBye(FWinnerTo))
        FWinnerTo->ClearScore();
    if (forwardedPastBye(FLoserTo))
        FLoserTo->ClearScore();
}

void TMatch::ClearMatch(bool clearTime, bool clearResult, bool clearCourt, bool clearPlayer, bool clearLink,
                        bool clearOfficials) {
    if (clearPlayer) {
        SetEntry(nullptr);
        FStatus = 0;
    }
    if (clearLink)
        SetLink(nullptr);
    // Removing the player removes the result too, since a score without its player would have no
    // meaning.
    if (clearResult || clearPlayer) {
        // The entry of a match is the winner that the result produced, so it goes with the result;
        // the entry on a starting line stays.
        if (IsMatch() || (FPlanning > 100000 && FDraw && FDraw->Consolation() == 5))
            SetEntry(nullptr);
        ResetScore();
        FShuttles = 0;
        FScoreSheetPrinted = false;
        FMatchFormPrinted = false;
        FShowBye = false;
        FStatus = 0;
        FTeam1PenaltyPoints = FTeam2PenaltyPoints = 0;
        FTeam1PenaltyPointsRubbers = FTeam2PenaltyPointsRubbers = 0;
        for (TSubMatch* rubber : FSubMatches) {
            rubber->Clear();
            rubber->SetCalcScores(TScore());
            rubber->Save();
        }
    }
    if (clearTime) {
        // The result was reset above, so clearing result and time together also frees the
        // schedule. With clearTime alone a decided match keeps its time.
        if (FWinner == 0) {
            SetPlayTime(TDateTime());
            SetCourt(nullptr);
            SetLocation(nullptr);
            DetachOrderOfPlayItems();
        }
        FStatus = 0;
    }
    if (clearOfficials) {
        SetOfficial1(nullptr);
        SetOfficial2(nullptr);
        while (!FMatchOfficials.IsEmpty()) {
            TMatchOfficial* assignment = FMatchOfficials.First();
            FMatchOfficials.Delete(0);
            assignment->Delete();
        }
    }
    // Unlike clearTime, this also takes the court from a match that has been decided.
    if (clearCourt) {
        SetCourt(nullptr);
        SetLocation(nullptr);
    }
    Save();
}

// --- Persistence

void TMatch::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveMatch, &t->Transaction().MatchListSave, true);
    FModified = false;
    // Classify the match and what follows it: the winner and loser paths, or a round-robin line's group.
    // The paths are short (a draw's depth): small fixed buffers, a heap vector only for long walks.
    TMatch* seenBuf[64];
    TMatch* pendingBuf[64];
    std::vector<TMatch*> seenMore, pendingMore;
    int seenCount = 0, pendingCount = 0;
    auto push = [&](TMatch* m) {
        if (pendingCount < 64)
            pendingBuf[pendingCount++] = m;
        else
            pendingMore.push_back(m);
    };
    auto pop = [&]() -> TMatch* {
        // The vector is used only once the buffer is full, so it is emptied first and the order
        // stays last in, first out.
        if (!pendingMore.empty()) {
            TMatch* m = pendingMore.back();
            pendingMore.pop_back();
            return m;
        }
        return pendingBuf[--pendingCount];
    };
    auto visit = [&](TMatch* m) {
        // A node can be reached by more than one path; this keeps it from being classified twice
        // and ends the walk if the paths form a ring.
        if (std::find(seenBuf, seenBuf + seenCount, m) != seenBuf + seenCount ||
            std::find(seenMore.begin(), seenMore.end(), m) != seenMore.end())
            return false;
        if (seenCount < 64)
            seenBuf[seenCount++] = m;
        else
            seenMore.push_back(m);
        return true;
    };
    push(this);
    while (pendingCount > 0 || !pendingMore.empty()) {
        TMatch* m = pop();
        if (!visit(m))
            continue;
        t->ClassifyMatch(m);
        if (m->FWinnerTo)
            push(m->FWinnerTo);
        if (m->FLoserTo)
            push(m->FLoserTo);
        // A round-robin line has no winner or loser path to its cells, so the matches that name it
        // as a source are found by looking through the draw.
        if (m == this && !FSource1 && FDraw && FDraw->IsRoundRobin())
            for (TMatch* cell : FDraw->Matches())
                if ((cell->FSource1 == this || cell->FSource2 == this) && cell->IsMatch())
                    t->ClassifyMatch(cell);
    }
    if (FDraw && FDraw->Event()) {
        // During a forwarding run many nodes are saved, so the event is only marked here and its
        // status is not computed anew at each save.
        if (FDraw->ForwardingDepth > 0)
            FDraw->EventStatusPending = true;
        else
            FDraw->Event()->UpdateStatus();
    }

    // A result or court that changed since the edit began (CacheString) goes online once.
    if (!FCacheString.isEmpty() && FCacheString != CacheValue() && t->FOnUploadMatch)
        t->FOnUploadMatch(this);
    FCacheString.clear();
}

void TMatch::Delete() {
    TTournament* t = Tournament();
    if (t) {
        for (TCourt* court : t->Courts())
            if (court->Match() == this) {
                court->SetMatch(nullptr);
                court->Save();
            }
    }
    // Kept aside because FDraw is emptied below, while the draw's nodes still have to be unhooked
    // after that.
    TDraw* draw = FDraw;
    // What the nodes fed by this one could deliver changes with it; the sources stop feeding it.
    ForgetParticipantCount();
    // Must run before the ties are cut: the walk needs FDraw and FFedNodes as they were.
    CountsMayChange();
    if (draw)
        draw->NodeLeaves(this);
    for (TMatch* source : {FSource1, FSource2})
        if (source) {
            std::vector<TMatch*>& fed = source->FFedNodes;
            fed.erase(std::remove(fed.begin(), fed.end(), this), fed.end());
        }
    if (FEntry)
        FEntry->Matches().Remove(this);
    if (FLink)
        FLink->Matches().Remove(this);
    if (draw) {
        draw->Matches().Remove(this);
        // The ranking list holds the same pointers as the node list, so the node has to leave
        // both.
        draw->RankingList().Remove(this);
    }
    if (FCourt)
        FCourt->Matches().Remove(this);
    if (FLocation)
        FLocation->Matches().Remove(this);
    if (FOfficial1)
        FOfficial1->Matches().Remove(this);
    if (FOfficial2)
        FOfficial2->Matches().Remove(this);
    FEntry = nullptr;
    FLink = nullptr;
    FDraw = nullptr;
    FCourt = nullptr;
    FLocation = nullptr;
    FOfficial1 = FOfficial2 = nullptr;
    // No node may keep a pointer to a freed one. The sources' paths and the targets' sources are not
    // enough: the cells of a round robin or a Swiss ladder name their lines as sources, while a line has
    // no path back to its cells, so every node of the draw is looked at.
    auto unhook = [this](TMatch* n) {
        if (n->FSource1 == this)
            n->FSource1 = nullptr;
        if (n->FSource2 == this)
            n->FSource2 = nullptr;
        if (n->FWinnerTo == this)
            n->FWinnerTo = nullptr;
        if (n->FLoserTo == this)
            n->FLoserTo = nullptr;
    };
    // The paths are cleared only after this loop, because it reads them. FFedNodes is walked too,
    // as it can name nodes outside this draw.
    for (TMatch* n : {FSource1, FSource2, FWinnerTo, FLoserTo})
        if (n)
            unhook(n);
    for (TMatch* n : FFedNodes)
        unhook(n);
    FFedNodes.clear();
    if (draw)
        for (TMatch* n : draw->Matches())
            unhook(n);
    FSource1 = FSource2 = FWinnerTo = FLoserTo = nullptr;
    // Every schedule row that names the node goes, not only the one the node points at.
    std::vector<TTournamentSchedule*> rows;
    if (t)
        for (TTournamentSchedule* row : t->TournamentSchedules())
            if (row->Match() == this)
                rows.push_back(row);
    // The node's own row may be missing from the tournament's list; the search keeps it from being
    // deleted twice when it is there.
    if (FTournamentSchedule && std::find(rows.begin(), rows.end(), FTournamentSchedule) == rows.end())
        rows.push_back(FTournamentSchedule);
    FTournamentSchedule = nullptr;
    for (TTournamentSchedule* row : rows) {
        // The row lets go of the node first, so that its deletion does not work on a match that is
        // half taken apart.
        row->SetMatch(nullptr);
        row->Delete();
    }
    auto deleteAll = [](auto& list) {
        while (!list.IsEmpty()) {
            auto* item = list.First();
            // Each item leaves the list before it is deleted, so the loop does not depend on the
            // item removing itself.
            list.Delete(0);
            item->Delete();
        }
    };
    deleteAll(FMatchOfficials);
    deleteAll(FSubMatches);
    deleteAll(FCodeViolations);
    deleteAll(FMessageMatches);
    DetachOrderOfPlayItems();
    while (!FMatchWarnings.IsEmpty()) {
        TMatchWarning* warning = FMatchWarnings.First();
        FMatchWarnings.Delete(0);
        warning->SetMatch(nullptr);
        // A warning with a status is kept and saved without its match; one with status 0 goes with
        // the match.
        if (warning->Status() != 0)
            warning->Save();
        else
            warning->Delete();
    }
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // The filtered lists follow the unfiltered ones, which alone are announced.
    for (TMatchList* list : {&t->FilteredScheduledMatches, &t->FilteredUnscheduledMatches, &t->FilteredFinishedMatches})
        RemoveAll(*list, this);
    for (TMatchList* list : {&t->ScheduledMatches, &t->UnscheduledMatches, &t->FinishedMatches}) {
        // Only a list that really held the node is announced, so views of the other lists are not
        // refreshed for nothing.
        if (list->Contains(this)) {
            RemoveAll(*list, this);
            if (t->FOnUpdateMatchList)
                t->FOnUpdateMatchList(list);
        }
    }
    // A match waiting for classification must not be classified after it is gone.
    RemoveAll(t->ClassifyBatch().MatchListSave, this);
    PersistDelete(this, t->Transaction(), t->FOnDeleteMatch, &t->Transaction().MatchListDelete,
                  &t->Transaction().MatchListSave);
}

// --- Collection and list look-ups

TMatch* TMatches::ItemByForeignID(const QString& foreignId) {
    // Without this test a blank ID would match the first node that has no foreign ID.
    if (foreignId.trimmed().isEmpty())
        return nullptr;
    for (TMatch* m : *this)
        if (SameTextAscii(m->ForeignID(), foreignId))
            return m;
    return nullptr;
}

TMatch* TMatches::MatchByDrawPlanning(int drawId, int planning) {
    if (planning <= 0)
        return nullptr;
    TTournament* t = Tournament();
    // Without a tournament or a valid draw ID the whole collection is searched, which is slower
    // but gives the first match in the same order.
    if (!t || drawId <= 0) {
        for (TMatch* m : *this)
            if (m->Draw() && m->Draw()->ID() == drawId && m->Planning() == planning)
                return m;
        return nullptr;
    }
    // Through the draws with that ID and their node lists; the first node in collection order wins.
    TMatch* best = nullptr;
    // Several draws can share an ID, so the nodes found are compared by collection order: with
    // hits at 40 and 12, the one at 12 is returned, as a plain search would do.
    for (TDraw* draw : t->Draws().AllByID(drawId))
        for (TMatch* m : draw->Matches())
            if (m->Planning() == planning && (!best || m->CollectionOrder() < best->CollectionOrder()))
                best = m;
    return best;
}

// Searches only this list, in list order, so a list that was sorted otherwise can give a different
// node than MatchByDrawPlanning when draws share an ID.
TMatch* TMatchList::ItemByDrawPlanning(int drawId, int planning) const {
    if (planning == 0)
        return nullptr;
    for (TMatch* m : FItems)
        if (m->Draw() && m->Draw()->ID() == drawId && m->Planning() == planning)
            return m;
    return nullptr;
}

}  // namespace orvane
