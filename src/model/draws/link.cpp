/*
 * Works out who holds a given place of a source draw and carries that entry into the nodes that
 * wait for it. FSourceRanking names the place: SourceMatch turns it into a node for knockout and
 * qualifying draws, and RankedEntry uses that node or, for round robins, the standings.
 * AutoForward writes the entry that RankedEntry finds into the target nodes, and IsCorrect later
 * compares the two again. No state is stored: Status and Forwarded are read from FMatches, which
 * TMatch::SetLink keeps in step with the nodes' own pointers.
 */
#include "model/draws/link.h"

#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/draws/side_caption.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <cstdlib>
#include <vector>

#include <cmath>

namespace orvane {

void TLink::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveLink, nullptr, false);
}

void TLink::SetSourceDraw(TDraw* value) { SetMembership(FSourceDraw, value, this, &TDraw::Links); }

TMatch* TLink::SourceMatch() const {
    if (!FSourceDraw)
        return nullptr;
    switch (FSourceDraw->DrawType()) {
    case dtElimination:
    case dtMonrad:
    case dtCompass:
    case dtMatchplay:
    case dtContinuousFeedIn:
    case dtAMT:
        // In these draws only the first place maps to a node; another ranking has no source match.
        return FSourceRanking == 1 ? FSourceDraw->MatchByPlanning(1001) : nullptr;
    case dtQualifyingDraw: {
        const int endSize = FSourceDraw->DrawEndSize();
        if (endSize < 1)
            return nullptr;
        // The level of the qualifying finals: one node a qualifier.
        const int level = static_cast<int>(std::ceil(std::log2(static_cast<double>(endSize)))) + 1;
        // Winner and loser links share the node and differ only in sign: with an end size of 4,
        // rankings 2 and -2 both lead to 3002.
        const int place = FSourceRanking < 0 ? CheckedSub(0, FSourceRanking) : FSourceRanking;
        TMatch* node = FSourceDraw->MatchByPlanning(CheckedAdd(CheckedMul(level, 1000), place));
        // For a loser link an undecided final is returned as it is; it has no entry, so
        // RankedEntry counts nobody yet.
        if (!node || FSourceRanking > 0 || !node->Entry())
            return node;
        // A lucky loser: the side that lost the qualifying final.
        TMatch* s1 = node->Source1();
        TMatch* s2 = node->Source2();
        // The loser is the source whose entry is not the one that moved on. Both sources must be
        // there and the losing side must hold an entry, otherwise there is no lucky loser to name.
        if (s1 && s2 && s1->Entry() == node->Entry() && s2->Entry())
            return s2;
        if (s1 && s2 && s2->Entry() == node->Entry() && s1->Entry())
            return s1;
        return nullptr;
    }
    default:
        return nullptr;
    }
}

void TLink::Delete() {
    SetSourceDraw(nullptr);
    // The targets in later draws must not keep a freed link.
    while (!FMatches.IsEmpty()) {
        TMatch* target = FMatches.First();
        target->SetLink(nullptr);
        // SetLink normally takes the target out of FMatches by itself. This covers a target that
        // does not point back at this link, where the list would otherwise never shrink and the
        // loop never end.
        if (!FMatches.IsEmpty() && FMatches.First() == target)
            FMatches.Delete(0);
        target->Save();
    }
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteLink, &t->Transaction().LinkListDelete,
                  &t->Transaction().LinkListSave);
}

}  // namespace orvane

