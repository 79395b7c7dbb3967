// The texts of an order-of-play cell, its players and its name.
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/match_stats.h"
#include "model/draws/match_score.h"
#include "model/reference/date_display.h"
#include "model/venues/order_of_play.h"

namespace orvane {

namespace {

using TCellPlayers = std::array<std::array<TPlayer*, 2>, 4>;

// Decides both which lines the players take and whether side 2's first line ends in the partner
// mark.
bool OopCellIsDoublesRubber(const TSubMatch* r) {
    const int t = r->MatchType();
    return t == 3 || t == 4 || t == 5 || t == 102;
}

// A rubber without a team match counts as not reversed.
bool OopCellReversed(const TSubMatch* r) { return r->Match() && r->Match()->ReverseHomeAway(); }

void OopCellPut(TCellPlayers& players, int line, const TEntry* entry) {
    if (!entry)
        return;
    // Lines count from 1 and the array from 0. Both players of the entry share the line, and a
    // missing entry leaves the line as it was.
    players[static_cast<std::size_t>(line - 1)] = {entry->Player1(), entry->Player2()};
}

// The players of a cell by the lines of the grid.
TCellPlayers OopCellPlayers(const TMatch* match, const TSubMatch* rubber) {
    TCellPlayers p{};
    if (rubber) {
        // Home and away are swapped while reading, so the placing below is the same for both
        // orders.
        const bool reversed = OopCellReversed(rubber);
        TPlayer* home1 = reversed ? rubber->Team2Player1() : rubber->Team1Player1();
        TPlayer* home2 = reversed ? rubber->Team2Player2() : rubber->Team1Player2();
        TPlayer* away1 = reversed ? rubber->Team1Player1() : rubber->Team2Player1();
        TPlayer* away2 = reversed ? rubber->Team1Player2() : rubber->Team2Player2();
        if (OopCellIsDoublesRubber(rubber)) {
            p[1][0] = home1;
            p[0][0] = home2;
            p[2][0] = away1;
            p[3][0] = away2;
        } else {
            p[0][0] = home1;
            p[2][0] = away1;
        }
    }
    if (!match)
        return p;
    const TEvent* event = match->Draw() ? match->Draw()->Event() : nullptr;
    const bool doubles = event && event->IsDoubles();
    if (const TMatch* s1 = match->Source1()) {
        if (const TEntry* e = s1->Entry()) {
            if (doubles) {
                p[1][0] = e->Player1();
                p[0][0] = e->Player2();
            } else {
                p[0][0] = e->Player1();
            }
        } else {
            // The side is still open, so the two possible entries are shown instead, one per line,
            // each with both of its players in the line's two places.
            if (s1->Source1())
                OopCellPut(p, 2, s1->Source1()->Entry());
            if (s1->Source2())
                OopCellPut(p, 1, s1->Source2()->Entry());
        }
    }
    if (const TMatch* s2 = match->Source2()) {
        if (const TEntry* e = s2->Entry()) {
            p[2][0] = e->Player1();
            p[3][0] = e->Player2();
        } else {
            if (s2->Source1())
                OopCellPut(p, 3, s2->Source1()->Entry());
            if (s2->Source2())
                OopCellPut(p, 4, s2->Source2()->Entry());
        }
    }
    if (match->ReverseHomeAway()) {
        if (doubles) {
            std::swap(p[1], p[2]);
            std::swap(p[0], p[3]);
        } else {
            std::swap(p[0], p[2]);
        }
    }
    return p;
}

// What follows a rubber player's name, by the tournament's choice.
QString OopCellPlayerText(const TPlayer* player, int extra) {
    if (!player)
        return QString();
    QString s = player->FLName();
    // Values outside 1 to 4 leave the bare name. Country and club are tested first because a
    // player may have neither.
    switch (extra) {
    case 1:
        if (player->Country())
            s += QStringLiteral(" (%1)").arg(player->Country()->Code());
        break;
    case 2: s += QStringLiteral(" (%1)").arg(player->MemberID()); break;
    case 3:
        if (player->Club())
            s += QStringLiteral(" (%1)").arg(player->Club()->Name());
        break;
    case 4: s += QStringLiteral(" (%1)").arg(player->State()); break;
    default: break;
    }
    return s;
}

QString OopCellScorePart(int winner, bool completed, bool hasScore, const QString& score, const QString& reverse) {
    // Without a winner, a completed match shows its score, a started one shows it after "To
    // finish", and one without a score shows nothing. When side 2 won, the reversed text puts the
    // winner's figures first: 10-21 is shown as 21-10.
    switch (winner) {
    case 0:
        if (completed)
            return score;
        return hasScore ? QStringLiteral("To finish ") + score : QString();
    case 2: return reverse;
    default: return score;
    }
}

QString OopCellRubberScore(const TSubMatch* r, bool reverse) {
    const TTournament* t = r->Tournament();
    const TScoringFormat* own = r->ScoringFormat();
    // The rubber's own scoring format goes first; the team match's is used only when the rubber
    // has none.
    if (!own && r->Match())
        own = r->Match()->GetMatchScoringFormat();
    // Must stay a local of this function, because in.Format points into it until MatchScoreText
    // has returned.
    const auto format = SetFormatOfScoringFormat(own);
    TScoreTextInput in;
    in.Scores = &r->Scores();
    in.CalcScores = &r->CalcScores();
    in.Winner = r->Winner();
    in.ScoreStatus = r->ScoreStatus();
    in.Sport = t ? t->Settings.Sport : 0;
    in.Show0_0 = t && t->Settings.Show0_0;
    in.Format = format ? &*format : nullptr;
    return MatchScoreText(in, reverse);
}

QString OopCellEntryEvents(const TPlayer* player, const TEvent* skip) {
    QString s;
    for (TEntry* e : player->Entries())
        if (e->Active() && e->Event() && e->Event() != skip)
            s += QLatin1Char(' ') + e->Event()->Name();
    return s;
}

}  // namespace

// Players is a snapshot: SetMatch and SetSubMatch do not refresh it, so this has to run again
// after the cell changes and before GetString is asked for the schedule view.
void TOrderOfPlayItem::DetectPlayers() { Players = OopCellPlayers(FMatch, FSubMatch); }

TPlayer* TOrderOfPlayItem::GetPlayerOnLine(int lineNr) const {
    if (lineNr < 1 || lineNr > 4)
        return nullptr;
    // Only one of the two is passed, so the match's players cannot overwrite the rubber's. The
    // result is computed afresh and does not rely on DetectPlayers; only the first place of the
    // line is returned.
    const TCellPlayers p = FSubMatch ? OopCellPlayers(nullptr, FSubMatch) : OopCellPlayers(FMatch, nullptr);
    return p[static_cast<std::size_t>(lineNr - 1)][0];
}

QString TOrderOfPlayItem::PlayerScheduleDisPlayName(TPlayer* player1, TPlayer* player2) const {
    if (!player1)
        return QString();
    // The cell's own event is left out of the list, as the cell already stands for it.
    const TEvent* skip = FMatch && FMatch->Draw() ? FMatch->Draw()->Event() : nullptr;
    QString s = player1->Initials() + OopCellEntryEvents(player1, skip);
    if (player2)
        s += QLatin1Char('+') + player2->Initials() + OopCellEntryEvents(player2, skip);
    return s;
}

QString TOrderOfPlayItem::GetString(int itemType, bool& fontBold, TOOPViewStyle viewStyle, bool& fontItalic) const {
    // Both flags are reset on each call, so the caller never keeps the style of the line before.
    fontBold = false;
    fontItalic = false;
    const bool holdsMatch = FMatch || FSubMatch;
    const TTournament* t = Tournament();
    const int extra = t ? t->Settings.OOPExtra : 1;
    switch (itemType) {
    case 1: {
        if (!holdsMatch)
            return QString();
        fontBold = true;
        QString text = OrderOfPlayItemText(OrderOfPlayType);
        // For these types the time replaces the %s in the title; the other types keep their text
        // unchanged.
        switch (OrderOfPlayType) {
        case 1:
        case 2:
        case 4:
        case 6:
        case 7:
        case 8: text.replace(QStringLiteral("%s"), TimeDisplayText(Time)); break;
        default: break;
        }
        return text;
    }
    case 2: {
        fontItalic = true;
        QString s;
        if (FMatch) {
            const TEvent* event = FMatch->Draw() ? FMatch->Draw()->Event() : nullptr;
            s = (event ? event->FullName() : QString()) + QStringLiteral("  ") + FMatch->RoundName();
            if (FMatch->MatchDrawType() == 1)
                s += QLatin1Char(' ') + FMatch->PlayoffTitle();
            if (t && t->Settings.ShowMatchNrsInDraws)
                s += QLatin1Char(' ') + FMatch->MatchNrStr();
        }
        if (!s.isEmpty())
            s += QLatin1Char(' ');
        // The item's own text is added with or without a match, so this is the line on which a
        // text-only cell shows its content.
        return s + Text;
    }
    case 3:
    case 4:
    case 6:
    case 7: {
        const int line = itemType == 3 ? 2 : itemType == 4 ? 1 : itemType == 6 ? 3 : 4;
        if (FSubMatch) {
            const bool side1 = itemType <= 4;
            // Winner counts teams in their stored order, not as displayed. In a reversed match
            // side 1 shows team 2, so it is bold when Winner is 2; with Winner 0 neither side is.
            const int winningSide = side1 == !OopCellReversed(FSubMatch) ? 1 : 2;
            fontBold = FSubMatch->Winner() == winningSide;
            const TPlayer* p = GetPlayerOnLine(line);
            QString s = OopCellPlayerText(p, extra);
            // The first line of a doubles side ends in the partner mark; a singles line has no partner.
            if (p && (itemType == 3 || (itemType == 6 && OopCellIsDoublesRubber(FSubMatch))))
                s += QStringLiteral(" /");
            return s;
        }
        if (!FMatch)
            return QString();
        if (viewStyle == vsSchedule) {
            // Reads the stored Players, so DetectPlayers must have run; otherwise the line is
            // empty.
            const auto& place = Players[static_cast<std::size_t>(line - 1)];
            return PlayerScheduleDisPlayName(place[0], place[1]);
        }
        return FMatch->OOPLine(line, fontBold, fontItalic, viewStyle, extra);
    }
    case 5: return holdsMatch ? QStringLiteral("vs.") : QString();
    case 8:
    case 9: {
        QString s;
        if (itemType == 8) {
            if (FSubMatch) {
                // Matters only while Winner is 0: these score statuses mark the rubber as
                // finished, so its score appears without "To finish".
                const bool completed = FSubMatch->Winner() != 0 || FSubMatch->ScoreStatus() == 4 ||
                                       FSubMatch->ScoreStatus() == 7 || FSubMatch->ScoreStatus() == 9;
                const bool hasScore =
                    MatchGamesFor(FSubMatch->Scores()) != 0 || MatchGamesAgainst(FSubMatch->Scores()) != 0;
                s = OopCellScorePart(FSubMatch->Winner(), completed, hasScore, OopCellRubberScore(FSubMatch, false),
                                     OopCellRubberScore(FSubMatch, true));
            } else if (FMatch) {
                s = OopCellScorePart(FMatch->Winner(), FMatch->Completed(), FMatch->HasScore(), FMatch->Score(),
                                     FMatch->ReverseScore());
            }
        }
        // A rubber's officials take precedence over the match's. Type 8 takes the first official
        // and type 9 the second, and type 9 has no score in front.
        const TOfficial* official = FSubMatch ? (itemType == 8 ? FSubMatch->Official1() : FSubMatch->Official2())
                                    : FMatch  ? (itemType == 8 ? FMatch->Official1() : FMatch->Official2())
                                              : nullptr;
        const bool printing = FOrderOfPlay && FOrderOfPlay->IsPrinting;
        // While the order of play is printing, its own PrintOfficials decides; otherwise the
        // tournament's ShowOfficials does, and without a tournament officials are hidden.
        const bool show = printing ? FOrderOfPlay->PrintOfficials : (t && t->Settings.ShowOfficials);
        if (official && show) {
            if (t && t->Settings.Sport == spBadminton)
                s += itemType == 8 ? QStringLiteral("U: ") : QStringLiteral("SJ: ");
            s += QLatin1Char(' ') + official->InitialName();
            if (official->Country())
                s += QStringLiteral(" (%1)").arg(official->Country()->Code());
        }
        return s;
    }
    case 10:
        fontItalic = true;
        return FSubMatch && FSubMatch->Match() ? FSubMatch->Match()->DrawName() : QString();
    case 11: {
        fontItalic = true;
        if (!FSubMatch)
            return QString();
        QString s;
        const TMatch* team = FSubMatch->Match();
        const TEntry* e1 = team ? team->Entry1() : nullptr;
        const TEntry* e2 = team ? team->Entry2() : nullptr;
        // The team names come from player 1 of each entry, so both must be present; if not, only
        // the match type code is shown. A reversed match names team 2 first.
        if (e1 && e2 && e1->Player1() && e2->Player1()) {
            const bool reversed = team->ReverseHomeAway();
            const TPlayer* home = (reversed ? e2 : e1)->Player1();
            const TPlayer* away = (reversed ? e1 : e2)->Player1();
            s = home->Name() + QStringLiteral(" - ") + away->Name() + QStringLiteral(" - ");
        }
        return s + MatchTypeCode(FSubMatch->MatchType());
    }
    default: return QString();
    }
}

QString TOrderOfPlayItem::Name() const {
    QString ordinal;
    switch (FRoundNr) {
    case 1: ordinal = QStringLiteral("1st"); break;
    case 2: ordinal = QStringLiteral("2nd"); break;
    case 3: ordinal = QStringLiteral("3rd"); break;
    default: ordinal = QStringLiteral("%1th").arg(FRoundNr); break;
    }
    // Without a court the name is empty and the text ends after "on".
    return QStringLiteral("%1 match on %2").arg(ordinal, CourtName());
}

}  // namespace orvane
