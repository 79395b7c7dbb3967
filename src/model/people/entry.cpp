/*
 * Ties an entry to its event, one or two players, rating section and stage entries, and builds the
 * texts and the XML shown for it. The setters update the lists at both ends; setting a player also
 * applies the partner order rules, which may swap the two through Switch and save the entry.
 * Moving and copying rebuild the stage entry in the target event and refuse when a player is
 * already entered there. Deleting clears the links to the entry before the record goes. Stage
 * entries join an entry to a stage.
 */
#include "model/people/entry.h"

#include "base/ascii_text.h"
#include "base/name_text.h"
#include "model/core/enumerations.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"

namespace orvane {

// Replaces the five characters that have a predefined entity in XML. It goes over the source once
// and writes to a new string, so the ampersands it adds are not escaped again.
QString XmlEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        default: out += c;
        }
    }
    return out;
}

// --- TEntries

TEntry* TEntries::ItemByForeignID(const QString& foreignId) {
    if (IsBlankText(foreignId))
        return nullptr;
    for (TEntry* e : *this)
        if (SameTextAscii(e->ForeignID, foreignId))
            return e;
    return nullptr;
}

// --- TEntry: life and links

TEntry::TEntry(TCollectionBase* collection) : TRecord(collection) { InitID(-1); }

TEntry::~TEntry() = default;

void TEntry::SetEvent(TEvent* value) {
    if (FEvent) {
        FEvent->Entries().Remove(this);
        // The list changes for both events, so the old one and the new one each update their
        // status.
        FEvent->UpdateStatus();
    }
    FEvent = value;
    if (value) {
        value->Entries().Add(this);
        value->UpdateStatus();
    }
}

void TEntry::SetPlayer1(TPlayer* value) {
    if (FPlayer1)
        FPlayer1->Entries().Remove(this);
    FPlayer1 = value;
    if (value)
        value->Entries().Add(this);
    // The partner rules run once the lists are right, and may swap the players: the value just set
    // can end up as player 2. With one player missing they do nothing.
    ShowWomenFirst();
    ShowPartnersAlpha();
}

void TEntry::SetPlayer2(TPlayer* value) {
    if (FPlayer2)
        FPlayer2->Entries().Remove(this);
    FPlayer2 = value;
    if (value)
        value->Entries().Add(this);
    ShowWomenFirst();
    ShowPartnersAlpha();
}

void TEntry::SetRatingSection(TRatingSection* value) {
    if (FRatingSection)
        FRatingSection->Entries().Remove(this);
    FRatingSection = value;
    if (value)
        value->Entries().Add(this);
}

void TEntry::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEntry, &t->Transaction().EntryListSave, true);
}

void TEntry::Delete() {
    // Links are dropped with or without a tournament. Clearing player 1 first leaves the pair
    // incomplete, so the partner rules cannot switch, and so save, an entry that is being deleted.
    SetPlayer1(nullptr);
    SetPlayer2(nullptr);
    SetEvent(nullptr);
    SetRatingSection(nullptr);
    // Each stage entry leaves this list through SetEntry(nullptr) when it is deleted, so the loop
    // ends.
    while (!FStageEntries.IsEmpty())
        FStageEntries.First()->Delete();
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Draw positions, withdrawals and replacements that still name the entry must not keep a freed one.
    for (TMatch* m : std::vector<TMatch*>(FMatches.Items()))
        if (m->Entry() == this)
            m->SetEntry(nullptr);
    FMatches.Clear();
    for (TWithdrawal* w : t->Withdrawals())
        if (w->Entry() == this)
            w->SetEntry(nullptr);
    for (TReplacement* r : t->Replacements()) {
        if (r->OldEntry() == this)
            r->SetOldEntry(nullptr);
        if (r->NewEntry() == this)
            r->SetNewEntry(nullptr);
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEntry, &t->Transaction().EntryListDelete,
                  &t->Transaction().EntryListSave);
}

void TEntry::Properties() {
    TTournament* t = Tournament();
    if (t && t->FOnEntryProperties)
        t->FOnEntryProperties(this);
}

// --- Partners

