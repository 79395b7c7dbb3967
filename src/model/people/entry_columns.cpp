// What an entry shows in the columns of the entry lists: entry-level values first, then the values of
// the player whose line is drawn; and the sort values of the columns that sort by number.
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/entry_stats.h"
#include "model/reference/date_display.h"

#include <algorithm>

namespace orvane {

namespace {

// Zero stands for no value in these columns and is shown as blank.
QString EntryColumnNumber(int value) { return value == 0 ? QString() : QString::number(value); }

QString EntryColumnYesNo(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }

// The ranking country's code, a blank and the ranking in three digits at least.
QString EntryColumnNationalText(const TPlayer* p, int ranking) {
    // Without a ranking country the text starts with the blank, so ranking 7 shows as a blank and
    // 007.
    return (p->RankingCountry ? p->RankingCountry->Code() : QString()) + QLatin1Char(' ') +
           QString::asprintf("%.03d", ranking);
}

// Filled only while the player has no national accept ranking. The 21-day text below needs one, so
// for a given player at most one of the two is filled.
QString EntryColumnNational7Day(const TPlayer* p) {
    return p->NationalRanking != 0 && p->AcceptNationalRanking == 0 ? EntryColumnNationalText(p, p->NationalRanking)
                                                                      : QString();
}

// Any accept ranking hides the national one, which serves only as the fallback.
QString EntryColumnNational21Day(const TPlayer* p) {
    return p->AcceptRanking == 0 && p->AcceptNationalRanking != 0 ? EntryColumnNationalText(p, p->AcceptNationalRanking)
                                                                    : QString();
}

// The rank of the player's ranking entry in the category of that gender and game type.
QString EntryColumnCategoryRank(const TPlayer* p, int gender, int gameType) {
    TTournament* t = p->Tournament();
    TRankingCategory* c = t ? t->RankingCategories().FindCategory(gender, gameType, nullptr, nullptr, 0, 0, 0, 0) : nullptr;
    // The column stays blank without a tournament, without a matching category, or with a rank of
    // 0.
    return c ? EntryColumnNumber(const_cast<TPlayer*>(p)->RankingEntries().RankingCategoryRank(c)) : QString();
}

// The first of the entry's draw positions that has standings figures.
const TMatch* EntryColumnStandingsPosition(const TEntry* e) {
    for (const TMatch* m : e->Matches())
        if (m->EntryStats())
            return m;
    return nullptr;
}

// Uses the same position as EntryColumnStanding, so the sort values of the standings columns
// belong to the figures shown in them.
const TEntryStats* EntryColumnStats(const TEntry* e) {
    const TMatch* m = EntryColumnStandingsPosition(e);
    return m ? m->EntryStats() : nullptr;
}

QString EntryColumnStanding(const TEntry* e, int statId) {
    const TMatch* m = EntryColumnStandingsPosition(e);
    return m ? m->StandingValue(statId) : QString();
}

// The round name of the position the entry moved on to after the last position that raised its
// best round number.
QString EntryColumnLostInRound(const TEntry* e) {
    // Starts below 0 so that a position in round 0 still counts as raising the best.
    int best = -1;
    QString text;
    for (const TMatch* m : e->Matches()) {
        if (m->RoundNr() <= best)
            continue;
        best = m->RoundNr();
        // A position without a following one raises the best round but leaves the earlier text.
        // With rounds 1, 2 and 2 the second position of round 2 is skipped, so the text can only
        // come from the first two.
        if (m->WinnerTo())
            text = m->WinnerTo()->RoundName();
    }
    return text;
}

// Gives 0 without a tournament; the points texts and the accept list text take this value as their
// organisation.
int EntryColumnOrganization(const TEntry* e) {
    const TTournament* t = e->Tournament();
    return t ? t->Settings.Organization : 0;
}

}  // namespace

// Works in two switches with a null check between them. The first answers the columns that need
// only the entry and possibly the stage, so they also work without a player. The second reads the
// given player. A column id handled in the first never reaches the second, so a new column belongs
// in the first only if it does not touch the player.
QString TEntry::GetStringValue(int columnId, TPlayer* player, const TStage* stage) {
    // Stays null without a stage or when the entry is not in it. The stage columns test for this
    // and show blank.
    TStageEntry* se = stage ? FStageEntries.FindStage(stage) : nullptr;
    switch (columnId) {
    case 299: return QString::number(NotAvailablePercentage(0)) + QLatin1Char('%');
    case 202: return StageSeed(stage);
    case 209: return EntryColumnNumber(Reserve);
    case 203: case 207: case 208: return se ? StageEntryStatusCode(se->Status()) : QString();
    case 204: return EntryColumnNumber(NationalOrder);
    case 22: return SignInStatusText(SignedIn);
    case 47: return SignInStatusText(SignedInConsolation);
    case 23: return Entered ? QStringLiteral("Y") : QStringLiteral("N");
    case 24: return EntryColumnNumber(AcceptTieBreak);
    case 25: case 206: return se ? EntryColumnNumber(se->SeedTB) : QString();
    // Without a stage the code is worked out for stage type 1.
    case 28: return AcceptMethod(stage ? stage->StageType() : 1);
    case 64: return JuniorAcceptMethod();
    case 65: return JuniorAcceptMethodDoubles();
    case 69: return EuropeAcceptMethodDoubles();
    case 68: return EuropeAcceptMethod();
    case 71: return SeniorAcceptMethod();
    case 72: return SeniorAcceptMethodDoubles();
    case 85: return WheelAcceptMethod();
    case 86: return WheelAcceptMethodDoubles();
    case 29: {
        QString text = AcceptListText(AcceptType, EntryColumnOrganization(this));
        // The position follows in at least three digits, so 7 is added as 007. Accept types 4 and
        // 11 show their text alone, whatever position is stored.
        if (AcceptPosition != 0 && AcceptType != 4 && AcceptType != 11)
            text += QString::asprintf(" %03d", AcceptPosition);
        return text;
    }
    case 201: return se ? EntryColumnNumber(se->Chip) : QString();
    case 84: return EntryColumnNumber(RecentForm);
    case 40: return EntryColumnNumber(CombinedPro_or_QAVRanking());
    case 105: return EntryColumnNumber(CombinedRankWheel());
    case 205: return EntryColumnLostInRound(this);
    case 119: return EntryColumnStanding(this, 0);
    case 120: return EntryColumnStanding(this, 24);
    case 121: return EntryColumnStanding(this, 21);
    case 122: return EntryColumnStanding(this, 22);
    case 212: return QString();
    case 300: return se && se->Stage() ? se->Stage()->Name() : QString();
    default: break;
    }
    // Everything below dereferences the player, so this check must stay ahead of the second
    // switch.
    if (!player)
        return QString();
    TPlayer* p = player;
    const int org = EntryColumnOrganization(this);
    switch (columnId) {
    case 3: return p->Memo;
    case 98: return p->OnlineEntryInfo;
    case 4: return p->FormatName();
    case 5: return p->LFName();
    case 55: return p->Name();
    case 56: return p->FirstName();
    case 7: return p->MemberID();
    case 50: return p->ParaClass ? p->ParaClass->Name : QString();
    case 51: return ParaClassStatusCode(p->ParaClassStatus);
    case 9: return p->EventLevelAsString(FEvent);
    case 10: return p->EventRatingAsString(FEvent);
    case 12: return p->EventPointsAsString(FEvent);
    case 11: return p->EventRankingAsString(FEvent);
    case 13: return p->Gender() == 1 ? QStringLiteral("M") : (p->Gender() == 2 ? QStringLiteral("F") : QString());
    case 14: return ModelDateText(p->DateOfBirth());
    case 15: return p->Club() ? p->Club()->Name() : QString();
    case 16: return p->Club() && p->Club()->District() ? p->Club()->District()->Code() : QString();
    case 17: return p->State();
    case 211:
        // Equal positions show as one number, different ones as a range: 5 and 5 give 5, while 5
        // and 8 give 5/8. Zeros are shown, not blanked.
        return Position1 == Position2 ? QString::number(Position1) : QString::asprintf("%d/%d", Position1, Position2);
    case 59: return p->County() ? p->County()->Code() : QString();
    // The same points as column 12, but only for entries that are not entered.
    case 41: return Entered ? QString() : p->EventPointsAsString(FEvent);
    case 19: return p->Country() ? p->Country()->Code() : QString();
    case 20:
        // The date and time are put together only when an entry date is set, which keeps a lone
        // separator or a zero date out of the column.
        return p->EntryDate.IsZero() ? QString()
                                     : ModelDateText(p->EntryDate) + QLatin1Char(' ') + TimeDisplayText(p->EntryDate);
    case 26: return EntryColumnNational7Day(p);
    case 34: return EntryColumnNational21Day(p);
    case 27: return EntryColumnNumber(p->AcceptRanking);
    case 73: return PointsText(p->OAGPoints(FEvent), org);
    case 74: return PointsText(p->SeniorSeedPoints(FEvent), org);
    case 75: return PointsText(p->SiOAGPoints(FEvent), org);
    case 76: return PointsText(p->DoOAGPoints(FEvent), org);
    case 77: return PointsText(p->SeniorSeedPointsDoubles(FEvent), org);
    case 87: return EntryColumnNumber(p->WheelSeedRank(FEvent));
    case 88: return EntryColumnNumber(p->Rank(FEvent));
    case 67: return QString();
    case 33: {
        // The column answers for one partner, so the player must be one of the entry's two. Any
        // other player gets a blank.
        const bool first = p == FPlayer1, second = p == FPlayer2;
        if (!first && !second)
            return QString();
        // In singles the stored flag alone decides. In doubles it counts only if the protected
        // ranking is of the kind the merit calculation used for that player.
        bool used1 = ProtectedRanking1, used2 = ProtectedRanking2;
        if (FEvent && FEvent->IsDoubles()) {
            int bestSingles = 0, combined = 0, bestMerit = 0;
            // CalculateMeritsMD leaves its outputs alone when a partner is missing. Clearing the
            // flags first makes such a pair show blank instead of the singles flags.
            used1 = used2 = false;
            // The second player's flag is passed before the first's, matching the parameter order.
            // Both are bools, so swapping them would compile and mark the wrong partner.
            CalculateMeritsMD(bestSingles, combined, used2, used1, bestMerit);
        }
        return (first ? used1 : used2) ? QStringLiteral("Yes") : QString();
    }
    case 38: return EntryColumnNumber(p->RankingSi7Day);
    case 39: return EntryColumnNumber(p->RankingDo7Day);
    case 107: return EntryColumnNumber(p->ProRankingSi7Day);
    case 108: return EntryColumnNumber(p->ProRankingDo7Day);
    case 35: return EntryColumnNumber(p->Ranking1);
    case 36: return EntryColumnNumber(p->Ranking2);
    case 112: return EntryColumnNumber(p->ProRanking1);
    case 113: return EntryColumnNumber(p->ProRanking2);
    case 60: return EntryColumnNumber(p->AcceptRankingJunior);
    case 61: return EntryColumnNumber(p->AcceptRankingPro);
    case 62: return EntryColumnNumber(p->SeedRankingJunior);
    case 63: return EntryColumnNumber(p->SeedRankingPro);
    case 106: return EntryColumnNumber(p->AcceptProRanking);
    case 109: {
        // The label comes from the first player, so both lines of a pair carry the same one, while
        // the number comes from the player drawn. If the first has only a Ranking1 of 30, a
        // partner with only a ProRanking1 of 50 shows QAV with no number.
        const TPlayer* first = FPlayer1 ? FPlayer1 : p;
        // PRO is also the label when the first player has neither ranking.
        if (first->ProRanking1 > 0 || (first->ProRanking1 <= 0 && first->Ranking1 == 0))
            return QStringLiteral("PRO ") + EntryColumnNumber(p->ProRanking1);
        return QStringLiteral("QAV ") + EntryColumnNumber(p->Ranking1);
    }
    case 52: return p->PhoneHome;
    case 53: return p->PhoneOffice;
    case 54: return p->Mobile;
    case 58: return p->Email;
    case 44:
        // The accept rankings are tried in the order pro, QAV, national, and the first one set is
        // shown with its label.
        if (p->AcceptProRanking != 0)
            return QStringLiteral("PRO ") + EntryColumnNumber(p->AcceptProRanking);
        if (p->AcceptRanking != 0)
            return QStringLiteral("QAV ") + EntryColumnNumber(p->AcceptRanking);
        // AcceptRanking is 0 by now, so the helper's result depends only on the national accept
        // ranking.
        return EntryColumnNational21Day(p);
    case 45:
        // The counterpart of column 44 for entries that are not entered: the same order of kinds,
        // but read from the 7-day singles rankings.
        if (Entered)
            return QString();
        if (p->ProRankingSi7Day != 0)
            return QStringLiteral("PRO ") + EntryColumnNumber(p->ProRankingSi7Day);
        if (p->RankingSi7Day != 0)
            return QStringLiteral("QAV ") + EntryColumnNumber(p->RankingSi7Day);
        // Still blank when the player has a national accept ranking, since the helper tests for
        // that too.
        return EntryColumnNational7Day(p);
    // Pro takes precedence over the other doubles ranking, and no label tells which of the two is
    // shown.
    case 46: return EntryColumnNumber(p->ProRankingDo7Day != 0 ? p->ProRankingDo7Day : p->RankingDo7Day);
    case 110:
    case 111: {
        // Column 110 reads the singles rankings and 111 the doubles ones. Unlike column 45, they
        // ignore whether the entry is entered and have no national fallback.
        const int pro = columnId == 110 ? p->ProRankingSi7Day : p->ProRankingDo7Day;
        const int qav = columnId == 110 ? p->RankingSi7Day : p->RankingDo7Day;
        if (pro != 0)
            return QStringLiteral("PRO ") + QString::number(pro);
        return qav != 0 ? QStringLiteral("QAV ") + QString::number(qav) : QString();
    }
    case 81: return EntryColumnNumber(p->NumMatches);
    case 82: return EntryColumnNumber(p->NumWins);
    case 91: return EntryColumnNumber(p->WOLKRGJUAK);
    case 92: return EntryColumnNumber(p->WOLKRGSEN);
    // The player has its own column numbering, in which this value is column 99.
    case 101: return p->GetStringValue(99);
    case 102: return EntryColumnCategoryRank(p, p->Gender(), 1);
    case 103: return EntryColumnCategoryRank(p, p->Gender(), 2);
    // Gender 3 is fixed here, whereas columns 102 and 103 look up the category of the player's own
    // gender.
    case 104: return EntryColumnCategoryRank(p, 3, 2);
    case 83: return EntryColumnNumber(p->entryAgeGroup());
    case 89: return EntryColumnYesNo(p->QuadPlayer);
    case 90: return p->ParaClassificationCode;
    case 97: return EntryColumnYesNo(PlayUp);
    case 96: return EntryColumnYesNo(p->Passport);
    case 95: return QString::number(p->SeasonAge());
    case 151: return p->WeightChecked ? QStringLiteral("Y") : QStringLiteral("N");
    case 49: return WeightText(p->CurrentWeight());
    case 114: return EntryColumnYesNo(p->PlaysPreviousWeek());
    case 115: return p->EventKZRAsString(FEvent);
    case 116: return p->EventKZRConfAsString(FEvent);
    case 117: return p->EventUTRAsString(FEvent);
    case 118: return p->EventUTRStatus(FEvent) == 4 ? QStringLiteral("P") : QString();
    case 37: return p->RegOnlineService ? QStringLiteral("Y") : QString();
    default: return QString();
    }
}

// Gives the plain numbers behind the texts, with the same split at the player check. Columns not
// listed, a missing player and a missing stage entry give 0. An unranked 0 is returned as it
// stands and so is smaller than ranking 1.
int TEntry::GetIntegerValue(int columnId, const TPlayer* player, const TStage* stage) {
    const TStageEntry* se = stage ? FStageEntries.FindStage(stage) : nullptr;
    switch (columnId) {
    case 24: return AcceptTieBreak;
    case 25: case 206: return se ? se->SeedTB : 0;
    case 84: return RecentForm;
    case 204: return NationalOrder;
    case 205: {
        // The highest round among the entry's positions in qualifying draws. An entry without any
        // keeps -1 and so differs from one in round 0.
        int round = -1;
        for (const TMatch* m : FMatches)
            if (const TDraw* d = m->Draw(); d && d->Stage() && d->Stage()->StageType() == stQualifying)
                round = std::max(round, m->RoundNr());
        return round;
    }
    case 299: return NotAvailablePercentage(0);
    default: break;
    }
    if (!player)
        return 0;
    switch (columnId) {
    case 11: return player->EventRanking(FEvent);
    case 27: return player->AcceptRanking;
    case 35: return player->Ranking1;
    case 36: return player->Ranking2;
    case 38: return player->RankingSi7Day;
    case 39: return player->RankingDo7Day;
    case 60: return player->AcceptRankingJunior;
    case 61: return player->AcceptRankingPro;
    case 62: return player->SeedRankingJunior;
    case 63: return player->SeedRankingPro;
    // Read from the same draw position as the text of this column, or 0 when no position has
    // figures.
    case 119: {
        const TEntryStats* stats = EntryColumnStats(this);
        return stats ? stats->Ranking() : 0;
    }
    default: return 0;
    }
}

// The player and stage are unnamed because these figures belong to the entry, taken from its first
// position with standings. Entries without figures get 0, the same as a true percentage of 0.
double TEntry::GetFloatValue(int columnId, const TPlayer*, const TStage*) const {
    const TEntryStats* stats = EntryColumnStats(this);
    if (!stats)
        return 0;
    // These ids must stay in step with the standings columns 120 to 122 of GetStringValue, which
    // show the text of the values sorted here.
    switch (columnId) {
    case 120: return stats->FMatchPercentage;
    case 121: return stats->FSetPercentage;
    case 122: return stats->FGamePercentage;
    default: return 0;
    }
}

}  // namespace orvane
