/*
 * Keeps a draw's place in its event and stage, tears the draw down on deletion, and answers
 * questions about its matches, links and ranking. Nodes are found by their planning code, a number
 * built from a level and a line, which the look-ups compute from the draw's type and size. Changes
 * reach storage through handlers on the tournament, so a draw without a tournament is not
 * persisted. Open views are held as weak pointers and are told before the draw goes away.
 */
#include "model/draws/draw.h"

#include "base/ascii_text.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/draws/match.h"

#include <cmath>
#include <vector>

namespace orvane {

TDraw::TDraw(TCollectionBase* collection) : TRecord(collection) {}

// The nodes, links and views are not the draw's: it only drops its references to them.
TDraw::~TDraw() = default;

void TDraw::SetEvent(TEvent* value) {
    // The old event updates its status after the draw has left its list, and the new one after the
    // draw has joined, so each counts the right draws. Passing the current event removes the draw
    // and adds it again.
    if (FEvent) {
        FEvent->Draws().Remove(this);
        FEvent->UpdateStatus();
    }
    FEvent = value;
    if (value) {
        value->Draws().Add(this);
        value->UpdateStatus();
    }
}

void TDraw::SetStage(TStage* value) {
    if (FStage)
        FStage->DrawList().Remove(this);
    FStage = value;
    if (value)
        value->DrawList().Add(this);
}

int TDraw::LastFeedInRound() {
    if (FConsolation != 3)
        return 0;
    // The default of 8 is stored on the first call, so this getter changes the draw, though it
    // does not save it. Consolation kinds other than 3 return 0 and leave the field alone.
    if (FLastFeedInRound == 0)
        FLastFeedInRound = 8;
    return FLastFeedInRound;
}

void TDraw::SetPrintModified(bool value) {
    // While FDrawLoading is set the flag neither changes nor saves; Delete relies on this to keep
    // a draw that is being torn down from being written again.
    if (FDrawLoading || value == FPrintModified)
        return;
    FPrintModified = value;
    Save();
}

void TDraw::RegisterView(QObject* view) {
    if (!view)
        return;
    for (auto& v : FOrvaneDraws)
        if (v == view)
            return;
    FOrvaneDraws.emplace_back(view);
}

void TDraw::UnregisterView(QObject* view) {
    // Entries whose view has already been destroyed are dropped in the same pass.
    std::erase_if(FOrvaneDraws, [view](const QPointer<QObject>& v) { return v.isNull() || v == view; });
}

std::vector<QObject*> TDraw::OrvaneDraws() const {
    std::vector<QObject*> views;
    for (auto& v : FOrvaneDraws)
        if (!v.isNull())
            views.push_back(v.data());
    return views;
}

void TDraw::AnnounceGone() {
    // The list is moved out first, so an observer may call UnregisterView from DrawGone without
    // disturbing this loop. A view destroyed by an earlier observer reads as null here and is
    // skipped, as is one that is no TDrawObserver.
    auto views = std::move(FOrvaneDraws);
    FOrvaneDraws.clear();
    for (auto& v : views)
        if (auto* observer = dynamic_cast<TDrawObserver*>(v.data()))
            observer->DrawGone(this);
}

// --- Persistence

void TDraw::Save() {
    // Without a tournament or a handler nothing happens; Invalidate follows the same pattern.
    TTournament* t = Tournament();
    if (t && t->FOnSaveDraw)
        t->FOnSaveDraw(this);
}

void TDraw::Invalidate() {
    TTournament* t = Tournament();
    if (t && t->FOnInvalidateDraw)
        t->FOnInvalidateDraw(this);
}

void TDraw::Delete() {
    TTournament* t = Tournament();
    AnnounceGone();
    // A filter must not keep the draw.
    if (t && t->DrawFilter() == this)
        t->SetDrawFilter(nullptr);
    FDrawLoading = true;
    // Listeners get status 201 while the draw still has its event, stage and matches; the
    // unlinking starts below.
    if (t && t->State().Contains(TTournamentState::tsOpen))
        t->UpdateStatus(201, this);
    // SetEvent(nullptr) clears FEvent, so the event is remembered for the last status update at
    // the end.
    TEvent* event = FEvent;
    SetEvent(nullptr);
    SetStage(nullptr);
    // Each record leaves the list before its own Delete runs, so the loop always advances and the
    // record has no entry left here to remove. The matches and links below go the same way.
    while (!FReplacements.IsEmpty()) {
        TReplacement* r = FReplacements.First();
        FReplacements.Delete(0);
        r->SetDraw(nullptr);
        r->Delete();
    }
    while (!FMatches.IsEmpty()) {
        TMatch* m = FMatches.First();
        FMatches.Delete(0);
        m->Delete();
    }
    while (!FLinks.IsEmpty()) {
        TLink* link = FLinks.First();
        FLinks.Delete(0);
        link->Delete();
    }
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteDraw, &t->Transaction().DrawListDelete, nullptr);
    // Uses only the local pointer, since the draw itself must not be touched after its deletion.
    // The event counts again now that matches and links are gone too.
    if (event)
        event->UpdateStatus();
}