void TEntry::Switch() {
    // Player 1 may be missing: the partner then moves to the first place and the second becomes
    // empty.
    if (!FPlayer2)
        return;
    TPlayer* p1 = FPlayer1;
    TPlayer* p2 = FPlayer2;
    // Through the writers, with both cleared first, so that the player lists stay right; the partner
    // rules run again inside but find the pair in its final order.
    FPlayer1 = nullptr;
    FPlayer2 = nullptr;
    if (p1)
        p1->Entries().Remove(this);
    p2->Entries().Remove(this);
    // The fields are set directly rather than through SetPlayer1 and SetPlayer2, which would apply
    // the partner rules again from inside the switch.
    FPlayer1 = p2;
    p2->Entries().Add(this);
    FPlayer2 = p1;
    if (p1)
        p1->Entries().Add(this);
    // New entries start with ID -1, so one that is still being filled in is not saved by the
    // switch.
    if (ID() > 0)
        Save();
}

void TEntry::ShowWomenFirst() {
    const TTournament* t = Tournament();
    // Applies only to doubles events with gender 3, the very ones ShowPartnersAlpha leaves out, so
    // the two rules never compete for one pair.
    if (!t || t->ShowWomenFirst() == 0 || !FEvent || !FEvent->IsDoubles() || FEvent->Gender() != 3)
        return;
    if (!FPlayer1 || !FPlayer2)
        return;
    const int setting = t->ShowWomenFirst();
    int first = 0, second = 0;
    if (setting == 1) {
        first = 2;
        second = 1;
    } else if (setting == 2) {
        first = 1;
        second = 2;
    } else {
        return;
    }
    // With setting 1, genders 1 and 2 become 2 and 1; a pair already starting with 2 stays. The
    // second test moves a player of gender 0 ahead of one known to belong second, so 1 and 0
    // become 0 and 1.
    if (FPlayer2->Gender() == first && FPlayer1->Gender() != first)
        Switch();
    else if (FPlayer2->Gender() == 0 && FPlayer1->Gender() == second)
        Switch();
}

void TEntry::ShowPartnersAlpha() {
    const TTournament* t = Tournament();
    if (!t || !t->ShowPartnersAlpha() || !FEvent || (FEvent->Gender() == 3 && FEvent->IsDoubles()))
        return;
    if (!FPlayer1 || !FPlayer2)
        return;
    // Equal names are settled by the first names; only a greater result switches, so two equal
    // players keep their places.
    int c = CompareTextAscii(RemoveDiacritics(FPlayer1->Name()), RemoveDiacritics(FPlayer2->Name()));
    if (c == 0)
        c = CompareTextAscii(FPlayer1->FirstName(), FPlayer2->FirstName());
    if (c > 0)
        Switch();
}

// --- Stages

bool TEntry::HasStageType(int stageType) const {
    for (TStageEntry* se : FStageEntries)
        if (se->Stage() && se->Stage()->StageType() == stageType)
            return true;
    return false;
}

TStageEntry* TEntry::AddToStage(TStage* stage) {
    if (!stage)
        return nullptr;
    if (TStageEntry* se = FStageEntries.FindStage(stage))
        return se;
    TTournament* t = Tournament();
    if (!t)
        return nullptr;
    TStageEntry* se = t->StageEntries().Add();
    se->SetEntry(this);
    se->SetStage(stage);
    se->Save();
    return se;
}

TStageEntry* TEntry::AddToStageType(int stageType) {
    TStage* stage = FEvent ? FEvent->Stages().ItemByStageType(stageType) : nullptr;
    if (!stage)
        return nullptr;
    if (TStageEntry* se = FStageEntries.FindStageType(stageType))
        return se;
    return AddToStage(stage);
}

TStageEntry* TEntry::SetToStageType(int stageType) {
    TStage* stage = FEvent ? FEvent->Stages().ItemByStageType(stageType) : nullptr;
    if (!stage)
        return nullptr;
    if (TStageEntry* se = FStageEntries.FindStageType(stageType))
        return se;
    TStageEntry* created = AddToStage(stage);
    // The new stage entry is made first and the others then go: an entry on the reserve stage that
    // is set to the main draw ends with the main draw alone.
    for (int i = FStageEntries.Count() - 1; i >= 0; --i) {
        // Walks backwards because deleting shortens the list, and checks again in case a deletion
        // removed more than one.
        if (i >= FStageEntries.Count())
            continue;
        TStageEntry* se = FStageEntries.Get(i);
        if (se != created)
            se->Delete();
    }
    return created;
}

bool TEntry::HasStageSeed(const TStage* stage) const {
    TStageEntry* se = stage ? FStageEntries.FindStage(stage) : nullptr;
    return se && se->Seed1() != 0;
}

QString TEntry::StageSeed(const TStage* stage) const {
    TStageEntry* se = stage ? FStageEntries.FindStage(stage) : nullptr;
    return se ? se->Seed() : QString();
}

