/*
 * Keeps a day's running order as a grid of cells and writes it out as XML and HTML. An item stores
 * only its round and court ID; the court itself is looked up in the tournament whenever it is
 * asked for. The links from items to orders of play, matches and rubbers are two-sided, so they
 * change through the setters and are cut before an item is deleted. Save and Delete pass the
 * record, the tournament's transaction and a handler to the persistence helpers, and Save does
 * nothing outside a tournament. Sorting and date searches compare calendar days.
 */
#include "model/venues/order_of_play.h"

#include "model/core/enumerations.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/people/entry.h"
#include "model/reference/date_display.h"

#include <limits>

namespace orvane {

namespace {

// Gives 0.0 for a missing order of play or day, so such records sort as the earliest.
double OrderOfPlayDay(const TOrderOfPlay* oop) {
    return oop && oop->TournamentDay() ? oop->TournamentDay()->Date().DatePart() : 0.0;
}

// Having a court assigned is not enough: the court must also name this match as its current one.
bool OrderOfPlayMatchOnCourt(const TMatch* m) { return m->Court() && m->Court()->Match() == m; }

}  // namespace

// --- Orders of play

bool TOrderOfPlay::IsUsed() const {
    // A cell that holds only a text does not count as use.
    for (const TOrderOfPlayItem* item : FOrderOfPlayItems)
        if (item->Match() || item->SubMatch())
            return true;
    return false;
}

bool TOrderOfPlay::CourtIsUsed(const TCourt* court) const {
    // Goes by the court set on the match itself, not by the column its cell stands in.
    for (const TOrderOfPlayItem* item : FOrderOfPlayItems)
        if (item->Match() && item->Match()->Court() == court)
            return true;
    return false;
}

bool TOrderOfPlay::RoundHigherIsUsed(int roundNr) const {
    for (const TOrderOfPlayItem* item : FOrderOfPlayItems)
        if (item->Match() && item->RoundNr() > roundNr)
            return true;
    return false;
}

void TOrderOfPlay::CheckCourtMatches() {
    // Runs backwards because Delete takes the item out of this same list; going forwards would
    // skip the item that moves into the freed place.
    for (int i = FOrderOfPlayItems.Count() - 1; i >= 0; --i) {
        TOrderOfPlayItem* item = FOrderOfPlayItems[i];
        const TCourt* court = item->Court();
        if (!court || !FCourts.Contains(court) || item->RoundNr() > NumRounds)
            item->Delete();
    }
}

void TOrderOfPlay::Clear() {
    // Works on a copy of the list, so the loop does not depend on what saving does to the
    // original.
    const std::vector<TOrderOfPlayItem*> items = FOrderOfPlayItems.Items();
    for (TOrderOfPlayItem* item : items) {
        // Kept in a local because SetMatch(nullptr) clears the item's own pointer, while the match
        // is still needed after the save to work out its play time from the cells it has left.
        TMatch* match = item->Match();
        if (!match && !item->SubMatch())
            continue;
        item->SetMatch(nullptr);
        item->SetSubMatch(nullptr);
        item->Save();
        if (match)
            match->SetPlayTimeFromOOP();
    }
}

void TOrderOfPlay::RemoveCourt(TCourt* court) {
    // Remove gives a negative result when the court is not a column, and then nothing is saved.
    // Items on the removed court stay until CheckCourtMatches deletes them.
    if (FCourts.Remove(court) >= 0)
        Save();
}

void TOrderOfPlay::GetUpcomingMatches(TMatchList& matches) const {
    for (TCourt* court : FCourts) {
        TMatchList waiting;
        for (TOrderOfPlayItem* item : FOrderOfPlayItems) {
            TMatch* m = item->Match();
            // The match's own court decides the column, so a match whose cell stands under another
            // court is still listed under the court it is assigned to.
            if (m && m->Court() == court && m->Winner() == 0 && !OrderOfPlayMatchOnCourt(m))
                waiting.Add(m);
        }
        waiting.SortTimeMatchOrder();
        // Adds at most one match per column, and the caller's list is not cleared first.
        if (!waiting.IsEmpty())
            matches.Add(waiting.First());
    }
}

void TOrderOfPlay::AsXML(QStringList& lines) {
    lines << QStringLiteral("  <OOP ID=\"%1\" >").arg(ID());
    lines << QStringLiteral("  <COURTS>");
    for (TCourt* court : FCourts) {
        lines << QStringLiteral("    <COURT ID=\"%1\" NAME=\"%2\">").arg(court->ID()).arg(XmlEscaped(court->Name()));
        // Walks the rounds rather than the item list, so the entries come out in playing order. An
        // empty cell leaves a gap in ORDER: with cells in rounds 1 and 3, the numbers are 1 and 3.
        for (int round = 1; round <= NumRounds; ++round) {
            const TOrderOfPlayItem* item = FOrderOfPlayItems.ItemByCourtRound(court, round);
            if (!item)
                continue;
            bool bold = false, italic = false;
            lines << QStringLiteral("      <OOPITEM ORDER=\"%1\" TITLE=\"%2\" >")
                         .arg(round)
                         .arg(XmlEscaped(item->GetString(1, bold, vsNormal, italic)));
            if (item->Match())
                lines << item->Match()->AsXML();
            lines << QStringLiteral("      </OOPITEM>");
        }
        lines << QStringLiteral("    </COURT>");
    }
    lines << QStringLiteral("  </COURTS>");
    lines << QStringLiteral("  </OOP>");
}

void TOrderOfPlay::AsHTML(QStringList* lines) {
    if (!lines)
        return;
    // The font flags GetString reports are dropped, since the table carries no bold or italic.
    auto text = [](const TOrderOfPlayItem* item, int type) {
        bool bold = false, italic = false;
        return item->GetString(type, bold, vsNormal, italic);
    };
    auto side = [&text](const TOrderOfPlayItem* item, int upper, int lower) {
        const QString a = text(item, upper), b = text(item, lower);
        return HtmlEscaped(a) + QStringLiteral("<br>") + HtmlEscaped(b);
    };
    *lines << QStringLiteral("<TABLE><TBODY>");
    for (TCourt* court : FCourts) {
        *lines << QStringLiteral("<TR><TH class=\"caption\" colspan=\"3\">%1</TH></TR>").arg(HtmlEscaped(court->Name()));
        for (int round = 1; round <= NumRounds; ++round) {
            const TOrderOfPlayItem* item = FOrderOfPlayItems.ItemByCourtRound(court, round);
            // Cells that hold only a rubber or a text get no row.
            if (!item || !item->Match())
                continue;
            const TMatch* m = item->Match();
            // Side 1 shows line 3 above line 4, side 2 line 6 above line 7, each line only when set.
            const QString side1 = text(item, 3).isEmpty() ? HtmlEscaped(text(item, 4)) : side(item, 3, 4);
            // Mirrors side 1: the outer line is type 7 here and type 3 there, and when it is empty
            // the inner line stands alone without a break.
            const QString side2 = text(item, 7).isEmpty() ? HtmlEscaped(text(item, 6)) : side(item, 6, 7);
            const TEvent* event = m->Draw() ? m->Draw()->Event() : nullptr;
            *lines << QStringLiteral("<TR>") << QStringLiteral("<TH>%1</TH>").arg(HtmlEscaped(text(item, 1)))
                   << QStringLiteral("<TH>%1</TH>").arg(HtmlEscaped(event ? event->Name() : QString()))
                   << QStringLiteral("<TH></TH>") << QStringLiteral("</TR>");
            // The winner comes first: when side 2 won, the sides change places and the score is
            // reversed to match. The three texts go into one arg call, so a percent sign in a name
            // is not taken for a placeholder.
            const bool secondWon = m->Winner() == 2;
            *lines << QStringLiteral("<TR>")
                   << QStringLiteral("<TD>%1</TD><TD>%2</TD><TD>%3</TD>")
                          .arg(secondWon ? side2 : side1, secondWon ? side1 : side2,
                               HtmlEscaped(secondWon ? m->ReverseScore() : m->Score()))
                   << QStringLiteral("</TR>");
        }
    }
    *lines << QStringLiteral("</TBODY></TABLE>");
}

void TOrderOfPlay::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveOrderOfPlay, nullptr, false);
}

