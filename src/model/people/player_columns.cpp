// What a player shows in the columns of the player lists and exports, and the rating, KZR, UTR and
// points texts those columns and the entry columns share.
#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "model/sport/organization_profile.h"

#include <QLocale>
#include <QStringList>

namespace orvane {

namespace {

// Organization 0 stands for a player without a tournament, so the text functions can still be
// called.
int PlayerColumnOrganization(const TPlayer* player) {
    const TTournament* t = player->Tournament();
    return t ? t->Settings.Organization : 0;
}

// Zero counts as no value and leaves the cell empty.
QString PlayerColumnNumber(int value) { return value == 0 ? QString() : QString::number(value); }

QString PlayerColumnLevelName(const TPlayerLevel* level) { return level ? level->Name : QString(); }

// The rank of the player's first ranking entry whose category has that gender and game type.
QString PlayerColumnCategoryRank(TPlayer* player, int gender, int gameType) {
    // The first match in list order wins. Its rank is written even when it is 0, unlike the ranks
    // that go through PlayerColumnNumber.
    for (TRankingEntry* e : player->RankingEntries()) {
        const TRankingCategory* c = e->RankingCategory();
        if (c && c->Gender == gender && c->GameType == gameType)
            return QString::number(e->Rank);
    }
    return QString();
}

// The rank in the category of the gender and game type without ages, level or para class (or with
// that maximum age); 0 when there is no category or entry.
int PlayerColumnRankIn(const TPlayer* player, int gender, int gameType, int maxAge = 0) {
    TTournament* t = player->Tournament();
    if (!t)
        return 0;
    // The null levels and zero arguments ask for the category without those restrictions; maxAge
    // is the only one a caller can set.
    TRankingCategory* c = t->RankingCategories().FindCategory(gender, gameType, nullptr, nullptr, 0, 0, maxAge, 0);
    return c ? const_cast<TPlayer*>(player)->RankingEntries().RankingCategoryRank(c) : 0;
}

// Only an exact zero is blank, so a negative amount due, from an overpayment, stays visible.
QString PlayerColumnMoney(TMoney amount) { return amount == TMoney() ? QString() : CurrencyText(amount); }


}  // namespace

// The number of decimals comes from the program's ranking options, so event values and the
// player's own KZR columns are written alike.
QString TPlayer::EventKZRAsString(const TEvent* event) const {
    return KZRText(EventKZR(event), ProgramRankingOptions().KZRDecimals);
}
QString TPlayer::EventUTRAsString(const TEvent* event) const { return UTRText(EventUTR(event)); }
// A player without a KZR record gets an empty text rather than a zero; the UTR texts below do the
// same.
QString TPlayer::KZR1AsString() const { return FKZR ? KZRText(FKZR->KZRSinglesPoints, ProgramRankingOptions().KZRDecimals) : QString(); }
QString TPlayer::KZR2AsString() const { return FKZR ? KZRText(FKZR->KZRDoublesPoints, ProgramRankingOptions().KZRDecimals) : QString(); }
QString TPlayer::UTR1AsString() const { return FUTR ? UTRText(FUTR->SinglesPoints) : QString(); }
QString TPlayer::UTR2AsString() const { return FUTR ? UTRText(FUTR->DoublesPoints) : QString(); }
QString TPlayer::Rating1AsString() const { return RatingText(FindPlayerRating(1, 1), PlayerColumnOrganization(this)); }
QString TPlayer::Rating2AsString() const { return RatingText(FindPlayerRating(1, 2), PlayerColumnOrganization(this)); }
QString TPlayer::Rating3AsString() const { return RatingText(FindPlayerRating(1, 3), PlayerColumnOrganization(this)); }
// Differs from the three above in the first lookup argument, 3 instead of 1.
QString TPlayer::RatingPAsString() const { return RatingText(FindPlayerRating(3, 2), PlayerColumnOrganization(this)); }
QString TPlayer::Points1AsString() const { return PointsText(Points1, PlayerColumnOrganization(this)); }
QString TPlayer::Points2AsString() const { return PointsText(Points2, PlayerColumnOrganization(this)); }
QString TPlayer::Points3AsString() const { return PointsText(Points3, PlayerColumnOrganization(this)); }

// Turns a column id into the text of its cell; an unknown id gives an empty text. The ids are
// numbers that callers pass in, so renumbering a case changes what an existing column shows. The
// method is not const, as column 99 sorts the entries.
QString TPlayer::GetStringValue(int columnId) {
    switch (columnId) {
    case 1: return QString::number(ID());
    case 2: return FormatName();
    case 3: return Address;
    case 4: return PostalCode;
    case 5: return FCity;
    // Two column ids share the state.
    case 6:
    case 31: return FState;
    case 7: return FCountry ? FCountry->Name() : QString();
    case 8: return PhoneHome;
    case 9: return PhoneOffice;
    case 10: return Mobile;
    case 11: return Email;
    case 12: return ModelDateText(FDateOfBirth);
    // A gender other than 1 or 2 leaves the cell empty.
    case 13: return FGender == 1 ? QStringLiteral("M") : (FGender == 2 ? QStringLiteral("F") : QString());
    case 14: return FMemberID;
    case 53: return ForeignID;
    case 15: return FClub ? FClub->Name() : QString();
    case 16: return FClub && FClub->District() ? FClub->District()->Code() : QString();
    case 17: return PlayerColumnLevelName(FindPlayerLevel(1, 1));
    case 18: return PlayerColumnLevelName(FindPlayerLevel(1, 2));
    case 19: return PlayerColumnLevelName(FindPlayerLevel(1, 3));
    case 124: return PlayerColumnLevelName(FindPlayerLevel(2, 1));
    case 20: return Rating1AsString();
    case 21: return Rating2AsString();
    case 22: return Rating3AsString();
    case 63: return RatingPAsString();
    // The rank columns take their number from GetIntegerValue, so text and numeric value cannot
    // drift apart. A rank of 0 becomes an empty cell.
    case 23: case 24: case 25: case 54: case 55: case 56: case 57: case 58:
        return PlayerColumnNumber(GetIntegerValue(columnId));
    case 26: {
        // Works on a copy so that the stored memo keeps its line breaks. Each break character
        // becomes one space, so a carriage return followed by a line feed leaves two.
        QString memo = Memo;
        memo.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return memo;
    }
    case 27: return PlayerColumnNumber(FEntries.Count());
    case 28: return PlayerColumnMoney(TotalFee());
    case 29: return PlayerColumnMoney(AmountDue());
    case 30:
        return EntryDate.IsZero() ? QString() : ModelDateText(EntryDate) + QLatin1Char(' ') + TimeDisplayText(EntryDate);
    case 32: return BankAccount;
    case 33: return BankAccountName;
    case 34: return VEKODisplay();
    case 35: return FCounty ? FCounty->Code() : QString();
    case 39: return FName;
    case 40: return FFirstName;
    case 41: return FMiddleName;
    case 42: return OnlineEntryInfo;
    // Zero is written as 0 here, unlike the counts that go through PlayerColumnNumber.
    case 43: return QString::number(NotAvailablePercentage(false));
    case 45: return PlayerColumnNumber(BackNr);
    case 46: return PlayerColumnNumber(entryAgeGroup());
    case 47: return FPlaysPreviousWeek ? QStringLiteral("Yes") : QStringLiteral("No");
    case 48: return ShirtColor;
    // Shows nothing for a player who has not checked in, where column 47 writes an explicit No.
    case 49: return FCheckedIn ? QStringLiteral("Yes") : QString();
    case 50: {
        TTournament* t = Tournament();
        // A DrawID of 0 means no draw and skips the lookup; an id that finds no draw also gives an
        // empty cell.
        TDraw* draw = t && DrawID != 0 ? t->Draws().ItemByID(DrawID) : nullptr;
        return draw ? draw->FullDrawName() : QString();
    }
    case 52: return WeightText(CurrentWeight());
    case 59: return ParaClass ? ParaClass->Name : QString();
    case 60: return ParaClassStatusCode(ParaClassStatus);
    case 61: return EntryMethodText(EntryMethod);
    // A mobile number of blanks only counts as missing, and the home number takes its place.
    case 62: return Mobile.trimmed().isEmpty() ? PhoneHome : Mobile;
    case 89: return PlanTime.HasTime() ? HourMinuteText(PlanTime) : QString();
    case 90:
        // QLocale numbers the days from 1 for Monday to 7 for Sunday, so the range check turns an
        // unset day into an empty cell. The name follows the default locale.
        return DayOfWeek >= 1 && DayOfWeek <= 7 ? QLocale().dayName(DayOfWeek, QLocale::LongFormat) : QString();
    case 91: return Address2;
    case 92: return Address3;
    case 94: {
        QStringList names;
        // A membership without a team still adds an empty name, so its place shows between the
        // separators, as in "A; ; B".
        for (TTeamPlayer* m : FTeamPlayers)
            names << (m->Team() ? m->Team()->Name() : QString());
        return names.join(QStringLiteral("; "));
    }
    case 95: return PlayerColumnNumber(FSubMatches.Count());
    case 96: return PlayerColumnNumber(FTeamPlayers.Count());
    case 97: return Fax;
    case 98: return Contact;
    case 99: {
        // Sorts the player's own entry list, not a copy. Code that walks the entries later, such
        // as CalculateSinglesStatus with its first singles entry, sees the new order.
        FEntries.SortEventOrder();
        QStringList names;
        for (TEntry* e : FEntries)
            names << (e->Event() ? e->Event()->FullName() : QString());
        return names.join(QStringLiteral("; "));
    }
    case 102: return FCountry ? FCountry->Code() : QString();
    // No entry is at hand for a player list, so the wild-card remarks of QAVFlags do not appear in
    // this column.
    case 103: return Flags(nullptr);
    case 105: {
        QStringList names;
        // Lists the events the player's teams are entered in, while column 99 lists the player's
        // own. A membership without a team is skipped here, and an event entered by two of the
        // teams is listed twice.
        for (TTeamPlayer* m : FTeamPlayers)
            if (m->Team())
                for (TEntry* e : m->Team()->Entries())
                    names << (e->Event() ? e->Event()->FullName() : QString());
        return names.join(QStringLiteral("; "));
    }
    case 106: return PreferredLocation1 ? PreferredLocation1->Name() : QString();
    case 107: return PreferredLocation2 ? PreferredLocation2->Name() : QString();
    // These three columns read the player's ranking entries directly, whether or not the program
    // option for ranking categories is on.
    case 121: return PlayerColumnCategoryRank(this, FGender, 1);
    case 122: return PlayerColumnCategoryRank(this, FGender, 2);
    case 123: return PlayerColumnCategoryRank(this, 3, 2);
    case 125: return KZR1AsString();
    case 126: return KZR2AsString();
    case 127: return UTR1AsString();
    case 128: return UTR2AsString();
    default: return QString();
    }
}

// Numeric value of the columns that have one; others give 0, which therefore cannot be told from a
// real zero. With ranking categories on, ranks are looked up in the tournament's categories,
// otherwise the stored fields are used.
int TPlayer::GetIntegerValue(int columnId) const {
    const bool categories = ProgramRankingOptions().UseRankingCategories;
    // A player whose gender is not 2 is looked up in category gender 1, or 4 for the age groups.
    // For gender 2, column 56 thus asks for gender 5, game type 1 and maximum age 14.
    const int single = FGender == 2 ? 2 : 1;
    const int junior = FGender == 2 ? 5 : 4;
    switch (columnId) {
    case 1: return ID();
    case 45: return BackNr;
    case 96: return FTeamPlayers.Count();
    case 23: return categories ? PlayerColumnRankIn(this, single, 1) : Ranking1;
    case 24: return categories ? PlayerColumnRankIn(this, single, 2) : Ranking1;
    case 25: return categories ? PlayerColumnRankIn(this, 3, 2) : Ranking1;
    // Has no stored ranking to fall back on, so it is 0 when categories are off.
    case 54: return categories ? PlayerColumnRankIn(this, junior, 1, 11) : 0;
    case 55: return categories ? PlayerColumnRankIn(this, junior, 1, 12) : Ranking12;
    case 56: return categories ? PlayerColumnRankIn(this, junior, 1, 14) : Ranking14;
    case 57: return categories ? PlayerColumnRankIn(this, junior, 1, 16) : Ranking16;
    case 58: return categories ? PlayerColumnRankIn(this, junior, 1, 18) : Ranking18;
    default: return 0;
    }
}

}  // namespace orvane