bool TEntry::IsComplete() const {
    const TTournament* t = Tournament();
    // With these judo settings an entry counts as complete only after player 1's weight has been
    // checked; a missing player 1 fails too.
    if (t && t->Settings.Sport == spJudo && t->Settings.JudoCalculationType == 1 && !(FPlayer1 && FPlayer1->WeightChecked))
        return false;
    if (FEvent && FEvent->IsDoubles() && !FPlayer2)
        return false;
    return true;
}

void TEntry::GetPartners(const TPlayer* player, TPlayerList& list) const {
    list.Clear();
    if (!FEvent || !FEvent->IsDoubles())
        return;
    for (TEntry* e : FEvent->Entries()) {
        // The entry itself offers the partner the player already has, and nothing when the player
        // is not in it.
        if (e == this) {
            if (player == FPlayer1 && FPlayer2)
                list.Add(FPlayer2);
            else if (player == FPlayer2 && FPlayer1)
                list.Add(FPlayer1);
            continue;
        }
        // Other entries offer their player 1 only while that player has no partner, the entry has
        // no matches and it is off the exclude list.
        if (!e->Player2() && e->Player1() && e->Player1() != player && e->Matches().IsEmpty() && !e->IsOnExcludeList())
            list.Add(e->Player1());
    }
}

bool TEntry::CheckConflicts(bool showMessages) {
    // Both results are worked out before they are combined; a direct || would skip player 2's
    // check, and its messages, once player 1 has a conflict.
    const bool first = FPlayer1 && FPlayer1->CheckConflicts(showMessages);
    const bool second = FPlayer2 && FPlayer2->CheckConflicts(showMessages);
    return first || second;
}

// --- Texts

namespace {

QString PartnerWantedText() { return QStringLiteral("<Partner Wanted>"); }

QString WithCountry(const TPlayer* p, const QString& name, bool showCountry) {
    if (showCountry && p->Country())
        return name + QLatin1String(" (") + p->Country()->Code() + QLatin1Char(')');
    return name;
}

template <class Name> QString PairCaption(const TEntry& e, bool showCountry, Name name) {
    QString s;
    // Without player 1 the caption begins with the plus sign. The partner wanted text appears only
    // when there is no player 2.
    if (e.Player1())
        s = WithCountry(e.Player1(), name(e.Player1()), showCountry);
    if (e.Player2())
        s += QLatin1Char('+') + WithCountry(e.Player2(), name(e.Player2()), showCountry);
    else if (e.PartnerWanted())
        s += QLatin1Char('+') + PartnerWantedText();
    return s;
}

// Player 1's value, then "/" and player 2's when it is set and differs.
QString PairValue(const QString& first, const TPlayer* second, const QString& secondValue) {
    // Equal values are shown once: A and A give A, A and B give A/B. An empty first value keeps
    // the slash, as in /B, which shows that the value is player 2's.
    if (!second || secondValue.isEmpty() || secondValue == first)
        return first;
    return first + QLatin1Char('/') + secondValue;
}

QString ClubNameOf(const TPlayer* p) { return p && p->Club() ? p->Club()->Name() : QString(); }
QString CountryCodeOf(const TPlayer* p) { return p && p->Country() ? p->Country()->Code() : QString(); }

}  // namespace

QString TEntry::Caption(bool showCountry) const {
    return PairCaption(*this, showCountry, [](const TPlayer* p) { return p->FormatName(); });
}

QString TEntry::InitialCaption(bool showCountry) const {
    return PairCaption(*this, showCountry, [](const TPlayer* p) { return p->InitialName(); });
}

QString TEntry::FLCaption() const {
    return PairCaption(*this, false, [](const TPlayer* p) { return p->FLName(); });
}

QString TEntry::LFCaption() const {
    return PairCaption(*this, false, [](const TPlayer* p) { return p->LFName(); });
}

QString TEntry::LFCaption21() const {
    QString s;
    if (FPlayer2)
        s = FPlayer2->LFName();
    else if (FPartnerWanted)
        s = QLatin1Char('+') + PartnerWantedText();
    return s + QLatin1Char('+') + (FPlayer1 ? FPlayer1->LFName() : QString());
}

QString TEntry::CountryCode() const {
    return PairValue(CountryCodeOf(FPlayer1), FPlayer2, CountryCodeOf(FPlayer2));
}

QString TEntry::StateCode() const {
    return PairValue(FPlayer1 ? FPlayer1->State() : QString(), FPlayer2, FPlayer2 ? FPlayer2->State() : QString());
}