void TOrderOfPlay::Delete() {
    // The items go first, because deleting each one unlinks it from this record's list, which must
    // still exist.
    DeleteEachRecord(FOrderOfPlayItems);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteOrderOfPlay, nullptr, nullptr);
}

TOrderOfPlay* TOrderOfPlays::ItemByDay(const TTournamentDay* day) {
    // Passing null finds the first order of play that has no day set.
    for (TOrderOfPlay* oop : *this)
        if (oop->TournamentDay() == day)
            return oop;
    return nullptr;
}

void TOrderOfPlays::Sort() {
    const int n = Count();
    // An exchange sort that does not keep the order of equal days: days 3a, 3b, 1 become 1, 3b,
    // 3a.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (OrderOfPlayDay(GetItem(i)) > OrderOfPlayDay(GetItem(j)))
                Exchange(i, j);
}

// --- Items

TOrderOfPlayItem::TOrderOfPlayItem(TCollectionBase* collection)
    : TRecord(collection), Time(TDateTime::Encode(1899, 12, 30, 10, 0)) {}

// Round 3 on court 12 gives 3012, and SetPlanning splits 3012 back into 3 and 12. SetPlanning does
// no range check; SetCell does.
int TOrderOfPlayItem::Planning() const { return FRoundNr * kCourtKeyLimit + FCourtID; }