// --- Clearing

void TDraw::Clear() {
    // Walks a copy of the list, as do the other clearing methods, so the loop stays valid if a
    // call changes FMatches.
    for (TMatch* m : std::vector<TMatch*>(FMatches.Items()))
        m->ClearAll();
}

void TDraw::ClearPlanning() {
    for (TMatch* m : std::vector<TMatch*>(FMatches.Items()))
        if (m->IsMatch()) {
            // The reverse match is cleared along with its match, so the two do not end up with
            // different planning.
            m->ClearPlanning();
            if (TMatch* r = m->ReverseMatch())
                r->ClearPlanning();
        }
}

void TDraw::ClearSchedule() {
    for (TMatch* m : std::vector<TMatch*>(FMatches.Items()))
        if (m->IsMatch()) {
            m->ClearSchedule();
            if (TMatch* r = m->ReverseMatch())
                r->ClearSchedule();
        }
}

void TDraw::ClearOptions(bool clearTimes, bool clearResults, bool clearCourts, bool clearPlayers, bool clearLinks,
                         bool clearOfficials) {
    // Unlike ClearPlanning and ClearSchedule this visits every node, not just those that are
    // matches, because players and links may also sit on entry nodes.
    for (TMatch* m : std::vector<TMatch*>(FMatches.Items())) {
        m->ClearMatch(clearTimes, clearResults, clearCourts, clearPlayers, clearLinks, clearOfficials);
        if (TMatch* r = m->ReverseMatch())
            r->ClearMatch(clearTimes, clearResults, clearCourts, clearPlayers, clearLinks, clearOfficials);
    }
}

void TDraw::ForwardByes() {
    if (!IsElimination())
        return;
    for (TMatch* m : std::vector<TMatch*>(FMatches.Items()))
        if (m->IsMatch())
            m->ForwardBye();
}

// --- Tests

bool TDraw::IsRoundRobin() const {
    // The Swiss ladder counts as a round robin here, which also decides how EntryMatchByLineNr,
    // FreeTeamInRound and IsCalculated treat it.
    switch (FDrawType) {
    case dtRoundRobin:
    case dtRoundRobinHomeAndAway:
    case dtRoundRobin3Times:
    case dtRoundRobin4Times:
    case dtRoundRobin5Times:
    case dtRoundRobin6Times:
    case dtSwissLadder:
        return true;
    default:
        return false;
    }
}

bool TDraw::ShowAsQualification() const { return FStage && (FStage->StageType() == stQualifying || FStage->StageType() == stPreQualifying); }

bool TDraw::IsConsolationPlayoff(int planning) {
    return planning == 101002 || planning == 101003 || planning == 101004 || planning == 102003 ||
           planning == 102004;
}

bool TDraw::IsEmpty() const {
    // Looks at entries only: a draw holding nothing but links is empty here, yet HasEntries
    // returns true for it.
    for (TMatch* m : FMatches)
        if (m->Entry())
            return false;
    return true;
}