QString TEntry::Club() const { return PairValue(ClubNameOf(FPlayer1), FPlayer2, ClubNameOf(FPlayer2)); }

QString TEntry::MemberID() const {
    QString s = FPlayer1 ? FPlayer1->MemberID() : QString();
    if (FPlayer2 && !FPlayer2->MemberID().isEmpty())
        s += QLatin1Char('/') + FPlayer2->MemberID();
    return s;
}

void TEntry::DrawXML(QStringList& xml) const {
    QString line = QStringLiteral("    <ENTRY");
    // Every attribute goes through here, so every value is escaped and a quotation mark in a name
    // cannot end the attribute early.
    auto attr = [&line](const char* name, const QString& value) {
        line += QLatin1Char(' ') + QLatin1String(name) + QLatin1String("=\"") + XmlEscaped(value) + QLatin1Char('"');
    };
    attr("ID", QString::number(ID()));
    // Without a main draw entry there is neither SEED nor STATUS; with one, SEED is written even
    // when it is empty.
    if (TStageEntry* main = FStageEntries.FindStageType(stMainDraw)) {
        attr("SEED", main->Seed());
        if (main->Status() != 0)
            attr("STATUS", StageEntryStatusText(main->Status()));
    }
    // Rank, club and country attributes are left out when there is no value, while the name and
    // member ID attributes are written empty.
    if (const int rank = FPlayer1 ? FPlayer1->EventRanking(FEvent) : 0; rank != 0)
        attr("RANK", QString::number(rank));
    attr("NAME1", FPlayer1 ? FPlayer1->FormatName() : QString());
    attr("SHORTNAME1", FPlayer1 ? FPlayer1->InitialName() : QString());
    attr("MEMBERID1", FPlayer1 ? FPlayer1->MemberID() : QString());
    attr("NAME2", FPlayer2 ? FPlayer2->FormatName() : QString());
    attr("SHORTNAME2", FPlayer2 ? FPlayer2->InitialName() : QString());
    attr("MEMBERID2", FPlayer2 ? FPlayer2->MemberID() : QString());
    if (const QString c = ClubNameOf(FPlayer1); !c.isEmpty())
        attr("CLUB1", c);
    if (const QString c = ClubNameOf(FPlayer2); !c.isEmpty())
        attr("CLUB2", c);
    if (FPlayer1 && FPlayer1->Country()) {
        attr("COUNTRY1", FPlayer1->Country()->Code());
        attr("FLAG1", QString::number(FPlayer1->Country()->ImageIndex()));
    }
    if (FPlayer2 && FPlayer2->Country()) {
        attr("COUNTRY2", FPlayer2->Country()->Code());
        attr("FLAG2", QString::number(FPlayer2->Country()->ImageIndex()));
    }
    xml.append(line + QLatin1String(" />"));
}

// --- Moving and copying

bool TEntry::ReportAlreadyEntered(TEvent* event) const {
    // This entry is among its players' entries too, so naming its present event also refuses. The
    // first hit ends the search, so one message is shown at most.
    for (TPlayer* p : {FPlayer1, FPlayer2}) {
        if (!p)
            continue;
        for (TEntry* e : p->Entries())
            if (e->Event() == event) {
                if (const TTournament* t = Tournament())
                    t->MessageSink().ShowMessage(QStringLiteral("%1 has already entered event %2. This entry cannot be moved.")
                                               .arg(p->FormatName(), event->FullName()),
                                               TMessageKind::Error);
                return true;
            }
    }
    return false;
}

void TEntry::MoveTo(TEvent* event) {
    if (!event)
        return;
    if (!FMatches.IsEmpty()) {
        if (const TTournament* t = Tournament())
            t->MessageSink().ShowMessage(QStringLiteral("%1 still has matches in event %2. The entry cannot be moved.")
                                       .arg(FPlayer1 ? FPlayer1->FormatName() : QString(),
                                            FEvent ? FEvent->FullName() : QString()),
                                       TMessageKind::Error);
        return;
    }
    if (ReportAlreadyEntered(event))
        return;
    SetEvent(event);
    // FindStageType compares only the type, so a main draw entry left from the old event would be
    // taken for the new one. The old ones therefore go before SetToStageType, and SetEvent comes
    // earlier still, as it supplies the stages to search.
    while (!FStageEntries.IsEmpty())
        FStageEntries.First()->Delete();
    SetToStageType(stMainDraw);
    Save();
}