namespace orvane {

namespace {

int SourceStageOrder(const TDraw* draw) { return draw && draw->Stage() ? draw->Stage()->DisplayOrder() : 0; }

}  // namespace

// One empty target is enough to make the link not forwarded, and a link without targets is never
// forwarded.
bool TLink::Forwarded() const {
    if (!Linked())
        return false;
    for (const TMatch* m : FMatches)
        if (!m->Entry())
            return false;
    return true;
}

TLinkStatus TLink::Status() const {
    if (!Linked())
        return TLinkStatus::lsNotLinked;
    return Forwarded() ? TLinkStatus::lsForwarded : TLinkStatus::lsLinked;
}

void TLink::GenerateName() {
    // The draw's own name, as the links made with a new draw are named ("A #2", not "MS - A #2").
    const QString source = FSourceDraw ? FSourceDraw->Name() : QString();
    if (!FSourceDraw || FSourceDraw->DrawType() != dtQualifyingDraw) {
        FName = QStringLiteral("%1 #%2").arg(source).arg(FSourceRanking);
        return;
    }
    const TTournament* t = const_cast<TLink*>(this)->Tournament();
    const bool organisation31 = t && t->Settings.Organization == orgHalvorne;
    // The sign of FInternalSourceRanking picks the wording, while FSourceRanking supplies the
    // number: "Qualifying - Q2" for a winner, "Qualifying - Loser Q1" for ranking -1.
    if (FInternalSourceRanking >= 0)
        FName = organisation31 ? QStringLiteral("Qualifier") : QStringLiteral("%1 - Q%2").arg(source).arg(FSourceRanking);
    else if (organisation31)
        FName = QStringLiteral("%1 - %2").arg(source, QStringLiteral("Loser"));
    else
        FName = QStringLiteral("%1 - %2 Q%3").arg(source, QStringLiteral("Loser")).arg(std::abs(FSourceRanking));
}

// Callers must check both results: a tie returns a count above 1 with no entry, and a ranked line
// that holds no entry can return 1 with a null entry.
int TLink::RankedEntry(TEntry*& entry) const {
    entry = nullptr;
    if (!FSourceDraw)
        return 0;
    switch (FSourceDraw->DrawType()) {
    case dtRoundRobin:
    case dtRoundRobinHomeAndAway:
    case dtRoundRobin3Times:
    case dtRoundRobin4Times:
    case dtRoundRobin5Times:
    case dtRoundRobin6Times: {
        int count = 0;
        for (TMatch* line : FSourceDraw->RankingList()) {
            if (!line->EntryStats())
                continue;
            // Rankings include the draw's position while links count from 1: ranking 10 in a draw
            // at position 9 is relative place 2.
            const int place = CheckedAdd(CheckedSub(line->EntryStats()->Ranking(), FSourceDraw->Position()), 1);
            if (place == FSourceRanking) {
                ++count;
                entry = line->Entry();
            }
        }
        if (count > 1)
            entry = nullptr;
        return count;
    }
    case dtNone:
    case dtProgressiveKnockout:
    case dtType16:
    case dtSwissLadder:
    case dtDoubleElimination:
        return 0;
    default: {
        const TMatch* source = SourceMatch();
        if (source && source->Entry()) {
            entry = source->Entry();
            return 1;
        }
        return 0;
    }
    }
}

bool TLink::IsCorrect() const {
    // Loser links and rankings of 0 are not checked and count as correct.
    if (FSourceRanking < 1)
        return true;
    if (!Forwarded() || !FSourceDraw)
        return false;
    const TEntry* target = FMatches.First()->Entry();
    if (!target)
        return false;
    if (!FSourceDraw->IsRoundRobin()) {
        TEntry* ranked = nullptr;
        RankedEntry(ranked);
        return ranked && ranked == target;
    }
    // RankedEntry gives no entry on a tie, so the lines are searched here instead: a target that
    // shares the place with others is still correct.
    for (TMatch* line : FSourceDraw->RankingList())
        if (line->EntryStats() &&
            CheckedAdd(CheckedSub(line->EntryStats()->Ranking(), FSourceDraw->Position()), 1) == FSourceRanking &&
            line->Entry() == target)
            return true;
    return false;
}

bool TLink::IsLaterStage(const TMatch* linkMatch) const {
    if (!linkMatch)
        return false;
    // A draw without a stage counts as order 0, and equal orders are not later.
    return CheckedSub(SourceStageOrder(FSourceDraw), SourceStageOrder(linkMatch->Draw())) > 0;
}

QString TLink::Target() const {
    if (FMatches.IsEmpty())
        return QString();
    const TMatch* target = FMatches.First();
    // Prefers a node without a source, which is a starting line; when several qualify, the last
    // one wins. If none does, the first target stays.
    for (const TMatch* m : FMatches)
        if (!m->Source1())
            target = m;
    const TDraw* draw = target->Draw();
    const int line = draw && draw->IsRoundRobin() ? target->Planning() / 1000 : target->Planning() % 1000;
    return (draw ? draw->DrawName() : QString()) + QStringLiteral(" ") + QStringLiteral("Line") +
           QStringLiteral(" ") + QString::number(line);
}

// Forwards only when exactly one entry holds the place, so a tie in a group leaves the targets as
// they are.
void TLink::AutoForward(bool supressMessages) {
    TEntry* entry = nullptr;
    if (!Linked() || RankedEntry(entry) != 1 || !entry)
        return;
    TTournament* t = Tournament();
    // Walks a copy, so that changes to FMatches while nodes are set and saved cannot disturb the
    // loop.
    for (TMatch* node : std::vector<TMatch*>(FMatches.Items())) {
        TDraw* draw = node->Draw();
        if (node->Entry() && node->Entry() != entry && !supressMessages && t) {
            const QString question =
                QStringLiteral("Line %1 of draw %2 already has entry %3.")
                    .arg(node->LineNr())
                    .arg(draw ? draw->DrawName() : QString(), node->Entry()->Caption(false)) +
                QStringLiteral("\n") + QStringLiteral("Do you want to replace this by %1?").arg(entry->Caption(false));
            // A refusal skips this node only; the other targets are still filled.
            if (!t->MessageSink().Confirm(question))
                continue;
        }
        TStage* targetStage = draw ? draw->Stage() : nullptr;
        TStage* sourceStage = FSourceDraw ? FSourceDraw->Stage() : nullptr;
        // The entry gets a stage entry in the target stage when it has none yet.
        TStageEntry* stageEntry = targetStage ? entry->AddToStage(targetStage) : nullptr;
        if (stageEntry && sourceStage && targetStage) {
            // Seeds go from the main draw to the play-off, and only while the stage entry has no
            // first seed, so seeds already given there are kept.
            if (sourceStage->StageType() == stMainDraw && targetStage->StageType() == stPlayoff && stageEntry->Seed1() == 0) {
                if (const TStageEntry* from = entry->StageEntries().FindStage(sourceStage)) {
                    stageEntry->SetSeed1(from->Seed1());
                    stageEntry->SetSeed2(from->Seed2());
                }
                stageEntry->Save();
            }
            // Applies only while the status is still 0, so a status set earlier is not
            // overwritten.
            if (sourceStage->StageType() != stMainDraw && targetStage->StageType() == stMainDraw && stageEntry->Status() == 0) {
                stageEntry->SetStatus(3);
                stageEntry->Save();
            }
        }
        node->SetEntry(entry);
        node->Save();
    }
}

TLink* TLinkList::FindRanking(int ranking) const {
    for (TLink* link : Items())
        if (link->SourceRanking() == ranking)
            return link;
    return nullptr;
}

void TLinkList::SortPosition() {
    // Ranks above 0 come first, then 0, then those below 0, each group by distance from 0: the
    // rankings 2, -1, 0, 1 end up as 1, 2, 0, -1. Equal rankings go by the source draw's name,
    // ignoring case.
    auto sign = [](int v) { return v > 0 ? 0 : (v == 0 ? 1 : 2); };
    auto after = [&](const TLink* a, const TLink* b) {
        if (sign(a->SourceRanking()) != sign(b->SourceRanking()))
            return sign(a->SourceRanking()) > sign(b->SourceRanking());
        if (std::abs(a->SourceRanking()) != std::abs(b->SourceRanking()))
            return std::abs(a->SourceRanking()) > std::abs(b->SourceRanking());
        const QString an = a->SourceDraw() ? a->SourceDraw()->Name() : QString();
        const QString bn = b->SourceDraw() ? b->SourceDraw()->Name() : QString();
        return an.compare(bn, Qt::CaseInsensitive) > 0;
    };
    for (std::size_t i = 0; i < Items().size(); ++i)
        for (std::size_t j = i + 1; j < Items().size(); ++j)
            if (after(Items()[i], Items()[j]))
                std::swap(Items()[i], Items()[j]);
}

}  // namespace orvane
