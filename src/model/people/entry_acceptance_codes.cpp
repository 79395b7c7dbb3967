// The acceptance codes of entries (how an entry qualifies for a list) and the pair rankings and
// merits they and the doubles acceptance read.
#include "base/checked_int.h"
#include "model/core/tournament.h"

namespace orvane {

namespace {

// Zero stands for unranked and would win every std::min, so it is turned into 999999, which loses
// to any smaller ranking: 0 and 120 give 120. Callers that show or add the result must turn 999999
// back into 0 themselves.
int AcceptCodeUnranked(int ranking) { return ranking == 0 ? 999999 : ranking; }

// The guard of the pair methods below. Once it holds, they use both players and the event without
// further null checks.
bool AcceptCodePair(const TEntry* e) {
    return e->Event() && e->Event()->IsDoubles() && e->Player1() && e->Player2();
}

// The better of the pro 7-day rankings, 0 when neither (a best of 999999 counts as 0).
int AcceptCodeBestPro(const TPlayer* p) {
    // Singles 0 and doubles 85 become 999999 and 85, so the result is 85. With both at 0 the
    // minimum stays 999999 and the next line returns 0.
    const int best = std::min(AcceptCodeUnranked(p->ProRankingSi7Day), AcceptCodeUnranked(p->ProRankingDo7Day));
    return best == 999999 ? 0 : best;
}

// 0 none, 1 ranked, 2 pro-ranked by the 7-day rankings.
int AcceptCodeRankClass(const TPlayer* p) {
    // The pro test comes first, so a player with both kinds of ranking is class 2. One ranking,
    // singles or doubles, is enough for either class.
    if (p->ProRankingSi7Day > 0 || p->ProRankingDo7Day > 0)
        return 2;
    return p->RankingSi7Day > 0 || p->RankingDo7Day > 0 ? 1 : 0;
}

// Only the stage type decides. The status of the stage entry is not looked at, and stage entries
// without a stage are skipped.
bool AcceptCodeOnMainList(const TEntry* e) {
    for (const TStageEntry* se : e->StageEntries())
        if (se->Stage() && se->Stage()->StageType() == stMainDraw)
            return true;
    return false;
}

// Organisation 17's code of a pair: how many partners play the singles main list of the same age.
QString AcceptCodeOrganization17(const TEntry* e) {
    // Anything that is not a doubles event gets A at once, before the players are looked at.
    if (!e->Event() || !e->Event()->IsDoubles())
        return QStringLiteral("A");
    if (!e->Player1() || !e->Player2())
        return QString();
    const int maxAge = e->Event()->MaxAge();
    int same = 0, other = 0;
    for (const TPlayer* p : {e->Player1(), e->Player2()}) {
        // The first singles entry is taken whatever its age, and a later one replaces it only when
        // its maximum age equals the pair's. With a pair of maximum age 14, singles entries of 16
        // and then 14 pick the 14 one, while a lone 16 entry stays picked.
        const TEntry* picked = nullptr;
        for (const TEntry* s : p->Entries())
            if (s->Event() && !s->Event()->IsDoubles() && (!picked || s->Event()->MaxAge() == maxAge))
                picked = s;
        // Only the picked entry is tested. A partner whose same-age entry is off the main list
        // therefore counts in neither number, even with another age's entry on a main list.
        if (picked && AcceptCodeOnMainList(picked))
            ++(picked->Event()->MaxAge() == maxAge ? same : other);
    }
    if (same == 2)
        return QStringLiteral("A");
    if (same == 1)
        return other == 1 ? QStringLiteral("B") : QStringLiteral("C");
    // Without a partner on the same-age main list the code is D, even when both play the main list
    // of another age.
    return QStringLiteral("D");
}

}  // namespace

// A partner without a pro ranking adds 0, so 40 and unranked give 40. The sum alone does not tell
// whether both partners are ranked.
int TEntry::CombinedProRanking() const {
    if (!AcceptCodePair(this))
        return 0;
    return CheckedAdd(AcceptCodeBestPro(FPlayer1), AcceptCodeBestPro(FPlayer2));
}

int TEntry::CombinedPro_or_QAVRanking() const {
    if (!AcceptCodePair(this))
        return 0;
    // The choice between the two kinds of ranking is made for each player alone, so one sum can
    // mix them. A partner with pro singles 150 and one with only a doubles ranking of 30 give 180.
    // The second partner's 30 is used only because both pro rankings are 0.
    auto best = [](const TPlayer* p) {
        if (p->ProRankingSi7Day != 0 || p->ProRankingDo7Day != 0)
            return AcceptCodeBestPro(p);
        const int qav = std::min(AcceptCodeUnranked(p->RankingSi7Day), AcceptCodeUnranked(p->RankingDo7Day));
        return qav == 999999 ? 0 : qav;
    };
    return CheckedAdd(best(FPlayer1), best(FPlayer2));
}

int TEntry::CombinedRankWheel() const {
    if (!AcceptCodePair(this))
        return 0;
    const int first = FPlayer1->WheelSeedRank(FEvent), second = FPlayer2->WheelSeedRank(FEvent);
    // Here both partners must have a rank: 4 and 7 give 11, but 4 and 0 give 0, unlike the pro
    // sums above, where the ranked partner still counts.
    return first == 0 || second == 0 ? 0 : CheckedAdd(first, second);
}

// The two empty results differ: 0 means the entry is not a complete doubles pair, 999999 means a
// complete pair in which neither partner has a singles ranking.
int TEntry::BestSinglesRanking() const {
    if (!AcceptCodePair(this))
        return 0;
    return std::min(AcceptCodeUnranked(FPlayer1->RankingSi7Day), AcceptCodeUnranked(FPlayer2->RankingSi7Day));
}

// Works as BestSinglesRanking does, with the doubles rankings, and also returns 999999 for a pair
// without any.
int TEntry::BestDoublesRanking() const {
    if (!AcceptCodePair(this))
        return 0;
    return std::min(AcceptCodeUnranked(FPlayer1->RankingDo7Day), AcceptCodeUnranked(FPlayer2->RankingDo7Day));
}

// With a player missing the outputs are left untouched, so callers must set them beforehand. The
// flag of the second player comes before that of the first in the parameter list.
void TEntry::CalculateMeritsMD(int& bestSinglesUsed, int& combinedMerit, bool& protected2, bool& protected1,
                               int& bestMerit) const {
    if (!FPlayer1 || !FPlayer2)
        return;
    struct TMerit {
        int Merit, SinglesUsed;
        bool Protected;
    };
    // Merit is not a ranking but the kind used: 1 for singles, 2 for doubles, with singles winning
    // a tie. Singles 200 and doubles 80 give merit 2, SinglesUsed 999999, and Protected only from
    // the doubles flag. In a tie either flag is enough. A player without rankings ties at 999999
    // and gets merit 1.
    auto merit = [](const TPlayer* p, bool protectedSingles, bool protectedDoubles) {
        const int s = AcceptCodeUnranked(p->RankingSi7Day);
        const int d = AcceptCodeUnranked(p->RankingDo7Day);
        const int m = std::min(s, d);
        return TMerit{s == m ? 1 : 2, s == m ? s : 999999, (s == m && protectedSingles) || (d == m && protectedDoubles)};
    };
    const TMerit m1 = merit(FPlayer1, ProtectedRanking1, ProtectedRanking1D);
    const TMerit m2 = merit(FPlayer2, ProtectedRanking2, ProtectedRanking2D);
    // The sum is 2 when both partners use singles, 3 for one of each and 4 when both use doubles.
    combinedMerit = m1.Merit + m2.Merit;
    bestMerit = std::min(m1.Merit, m2.Merit);
    bestSinglesUsed = std::min(m1.SinglesUsed, m2.SinglesUsed);
    protected1 = m1.Protected;
    protected2 = m2.Protected;
}

QString TEntry::QAVProDoublesSeedPrio() const {
    if (!FPlayer2 || !FPlayer1)
        return QStringLiteral("ZZZ");
    int pro = 0, national = 0;
    for (const TPlayer* p : {FPlayer1, FPlayer2}) {
        // A player with both rankings counts as pro only, so the two counters together never
        // exceed 2.
        if (p->ProRanking2 != 0)
            ++pro;
        else if (p->Ranking2 != 0)
            ++national;
    }
    if (pro == 2)
        return QStringLiteral("A");
    if (pro == 1 && national == 1)
        return QStringLiteral("B");
    // One ranked partner beside an unranked one also ends here as ZZZ, which sorts after A, B and
    // C as text.
    return national == 2 ? QStringLiteral("C") : QStringLiteral("ZZZ");
}

QString TEntry::AcceptMethod(int stageType) const {
    const TTournament* t = Tournament();
    // This organisation is handled before the checks below, so its entries get a code whatever
    // their sign-in, accept type or gender. The helper does its own null checks.
    if (t && t->Settings.Organization == orgROQ)
        return AcceptCodeOrganization17(this);
    if (!FEvent || !FPlayer1)
        return QString();
    const int matchType = FEvent->MatchType();
    // For match types 1 and 2 a missing sign-in blanks the code only in qualifying. For types 3 to
    // 5, tested next, it does so at every stage.
    if ((matchType == 1 || matchType == 2) && stageType == stQualifying && SignedIn == 0)
        return QString();
    if ((matchType == 3 || matchType == 4 || matchType == 5) && SignedIn == 0)
        return QString();
    if (AcceptType == 0 || (FEvent->Gender() != 1 && FEvent->Gender() != 2))
        return QString();
    if (FEvent->IsDoubles()) {
        if (!FPlayer2)
            return QString();
        if (Entered)
            return QStringLiteral(" ADE");
        const int a = AcceptCodeRankClass(FPlayer1), b = AcceptCodeRankClass(FPlayer2);
        const int high = std::max(a, b), low = std::min(a, b);
        // The order of the partners does not matter. Classes 2 and 2 give a, 2 and 1 give b, 1 and
        // 1 give c, 2 and 0 give d, 1 and 0 give e, and 0 and 0 give f.
        const char* letter = high == 2 ? (low == 2 ? "a" : (low == 1 ? "b" : "d")) : (high == 1 ? (low == 1 ? "c" : "e") : "f");
        return QStringLiteral("A") + QLatin1String(letter);
    }
    if (Entered) {
        // The first accept ranking that is set decides, in the order pro, ranking, national.
        QString code = FPlayer1->AcceptProRanking   ? QStringLiteral("A")
                       : FPlayer1->AcceptRanking     ? QStringLiteral("B")
                       : FPlayer1->AcceptNationalRanking ? QStringLiteral("C1")
                                                         : QStringLiteral("C2");
        // Status 8, 9 or 10 in the asked stage type overrides the code found from the rankings.
        if (const TStageEntry* se = FStageEntries.FindStageType(stageType))
            if (se->Status() == 8 || se->Status() == 9 || se->Status() == 10)
                code = QStringLiteral("D");
        return code;
    }
    // An entry not yet entered is judged by the 7-day singles rankings instead of the accept
    // rankings.
    if (FPlayer1->ProRankingSi7Day)
        return QStringLiteral("E");
    if (FPlayer1->RankingSi7Day)
        return QStringLiteral("F");
    return FPlayer1->NationalRanking && FPlayer1->RankingCountry ? QStringLiteral("G1") : QStringLiteral("G2");
}

QString TEntry::SeniorAcceptMethod() const {
    if (SignedIn == 0 || !Entered)
        return QString();
    if (SignedIn == 5)
        return QStringLiteral("AB");
    return SignedIn == 1 ? QStringLiteral("C") : QString();
}

QString TEntry::SeniorAcceptMethodDoubles() const {
    if (SignedIn == 0 || !FPlayer2 || !FPlayer1)
        return QString();
    const TTournament* t = Tournament();
    const int type = t ? t->Settings.TournamentType : 0;
    if (type == 1 || type == 3 || type == 4) {
        int withPoints = 0;
        for (const TPlayer* p : {FPlayer1, FPlayer2})
            if (p->SeniorSeedPointsDoubles(FEvent) > 0)
                ++withPoints;
        // More partners with points give a smaller number: both give A1, one gives A2, none gives
        // A3.
        return QStringLiteral("A") + QString::number(3 - withPoints);
    }
    if (type == 2 || type == 5)
        return Entered ? QStringLiteral("B1") : QStringLiteral("B2");
    return QString();
}

QString TEntry::BeachAcceptMethod() const {
    // A pair without its second player counts that partner as without points.
    if (SignedIn == 0 || !FEvent || !FEvent->IsDoubles())
        return QString();
    int withPoints = 0;
    for (const TPlayer* p : {FPlayer1, FPlayer2})
        if (p && p->EventPoints(FEvent) > 0)
            ++withPoints;
    // Indexed by the partners with points, 0 to 2, so each table needs exactly three entries.
    static const char* const entered[] = {"C", "B", "A"};
    static const char* const late[] = {"F", "E", "D"};
    return QLatin1String(Entered ? entered[withPoints] : late[withPoints]);
}

QString TEntry::WheelAcceptMethod() const {
    return Entered && (SignedIn == 1 || SignedIn == 6) ? QStringLiteral("A") : QString();
}

QString TEntry::WheelAcceptMethodDoubles() const {
    if (SignedIn == 0 || !FPlayer2 || !FPlayer1)
        return QString();
    int ranked = 0;
    for (const TPlayer* p : {FPlayer1, FPlayer2})
        if (p->Rank(FEvent) > 0)
            ++ranked;
    return QStringLiteral("A") + QString::number(3 - ranked);
}

QString TEntry::JuniorAcceptMethod() const {
    if (SignedIn == 0 || !FPlayer1)
        return QString();
    if (!Entered)
        return FPlayer1->SeedRankingJunior ? QStringLiteral("D") : QStringLiteral("E");
    if (FPlayer1->AcceptRankingJunior != 0)
        return QStringLiteral("A");
    const int gender = FEvent ? FEvent->Gender() : 0;
    const bool male = gender == 1 || gender == 4, female = gender == 2 || gender == 5;
    // A limit of 0 fails the range test at the end for every pro ranking, so other accept types
    // and genders get C.
    int limit = 0;
    if (AcceptType == 1)
        limit = male ? 550 : (female ? 350 : 0);
    else if (AcceptType == 2)
        limit = male ? 750 : (female ? 500 : 0);
    const int pro = FPlayer1->AcceptRankingPro;
    // The lower bound keeps an unranked 0 from qualifying. For a male player with accept type 1,
    // 550 gives A and 551 gives C.
    return pro >= 1 && pro <= limit ? QStringLiteral("A") : QStringLiteral("C");
}

void TEntry::JuniorDoublesNumMainDraw(int& mainDraw, int& other) const {
    // Both counters are cleared before the first return, so callers get zeros for an entry without
    // an event.
    mainDraw = other = 0;
    if (!FEvent)
        return;
    for (const TPlayer* p : {FPlayer1, FPlayer2}) {
        if (!p)
            continue;
        for (const TEntry* s : p->Entries()) {
            if (!s->Event() || s->Event()->EventType() != 1 || s->Event()->MaxAge() != FEvent->MaxAge())
                continue;
            // A main draw stage entry takes precedence: with a status below 1 the entry counts
            // nowhere, even if it also has a qualifying stage entry. Entries are counted, not
            // players.
            if (const TStageEntry* main = s->StageEntries().FindStageType(stMainDraw)) {
                if (main->Status() > 1)
                    ++mainDraw;
                else if (main->Status() == 1)
                    ++other;
            } else if (s->StageEntries().FindStageType(stQualifying)) {
                ++other;
            }
        }
    }
}

QString TEntry::JuniorAcceptMethodDoubles() const {
    if (SignedIn == 0 || !FPlayer2 || !FPlayer1)
        return QString();
    int mainDraw = 0, other = 0;
    JuniorDoublesNumMainDraw(mainDraw, other);
    const char* digit = mainDraw == 2                   ? "1"
                        : mainDraw == 1 && other == 1   ? "2"
                        : mainDraw == 1 && other == 0   ? "3"
                        : other == 2                    ? "4"
                        : other == 1                    ? "5"
                                                        : "6";
    const int ranked = JuniorDoublesNumRanked();
    // One partner in the main draw, none in the other group and both ranked give 3A.
    return QLatin1String(digit) + QLatin1String(ranked == 2 ? "A" : (ranked == 1 ? "B" : "C"));
}

QString TEntry::EuropeAcceptMethod() const {
    if (SignedIn == 0 || !FPlayer1)
        return QString();
    if (Entered)
        return FPlayer1->EventAcceptRanking(FEvent) != 0 ? QStringLiteral("A") : QStringLiteral("B");
    // Outside the entered list, C needs both accept type 4 and an event ranking.
    return AcceptType == 4 && FPlayer1->EventRanking(FEvent) != 0 ? QStringLiteral("C") : QStringLiteral("D");
}

}  // namespace orvane
