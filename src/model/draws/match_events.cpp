// The user's actions on a node: the node gathers what the main window's handler needs, fires the
// tournament's event and repaints its draw afterwards. Nothing here touches the database.
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"

namespace orvane {

namespace {

// The entry stands on a starting position (a node without Source1) of a draw of that stage.
bool PlacedInStage(TEntry* entry, const TStage* stage) {
    // Every draw of the stage counts, because only the stage is compared, not the draw.
    for (TMatch* m : entry->Matches())
        if (!m->Source1() && m->Draw() && m->Draw()->Stage() == stage)
            return true;
    return false;
}

// Looks only at nodes of this very draw, and the planning number must exceed 100000. Source1 plays
// no part here, unlike in PlacedInStage.
bool StandsOnConsolationNode(TEntry* entry, const TDraw* draw) {
    for (TMatch* m : entry->Matches())
        if (m->Draw() == draw && m->Planning() > 100000)
            return true;
    return false;
}

}  // namespace

void TMatch::Show() {
    if (TTournament* t = Tournament(); t && t->FShowMatchEvent)
        t->FShowMatchEvent(this);
}

void TMatch::ShowOOP() {
    if (TTournament* t = Tournament(); t && t->FShowOOPMatchEvent)
        t->FShowOOPMatchEvent(this);
}

void TMatch::ShowInDraw() {
    if (TTournament* t = Tournament(); t && t->FOnShowMatchInDraw)
        t->FOnShowMatchInDraw(this);
}

void TMatch::Properties() {
    if (TTournament* t = Tournament(); t && t->FOnMatchProperties)
        t->FOnMatchProperties(this);
    // Runs even when no handler was set or called.
    RecalculateAndRepaintDraw();
}

void TMatch::ReplacePartner() {
    TTournament* t = Tournament();
    // A partner can only be replaced in a doubles entry that has a second player. The guard also
    // covers FDraw for the repaint at the end.
    if (!FDraw || !FDraw->Event() || !FDraw->Event()->IsDoubles() || !FEntry || !FEntry->Player2())
        return;
    if (t && t->FOnReplacePartner)
        t->FOnReplacePartner(this);
    FDraw->Invalidate();
}

void TMatch::EntryProperties() {
    if (!FEntry)
        return;
    if (TTournament* t = Tournament(); t && t->FOnEntryProperties)
        t->FOnEntryProperties(FEntry);
    // The entry's properties can be edited without a draw; only the repaint is skipped then.
    if (FDraw)
        FDraw->Invalidate();
}

void TMatch::StageEntryProperties() {
    if (!FEntry || !FDraw)
        return;
    TStageEntry* stageEntry = FEntry->StageEntries().FindStage(FDraw->Stage());
    // An entry without a stage entry in this draw's stage has nothing to show, so neither event
    // nor repaint follows.
    if (!stageEntry)
        return;
    if (TTournament* t = Tournament(); t && t->FOnStageEntryProperties)
        t->FOnStageEntryProperties(stageEntry);
    FDraw->Invalidate();
}

// Offers the handler three lists: unplaced entries of this stage, unplaced entries of the event's
// other stages, and open links. The lists are locals passed by address, so a handler must not keep
// the pointers after it returns.
void TMatch::SelectEntry() {
    TTournament* t = Tournament();
    TStage* stage = FDraw ? FDraw->Stage() : nullptr;
    TEvent* event = FDraw ? FDraw->Event() : nullptr;
    TStageEntryList stageEntries, allEntries;
    TLinkList links;
    if (stage)
        for (TStageEntry* se : stage->StageEntryList())
            if (se->Entry() && !PlacedInStage(se->Entry(), stage))
                stageEntries.Add(se);
    if (event)
        for (TStage* other : event->Stages()) {
            if (other == stage || other->StageType() == stExclude || other->StageType() == stLuckyLosers)
                continue;
            for (TStageEntry* se : other->StageEntryList()) {
                TEntry* entry = se->Entry();
                if (!entry || (stage && PlacedInStage(entry, stage)))
                    continue;
                // An entry may have stage entries in several stages. Comparing Entry() rather than
                // the stage entry keeps just the first one found, in the order of event->Stages().
                bool listed = false;
                for (TStageEntry* x : allEntries)
                    listed = listed || x->Entry() == entry;
                if (!listed)
                    allEntries.Add(se);
            }
        }
    if (t)
        for (TLink* link : t->Links()) {
            const TDraw* source = link->SourceDraw();
            // The null test must come first, since the later terms dereference source.
            if (!source || source->Event() != event || link->Linked() || source->IsSameStage(FDraw) ||
                !link->IsLaterStage(this))
                continue;
            links.Add(link);
        }
    if (t && t->FOnSelectEntry)
        t->FOnSelectEntry(this, &stageEntries, &allEntries, &links);
    RecalculateAndRepaintDraw();
}

// Unlike SelectEntry, keeps stage entries that have no entry, and drops only those already on a
// consolation node of this draw.
void TMatch::SelectConsolationEntry() {
    TTournament* t = Tournament();
    TStageEntryList stageEntries, allEntries;
    if (FDraw && FDraw->Stage())
        for (TStageEntry* se : FDraw->Stage()->StageEntryList())
            if (!se->Entry() || !StandsOnConsolationNode(se->Entry(), FDraw))
                stageEntries.Add(se);
    // Same event as in SelectEntry, but allEntries is empty and the links pointer is null, so the
    // handler must cope with both.
    if (t && t->FOnSelectEntry)
        t->FOnSelectEntry(this, &stageEntries, &allEntries, nullptr);
    RecalculateAndRepaintDraw();
}

// Joins the parts without separators: winner 1, score status 2, an empty score and court 5 give
// "12C5". Without a court the C part is absent.
QString TMatch::CacheValue() const {
    QString value = QString::number(FWinner) + QString::number(FScoreStatus) + Score();
    if (FCourt)
        value += QStringLiteral("C%1").arg(FCourt->ID());
    return value;
}

}  // namespace orvane
