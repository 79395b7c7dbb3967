/*
 * Keeps two lists that own their items and are searched front to back, one of hints and one of ISO
 * weeks, and translates the period codes of the per-event limit. The items sit behind unique_ptr,
 * so a pointer handed out stays valid while its list grows, and Clear ends it for the hints. Weeks
 * are looked up through IsoWeekOf both when finding and when adding, so the two agree on the key.
 */
#include "planning/plan_info.h"

namespace orvane {

void TPlanInfoList::AddPlanInfo(TPlayer* aPlayer, TDateTime aDate, int aPlanInfoType, const QString& aComment) {
    auto info = std::make_unique<TPlanInfo>();
    info->FPlayer = aPlayer;
    info->FDate = aDate;
    info->FPlanInfoType = aPlanInfoType;
    info->FComment = aComment;
    // Nothing checks for an earlier hint with the same key; a second one is kept, but FindPlanInfo
    // goes on returning the first.
    FItems.push_back(std::move(info));
}

TPlanInfo* TPlanInfoList::FindPlanInfo(const TPlayer* aPlayer, TDateTime aDate, int aPlanInfoType) const {
    for (const auto& info : FItems)
        if (info->FPlayer == aPlayer && info->FDate.DatePart() == aDate.DatePart() &&
            info->FPlanInfoType == aPlanInfoType)
            return info.get();
    return nullptr;
}

void IsoWeekOf(TDateTime date, int& year, int& week) {
    week = date.ToQDate().weekNumber(&year);
}

TTournamentWeek* TTournamentWeekList::FindWeek(int yearNr, int weekNr) const {
    for (const auto& w : FItems)
        if (w->FYear == yearNr && w->FWeekNr == weekNr)
            return w.get();
    return nullptr;
}

TTournamentWeek* TTournamentWeekList::FindWeek(TDateTime aDate) const {
    int year = 0, week = 0;
    IsoWeekOf(aDate, year, week);
    return FindWeek(year, week);
}

TTournamentWeek* TTournamentWeekList::AddWeek(TDateTime aDate) {
    if (TTournamentWeek* found = FindWeek(aDate))
        return found;
    auto w = std::make_unique<TTournamentWeek>();
    IsoWeekOf(aDate, w->FYear, w->FWeekNr);
    const QDate d = aDate.ToQDate();
    // Qt counts Monday as 1 and Sunday as 7, so Sunday 2025-01-05 moves by -6 days to Monday
    // 2024-12-30.
    w->FDate = TDateTime::FromQDate(d.addDays(1 - d.dayOfWeek()));
    FItems.push_back(std::move(w));
    return FItems.back().get();
}

QString EventMaxMatchesPeriodName(int code) {
    switch (code) {
    case 0: return QStringLiteral("Per day");
    case 1: return QStringLiteral("Per 2 days");
    case 2: return QStringLiteral("Per 3 days");
    case 101: return QStringLiteral("Per week");
    case 102: return QStringLiteral("Per 2 weeks");
    case 103: return QStringLiteral("Per 3 weeks");
    case 104: return QStringLiteral("Per 4 weeks");
    default: return QString();
    }
}

int EventMaxMatchesPeriodDays(int code) { return code >= 0 && code <= 2 ? code + 1 : 0; }

int EventMaxMatchesPeriodWeeks(int code) { return code >= 101 && code <= 104 ? code - 100 : 0; }

}  // namespace orvane
