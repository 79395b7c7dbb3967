/*
 * Lists the draws that have links, moves a ranked entry into the match its link points to, and
 * adds or guards links made by hand. A source ranking of 0 marks a hand-made link throughout:
 * AddHandMadeLink sets it, ForwardLink refuses it and DeleteLinkRefusal lets it pass.
 */
#include "editors/draws/link_commands.h"

#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/people/entry.h"

namespace orvane::editors {

std::vector<TDraw*> DrawsWithLinks(TTournament& tournament) {
    std::vector<TDraw*> draws;
    for (TEvent* e : tournament.Events())
        for (TDraw* d : e->Draws())
            if (!d->Links().IsEmpty())
                draws.push_back(d);
    return draws;
}

QString ForwardLink(TLink& link) {
    switch (link.Status()) {
    case TLinkStatus::lsNotLinked: return QStringLiteral("This link is not selected in any draw so it can not be forwarded.");
    // An entry already forwarded counts as done, so a repeated call returns the empty success text
    // and changes nothing.
    case TLinkStatus::lsForwarded: return {};
    case TLinkStatus::lsLinked: break;
    }
    if (link.SourceRanking() <= 0)
        return QStringLiteral("You created this link yourself. It can not be automatically forwarded.");
    TEntry* entry = nullptr;
    // The count tells how many entries hold the ranking. Only exactly one can be forwarded; with a
    // tie there is no basis for choosing.
    const int count = link.RankedEntry(entry);
    if (count == 0 || !entry)
        return QStringLiteral("No entries were found to forward.");
    if (count > 1)
        return QStringLiteral("This link can not be forwarded. %1 entries have the same ranking.").arg(count);
    // Only the first match of the link is filled, and an entry already standing there is never
    // replaced.
    TMatch* target = link.Matches().First();
    if (target->Entry())
        return QStringLiteral("The target of this link already holds an entry. Nothing was forwarded.");
    TDraw* targetDraw = target->Draw();
    // The entry is added to the target draw's stage before it is placed, unless it is already in
    // that stage, so the draw does not hold an entry its stage lacks.
    if (targetDraw && targetDraw->Stage() && !entry->StageEntries().FindStage(targetDraw->Stage()))
        entry->AddToStage(targetDraw->Stage());
    target->SetEntry(entry);
    target->Save();
    return {};
}

TLink* AddHandMadeLink(TTournament& tournament, TDraw& draw) {
    TLink* link = tournament.Links().Add();
    link->SetSourceDraw(&draw);
    link->SetSourceRanking(0);
    link->SetName(QStringLiteral("New Link"));
    link->Save();
    return link;
}

QString AddLinkQuestion(const TDraw& draw) { return QStringLiteral("Are you sure you want to add a link to %1?").arg(draw.Name()); }

QString DeleteLinkRefusal(const TLink& link) {
    return link.SourceRanking() > 0 ? QStringLiteral("This is an automatic link. It can not be deleted.") : QString();
}

QString DeleteLinkQuestion(const TLink& link) {
    return link.Matches().IsEmpty() ? QStringLiteral("Are you sure you want to delete this link?")
                                    : QStringLiteral("This link is used in 1 or more matches. Are you sure you want to delete this link?");
}

}  // namespace orvane::editors
