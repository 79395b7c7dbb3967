// What a match says about itself: its element of the order-of-play XML and the TV feed, its lines of
// the draw XML, the text under it in a draw cell and the name lines of an order-of-play cell. Every
// XML value is escaped, so names with markup characters cannot break the documents that embed them.
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/link.h"
#include "model/draws/match.h"
#include "model/draws/sub_match.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/people/entry.h"
#include "model/people/official.h"
#include "model/people/player.h"
#include "model/reference/countries.h"
#include "model/reference/date_display.h"
#include "model/venues/court.h"
#include "model/venues/location.h"
#include "model/venues/order_of_play.h"
#include "model/venues/tournament_day.h"

#include <QLocale>

namespace orvane {

namespace {

constexpr QLatin1StringView kMatchTextsCrlf("\r\n");

// The leading space lets calls follow each other within a tag. Only the value is escaped, so the
// name must already be a valid attribute name.
void MatchTextsAttribute(QString& text, const QString& name, const QString& value) {
    text += QLatin1Char(' ') + name + QStringLiteral("=\"") + XmlEscaped(value) + QLatin1Char('"');
}

// A seed belongs to an entry's place in one stage, so the draw's stage decides which one is found.
// Without an entry, a draw or a place in that stage the text is empty.
QString MatchTextsSeed(const TEntry* entry, const TDraw* draw) {
    if (!entry || !draw)
        return QString();
    const TStageEntry* se = entry->StageEntries().FindStage(draw->Stage());
    return se ? se->Seed() : QString();
}

QString MatchTextsCountry(const TPlayer* p) { return p && p->Country() ? p->Country()->Code() : QString(); }

// opening ends in "N=" and the pattern supplies the quote after it. The official must exist, so
// AsXML tests for one before calling.
void MatchTextsOfficial(QString& text, const TOfficial* o, const char* opening, const char* id) {
    text += QLatin1String(opening);
    text += QStringLiteral("\"%1\" F=\"%2\" M=\"%3\" C=\"%4\" ID=\"%5\" />")
                .arg(XmlEscaped(o->Name()), XmlEscaped(o->FirstName()), XmlEscaped(o->MiddleName()),
                     XmlEscaped(o->Country() ? o->Country()->Code() : QString()), QLatin1String(id));
}

// The extra text of an order-of-play line by the tournament's choice.
QString MatchTextsOOPExtra(const TPlayer* p, int extra) {
    // p must not be null; OOPLine returns earlier for a line without a player. Each text brings
    // its own leading space, so an empty result adds nothing to the name.
    switch (extra) {
    case 1: return p->Country() ? QStringLiteral(" (%1)").arg(p->Country()->Code()) : QString();
    case 2: return QStringLiteral(" (%1)").arg(p->MemberID());
    case 3: return p->Club() ? QStringLiteral(" (%1)").arg(p->Club()->Name()) : QString();
    case 4: return QStringLiteral(" (%1)").arg(p->State());
    case 5: return p->County() ? QStringLiteral(" (%1)").arg(p->County()->Code()) : QString();
    default: return QString();
    }
}

// Draw types in which ScoreLine shows the score from the winner's view; in the others it stays
// with side 1.
bool MatchTextsWinnersView(int drawType) {
    switch (drawType) {
    case dtElimination: case dtMonrad: case dtCompass: case dtQualifyingDraw: case dtMatchplay:
    case dtContinuousFeedIn: case dtAMT: case dtRankingSystem16_5: case dtDoubleElimination:
        return true;
    default: return false;
    }
}

}  // namespace

bool TMatch::IsComplete() const {
    const TEvent* event = FDraw ? FDraw->Event() : nullptr;
    const bool doubles = event && event->IsDoubles();
    const TTournament* t = Tournament();
    // With this check-in type the players' own check-in marks decide and FStatus is not read.
    // Players 1 and 3 face each other in singles; 2 and 4 are the partners in doubles.
    if (t && t->Settings.CheckInType == 1) {
        auto in = [](const TPlayer* p) { return p && p->CheckedIn(); };
        if (doubles)
            return in(Player1()) && in(Player2()) && in(Player3()) && in(Player4());
        return in(Player1()) && in(Player3());
    }
    // Singles needs bits 1 and 4 (5 together), doubles all four (15). An FStatus of 7 is therefore
    // complete for singles but not for doubles, and extra bits do no harm.
    const int needed = doubles ? (1 | 2 | 4 | 8) : (1 | 4);
    return (FStatus & needed) == needed;
}

// Writes the match in home and away order. Names, seeds, score text and set points each have to
// follow FReverseHomeAway, or the figures would stand beside the wrong side.
QString TMatch::AsXML() {
    QString text = QStringLiteral("  <MATCH ID=\"%1\"").arg(ID());
    const TEvent* event = FDraw ? FDraw->Event() : nullptr;
    MatchTextsAttribute(text, QStringLiteral("E"), event ? event->FullName() : QString());
    text += QStringLiteral(" EID=\"%1\"").arg(event ? event->ID() : 0);
    MatchTextsAttribute(text, QStringLiteral("R"), FRoundName);
    text += event && event->IsDoubles() ? QStringLiteral(" D=\"1\"") : QStringLiteral(" D=\"0\"");
    if (FCourt)
        MatchTextsAttribute(text, QStringLiteral("CT"), FCourt->Name());

    // Slots 1 and 2 hold the home side, which is side 2 when home and away are reversed.
    TEntry* homeEntry = FReverseHomeAway ? Entry2() : Entry1();
    TEntry* awayEntry = FReverseHomeAway ? Entry1() : Entry2();
    // These team texts are used only for a side without an entry, where they take the place of the
    // first player's name.
    const QString homeText = FReverseHomeAway ? Team2(false, false, false) : Team1(false, false, false);
    const QString awayText = FReverseHomeAway ? Team1(false, false, false) : Team2(false, false, false);
    // Indices 0 and 1 are the home pair, 2 and 3 the away pair. Empty seats are still written with
    // empty values, so the attributes numbered 1 to 4 are present in singles too.
    const TPlayer* seats[4] = {homeEntry ? homeEntry->Player1() : nullptr, homeEntry ? homeEntry->Player2() : nullptr,
                               awayEntry ? awayEntry->Player1() : nullptr, awayEntry ? awayEntry->Player2() : nullptr};
    for (int i = 0; i < 4; ++i) {
        const TPlayer* p = seats[i];
        const QString n = QString::number(i + 1);
        QString name = p ? p->Name() : QString();
        // A side without an entry names itself in its first slot.
        if (i == 0 && !homeEntry)
            name = homeText;
        if (i == 2 && !awayEntry)
            name = awayText;
        MatchTextsAttribute(text, QStringLiteral("N") + n, name);
        MatchTextsAttribute(text, QStringLiteral("F") + n, p ? p->FirstName() : QString());
        MatchTextsAttribute(text, QStringLiteral("M") + n, p ? p->MiddleName() : QString());
        text += QStringLiteral(" A%1=\"%2\"").arg(n).arg(p && p->HasAsianName() ? 1 : 0);
        MatchTextsAttribute(text, QStringLiteral("ID") + n, p ? p->MemberID() : QString());
    }
    // A second loop keeps the country codes together after the names; joining it with the first
    // would change the order of the attributes.
    for (int i = 0; i < 4; ++i)
        MatchTextsAttribute(text, QStringLiteral("C%1").arg(i + 1), MatchTextsCountry(seats[i]));
    MatchTextsAttribute(text, QStringLiteral("S1"), MatchTextsSeed(homeEntry, FDraw));
    MatchTextsAttribute(text, QStringLiteral("S2"), MatchTextsSeed(awayEntry, FDraw));

    // The attribute is written even when no time of day is set, with an empty value.
    MatchTextsAttribute(text, QStringLiteral("T"), FPlayTime.HasTime() ? TimeDisplayText(FPlayTime) : QString());
    text += QStringLiteral(" W=\"%1\"").arg(FWinner);
    const TTournament* t = Tournament();
    // Only tennis gets the CI attribute, so in other sports it is absent rather than 0.
    if (t && t->Settings.Sport == spTennis)
        text += QStringLiteral(" CI=\"%1\"").arg(IsComplete() ? 1 : 0);
    MatchTextsAttribute(text, QStringLiteral("S"), FReverseHomeAway ? ReverseScore() : Score());
    // The flags group statuses differently from ScoreStatusWord: 8 counts as a walkover here
    // though its word is "Def.", and 16 to 19 count as RET though they have no word.
    switch (FScoreStatus) {
    case 1: case 6: case 8: case 15: text += QStringLiteral(" WO=\"1\""); break;
    case 2: case 3: case 16: case 17: case 18: case 19: text += QStringLiteral(" RET=\"1\""); break;
    default: break;
    }
    text += QLatin1Char('>') + kMatchTextsCrlf;

    text += QStringLiteral("  <OFFICIALS>") + kMatchTextsCrlf;
    if (FOfficial1)
        MatchTextsOfficial(text, FOfficial1, "<OFFICIAL N=", "1");
    if (FOfficial2)
        MatchTextsOfficial(text, FOfficial2, "<OFFICIAL  N=", "2");
    text += QStringLiteral("  </OFFICIALS>") + kMatchTextsCrlf;

    text += QStringLiteral("  <SETS>") + kMatchTextsCrlf;
    // Swaps the score columns in step with the names, so S1 in a SET is the home side's points. In
    // the MATCH tag S1 is the home side's seed.
    const int first = FReverseHomeAway ? 2 : 1;
    const int second = FReverseHomeAway ? 1 : 2;
    // Sets without points are skipped, and a SET carries no number, so a reader can go only by the
    // order of the elements.
    for (int set = 1; set <= 7; ++set)
        if (SetPlayed(set))
            text += QStringLiteral("    <SET S1=\"%1\" S2=\"%2\"/>").arg(GetScores(set, first)).arg(GetScores(set, second)) +
                    kMatchTextsCrlf;
    text += QStringLiteral("  </SETS>") + kMatchTextsCrlf;

    // Unlike OFFICIALS and SETS, which are written even when empty, this block appears only when
    // there are sub-matches.
    if (!FSubMatches.IsEmpty()) {
        text += QStringLiteral("  <SUBMATCHES>") + kMatchTextsCrlf;
        for (const TSubMatch* sub : FSubMatches)
            sub->AsXML(text);
        text += QStringLiteral("  </SUBMATCHES>") + kMatchTextsCrlf;
    }
    text += QStringLiteral("  </MATCH>");
    return text;
}

// Adds the lines of one draw position. TVDisplayDays first becomes a last date, which ScoreLine
// then uses to decide whether a play time may be shown.
void TMatch::DrawXML(QStringList& xml) {
    const TTournament* t = Tournament();
    // A day far in the future, so by default no play time is held back. It stays in force when the
    // setting is 0 or reaches past the last tournament day.
    TDateTime limit(99999.0);
    const int days = t ? t->Settings.TVDisplayDays : 0;
    // A setting of 1 gives a zero date, which holds back matches with a play date. From 2 on, the
    // setting less one is the number of tournament days shown: 3 reads item 1, the second day, and
    // needs at least two days in the list.
    if (days == 1)
        limit = TDateTime();
    else if (days >= 2 && days - 1 <= Tournament()->TournamentDays().Count())
        limit = Tournament()->TournamentDays().GetItem(days - 2)->Date();
    QString line = QStringLiteral("    <MATCH ID=\"%1\" PLANNING=\"%2\" ENTRY=\"%3\"")
                       .arg(ID())
                       .arg(FPlanning)
                       .arg(FEntry ? FEntry->ID() : 0);
    MatchTextsAttribute(line, QStringLiteral("LINK"), FLink ? FLink->Name() : QString());
    MatchTextsAttribute(line, QStringLiteral("COURT"), FCourt ? FCourt->Name() : QString());
    // Despite its name, PLAYTIME holds the score once the match has a winner or a status; before
    // that it holds the schedule text.
    MatchTextsAttribute(line, QStringLiteral("PLAYTIME"), ScoreLine(true, limit));
    line += QStringLiteral(" ROUNDNR=\"%1\"").arg(FRoundNr);
    MatchTextsAttribute(line, QStringLiteral("ROUNDNAME"), FRoundName);
    line += QStringLiteral(" MATCHNR=\"%1\">").arg(FMatchNr);
    xml.append(line);
    // Sub-matches are listed by ID only; their content is written by AsXML.
    for (const TSubMatch* sub : FSubMatches)
        xml.append(QStringLiteral("      <SUBMATCH ID=\"%1\" />").arg(sub->ID()));
    xml.append(QStringLiteral("    </MATCH>"));
}

// Builds the text in a fixed order: positions and match number, then either the result or the
// schedule, then the penalty mark. A winner or a score status is enough to switch from schedule to
// result.
QString TMatch::ScoreLine(bool printScheduledMatches, TDateTime printScheduledDate) {
    const TTournament* t = Tournament();
    const int drawType = FDraw ? FDraw->DrawType() : 0;
    const bool roundRobin = FDraw && FDraw->IsRoundRobin();
    QString s;
    // Integer division drops the last three digits of the planning number: sources planned at 3001
    // and 5001 give "[3-5] ".
    if (drawType == dtSwissLadder && FSource1 && FSource2)
        s += QStringLiteral("[%1-%2] ").arg(FSource1->Planning() / 1000).arg(FSource2->Planning() / 1000);
    if (t && t->Settings.ShowMatchNrsInDraws && FMatchNr != 0)
        s += MatchNrStr() + QStringLiteral(": ");
    if (FWinner != 0 || FScoreStatus != 0) {
        // Turns the score round when side 2 won, so the winner's points come first: 4-6 3-6 is
        // shown as 6-4 6-3. Draw types outside MatchTextsWinnersView keep side 1's view.
        s += FWinner == 2 && IsMatch() && MatchTextsWinnersView(drawType) ? ReverseScore()
                                                                                                          : Score();
        if (t && t->Settings.ShowDurationInDraws && FDuration > 0)
            s += QStringLiteral(" (%1')").arg(FDuration);
    } else {
        if (t && t->Settings.ShowRoundRobinRounds && roundRobin && drawType != dtSwissLadder && FRoundNr != 0)
            s += QStringLiteral("R%1 ").arg(FRoundNr);
        // Set only when the schedule was taken from the mirror match, so that the court and
        // location below come from that same node.
        const TMatch* timeNode = nullptr;
        // Only the dates are compared, so a match on the last permitted day is shown whatever its
        // time.
        if (FPlayTime.Value > 0 && printScheduledMatches &&
            FPlayTime.DatePart() <= printScheduledDate.DatePart()) {
            s += DateDisplayText(FPlayTime) + QLatin1Char(' ') + TimeDisplayText(FPlayTime);
            const TOrderOfPlayItem* item = FOrderOfPlayItems.LastScheduledItem();
            if (!item) {
                // The order-of-play item may hang on the other node of the pairing, so the mirror
                // is asked when this one has none.
                if (TMatch* mirror = ReverseMatch(); mirror && mirror->FOrderOfPlayItems.LastScheduledItem()) {
                    item = mirror->FOrderOfPlayItems.LastScheduledItem();
                    timeNode = mirror;
                }
            }
            if (item) {
                // The trim removes a space left at the end, so the comma follows the text
                // directly.
                s = s.trimmed() + QStringLiteral(", #%1").arg(item->RoundNr());
                // With the setting on, the court is left out here, because the block below adds it
                // in a round robin and EmptyPositionLine gives it at a position without an entry.
                // Writing it here as well would show it twice.
                if (!(t && t->Settings.ShowCourtInDraws))
                    s += QStringLiteral(", ") + item->CourtName();
            }
        }
        if (roundRobin && t && (t->Settings.ShowCourtInDraws || t->Settings.ShowLocationInDraws) && !FPlayTime.IsZero()) {
            // A node that is not itself a match has a court to show only through timeNode; if that
            // is null, neither court nor location is added.
            const TMatch* node = IsMatch() ? this : timeNode;
            if (node && node->FCourt) {
                if (!s.isEmpty())
                    s += QLatin1Char(' ');
                if (t->Settings.ShowCourtInDraws)
                    s += node->FCourt->Name();
            }
            if (node)
                if (const TLocation* loc = node->CalcLocation(); loc && t->Settings.ShowLocationInDraws)
                    s += QLatin1Char(' ') + loc->Name();
        }
    }
    // The star means that some penalty points were given in the match, to either side. A node that
    // is not the match itself looks at its mirror, so both cells of a pairing carry the mark.
    if (roundRobin) {
        const TMatch* node = IsMatch() ? this : ReverseMatch();
        if (node && (node->FTeam1PenaltyPoints != 0 || node->FTeam2PenaltyPoints != 0 ||
                     node->FTeam1PenaltyPointsRubbers != 0 || node->FTeam2PenaltyPointsRubbers != 0))
            s += QStringLiteral(" *");
    }
    return s;
}

TPlayer* TMatch::GetPlayerOnLine(int line) const {
    const bool doubles = FDraw && FDraw->Event() && FDraw->Event()->IsDoubles();
    const bool reversed = FReverseHomeAway;
    switch (line) {
    case 1: return doubles ? (reversed ? Player4() : Player2()) : (reversed ? Player3() : Player1());
    case 2: return doubles ? (reversed ? Player3() : Player1()) : nullptr;
    case 3: return reversed ? Player1() : Player3();
    case 4: return doubles ? (reversed ? Player2() : Player4()) : nullptr;
    default: return nullptr;
    }
}

QString TMatch::OOPLine(int itemType, bool& fontBold, bool& fontItalic, int viewStyle, int extra) {
    // Both flags are set before the first return, so the caller never reads values left from an
    // earlier line.
    fontBold = false;
    fontItalic = false;
    if (itemType < 1 || itemType > 4)
        return QString();
    const bool side1 = (itemType <= 2) != FReverseHomeAway;
    // An undecided match (0) and a draw (3) match neither side, so nothing is bold.
    fontBold = FWinner == (side1 ? 1 : 2);
    const TEntry* entry = side1 ? Entry1() : Entry2();
    if (entry) {
        const TPlayer* p = GetPlayerOnLine(itemType);
        if (!p)
            return QString();
        const bool doubles = FDraw && FDraw->Event() && FDraw->Event()->IsDoubles();
        const bool partnerMark = itemType == 2 || (itemType == 3 && doubles);
        // The schedule view stops here with initials, without the extra text or the seed.
        if (viewStyle == vsSchedule)
            return p->Initials() + (partnerMark ? QStringLiteral(" /") : QString());
        QString s = p->FLName() + MatchTextsOOPExtra(p, extra);
        // One line per side carries the seed, so a doubles pair does not show it twice. The parts
        // follow as name, extra text, seed and slash.
        if (itemType == 1 || itemType == 3)
            if (const QString seed = MatchTextsSeed(entry, FDraw); !seed.isEmpty())
                s += QStringLiteral(" [%1]").arg(seed);
        if (partnerMark)
            s += QStringLiteral(" /");
        return s;
    }
    QString first, second;
    if (side1)
        PossibleTeam1(first, second);
    else
        PossibleTeam2(first, second);
    fontItalic = true;
    if (itemType == 2 || itemType == 3)
        return first;
    return second.isEmpty() ? QString() : QStringLiteral("or ") + second;
}

QString TMatch::PlayTimeAsString() const {
    QString s = DateTimeDisplayText(FPlayTime);
    // The planning number is cut to its thousands, so an item planned at 4002 shows as #4.
    if (!FOrderOfPlayItems.IsEmpty())
        if (const TOrderOfPlayItem* item = FOrderOfPlayItems.LastScheduledItem())
            s += QStringLiteral(" #%1").arg(item->Planning() / 1000);
    return s;
}

// The text of a draw position without an entry: its link, a bye, or where and when it is scheduled.
QString TMatch::EmptyPositionLine(bool secondLine, bool printScheduledMatches, TDateTime printScheduledDate) const {
    // The order decides which text wins: a link comes before a bye, and a bye before the schedule.
    if (FLink)
        return FLink->Name();
    if (IsBye())
        return ByeName();
    // A position that has a winner but no entry is shown as a bye.
    if (FWinner != 0)
        return QStringLiteral("Bye");
    const TTournament* t = Tournament();
    const TLocation* location = CalcLocation();
    // Follows the same date limit as ScoreLine. A court or a location is enough, provided at least
    // one of the two settings is on.
    if (!t || (!FCourt && !location) || FPlayTime.Value <= 0 ||
        !(t->Settings.ShowCourtInDraws || t->Settings.ShowLocationInDraws) || !printScheduledMatches ||
        FPlayTime.DatePart() > printScheduledDate.DatePart())
        return QString();
    QString s;
    if (t->Settings.ShowCourtInDraws && FCourt)
        s = FCourt->Name();
    if (t->Settings.ShowLocationInDraws && location) {
        if (!s.isEmpty())
            s += QStringLiteral(" - ");
        if (secondLine)
            s += QLatin1Char(' ');
        s += location->Name();
    }
    return s;
}

// The first line of a draw cell: the first player with the seed or, in singles without an entry,
// the text of the empty position.
QString TMatch::Player1Line(const TTextWidth& textWidth, int width, bool printScheduledMatches,
                            TDateTime printScheduledDate) const {
    const bool doubles = FDraw && FDraw->Event() && FDraw->Event()->IsDoubles();
    if (FEntry) {
        const TPlayer* p = FEntry->Player1();
        const QString seed = MatchTextsSeed(FEntry, FDraw);
        const QString seedText = seed.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(seed);
        const QString s = (p ? p->FormatName() : QString()) + seedText;
        // Without a measuring function the full name is kept. A name exactly as wide as the cell
        // already counts as too long. The seed stays on the shortened name, which is not measured
        // again.
        if (textWidth && textWidth(s) >= width)
            return (p ? p->InitialName() : QString()) + seedText;
        return s;
    }
    // In doubles this text is left to Player2Line, so that it appears once in the cell and not on
    // both lines.
    return doubles ? QString() : EmptyPositionLine(false, printScheduledMatches, printScheduledDate);
}

QString TMatch::Player2Line(const TTextWidth& textWidth, int width, bool printScheduledMatches,
                            TDateTime printScheduledDate) const {
    const bool doubles = FDraw && FDraw->Event() && FDraw->Event()->IsDoubles();
    if (FEntry) {
        const TPlayer* p = FEntry->Player2();
        // A missing partner leaves the line empty unless the entry asks for one. The angle
        // brackets are plain text, so a caller writing XML has to escape them.
        if (!p)
            return FEntry->PartnerWanted() ? QStringLiteral("<Partner Wanted>") : QString();
        const QString s = p->FormatName();
        // Carries no seed, because Player1Line already shows it for the pair.
        return textWidth && textWidth(s) >= width ? p->InitialName() : s;
    }
    return doubles ? EmptyPositionLine(true, printScheduledMatches, printScheduledDate) : QString();
}

// Side 1 comes first whoever won, and the score is in its view, in contrast to AsPress.
QString TMatch::AsTeamPress() {
    return Team1(false, false, true) + QStringLiteral(" - ") + Team2(false, false, true) + QLatin1Char(' ') + Score();
}

// Writes one sentence with the winner first: name, seed, extra text, "def.", the same for the
// loser, then the score from the winner's view.
QString TMatch::AsPress(int nameFormat, int extra) const {
    auto name = [nameFormat](const TPlayer* p) { return PressName(p, nameFormat); };
    auto extraText = [extra](const TPlayer* p) {
        if (!p)
            return QString();
        switch (extra) {
        case 6: return p->State();
        case 7: return MatchTextsCountry(p);
        case 15: return p->Club() ? p->Club()->Name() : QString();
        default: return QString();
        }
    };
    const bool doubles = FDraw && FDraw->Event() && FDraw->Event()->IsDoubles();
    auto side = [&](const TEntry* entry) {
        if (!entry)
            return QString();
        const QString seed = MatchTextsSeed(entry, FDraw);
        const QString seedText = seed.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(seed);
        const TPlayer* first = entry->Player1();
        if (!doubles)
            return name(first) + seedText + QStringLiteral(", %1,").arg(extraText(first));
        const TPlayer* partner = entry->Player2();
        const QString extra1 = extraText(first);
        const QString extra2 = extraText(partner);
        // When the two extras differ, each follows its own player; when they are equal, one at the
        // end serves both, also when both are empty. Passing all texts in one arg call keeps a
        // percent sign in a name from being taken for a place marker.
        if (extra1 != extra2)
            return QStringLiteral("%1, %2, and %3%4, %5,").arg(name(first), extra1, name(partner), seedText, extra2);
        return QStringLiteral("%1 and %2%3, %4,").arg(name(first), name(partner), seedText, extra1);
    };
    // A value other than 2 puts side 1 before "def.", so the sentence fits only a match that has a
    // winner.
    const bool side2Won = FWinner == 2;
    const QString winner = side(side2Won ? Entry2() : Entry1());
    const QString loser = side(side2Won ? Entry1() : Entry2());
    return winner + QStringLiteral(" def. ") + loser + QLatin1Char(' ') + (side2Won ? ReverseScore() : Score()) +
           QLatin1Char('.');
}

// Gives the text of one standings column by its number. A node without statistics and an unknown
// number both give an empty text.
QString TMatch::StandingValue(int statID) const {
    const TEntryStats* st = FEntryStats.get();
    if (!st)
        return QString();
    const TTournament* t = Tournament();
    // Exactly 999999 stands for a ratio without an upper bound and reads "Max"; other values get
    // three decimals in the default locale's style.
    auto ratio = [](double v) { return v == 999999.0 ? QStringLiteral("Max") : QLocale().toString(v, 'f', 3); };
    // Percentages are held as fractions, so 0.625 is shown as 62.50, without a percent sign.
    auto percent = [](double v) { return QLocale().toString(v * 100.0, 'f', 2); };
    auto pair = [](int a, int b) { return QStringLiteral("%1-%2").arg(a).arg(b); };
    // Points type 2 makes columns 7 and 8 show other counters than the sets won and lost.
    const bool setPoints = t && t->Settings.PointsType == 2;
    switch (statID) {
    case 0: return QString::number(st->Ranking());
    case 1: {
        if (!FEntry)
            return QString();
        QString s = FEntry->Player1() ? FEntry->Player1()->FormatName() : QString();
        // A partner goes on a second line within the same text, so a doubles cell needs room for
        // two.
        if (FEntry->Player2())
            s += QLatin1Char('\n') + FEntry->Player2()->FormatName();
        return s;
    }
    // The star marks penalty points, so this text is not always a plain number and should not be
    // parsed or sorted as one.
    case 2: return (st->FPenaltyPoints != 0 ? QStringLiteral("*") : QString()) + QString::number(st->FMatchPoints);
    case 3: return QString::number(st->FNumPlayed);
    case 4: return QString::number(st->FMatchesWon);
    case 5: return QString::number(st->FMatchesDraw);
    case 6: return QString::number(st->FMatchesLost);
    case 7: return QString::number(setPoints ? st->FPartijPuntenVoor : st->FSetsFor);
    case 8: return QString::number(setPoints ? st->FPartijPuntenTegen : st->FSetsAgainst);
    case 9:
    case 15: return QString::number(st->FGamesFor);
    case 10:
    case 16: return QString::number(st->FGamesAgainst);
    case 11: return QString::number(st->FSetSaldo);
    case 12: return QString::number(st->FGameSaldo);
    case 13: return ratio(st->FSetRatio);
    case 14: return ratio(st->FGameRatio);
    case 17: return QString::number(st->FTeamSetsFor);
    case 18: return QString::number(st->FTeamSetsAgainst);
    case 19: return QString::number(st->FTeamGamesFor);
    case 20: return QString::number(st->FTeamGamesAgainst);
    case 21: return percent(st->FSetPercentage);
    case 22: return percent(st->FGamePercentage);
    case 23: return QString::number(st->FBHZ);
    case 24: return percent(st->FMatchPercentage);
    case 51: return pair(st->FSetsFor, st->FSetsAgainst);
    case 52:
    case 53: return pair(st->FGamesFor, st->FGamesAgainst);
    case 54: return pair(st->FTeamSetsFor, st->FTeamSetsAgainst);
    case 55: return pair(st->FTeamGamesFor, st->FTeamGamesAgainst);
    default: return QString();
    }
}

QString TMatch::LogInfo() {
    auto players = [](const TPlayer* a, const TPlayer* b) {
        QString s = a ? a->FLName() : QString();
        if (b)
            s += QLatin1Char('/') + b->FLName();
        return s;
    };
    // Each arg call fills the lowest place markers still open, so the order of the calls matters:
    // the ID takes %1, the four texts %2 to %5 and the winner %6.
    return QStringLiteral("Match[ID:%1] %2 %3-%4 [Score:%5][Winner:%6]")
        .arg(ID())
        .arg(FDraw ? FDraw->DrawName() : QString(), players(Player1(), Player2()), players(Player3(), Player4()),
             Score())
        .arg(FWinner);
}

}  // namespace orvane