bool TDraw::HasEntries() const {
    for (TMatch* m : FMatches)
        if (m->Entry() || m->Link())
            return true;
    return false;
}

bool TDraw::IsRoundCompleted(int roundNr) const {
    // A round without matches counts as completed.
    for (TMatch* m : FMatches)
        if (m->IsMatch() && m->RoundNr() == roundNr && m->Winner() == 0)
            return false;
    return true;
}

bool TDraw::Ready() const {
    bool considered = false;
    for (TMatch* m : FMatches) {
        if (!m->IsMatch() || !(m->IsPlayable() || m->Winner() != 0))
            continue;
        considered = true;
        // A match without a winner still counts as finished when it has a score status. A draw in
        // which no match was considered is not ready.
        if (m->Winner() == 0 && m->ScoreStatus() == 0)
            return false;
    }
    return considered;
}

bool TDraw::IsCalculated() const {
    if (!IsRoundRobin() || FRankingList.IsEmpty())
        return false;
    const TEntryStats* stats = FRankingList.First()->EntryStats();
    return !stats || stats->FManualRanking == 0;
}

bool TDraw::IsRankingUnique() const {
    auto ranking = [](const TMatch* m) { return m->EntryStats() ? m->EntryStats()->Ranking() : 0; };
    for (int i = 0; i < FRankingList.Count(); ++i)
        for (int j = i + 1; j < FRankingList.Count(); ++j) {
            // Sharing the last place is allowed: in a draw of 4, two entries ranked 2 make the
            // ranking ambiguous, two ranked 4 do not. Entries without statistics rank 0 and clash
            // with each other.
            const int r = ranking(FRankingList[i]);
            if (r == ranking(FRankingList[j]) && r != FDrawSize)
                return false;
        }
    return true;
}

bool TDraw::LinksTo(const TDraw* other) const {
    if (FLinks.IsEmpty() || !other)
        return false;
    // The answer comes from the other draw's nodes; this draw's own list serves only as a quick
    // way out.
    for (TMatch* m : other->FMatches)
        if (m->Link() && m->Link()->SourceDraw() == this)
            return true;
    return false;
}

int TDraw::UnforwardedLinks() const {
    int count = 0;
    for (TLink* link : FLinks)
        if (link->Linked() && !link->Forwarded())
            ++count;
    return count;
}

int TDraw::InCorrectLinks() const {
    int count = 0;
    // Only forwarded links are checked, so no link is counted both here and in UnforwardedLinks.
    for (TLink* link : FLinks)
        if (link->Linked() && link->Forwarded() && !link->IsCorrect())
            ++count;
    return count;
}

// --- Look-ups

TMatch* TDraw::MatchByPlanning(int planning) const {
    for (TMatch* m : FMatches)
        if (m->Planning() == planning)
            return m;
    return nullptr;
}

TMatch* TDraw::EntryMatchByLineNr(int lineNr) const {
    if (lineNr > FDrawSize)
        return nullptr;
    const float log2Size = std::log2(static_cast<float>(FDrawSize));
    if (IsRoundRobin())
        return lineNr == 0 ? nullptr : MatchByPlanning(CheckedMul(lineNr, 1000));
    int code = 0;
    switch (FDrawType) {
    case dtElimination:
    case dtMonrad:
    case dtCompass:
    case dtQualifyingDraw:
    case dtContinuousFeedIn:
    case dtRankingSystem16_5:
        code = CheckedAdd(CheckedMul(static_cast<int>(std::ceil(log2Size)) + 1, 1000), lineNr);
        break;
    case dtMatchplay:
        code = CheckedAdd(5000, lineNr);
        break;
    case dtAMT:
    case dtDoubleElimination:
        code = CheckedAdd(CheckedMul(static_cast<int>(std::lround(log2Size)) + 3, 1000), lineNr);
        break;
    default:
        return nullptr;
    }
    if (code == 0)
        return nullptr;
    return MatchByPlanning(code);
}