void TOrderOfPlayItem::SetPlanning(int value) {
    FRoundNr = value / kCourtKeyLimit;
    FCourtID = value % kCourtKeyLimit;
}

bool TOrderOfPlayItem::SetCell(int roundNr, int courtID) {
    // The court ID is subtracted before dividing, so the test itself cannot overflow. With a
    // 32-bit int, court 647 allows rounds up to 2147483, but court 648 only up to 2147482.
    const bool fits = courtID >= 0 && courtID < kCourtKeyLimit && roundNr >= 0 &&
                      roundNr <= (std::numeric_limits<int>::max() - courtID) / kCourtKeyLimit;
    if (!fits) {
        if (TTournament* t = Tournament())
            t->MessageSink().ShowMessage(
                QStringLiteral("Round %1 on the court with ID %2 cannot be stored in the order of play.")
                    .arg(roundNr)
                    .arg(courtID),
                TMessageKind::Error);
        return false;
    }
    FRoundNr = roundNr;
    FCourtID = courtID;
    return true;
}

// No court is stored as court ID 0, the same value ItemByCourtRound uses when it is given a null
// court.
bool TOrderOfPlayItem::SetCell(int roundNr, const TCourt* court) { return SetCell(roundNr, court ? court->ID() : 0); }

void TOrderOfPlayItem::SetOrderOfPlay(TOrderOfPlay* value) {
    SetMembership(FOrderOfPlay, value, this, &TOrderOfPlay::OrderOfPlayItems);
}

void TOrderOfPlayItem::SetMatch(TMatch* value) { SetMembership(FMatch, value, this, &TMatch::OrderOfPlayItems); }

void TOrderOfPlayItem::SetSubMatch(TSubMatch* value) {
    SetMembership(FSubMatch, value, this, &TSubMatch::OrderOfPlayItems);
}

TCourt* TOrderOfPlayItem::Court() const {
    TTournament* t = Tournament();
    return t ? t->Courts().ItemByID(FCourtID) : nullptr;
}

QString TOrderOfPlayItem::CourtName() const {
    const TCourt* c = Court();
    return c ? c->Name() : QString();
}

QString TOrderOfPlayItem::LocationName() const {
    const TCourt* c = Court();
    return c && c->Location() ? c->Location()->Name() : QString();
}

bool TOrderOfPlayItem::Conflicts(const TOrderOfPlayItem* other) const {
    // Both cells need a match, so a cell with only a rubber never conflicts. Matches that exclude
    // each other cannot clash either, whoever might play in them.
    if (!other || !FMatch || !other->FMatch || FMatch->IsExclusiveWith(other->FMatch))
        return false;
    TPlayerList mine, theirs;
    FMatch->GetPotentialPlayers(mine);
    other->FMatch->GetPotentialPlayers(theirs);
    for (const TPlayer* p : mine)
        if (p && theirs.Contains(p))
            return true;
    return false;
}

void TOrderOfPlayItem::CellProperties() {
    if (TTournament* t = Tournament(); t && t->FOnOOPCellProperties)
        t->FOnOOPCellProperties(this);
}

void TOrderOfPlayItem::MatchProperties(bool ctrlDown) {
    TTournament* t = Tournament();
    if (!t)
        return;
    // A match takes precedence over a rubber, and ctrlDown makes a difference only for a cell with
    // a rubber and no match.
    if (FMatch) {
        if (t->FOnOOPMatchProperties)
            t->FOnOOPMatchProperties(this);
    } else if (FSubMatch) {
        auto& handler = ctrlDown ? t->FOnOOPMatchProperties : t->FOnOOPSubMatchProperties;
        if (handler)
            handler(this);
    }
}

