/*
 * Keeps one rubber of a team match: its players, court, officials and score, with the points and
 * texts derived from them. A changed player slot goes through SetPlayerSlot, which keeps the
 * players' own lists in step and then lets OrderPartners sort the pairs. Set and game totals read
 * FCalcScores, which InitCalcScore prepares, while the score text and team points read FScores.
 * Several readers exchange the teams when the match reverses home and away. Save compares the
 * result with an earlier snapshot to decide on uploads, and Delete unties the rubber from its
 * neighbours before the record goes.
 */
#include "model/draws/sub_match.h"

#include "base/ascii_text.h"
#include "base/name_text.h"
#include "model/core/enumerations.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/draws/code_violation.h"
#include "model/draws/draw.h"
#include "model/draws/match.h"
#include "model/draws/match_stats.h"
#include "model/events/event.h"
#include "model/people/entry.h"
#include "model/people/official.h"
#include "model/people/player.h"
#include "model/reference/countries.h"
#include "model/sport/score_rules.h"
#include "model/sport/scoring_format.h"
#include "model/venues/court.h"
#include "model/venues/order_of_play.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

#include <algorithm>
#include <iterator>

namespace orvane {

namespace {

// The pointer leads into the caller's optional, so that optional must stay in a local variable
// while the pointer is used; an empty one gives null.
const TSetFormat* RubberSetFormat(const std::optional<TSetFormat>& format) { return format ? &*format : nullptr; }

}  // namespace

TSubMatch::TSubMatch(TCollectionBase* collection) : TRecord(collection) {
    if (const TTournament* t = Tournament()) {
        bool number = false;
        // The trimmed category must be a whole number: " 19 " gives 1, while "19a" does not parse
        // and gives 0. The field is set directly, so no status is sent as SetLivescore would do.
        const int category = t->Settings.Category.trimmed().toInt(&number);
        FLivescore = number && (category == 19 || category == 20) ? 1 : 0;
    }
}

// --- Memberships

void TSubMatch::SetMatch(TMatch* value) {
    SetMembership(FMatch, value, this, &TMatch::SubMatches);
    // The ID follows the pointer; a rubber taken out of its match holds 0.
    FMatchID = value ? value->ID() : 0;
}

void TSubMatch::SetCourt(TCourt* value) { SetMembership(FCourt, value, this, &TCourt::SubMatches); }
void TSubMatch::SetOfficial1(TOfficial* value) { SetMembership(FOfficial1, value, this, &TOfficial::SubMatches); }
void TSubMatch::SetOfficial2(TOfficial* value) { SetMembership(FOfficial2, value, this, &TOfficial::SubMatches); }

// An assigned court is not enough: the court must also name this rubber as its current one.
bool TSubMatch::OnCourt() const { return FCourt && FCourt->SubMatch() == this; }

bool TSubMatch::HasPlayer(const TPlayer* player) const {
    // Null is refused first, because it would equal an empty slot.
    return player && (FTeam1Player1 == player || FTeam1Player2 == player || FTeam1Player3 == player ||
                      FTeam2Player1 == player || FTeam2Player2 == player || FTeam2Player3 == player);
}

// A player who fills two slots of the rubber is listed once, and leaves the list with his last slot.
void TSubMatch::SetPlayerSlot(TPlayer*& slot, TPlayer* value) {
    if (slot != value) {
        TPlayer* old = slot;
        // The slot changes before HasPlayer is asked, so the old player is found only if another
        // slot still holds him. Asked earlier, it would always find him and he would never leave
        // the list.
        slot = value;
        if (old && !HasPlayer(old))
            old->SubMatches().Remove(this);
        // The player may already hold another slot here, and a second Add would list the rubber
        // twice.
        if (value && !value->SubMatches().Contains(this))
            value->SubMatches().Add(this);
    }
    // Reached even when the slot kept its value; inside an update block it does nothing.
    OrderPartners();
}

// The block keeps partners from being sorted halfway. With A/B stored and C/D coming in, setting C
// could sort the pair to B/C; D would then overwrite C and leave B/D.
void TSubMatch::SetTeam1Players(TPlayer* p1, TPlayer* p2, TPlayer* p3) {
    BeginUpdatePlayers();
    SetTeam1Player1(p1);
    SetTeam1Player2(p2);
    SetTeam1Player3(p3);
    EndUpdatePlayers();
}

void TSubMatch::SetTeam2Players(TPlayer* p1, TPlayer* p2, TPlayer* p3) {
    BeginUpdatePlayers();
    SetTeam2Player1(p1);
    SetTeam2Player2(p2);
    SetTeam2Player3(p3);
    EndUpdatePlayers();
}

void TSubMatch::EndUpdatePlayers() {
    // Blocks may be nested, and only the outermost end sorts. An end without a begin leaves the
    // counter at 0 and sorts nothing.
    if (FUpdatePlayers > 0 && --FUpdatePlayers == 0)
        OrderPartners();
}

// Sorts the first two slots of each team; the third is left where it is. Mixed doubles go by
// gender and everything else by name, each only if the tournament asks for it.
void TSubMatch::OrderPartners() {
    if (FUpdatePlayers >= 1)
        return;
    const TTournament* t = Tournament();
    if (!t)
        return;
    bool exchanged = false;
    auto orderTeam = [&](TPlayer*& first, TPlayer*& second) {
        if (!first || !second)
            return;
        bool swap = false;
        if (FMatchType == mtXD) {
            int wanted = 0;
            int other = 0;
            // Setting 1 puts gender 2 first and setting 2 puts gender 1 first; with another value
            // a mixed pair stays as entered and is not sorted by name either.
            if (t->ShowWomenFirst() == 1) {
                wanted = 2;
                other = 1;
            } else if (t->ShowWomenFirst() == 2) {
                wanted = 1;
                other = 2;
            } else {
                return;
            }
            // With gender 2 wanted first, the pairs 1/2 and 0/2 are exchanged, and so is 1/0,
            // where the player of gender 0 takes the wanted place. The results 2/1, 2/0 and 0/1
            // meet neither condition, so sorting again does not turn them back.
            swap = (second->Gender() == wanted && first->Gender() != wanted) ||
                   (second->Gender() == 0 && first->Gender() == other);
        } else if (t->ShowPartnersAlpha() && first != second) {
            // Names are compared without diacritics, and first names decide only between equal
            // names. A full tie gives 0 and keeps the present order.
            int c = CompareTextAscii(RemoveDiacritics(first->Name()), RemoveDiacritics(second->Name()));
            if (c == 0)
                c = CompareTextAscii(first->FirstName(), second->FirstName());
            swap = c > 0;
        }
        if (swap) {
            // Both players stay in the rubber, so the slots can be exchanged directly without
            // touching the players' SubMatches lists.
            std::swap(first, second);
            exchanged = true;
        }
    };
    orderTeam(FTeam1Player1, FTeam1Player2);
    orderTeam(FTeam2Player1, FTeam2Player2);
    // A new order is stored at once, so setting a player can cause a save. A record without a
    // positive ID is left for its caller to save.
    if (exchanged && ID() > 0)
        Save();
}

bool TSubMatch::ReversedHomeAway() const { return FMatch && FMatch->ReverseHomeAway(); }

TPlayer* TSubMatch::HomeTeamPlayer1() const { return ReversedHomeAway() ? FTeam2Player1 : FTeam1Player1; }
TPlayer* TSubMatch::HomeTeamPlayer2() const { return ReversedHomeAway() ? FTeam2Player2 : FTeam1Player2; }
TPlayer* TSubMatch::HomeTeamPlayer3() const { return ReversedHomeAway() ? FTeam2Player3 : FTeam1Player3; }
TPlayer* TSubMatch::AwayTeamPlayer1() const { return ReversedHomeAway() ? FTeam1Player1 : FTeam2Player1; }
TPlayer* TSubMatch::AwayTeamPlayer2() const { return ReversedHomeAway() ? FTeam1Player2 : FTeam2Player2; }
TPlayer* TSubMatch::AwayTeamPlayer3() const { return ReversedHomeAway() ? FTeam1Player3 : FTeam2Player3; }

TPlayer* TSubMatch::GetPlayerOnLine(int line) const {
    const bool reversed = ReversedHomeAway();
    TPlayer* first1 = reversed ? FTeam2Player1 : FTeam1Player1;
    TPlayer* first2 = reversed ? FTeam2Player2 : FTeam1Player2;
    TPlayer* second1 = reversed ? FTeam1Player1 : FTeam2Player1;
    TPlayer* second2 = reversed ? FTeam1Player2 : FTeam2Player2;
    if (IsDoubles()) {
        switch (line) {
        case 1: return first2;
        case 2: return first1;
        case 3: return second1;
        case 4: return second2;
        default: return nullptr;
        }
    }
    if (line == 1)
        return first1;
    if (line == 3)
        return second1;
    return nullptr;
}

int TSubMatch::PlayerOrder(const TPlayer* player) {
    // The order comes from the player's first team membership alone; 0 means that he has none.
    if (!player || player->TeamPlayers().IsEmpty())
        return 0;
    return player->TeamPlayers().First()->PlayerOrder();
}

QString TSubMatch::PlayerOrderAsString(const TPlayer* player) {
    const int order = PlayerOrder(player);
    // Order 3 gives "3: ", ready to stand before a name.
    return order == 0 ? QString() : QString::asprintf("%d: ", order);
}

bool TSubMatch::IsDoubles() const {
    switch (FMatchType) {
    case mtMD: case mtWD: case mtXD: case mtBD: case mtGD: case mtQD: case mtD:
        return true;
    default:
        return false;
    }
}

bool TSubMatch::PlayersComplete() const {
    // Each kind of rubber requires just the slots it uses, so a singles is complete with one
    // player on each side.
    if (IsTriples())
        return FTeam1Player1 && FTeam1Player2 && FTeam1Player3 && FTeam2Player1 && FTeam2Player2 && FTeam2Player3;
    if (IsDoubles())
        return FTeam1Player1 && FTeam1Player2 && FTeam2Player1 && FTeam2Player2;
    return FTeam1Player1 && FTeam2Player1;
}

int TSubMatch::NumSamePlayers(const TSubMatch* other) const {
    if (!other)
        return 0;
    // Counts filled slots of this rubber whose player appears anywhere in the other, whichever
    // side he is on. A/B against C/D compared with A/C against B/E gives 3. A player in two slots
    // here counts twice.
    int count = 0;
    for (const TPlayer* p :
         {FTeam1Player1, FTeam1Player2, FTeam1Player3, FTeam2Player1, FTeam2Player2, FTeam2Player3})
        if (p && other->HasPlayer(p))
            ++count;
    return count;
}

bool TSubMatch::IsGenderAllowed(int gender) const {
    // Each gender is barred only from the listed types of the other one; mixed types admit both,
    // and a gender other than 1 or 2 is never barred.
    if (gender == 1)
        return FMatchType != mtWS && FMatchType != mtWD && FMatchType != mtGS && FMatchType != mtGD;
    if (gender == 2)
        return FMatchType != mtMS && FMatchType != mtMD && FMatchType != mtBS && FMatchType != mtBD;
    return true;
}

// --- Scores and counts

TScoringFormat* TSubMatch::GetMatchScoringFormat() const {
    // The rubber's own format goes before all others. Next comes the league format of the draw's
    // event, or the tournament's default league format if the event has none.
    if (FScoringFormat)
        return FScoringFormat;
    TTournament* t = Tournament();
    if (!t)
        return nullptr;
    const TEvent* event = FMatch && FMatch->Draw() ? FMatch->Draw()->Event() : nullptr;
    TLeagueScoringFormat* league = event ? event->LeagueScoringFormat() : nullptr;
    if (!league)
        league = t->LeagueScoringFormats().DefaultScoring();
    // A league format may have nothing for this match type; the tournament's default scoring
    // format then applies, as it does when there is no league format at all.
    if (TScoringFormat* f = league ? league->MatchTypeScoringFormat(FMatchType) : nullptr)
        return f;
    return t->ScoringFormats().DefaultScoring();
}

void TSubMatch::InitCalcScore() {
    // The optional is kept in a local so that the pointer passed to CopyScore stays valid during
    // the call.
    const auto format = SetFormatOfScoringFormat(GetMatchScoringFormat());
    CopyScore(RubberSetFormat(format), FScoreStatus, FWinner, FCalcScores, FScores);
}

int TSubMatch::SetsPlayed() const {
    int count = 0;
    for (int set = 1; set <= TScore::kSets; ++set)
        count += SetPlayed(set) ? 1 : 0;
    return count;
}

int TSubMatch::GamesPlayed() const {
    // Sums FScores without regard to set type, whereas CountedGames reduces a deciding tie-break
    // to one game.
    int sum = 0;
    for (int set = 1; set <= TScore::kSets; ++set)
        sum += FScores(set, 1) + FScores(set, 2);
    return sum;
}

int TSubMatch::CountedGames(int side) const {
    const auto format = SetFormatOfScoringFormat(GetMatchScoringFormat());
    // Sides are 1 and 2, so 3 - side gives the opponent.
    const int other = 3 - side;
    const bool lastRubber = FMatch && !FMatch->SubMatches().IsEmpty() && FMatch->SubMatches().Last() == this;
    int sum = 0;
    for (int set = 1; set <= TScore::kSets; ++set) {
        const int type = SetTypeOfSet(RubberSetFormat(format), set);
        // A deciding tie-break counts as one game for its winner: 6-4 3-6 10-7 gives side 1 6+3+1
        // = 10 and side 2 4+6+0 = 10. A set of type 308 counts only in the last rubber of the
        // match.
        if (IsDecidingTieBreakSetType(type))
            sum += FCalcScores(set, side) > FCalcScores(set, other) ? 1 : 0;
        else if (type != 308 || lastRubber)
            sum += FCalcScores(set, side);
    }
    return sum;
}

int TSubMatch::SetsFor() const { return MatchSetsFor(FCalcScores); }
int TSubMatch::SetsAgainst() const { return MatchSetsAgainst(FCalcScores); }

QString TSubMatch::MatchTypeName() const {
    QString name = MatchTypeCode(FMatchType);
    // Number 0 means unnumbered and is not written.
    if (FMatchTypeNo != 0)
        name += QString::number(FMatchTypeNo);
    return name;
}

QString TSubMatch::ScoreText(bool reverse) const {
    // The walkover flag overrides any sets and status the rubber may hold.
    if (FWalkover)
        return QStringLiteral("w.o.");
    const int own = reverse ? 2 : 1;
    const int other = reverse ? 1 : 2;
    const auto format = SetFormatOfScoringFormat(GetMatchScoringFormat());
    const bool decidingLast = format && IsDecidingTieBreakSetType(format->LastSetType);
    QString text;
    for (int set = 1; set <= TScore::kSets; ++set) {
        if (!FScores.SetPlayed(set))
            continue;
        // Brackets mark only the format's last set, and only when that is a deciding tie-break, as
        // in "6-4 3-6 [10-7]".
        const bool bracket = decidingLast && set == format->NumSets;
        text += QString::asprintf(bracket ? "[%d-%d]" : "%d-%d", FScores(set, own), FScores(set, other));
        // The third value holds the tie-break points, giving for example "7-6(4)". Zero is a real
        // score and is written; a negative value means there is none.
        if (FScores(set, 3) >= 0)
            text += QString::asprintf("(%d)", FScores(set, 3));
        text += QLatin1Char(' ');
    }
    switch (FScoreStatus) {
    case 2:
        // A retirement before any played set still shows a score: "0-0 Ret.".
        if (text.isEmpty())
            text = QStringLiteral("0-0 ");
        text += QStringLiteral("Ret.");
        break;
    case 7: text += QStringLiteral("Abandoned"); break;
    case 1: text += QStringLiteral("w.o."); break;
    case 9: text += QStringLiteral("Not Played"); break;
    case 3: text += QStringLiteral("Dis."); break;
    case 8: text += QStringLiteral("Def."); break;
    case 5: text += QStringLiteral("Penalties"); break;
    case 14: text += QStringLiteral("Extra Time"); break;
    default: break;
    }
    // A winner without sets or a status word reads "0-0" rather than an empty text.
    if (text.isEmpty() && FWinner != 0)
        text = QStringLiteral("0-0");
    return text;
}

int TSubMatch::TeamPoints(int team) const {
    const TTournament* t = Tournament();
    if (!t)
        return 0;
    const TTournamentSettings& s = t->Settings;
    const int own = team;
    const int other = 3 - team;
    int points = 0;
    // The type chooses what earns points: 0 the result of the rubber, 1 the margin of each set, 4
    // the games won, 999 a fixed scale per set. Another type gives none before the bonus.
    switch (s.SubPointsType) {
    case 0:
        if (FWinner == own)
            points = s.PointsSubMatchWon;
        else if (FWinner == other)
            points = s.PointsSubMatchLost;
        else if (FWinner == 3)
            points = s.PointsSubMatchDraw;
        break;
    case 1:
        for (int set = 1; set <= TScore::kSets; ++set) {
            if (!FScores.SetPlayed(set))
                continue;
            // The margin is seen from the asked team: a 6-4 set gives it PointsSetWon2 and the
            // opponent, asked in turn, PointsSetLost2. Margins beyond three count as three.
            const int d = FScores(set, own) - FScores(set, other);
            if (d >= 3) points += s.PointsSetWon3;
            else if (d == 2) points += s.PointsSetWon2;
            else if (d == 1) points += s.PointsSetWon1;
            else if (d == 0) points += s.PointsSetDraw;
            else if (d == -1) points += s.PointsSetLost1;
            else if (d == -2) points += s.PointsSetLost2;
            else points += s.PointsSetLost3;
        }
        break;
    case 4:
        for (int set = 1; set <= TScore::kSets; ++set)
            points += FScores(set, own);
        break;
    case 999:
        for (int set = 1; set <= TScore::kSets; ++set) {
            if (!FScores.SetPlayed(set))
                continue;
            const int a = FScores(set, own);
            const int b = FScores(set, other);
            // On this scale 6-5 gives 2 and 1, 6-4 gives 2 and 0, 3-3 gives 1 each, and a set such
            // as 4-2 gives 1 and 0.
            if (a == 6 && b == 5) points += 2;
            else if (a == 5 && b == 6) points += 1;
            else if (a == 6 && b < 5) points += 2;
            else if (a < 5 && b == 6) points += 0;
            else if (a == b) points += 1;
            else points += a > b ? 1 : 0;
        }
        break;
    default:
        break;
    }
    const bool bonus = team == 1 ? FTeam1BonusMatch : FTeam2BonusMatch;
    // The bonus is added on top of every points type and depends on this team's own flag, so the
    // two teams can differ. A lost or drawn bonus rubber has its own value.
    if (s.EnableBonusMatchSelection && bonus) {
        if (FWinner == own)
            points += s.PointsBonusSubMatchWon;
        else if (FWinner == other)
            points += s.PointsBonusSubMatchLost;
        else if (FWinner == 3)
            points += s.PointsBonusSubMatchDraw;
    }
    return points;
}

// --- Output

void TSubMatch::AsXML(QString& text) const {
    const QString crlf = QStringLiteral("\r\n");
    auto attribute = [&text](const char* name, const QString& value) {
        text += QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + XmlEscaped(value) + QLatin1Char('"');
    };
    // The start tag stays open until the ">" before the SETS element, so all attributes have to be
    // added before that point.
    text += QStringLiteral("  <SUBMATCH ID=\"%1\"").arg(ID());
    attribute("E", MatchTypeName());
    attribute("D", IsDoubles() ? QStringLiteral("1") : QStringLiteral("0"));
    if (FCourt)
        attribute("CT", FCourt->Name());
    const bool reversed = ReversedHomeAway();
    // Players 1 and 2 are the home team's (team 1 unless home and away are reversed); a team's
    // player 2 only with its player 1.
    TPlayer* home1 = reversed ? FTeam2Player1 : FTeam1Player1;
    TPlayer* home2 = reversed ? FTeam2Player2 : FTeam1Player2;
    TPlayer* away1 = reversed ? FTeam1Player1 : FTeam2Player1;
    TPlayer* away2 = reversed ? FTeam1Player2 : FTeam2Player2;
    const TPlayer* players[4] = {home1, home1 ? home2 : nullptr, away1, away1 ? away2 : nullptr};
    for (int i = 0; i < 4; ++i) {
        const TPlayer* p = players[i];
        const QByteArray n = QByteArray::number(i + 1);
        // The temporary byte array lives until the call ends, which keeps its constData pointer
        // valid while the attribute is written. A missing player still gets his attributes, with
        // empty values.
        attribute(QByteArray("N" + n).constData(), p ? p->Name() : QString());
        attribute(QByteArray("F" + n).constData(), p ? p->FirstName() : QString());
        attribute(QByteArray("M" + n).constData(), p ? p->MiddleName() : QString());
        attribute(QByteArray("ID" + n).constData(), p ? p->MemberID() : QString());
    }
    // A separate loop places C1 to C4 after the name attributes of all four players.
    for (int i = 0; i < 4; ++i) {
        const TPlayer* p = players[i];
        const QByteArray n = QByteArray::number(i + 1);
        attribute(QByteArray("C" + n).constData(), p && p->Country() ? p->Country()->Code() : QString());
    }
    attribute("W", QString::number(FWinner));
    // The score text is turned together with the players, so its first figure belongs to player
    // 1's team; the SET elements below follow the same order.
    attribute("S", reversed ? ReverseScore() : Score());
    if (FScoreStatus == 1 || FScoreStatus == 6 || FScoreStatus == 8 || FScoreStatus == 15)
        attribute("WO", QStringLiteral("1"));
    if (FScoreStatus == 2 || FScoreStatus == 3)
        attribute("RET", QStringLiteral("1"));
    text += QLatin1Char('>') + crlf + QStringLiteral("  <SETS>") + crlf;
    const int first = reversed ? 2 : 1;
    const int second = reversed ? 1 : 2;
    for (int set = 1; set <= 5; ++set)
        if (SetPlayed(set))
            text += QStringLiteral("    <SET S1=\"%1\" S2=\"%2\"/>").arg(FScores(set, first)).arg(FScores(set, second)) +
                    crlf;
    text += QStringLiteral("  </SETS>") + crlf + QStringLiteral("  </SUBMATCH>") + crlf;
}

QString TSubMatch::LogInfo() const {
    auto players = [](std::initializer_list<const TPlayer*> seats) {
        QStringList names;
        for (const TPlayer* p : seats)
            if (p)
                names << p->FLName();
        return names.join(QLatin1Char('/'));
    };
    const QString draw = FMatch && FMatch->Draw() ? FMatch->Draw()->Name() : QString();
    const QString team1 = FMatch ? FMatch->Team1(false, false, false) : QString();
    const QString team2 = FMatch ? FMatch->Team2(false, false, false) : QString();
    // Each arg call fills the lowest place markers left: the ID takes %1, the seven strings %2 to
    // %8 and the winner %9. Inserting a value means renumbering the ones after it.
    return QStringLiteral("Match[ID:%1] %2 %3-%4 - %5  %6-%7 [Score:%8][Winner:%9]")
        .arg(ID())
        .arg(draw, team1, team2, MatchTypeName(), players({FTeam1Player1, FTeam1Player2, FTeam1Player3}),
             players({FTeam2Player1, FTeam2Player2, FTeam2Player3}), Score())
        .arg(FWinner);
}

QString PressName(const TPlayer* player, int nameFormat) {
    if (!player)
        return QString();
    // Formats 1 and 2 have their own forms; any other number falls back to FLName.
    switch (nameFormat) {
    case 1: return player->InitialName();
    case 2: return player->Name();
    default: return player->FLName();
    }
}

QString TSubMatch::AsPress(int nameFormat) const {
    auto name = [nameFormat](const TPlayer* p) { return PressName(p, nameFormat); };
    auto team = [&](const TPlayer* p1, const TPlayer* p2) {
        // Doubles print the first two slots, every other type only the first.
        return IsDoubles() ? QStringLiteral("%1 / %2").arg(name(p1), name(p2)) : name(p1);
    };
    return MatchTypeName() + QStringLiteral(": ") + team(FTeam1Player1, FTeam1Player2) + QStringLiteral(" - ") +
           team(FTeam2Player1, FTeam2Player2) + QLatin1Char(' ') + Score();
}

void TSubMatch::CheckTeamPlayers() {
    TTournament* t = Tournament();
    if (!t || !FMatch)
        return;
    auto check = [t](const TMatch* side, std::initializer_list<TPlayer*> seats) {
        // The team is itself a player record, found as Player1 of the entry on the source match. A
        // side without an entry or team is skipped.
        TEntry* entry = side ? side->Entry() : nullptr;
        TPlayer* team = entry ? entry->Player1() : nullptr;
        if (!team)
            return;
        for (TPlayer* p : seats)
            if (p && !team->TeamPlayers().FindPlayer(p)) {
                TTeamPlayer* member = t->TeamPlayers().Add();
                member->SetTeam(team);
                member->SetPlayer(p);
                member->Save();
            }
    };
    check(FMatch->Source1(), {FTeam1Player1, FTeam1Player2, FTeam1Player3});
    check(FMatch->Source2(), {FTeam2Player1, FTeam2Player2, FTeam2Player3});
}

// --- Life

QString TSubMatch::CacheText() const { return QString::number(FWinner) + QString::number(FScoreStatus) + Score(); }

void TSubMatch::Clear() {
    // The setters are used instead of plain assignments so that the lists of players, court and
    // officials lose this rubber too. Clear makes no Save call of its own.
    SetTeam1Player1(nullptr);
    SetTeam1Player2(nullptr);
    SetTeam2Player1(nullptr);
    SetTeam2Player2(nullptr);
    FWinner = 0;
    FScoreStatus = 0;
    FStartTime = TDateTime();
    FEndTime = TDateTime();
    FDuration = 0;
    FShuttles = 0;
    SetCourt(nullptr);
    FScores.Clear();
    FScoreSheetPrinted = false;
    SetOfficial1(nullptr);
    SetOfficial2(nullptr);
}

void TSubMatch::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveSubMatch, &t->Transaction().SubMatchListSave, false);
    // An upload needs a snapshot in FCacheString from before the change and a winner, status or
    // score that now differs. Without a snapshot the record is saved but not uploaded.
    const QString now = CacheText();
    if (!FCacheString.isEmpty() && FCacheString != now && t->FOnUploadSubMatch) {
        t->FOnUploadSubMatch(this);
        // The match follows its rubber, so its handler is called only after a rubber upload.
        if (t->FOnUploadMatch && FMatch)
            t->FOnUploadMatch(FMatch);
    }
    // The snapshot serves one save; a later one needs a new snapshot before it can upload.
    FCacheString.clear();
}

