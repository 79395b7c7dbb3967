#include "planning/plan_info.h"

namespace orvane {

void TPlanInfoList::AddPlanInfo(TPlayer* APlayer, TDateTime ADate, int APlanInfoType, const QString& AComment) {
    auto info = std::make_unique<TPlanInfo>();
    info->FPlayer = APlayer;
    info->FDate = ADate;
    info->FPlanInfoType = APlanInfoType;
    info->FComment = AComment;
    FItems.push_back(std::move(info));
}

TPlanInfo* TPlanInfoList::FindPlanInfo(const TPlayer* APlayer, TDateTime ADate, int APlanInfoType) const {
    for (const auto& info : FItems)
        if (info->FPlayer == APlayer && info->FDate.DatePart() == ADate.DatePart() &&
            info->FPlanInfoType == APlanInfoType)
            return info.get();
    return nullptr;
}

void IsoWeekOf(TDateTime date, int& year, int& week) {
    week = date.ToQDate().weekNumber(&year);
}

TTournamentWeek* TTournamentWeekList::FindWeek(int YearNr, int WeekNr) const {
    for (const auto& w : FItems)
        if (w->FYear == YearNr && w->FWeekNr == WeekNr)
            return w.get();
    return nullptr;
}

TTournamentWeek* TTournamentWeekList::FindWeek(TDateTime ADate) const {
    int year = 0, week = 0;
    IsoWeekOf(ADate, year, week);
    return FindWeek(year, week);
}

TTournamentWeek* TTournamentWeekList::AddWeek(TDateTime ADate) {
    if (TTournamentWeek* found = FindWeek(ADate))
        return found;
    auto w = std::make_unique<TTournamentWeek>();
    IsoWeekOf(ADate, w->FYear, w->FWeekNr);
    const QDate d = ADate.ToQDate();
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