void TOrderOfPlayItem::ShowDebugInfo() const {
    TTournament* t = Tournament();
    if (!t)
        return;
    const QString crlf = QStringLiteral("\r\n");
    QString s = QStringLiteral("ID: %1").arg(ID()) + crlf + QStringLiteral("Planning: %1").arg(Planning()) + crlf;
    if (FMatch)
        s += QStringLiteral("Match: %1").arg(FMatch->ID()) + crlf;
    if (FSubMatch)
        s += QStringLiteral("SubMatch: %1").arg(FSubMatch->ID()) + crlf;
    t->MessageSink().ShowMessage(s);
}

void TOrderOfPlayItem::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveOrderOfPlayItem, &t->Transaction().OOPItemListSave, false);
}

void TOrderOfPlayItem::Delete() {
    // The links are cut before the record is handed on, so that no match, rubber or order of play
    // keeps a pointer to a freed item. Whatever PersistDelete calls therefore finds the item
    // already without them.
    SetMatch(nullptr);
    SetSubMatch(nullptr);
    SetOrderOfPlay(nullptr);
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteOrderOfPlayItem, nullptr, &t->Transaction().OOPItemListSave);
}

TOrderOfPlayItem* TOrderOfPlayItems::OOPItemByOOPPlanning(int orderOfPlayID, int planning) {
    // A new item has round 0 and court 0, hence key 0, so items not yet placed are never found
    // here.
    if (planning <= 0)
        return nullptr;
    for (TOrderOfPlayItem* item : *this)
        if (item->OrderOfPlay() && item->OrderOfPlay()->ID() == orderOfPlayID && item->Planning() == planning)
            return item;
    return nullptr;
}

// --- Item lists

TOrderOfPlayItem* TOrderOfPlayItemList::LastScheduledItem() const {
    TOrderOfPlayItem* last = nullptr;
    double lastDate = 0.0;
    for (TOrderOfPlayItem* item : FItems) {
        const double date = OrderOfPlayDay(item->OrderOfPlay());
        // The first item is taken even when its day is 0.0. The strict comparison keeps the
        // earlier item in the list when two share the latest day.
        if (!last || date > lastDate) {
            last = item;
            lastDate = date;
        }
    }
    return last;
}

TOrderOfPlayItem* TOrderOfPlayItemList::ItemByPlanning(int planning) const {
    for (TOrderOfPlayItem* item : FItems)
        if (item->Planning() == planning)
            return item;
    return nullptr;
}

TOrderOfPlayItem* TOrderOfPlayItemList::ItemByCourtRound(const TCourt* court, int roundNr) const {
    for (TOrderOfPlayItem* item : FItems)
        if (item->RoundNr() == roundNr && (court ? court->ID() : 0) == item->CourtID())
            return item;
    return nullptr;
}

TOrderOfPlayItem* TOrderOfPlayItemList::ItemByDate(TDateTime date) const {
    for (TOrderOfPlayItem* item : FItems)
        if (item->OrderOfPlay() && item->OrderOfPlay()->TournamentDay() &&
            OrderOfPlayDay(item->OrderOfPlay()) == date.DatePart())
            return item;
    return nullptr;
}

void TOrderOfPlayItemList::SortRound() {
    if (FItems.empty())
        return;
    // The first item's order of play supplies the column order for the whole list, so the items
    // should belong to the same one. A cell whose court cannot be found ranks as -1, ahead of the
    // columns.
    TOrderOfPlay* oop = FItems.front()->OrderOfPlay();
    auto column = [oop](const TOrderOfPlayItem* item) {
        const TCourt* c = item->Court();
        return oop && c ? oop->Courts().IndexOf(c) : -1;
    };
    ExchangeSortBy([&column](const TOrderOfPlayItem* a, const TOrderOfPlayItem* b) {
        if (a->RoundNr() != b->RoundNr())
            return a->RoundNr() < b->RoundNr() ? -1 : 1;
        const int ca = column(a), cb = column(b);
        return ca < cb ? -1 : (ca > cb ? 1 : 0);
    });
}

void TOrderOfPlayItemList::SortDate() {
    // Latest day first, and within a day the higher court ID first.
    ExchangeSortBy([](const TOrderOfPlayItem* a, const TOrderOfPlayItem* b) {
        const double da = OrderOfPlayDay(a->OrderOfPlay()), db = OrderOfPlayDay(b->OrderOfPlay());
        if (da != db)
            return da > db ? -1 : 1;
        return a->CourtID() > b->CourtID() ? -1 : (a->CourtID() < b->CourtID() ? 1 : 0);
    });
}

}  // namespace orvane