void TSubMatch::Delete() {
    TTournament* t = Tournament();
    // Code violations are deleted with the rubber. Each leaves the list before it is untied, so
    // the loop gets shorter with every pass.
    while (!FCodeViolations.IsEmpty()) {
        TCodeViolation* violation = FCodeViolations.First();
        FCodeViolations.Delete(0);
        violation->SetSubMatch(nullptr);
        violation->Delete();
    }
    SetMatch(nullptr);
    SetTeam1Player1(nullptr);
    SetTeam1Player2(nullptr);
    SetTeam1Player3(nullptr);
    SetTeam2Player1(nullptr);
    SetTeam2Player2(nullptr);
    SetTeam2Player3(nullptr);
    SetOfficial1(nullptr);
    SetOfficial2(nullptr);
    // The court's current rubber is cleared while FCourt still points to the court; after
    // SetCourt(nullptr) it could no longer be reached from here.
    if (FCourt && FCourt->SubMatch() == this)
        FCourt->SetSubMatch(nullptr);
    SetCourt(nullptr);
    // Order of play items outlive the rubber: they are untied and saved, not deleted.
    while (!FOrderOfPlayItems.IsEmpty()) {
        TOrderOfPlayItem* item = FOrderOfPlayItems.First();
        FOrderOfPlayItems.Delete(0);
        item->SetSubMatch(nullptr);
        item->Save();
    }
    // Without a tournament there is no transaction to delete through, so the record is only taken
    // out of its collection.
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    PersistDelete(this, t->Transaction(), t->FOnDeleteSubMatch, nullptr, &t->Transaction().SubMatchListSave);
}

void TSubMatch::SetLivescore(int value) {
    FLivescore = value;
    // Status 90 reports a value above zero and 91 anything else. It is sent on each call, even if
    // the value has not changed.
    if (TTournament* t = Tournament())
        t->UpdateStatus(value > 0 ? 90 : 91, this);
}

}  // namespace orvane