void TEntry::CopyTo(TEvent* event) {
    if (!event || ReportAlreadyEntered(event))
        return;
    TTournament* t = Tournament();
    if (!t)
        return;
    TEntry* copy = t->Entries().Add();
    // The event comes first because the partner rules, which run when the players are set, read
    // it.
    copy->SetEvent(event);
    copy->SetPlayer1(FPlayer1);
    copy->SetPlayer2(FPlayer2);
    copy->SetPartnerWanted(FPartnerWanted);
    copy->Save();
    copy->SetToStageType(stMainDraw);
}

// --- Online entries

void TOnlineEntry::SetEvent(TEvent* value) {
    if (FEvent)
        FEvent->OnlineEntries().Remove(this);
    FEvent = value;
    if (value)
        value->OnlineEntries().Add(this);
}

void TOnlineEntry::SetPlayer(TPlayer* value) {
    if (FPlayer)
        FPlayer->OnlineEntries().Remove(this);
    FPlayer = value;
    if (value)
        value->OnlineEntries().Add(this);
}

void TOnlineEntry::Save() {
    TTournament* t = Tournament();
    // Calls the handler directly; online entries do not go through the transaction.
    if (t && t->FOnSaveOnlineEntry)
        t->FOnSaveOnlineEntry(this);
}

void TOnlineEntry::Delete() {
    SetPlayer(nullptr);
    SetEvent(nullptr);
    TTournament* t = Tournament();
    // The handler gets the record with its player and event already cleared, and has to run before
    // the record is removed.
    if (t && t->FOnDeleteOnlineEntry)
        t->FOnDeleteOnlineEntry(this);
    Collection()->RemoveRecord(this);
}

// --- Stage entries

void TStageEntry::SetEntry(TEntry* value) {
    if (FEntry)
        FEntry->StageEntries().Remove(this);
    FEntry = value;
    if (value)
        value->StageEntries().Add(this);
}

void TStageEntry::SetStage(TStage* value) {
    if (FStage)
        FStage->StageEntryList().Remove(this);
    FStage = value;
    if (value)
        value->StageEntryList().Add(this);
}

QString TStageEntry::Seed() const {
    // Seeds 3 and 4 give 3/4; a first seed of 0 means unseeded, whatever the second holds.
    if (FSeed1 == 0)
        return QString();
    QString s = QString::number(FSeed1);
    if (FSeed2 != 0)
        s += QLatin1Char('/') + QString::number(FSeed2);
    return s;
}

QString TStageEntry::StatusString() const { return StageEntryStatusCode(FStatus); }

QString TStageEntry::StatusName() const {
    if (FStatus == 4 || FStatus == 5)
        return QString();
    return StatusString();
}

void TStageEntry::Properties() {
    TTournament* t = Tournament();
    if (t && t->FOnStageEntryProperties)
        t->FOnStageEntryProperties(this);
}

void TStageEntry::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEntryStage, &t->Transaction().StageEntryListSave, true);
}

void TStageEntry::Delete() {
    // Unlinking here is what ends the loops in TEntry::Delete, TEntry::MoveTo and TStage::Delete.
    SetEntry(nullptr);
    SetStage(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteEntryStage, &t->Transaction().StageEntryListDelete,
                  &t->Transaction().StageEntryListSave);
}

TStageEntry* TStageEntryList::FindStage(const TStage* stage) const {
    if (!stage)
        return nullptr;
    for (TStageEntry* se : FItems)
        if (se->Stage() == stage)
            return se;
    return nullptr;
}

TStageEntry* TStageEntryList::FindEntry(const TEntry* entry) const {
    for (TStageEntry* se : FItems)
        if (se->Entry() == entry)
            return se;
    return nullptr;
}

TStageEntry* TStageEntryList::FindStageType(int stageType) const {
    // Type 0 is what a stage has until its type is set, so it is not searched for.
    if (stageType == 0)
        return nullptr;
    for (TStageEntry* se : FItems)
        if (se->Stage() && se->Stage()->StageType() == stageType)
            return se;
    return nullptr;
}

int TStageEntryList::NumCompleteEntries() const {
    int n = 0;
    for (const TStageEntry* se : FItems)
        if (se->Entry() && se->Entry()->IsComplete())
            ++n;
    return n;
}

}  // namespace orvane

namespace orvane {

TOnlineEntry* TOnlineEntryList::FindEvent(const TEvent* event) const {
    // Without this, null would match an online entry that has no event yet.
    if (!event)
        return nullptr;
    for (TOnlineEntry* o : *this)
        if (o->Event() == event)
            return o;
    return nullptr;
}

}  // namespace orvane