TMatch* TDraw::EntryConsolationMatchByLineNr(int lineNr) const {
    if (lineNr > FDrawSize || (FDrawType != dtElimination && FDrawType != dtQualifyingDraw))
        return nullptr;
    const int half = FDrawSize / 2;
    const int level = static_cast<int>(std::lround(std::log2(static_cast<float>(half)))) + 1;
    return MatchByPlanning(CheckedAdd(100000 + CheckedMul(level, 1000), lineNr));
}

int TDraw::FreeTeamInRound(int roundNr) const {
    if (!IsRoundRobin() || FDrawSize % 2 == 0)
        return 0;
    std::vector<bool> marked(static_cast<std::size_t>(FDrawSize) + 1, false);
    auto mark = [&marked](int line) {
        if (line >= 0 && line < static_cast<int>(marked.size()))
            marked[static_cast<std::size_t>(line)] = true;
    };
    for (TMatch* m : FMatches)
        if (m->IsMatch() && m->RoundNr() == roundNr) {
            mark(m->Source1()->Planning() / 1000);
            mark(m->Source2()->Planning() / 1000);
        }
    for (int line = FDrawSize; line >= 1; --line)
        if (!marked[static_cast<std::size_t>(line)])
            return line;
    return 0;
}

TMatch* TDraw::LastScheduledMatch() const {
    TMatch* last = nullptr;
    TDateTime latest;
    // Of several open matches at the same latest time the first in the list wins. A play time no
    // later than a default TDateTime is never picked.
    for (TMatch* m : FMatches)
        if (m->IsMatch() && m->Winner() == 0 && m->PlayTime() > latest) {
            latest = m->PlayTime();
            last = m;
        }
    return last;
}

void TDraw::GetMatchForEachRound(TMatchList& matches) const {
    for (TMatch* m : FMatches) {
        if (!m->IsMatch())
            continue;
        bool present = false;
        // Compares with the caller's list, so rounds already present in it on entry are not added
        // again.
        for (TMatch* x : matches)
            if (x->RoundNr() == m->RoundNr())
                present = true;
        if (!present)
            matches.Add(m);
    }
}

// --- Texts

QString TDraw::DrawName() const {
    if (!FEvent)
        return QString();
    const QString eventName = FEvent->FullName();
    // The draw's own name is added only when the event has several draws, and not when it equals
    // the event's name apart from letter case.
    if (FEvent->Draws().Count() < 2)
        return eventName;
    if (!SameTextAscii(eventName, FName))
        return eventName + QStringLiteral(" - ") + FName;
    return FName;
}

QString TDraw::FullDrawName() const {
    return (FEvent ? FEvent->FullName() : QString()) + QStringLiteral(" - ") + FName;
}

QString TDraw::DrawSizeString() const {
    QString text = QString::number(FDrawSize);
    if (FDrawType == dtQualifyingDraw)
        text += QStringLiteral(" > %1").arg(FDrawEndSize);
    return text;
}

QString TDraw::FormatPlaces(int p1, int p2) const {
    // Shifts places within the draw to places overall: at position 5, places 1 and 2 read
    // "Position 5-6". A qualifying draw also subtracts its end size, so at position 1 with 4
    // qualifiers, places 5 and 6 become 1 and 2.
    int offset = CheckedSub(Position(), 1);
    if (FDrawType == dtQualifyingDraw)
        offset = CheckedSub(offset, FDrawEndSize);
    return QStringLiteral("Position %1-%2").arg(CheckedAdd(p1, offset)).arg(CheckedAdd(p2, offset));
}

TDraw* TDraws::Add() {
    TDraw* draw = TCollection::Add();
    TTournament* t = Tournament();
    // Draws added while a file loads are not announced; the status goes out only for an open
    // tournament that has finished loading.
    if (t && t->State().Contains(TTournamentState::tsOpen) && !t->State().Contains(TTournamentState::tsLoading))
        t->UpdateStatus(201, draw);
    return draw;
}

}  // namespace orvane
