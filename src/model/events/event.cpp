/*
 * Implements the tournament event: its links to other records, age and level checks, statistics,
 * stages, and the lookups and orderings of event collections. Link setters keep the target's event
 * list in step with the event's own pointer, and deletion relies on that to detach the event.
 * Statistics flow upwards: stages sum their draws, the event sums its stages, and status and
 * progress are derived from the totals. Stage order follows list position, so stages are inserted
 * first and renumbered afterwards. Merging moves entries and draws away before deleting, since an
 * event that still has them refuses deletion.
 */
#include "model/events/event.h"

#include "base/ascii_text.h"
#include "model/core/enumerations.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"
#include "model/venues/event_schedule.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace orvane {

// Copies the counters into the form the status rule takes. Progress is not passed on, so the
// status cannot depend on the rounded percentage.
TEventStatus EventStatusFromDrawStats(const TDrawStats& s) {
    TEventStatusCounts counts;
    counts.NumEntriesInDraw = s.NumEntriesInDraw;
    counts.NumMatches = s.NumMatches;
    counts.NumResults = s.NumResults;
    counts.NumScheduled = s.NumScheduled;
    counts.NumNotScheduled = s.NumNotScheduled;
    counts.NumEntries = s.NumEntries;
    counts.NumDraws = s.NumDraws;
    return EventStatusFromStats(counts);
}

// --- Links

namespace {

// Moves a record between the lists of its old and new target.
template <class Target, class Record, class ListOf>
void RelinkEvent(Target*& field, Target* value, Record* self, ListOf listOf) {
    // The old target's list must be reached before the field is overwritten. Setting the same
    // target again removes the event from the list and adds it back.
    if (field)
        listOf(field).Remove(self);
    field = value;
    if (value)
        listOf(value).Add(self);
}

}  // namespace

void TEvent::SetLeague(TLeague* value) {
    RelinkEvent(FLeague, value, this, [](TLeague* l) -> TEventList& { return l->Events(); });
}

void TEvent::SetLeagueScoringFormat(TLeagueScoringFormat* value) {
    RelinkEvent(FLeagueScoringFormat, value, this, [](TLeagueScoringFormat* l) -> TEventList& { return l->Events(); });
}

void TEvent::SetBlock(TEventScheduleBlock* value) {
    RelinkEvent(FBlock, value, this, [](TEventScheduleBlock* b) -> TEventList& { return b->Events(); });
}

void TEvent::SetDrawFormat(TDrawFormat* value) {
    RelinkEvent(FDrawFormat, value, this, [](TDrawFormat* d) -> TEventList& { return d->Events(); });
}

void TEvent::SetParentEvent(TEvent* value) {
    RelinkEvent(FParentEvent, value, this, [](TEvent* e) -> TEventList& { return e->ChildEvents(); });
}

void TEvent::SetTournamentInformation(TTournamentInformation* value) {
    RelinkEvent(FTournamentInformation, value, this,
                [](TTournamentInformation* i) -> TEventList& { return i->Events(); });
}

// --- Queries

int TEvent::MatchType() const {
    if (IsDoubles()) {
        switch (FGender) {
        case 2: return 4;
        case 3: return 5;
        case 4: return 13;
        case 5: return 14;
        case 6: return 102;
        case 7: return 17;
        default: return 3;
        }
    }
    // Singles have no case for gender 3, so it gives 1 like the other unlisted values, while
    // doubles give it 5.
    switch (FGender) {
    case 2: return 2;
    case 4: return 11;
    case 5: return 12;
    case 6: return 101;
    case 7: return 7;
    default: return 1;
    }
}

int TEvent::MatchTypeIconIndex() const {
    if (IsDoubles()) {
        // Genders 1 and 4 share an icon, as do 2 and 5. Gender 3 has its own icon in doubles only;
        // in singles it falls through to 6.
        if (FGender == 1 || FGender == 4) return 3;
        if (FGender == 2 || FGender == 5) return 4;
        if (FGender == 3) return 5;
        return 7;
    }
    if (FGender == 1 || FGender == 4) return 1;
    if (FGender == 2 || FGender == 5) return 2;
    return 6;
}

QString TEvent::FullName() const {
    // The league prefix is dropped when the event is named like its league, which would otherwise
    // show the same name twice.
    if (FLeague && !SameTextAscii(FLeague->Name(), FName))
        return FLeague->Name() + QLatin1Char(' ') + FName;
    return FName;
}

namespace {
int EventOrganization(const TEvent* e) {
    const TTournament* t = e->Tournament();
    return t ? t->Settings.Organization : 0;
}
}  // namespace

bool TEvent::IsNrt() const {
    const int org = EventOrganization(this);
    // For this organisation the grading alone decides. The limits, children and parent tested
    // below matter only for organisation 1.
    if (org == orgVORDA)
        return Grading == 3;
    return org == 1 && !MaxLevel && FMinAge == 0 && FMaxAge == 0 && NumChildEvents() == 0 && !FParentEvent;
}

bool TEvent::ShowConsolationRoster() const {
    if (EventOrganization(this) != orgHalvorne)
        return false;
    // A draw without a stage counts as not qualifying, so it can turn this roster on but not the
    // qualifying one below.
    for (TDraw* d : FDraws)
        if (!(d->Stage() && d->Stage()->StageType() == stQualifying) && d->Consolation() == 4)
            return true;
    return false;
}

bool TEvent::ShowQualConsolationRoster() const {
    if (EventOrganization(this) != orgHalvorne)
        return false;
    for (TDraw* d : FDraws)
        if (d->Stage() && d->Stage()->StageType() == stQualifying && d->Consolation() == 4)
            return true;
    return false;
}

bool TEvent::ShowPreQualificationRoster() const { return EventOrganization(this) == 69; }

// Although const, this can change the tournament: when it has no formats yet, asking for the
// default creates and saves one. Null comes back only when the event has neither a format nor a
// tournament.
TDrawFormat* TEvent::GetDrawFormat() const {
    if (FDrawFormat)
        return FDrawFormat;
    TTournament* t = Tournament();
    return t ? t->DrawFormats().DefaultFormat() : nullptr;
}

bool TEvent::HasDuplicateDrawNames() const {
    // The inner loop starts after the outer index, so each pair is compared once and no draw is
    // compared with itself.
    for (int i = 0; i < FDraws.Count(); ++i)
        for (int j = i + 1; j < FDraws.Count(); ++j)
            if (SameTextAscii(FDraws[i]->Name(), FDraws[j]->Name()))
                return true;
    return false;
}

int TEvent::NumChildEvents() const {
    TTournament* t = Tournament();
    if (!t)
        return FChildEvents.Count();
    // Counts by the children's own parent pointers instead of the child list, because a child can
    // be linked without the setter and then be absent from that list. The list is used only when
    // there is no tournament to search.
    int n = 0;
    for (TEvent* e : t->Events())
        if (e->ParentEvent() == this)
            ++n;
    return n;
}

int TEvent::NumReserveTeams() const {
    return static_cast<int>(std::count_if(FEntries.begin(), FEntries.end(), [](TEntry* e) { return e->IsOnReserveList(); }));
}

int TEvent::NumExcludeTeams() const {
    return static_cast<int>(std::count_if(FEntries.begin(), FEntries.end(), [](TEntry* e) { return e->IsOnExcludeList(); }));
}

int TEvent::NumCompleteTeams() const {
    const TTournament* t = Tournament();
    const bool judo = t && t->Settings.JudoCalculationType == 1;
    int n = 0;
    for (TEntry* e : FEntries) {
        if (e->IsOnReserveList() || e->IsOnExcludeList())
            continue;
        // A doubles entry needs its second player to be complete. A missing first player is
        // noticed only by the judo test below.
        if (IsDoubles() && !e->Player2())
            continue;
        // With this calculation type an entry also needs its first player's weight checked; the
        // second player's weight is not looked at.
        if (judo && !(e->Player1() && e->Player1()->WeightChecked))
            continue;
        ++n;
    }
    return n;
}

int TEvent::NumIncompleteTeams() const {
    // Incomplete means lacking a second player, so singles have none by definition. Reserve and
    // excluded entries are left out, as in the complete count.
    if (!IsDoubles())
        return 0;
    int n = 0;
    for (TEntry* e : FEntries)
        if (!e->IsOnReserveList() && !e->IsOnExcludeList() && !e->Player2())
            ++n;
    return n;
}

// Reserve and excluded entries are included here, unlike in the team counts, so this number can
// exceed that of the complete teams.
int TEvent::NumWeightChecked() const {
    int n = 0;
    for (TEntry* e : FEntries)
        if (e->Player1() && e->Player1()->WeightChecked)
            ++n;
    return n;
}

// --- Age limits

namespace {

const double kMsPerDay = 86400000.0;

TDateTime FromQ(const QDateTime& d) { return TDateTime::FromQDateTime(d); }
QDateTime ToQ(TDateTime d) { return d.ToQDateTime(); }

// Gives the last millisecond of 31 December in the date's year. The limit rules step back from
// here in whole years and cut the time off afterwards.
TDateTime EndOfYear(TDateTime d) {
    return FromQ(QDateTime(QDate(ToQ(d).date().year(), 12, 31), QTime(23, 59, 59, 999)));
}

TDateTime EndOfMonth(TDateTime d) {
    const QDate date = ToQ(d).date();
    return FromQ(QDateTime(QDate(date.year(), date.month(), date.daysInMonth()), QTime(23, 59, 59, 999)));
}

// Calendar months, the day clamped to the end of a shorter month.
TDateTime AddMonths(TDateTime d, int months) {
    const QDateTime q = ToQ(d);
    return FromQ(QDateTime(q.date().addMonths(months), q.time()));
}

// Keeps month, day and time, clamping the day to the target month: 29 February 2024 moved to 2023
// becomes 28 February. The first of the month is built beforehand because it exists in any year
// and can tell the month's length.
TDateTime SetYear(TDateTime d, int year) {
    const QDateTime q = ToQ(d);
    const QDate date = q.date();
    QDate moved(year, date.month(), 1);
    moved = QDate(year, date.month(), std::min(date.day(), moved.daysInMonth()));
    return FromQ(QDateTime(moved, q.time()));
}

int YearOf(TDateTime d) { return ToQ(d).date().year(); }
int MonthOf(TDateTime d) { return ToQ(d).date().month(); }
TDateTime CutToDay(TDateTime d) { return TDateTime(d.DatePart()); }
// Stands for no lower age limit: a date this far ahead is later than a real birth date, so nobody
// is found too young.
TDateTime NoMinimumLimit() { return TDateTime::FromDate(3000, 12, 31); }

bool InOrganisations(int org, std::initializer_list<int> list) {
    for (int o : list)
        if (o == org)
            return true;
    return false;
}

// Max comes from the maximum age and is the earliest birth date allowed; Min comes from the
// minimum age and is the latest. An unset Max stays zero, which is not later than any birth date
// with a positive value.
struct TDobLimits {
    TDateTime Max;
    TDateTime Min = NoMinimumLimit();
};

// The limits by the rules of the organisation and the sport; later rules that apply win.
TDobLimits CalcDobLimits(const TEvent& e) {
    TDobLimits r;
    TTournament* t = e.Tournament();
    // Without tournament days there is no reference date, so both limits stay open.
    if (!t || t->TournamentDays().Count() == 0)
        return r;
    TTournamentDays& days = t->TournamentDays();
    // The ends of the list are taken as the first and last day, so the days must be held in date
    // order.
    const TDateTime last = days.GetItem(days.Count() - 1)->Date();
    const TDateTime first = days.GetItem(0)->Date();
    const int org = t->Settings.Organization;
    const int sport = t->Settings.Sport;
    const int A = e.MaxAge();
    const int B = e.MinAge();
    const bool late = MonthOf(last) >= 10;
    // For grading 11 a tournament ending in October or later is measured against the end of the
    // next year. With the year condition this stops after 2018: an end in November 2018 gives 31
    // December 2019, while one in November 2019 stays at 31 December 2019. Without the condition,
    // the latter gives 31 December 2020.
    auto orgOneBase = [&](bool withYearCondition) {
        TDateTime d = EndOfYear(last);
        if (e.Grading == 11 && late && (!withYearCondition || YearOf(d) <= 2018))
            d = AddMonths(d, 12);
        return d;
    };
    if (org == orgHalvorne) {
        // The day is added before the months are taken off, so the result is the first of a month
        // and needs no clamping. An end in May 2024 with maximum age 14 gives 1 June 2024 less 180
        // months, which is 1 June 2009; a player born on 31 May 2009 is too old.
        if (A) r.Max = AddMonths(TDateTime(EndOfMonth(last).Value + 1.0), -12 * (A + 1));
        if (B) r.Min = AddMonths(EndOfMonth(last), -12 * B);
    }
    if (org == 1) {
        if (A) r.Max = AddMonths(orgOneBase(true), -12 * (A + 1));
        if (B) {
            const TDateTime d = orgOneBase(false);
            r.Min = SetYear(d, YearOf(d) - B);
        }
    }
    if (org == orgVORDA) {
        const TDateTime d = orgOneBase(true);
        if (A) r.Max = AddMonths(d, -12 * (A + 1));
        if (B) r.Min = SetYear(d, YearOf(d) - B);
    }
    if (InOrganisations(org, {83, 90, 91, 93, 102, 126, 141}) || sport == spJudo) {
        // Works on whole birth years. For a tournament ending in 2024 with ages 10 to 14, Max is
        // 31 December 2009 plus a day, so 1 January 2010, and Min is 31 December 2014.
        if (A) r.Max = TDateTime(CutToDay(AddMonths(EndOfYear(last), -12 * (A + 1))).Value + 1.0);
        if (B) r.Min = SetYear(EndOfYear(last), YearOf(last) - B);
    }
    if (sport == spSquash) {
        // Measured from the playing days themselves: the maximum age from the last day, the
        // minimum from the first. With a last day of 10 May 2024 and maximum age 14, Max is 11 May
        // 2009, so a player who turns 15 on that last day is already too old.
        if (A) r.Max = TDateTime(CutToDay(AddMonths(last, -12 * (A + 1))).Value + 1.0);
        if (B) r.Min = SetYear(first, YearOf(first) - B);
    }
    if (sport == spBadminton) {
        // Replaces only Min, and a Max set by an earlier rule stands. A first day in 2024 with
        // minimum age 10 gives 31 December 2013, so the age must be reached before the year of
        // play begins.
        if (B) r.Min = SetYear(EndOfYear(first), YearOf(first) - B - 1);
    }
    // Birth dates are compared as day values, so a leftover time of day would shift a limit within
    // its last day.
    r.Max = CutToDay(r.Max);
    r.Min = CutToDay(r.Min);
    return r;
}

}  // namespace

TDateTime TEvent::MaxDOB() const { return CalcDobLimits(*this).Max; }
TDateTime TEvent::MinDOB() const { return CalcDobLimits(*this).Min; }

namespace {
// -1 too young (also when too old as well), 1 too old, else 0.
int AgeVerdict(const TEvent& e, const TPlayer* player) {
    const TDobLimits limits = CalcDobLimits(e);
    const double dob = player->DateOfBirth().Value;
    // Both comparisons are strict, so a birth date exactly on a limit passes.
    if (limits.Min.Value < dob)
        return -1;
    return limits.Max.Value > dob ? 1 : 0;
}
}  // namespace

int TEvent::CheckPlayerAge(const TPlayer* player) const {
    // A player without a birth date cannot be judged and passes.
    if (!player || player->DateOfBirth().IsZero())
        return 0;
    return AgeVerdict(*this, player);
}

int TEvent::CheckEuropeAge(const TPlayer* player) const {
    TTournament* t = Tournament();
    // The check applies only to events with a maximum age of 14 or 12; others report 0 whatever
    // the birth date.
    if (!player || !t || t->TournamentDays().Count() == 0 || (FMaxAge != 14 && FMaxAge != 12))
        return 0;
    return AgeVerdict(*this, player);
}

int TEvent::CheckPlayerGender(const TPlayer* player) const {
    if (!player)
        return 0;
    // On a conflict the result is the player's own gender value, not a plain flag. Events of other
    // genders, such as 3, accept both.
    if (player->Gender() == 2 && (FGender == 1 || FGender == 4))
        return 2;
    if (player->Gender() == 1 && (FGender == 2 || FGender == 5))
        return 1;
    return 0;
}

int TEvent::CheckPlayerLevel(const TPlayer* player) const {
    TTournament* t = Tournament();
    TPlayerLevel* level = player ? player->EventLevel(this) : nullptr;
    if (!level || !t)
        return 0;
    TPlayerLevels& levels = t->PlayerLevels();
    // Levels are ranked by their place in the tournament's list, not by their numbers. With
    // MaxLevel at place 2 and MinLevel at place 5, places 2 to 5 pass and both ends are included.
    const int index = levels.IndexOf(level);
    if (MaxLevel && index < levels.IndexOf(MaxLevel))
        return 1;
    if (MinLevel && index > levels.IndexOf(MinLevel))
        return 1;
    // Here levels of type 3 must also lie between the two limits by ID, in addition to the test by
    // place above.
    if (t->Settings.Organization == orgVORDA && level->LevelType() == 3) {
        if (MaxLevel && level->ID() < MaxLevel->ID())
            return 1;
        if (MinLevel && level->ID() > MinLevel->ID())
            return 1;
    }
    return 0;
}

QString TEvent::PropertiesLog() const {
    QString s = GenderText(FGender) + QLatin1Char(' ') + EventTypeText(FEventType);
    // Limits and fee are written only when set, so a plain event logs just its gender and type.
    if (MaxLevel)
        s += QLatin1String(" Level:") + MaxLevel->Name;
    if (FMinAge != 0)
        s += QLatin1String(" MinAge:") + QString::number(FMinAge);
    if (FMaxAge != 0)
        s += QLatin1String(" MaxAge:") + QString::number(FMaxAge);
    if (FFee != TMoney())
        s += QLatin1String(" Fee:") + CurrencyText(FFee);
    return s;
}

// --- Statistics and status

void AddDrawStats(TDrawStats& into, const TDrawStats& from, int sign) {
    // A sign of -1 takes a contribution out again. NumEntries, NumDraws and Progress are not
    // touched, so callers that need them must handle them separately.
    into.NumScheduled += sign * from.NumScheduled;
    into.NumNotScheduled += sign * from.NumNotScheduled;
    into.NumMatches += sign * from.NumMatches;
    into.NumResults += sign * from.NumResults;
    into.NumEntriesInDraw += sign * from.NumEntriesInDraw;
}

int DrawStatsProgress(const TDrawStats& stats) {
    if (stats.NumMatches <= 0)
        return 0;
    // In integers, so that an exact half is seen as one: 23 of 40 is 57.5 and gives 58, where the
    // nearest double above or below would decide it.
    const int64_t scaled = int64_t(100) * stats.NumResults;
    const int64_t whole = scaled / stats.NumMatches;
    // Doubling the remainder compares it with a half without fractions. An exact half goes to the
    // even number: 5 of 8 gives 62 with remainder 4, and since 62 is even it stays 62.
    const int64_t twiceRest = 2 * (scaled % stats.NumMatches);
    if (twiceRest > stats.NumMatches || (twiceRest == stats.NumMatches && whole % 2 != 0))
        return static_cast<int>(whole + 1);
    return static_cast<int>(whole);
}

void TEvent::CalculateStats() { SumStats(true); }

void TEvent::SumStats(bool recountEveryDraw) {
    // Starting from empty totals keeps repeated calls from adding up. The flag decides whether the
    // stages recalculate their figures or just update them.
    FDrawStats = TDrawStats();
    FDrawStats.NumDraws = FDraws.Count();
    for (TStage* stage : FStages) {
        if (recountEveryDraw)
            stage->CalculateStats();
        else
            stage->UpdateStats();
        // Entries are added on their own line because the shared sum leaves them out, while the
        // number of draws comes from the event's own list above.
        AddDrawStats(FDrawStats, stage->DrawStats());
        FDrawStats.NumEntries += stage->DrawStats().NumEntries;
    }
    // Has to follow the loop, since progress is derived from the summed matches and results and
    // not from the stages' percentages.
    FProgress = FDrawStats.Progress = DrawStatsProgress(FDrawStats);
}

void TEvent::UpdateStatus() {
    SumStats(false);
    const TEventStatus status = EventStatusFromDrawStats(FDrawStats);
    // The handler is told of real changes only, and the new status is stored first so that the
    // handler reads the current value. The totals are refreshed either way.
    if (status == FEventStatus)
        return;
    FEventStatus = status;
    TTournament* t = Tournament();
    if (t && t->FOnEventStatusChanged)
        t->FOnEventStatusChanged(this);
}

// --- Save, delete and merge

void TEvent::Save() {
    TTournament* t = Tournament();
    if (!t)
        return;
    PersistSave(this, t->Transaction(), t->FOnSaveEvent, &t->Transaction().EventListSave, false);
}

void TEvent::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    // Entries and draws point at their event and are not deleted with it: refuse rather than leave
    // them pointing at a freed event.
    if (!FEntries.IsEmpty() || !FDraws.IsEmpty()) {
        t->MessageSink().ShowMessage(
            QStringLiteral("Event %1 cannot be deleted: it still has %2 entries and %3 draws.")
                .arg(FullName())
                .arg(FEntries.Count())
                .arg(FDraws.Count()),
            TMessageKind::Error);
        return;
    }
    // Stages keep draw lists of their own, so they are checked besides the event's list. Both
    // refusals come before the first change, so a refused deletion leaves the event as it was.
    for (TStage* stage : FStages)
        if (!stage->DrawList().IsEmpty()) {
            t->MessageSink().ShowMessage(
                QStringLiteral("Event %1 cannot be deleted: its stage %2 still has draws.").arg(FullName(), stage->Name()),
                TMessageKind::Error);
            return;
        }
    DeleteEachRecord(FAvailability);
    DeleteEachRecord(FEventSubMatches);
    DeleteEachRecord(FEventPrizeMoneys);
    DeleteEachRecord(FPlayerPrizeMoneys);
    DeleteEachRecord(FRatingSections);
    DeleteEachRecord(FEventParts);
    DeleteEachRecord(FOnlineEntries);
    while (!FChildEvents.IsEmpty())
        FChildEvents.First()->SetParentEvent(nullptr);
    for (TEvent* e : t->Events())  // children linked without the writer
        if (e->FParentEvent == this)
            e->FParentEvent = nullptr;
    // Going through the setters takes the event out of each target's list, which would otherwise
    // keep a pointer to a deleted event.
    SetBlock(nullptr);
    SetParentEvent(nullptr);
    SetLeague(nullptr);
    SetDrawFormat(nullptr);
    SetLeagueScoringFormat(nullptr);
    SetTournamentInformation(nullptr);
    // Relies on each stage leaving the list when it is deleted; otherwise the loop would not end.
    while (!FStages.IsEmpty())
        FStages.First()->Delete();
    // Withdrawals outlive the event, so they are kept and merely lose their link to it.
    for (TWithdrawal* w : t->Withdrawals())
        if (w->Event() == this)
            w->SetEvent(nullptr);
    PersistDelete(this, t->Transaction(), t->FOnDeleteEvent, &t->Transaction().EventListDelete,
                  &t->Transaction().EventListSave);
}

// Moves the entries and draws into the other event and then deletes this one. Both lists must be
// drained first, as the deletion refuses otherwise. Merging into itself is turned away because
// entries moved to the same event would not drain the list.
void TEvent::MergeTo(TEvent* newEvent) {
    if (!newEvent || newEvent == this)
        return;
    while (!FEntries.IsEmpty()) {
        TEntry* taken = FEntries.First();
        TEntry* same = nullptr;
        // Looks for the same players in either order, so a pair A and B meets an existing pair B
        // and A. In singles the second player is null on both sides and compares equal.
        for (TEntry* e : newEvent->Entries())
            if ((e->Player1() == taken->Player1() && e->Player2() == taken->Player2()) ||
                (e->Player1() == taken->Player2() && e->Player2() == taken->Player1())) {
                same = e;
                break;
            }
        if (same) {
            // Runs over a copy because handing a match to another entry can change the list being
            // read. The matches must be moved before the duplicate entry is deleted.
            for (TMatch* m : std::vector<TMatch*>(taken->Matches().Items())) {
                m->SetEntry(same);
                m->Save();
            }
            taken->Delete();
        } else {
            taken->SetEvent(newEvent);
            taken->Save();
        }
    }
    while (!FDraws.IsEmpty()) {
        TDraw* d = FDraws.First();
        d->SetEvent(newEvent);
        d->Save();
    }
    Delete();
}

// --- Stages

TStage* TEvent::NewStage(int stageType, const QString& name, int displayOrder) {
    TTournament* t = Tournament();
    if (!t)
        return nullptr;
    TStage* stage = t->Stages().Add();
    // The event, type, name and order are set before the save, so the stage is stored complete in
    // one go.
    stage->SetEvent(this);
    stage->SetStageType(stageType);
    stage->SetName(name);
    stage->SetDisplayOrder(displayOrder);
    stage->Save();
    return stage;
}

TStage* TEvent::AddStageType(int stageType) {
    QString base;
    switch (stageType) {
    case stMainDraw: base = QStringLiteral("Main Draw"); break;
    case stQualifying: base = QStringLiteral("Qualifying"); break;
    case stLuckyLosers: base = QStringLiteral("Lucky Losers"); break;
    case stPreQualifying: base = QStringLiteral("Pre-Qualifying"); break;
    case stConsolation: base = QStringLiteral("Consolation"); break;
    case stPlayoff: base = QStringLiteral("Playoff"); break;
    case stGroupStage: base = QStringLiteral("Group Stage"); break;
    case stExtra: base = QStringLiteral("Extra"); break;
    // An unlisted type leaves the base name empty; the stage is still created, with an empty name
    // or just a number suffix.
    default: break;
    }
    auto taken = [this](const QString& name) {
        for (TStage* s : FStages)
            if (SameTextAscii(s->Name(), name))
                return true;
        return false;
    };
    // Counts up until the name is free within this event: if "Playoff" exists the next is "Playoff
    // #2", then "Playoff #3".
    QString name = base;
    for (int n = 2; taken(name); ++n)
        name = base + QLatin1String(" #") + QString::number(n);
    return NewStage(stageType, name, FStages.NewStageOrder());
}

void TEvent::RenumberAndSortStages() {
    // The position in the list decides the numbers, so a stage must be in its place before this is
    // called. Exclusive stages keep their display order and use up no number. Stages already
    // numbered correctly are not saved again.
    int order = 1;
    for (TStage* s : FStages) {
        if (s->IsExclusive())
            continue;
        if (s->DisplayOrder() != order) {
            s->SetDisplayOrder(order);
            s->Save();
        }
        ++order;
    }
    FStages.Sort();
}

// A stage played before the other one is listed after it.
TStage* TEvent::InsertStageTypeBefore(int stageType, TStage* otherStage) {
    if (!otherStage)
        otherStage = FStages.LastStage(false);
    TStage* stage = AddStageType(stageType);
    if (!stage)
        return nullptr;
    // Creating the stage has already listed it, so it is taken out before being placed; otherwise
    // it would appear twice. The other stage's index is read after the removal, as that can shift
    // it.
    FStages.Remove(stage);
    const int at = otherStage ? FStages.IndexOf(otherStage) : -1;
    // With Main Draw and Qualifying listed, a consolation stage played before qualifying goes
    // behind it, as the third. If the other stage is not in the list, the new one goes to the end.
    FStages.Insert(at < 0 ? FStages.Count() : at + 1, stage);
    RenumberAndSortStages();
    return stage;
}

TStage* TEvent::InsertStageTypeAfter(int stageType, TStage* otherStage) {
    if (!otherStage)
        otherStage = FStages.LastStage(false);
    TStage* stage = AddStageType(stageType);
    if (!stage)
        return nullptr;
    if (stageType == stPlayoff && otherStage) {
        // A playoff continues the stage it follows, so it takes over both of that stage's scoring
        // formats.
        stage->SetScoringFormat(otherStage->ScoringFormat());
        stage->SetScoringFormatCons(otherStage->ScoringFormatCons());
    }
    FStages.Remove(stage);
    const int at = otherStage ? FStages.IndexOf(otherStage) : -1;
    // Takes the other stage's place and pushes it back: a playoff after the main draw turns Main
    // Draw, Qualifying into Playoff, Main Draw, Qualifying.
    FStages.Insert(at < 0 ? FStages.Count() : at, stage);
    RenumberAndSortStages();
    return stage;
}

TStage* TEvent::GetEmptyStage(int stageType) {
    TStage* lastOfType = nullptr;
    for (TStage* s : FStages) {
        if (s->StageType() != stageType)
            continue;
        // A stage is free only when it has neither draws nor entries, and the first free one is
        // reused.
        if (s->DrawList().IsEmpty() && s->StageEntryList().IsEmpty())
            return s;
        lastOfType = s;
    }
    // With stages of this type all in use, another is created next to the last of them. An event
    // without the type gets null, not a new stage.
    return lastOfType ? InsertStageTypeAfter(stageType, lastOfType) : nullptr;
}

void TEvent::CheckStages() {
    TTournament* t = Tournament();
    if (!t)
        return;
    const int org = t->Settings.Organization;
    const int sport = t->Settings.Sport;
    int created = 0;
    if (!FStages.ItemByStageType(stMainDraw))
        NewStage(1, QStringLiteral("Main Draw"), ++created);
    // Qualifying is created only for separate seeding or for these organisations, and lucky losers
    // additionally need tennis or padel.
    if (SeparateSeeding || org == orgROQ || org == 85) {
        if (!FStages.ItemByStageType(stQualifying))
            NewStage(2, QStringLiteral("Qualifying"), ++created);
        if ((sport == spTennis || sport == spPadel) && !FStages.ItemByStageType(stLuckyLosers))
            NewStage(3, QStringLiteral("Lucky Losers"), ++created);
    }
    // These two use their type number as display order too, far above the numbers counted from 1.
    if (!FStages.ItemByStageType(stReserve))
        NewStage(9998, QStringLiteral("Reserve"), 9998);
    if (!FStages.ItemByStageType(stExclude))
        NewStage(9999, QStringLiteral("Exclude"), 9999);
    // The order of the steps matters: qualifying was made sure of above, consolation is placed
    // relative to it, and extra relative to consolation. A missing reference stage would make the
    // insertion fall back to the last stage.
    if (org == orgROQ) {
        if (!FStages.ItemByStageType(stConsolation))
            InsertStageTypeBefore(stConsolation, FStages.ItemByStageType(stQualifying));
        if (!FStages.ItemByStageType(stExtra))
            InsertStageTypeBefore(stExtra, FStages.ItemByStageType(stConsolation));
    }
    // Qualifying is needed here even without separate seeding. Starting from a main draw alone,
    // the order becomes Extra, Main Draw, Qualifying.
    if (org == 64) {
        if (!FStages.ItemByStageType(stQualifying))
            InsertStageTypeBefore(stQualifying, FStages.ItemByStageType(stMainDraw));
        if (!FStages.ItemByStageType(stExtra))
            InsertStageTypeAfter(stExtra, FStages.ItemByStageType(stMainDraw));
    }
}

// --- Draw sizes of the international federation

void TEvent::CheckQAVDrawSize() {
    // Raises an in-between size to the next power of two and keeps the old size as the entry
    // limit: 24 becomes a draw of 32 for at most 24 entries. It expects the unconverted size,
    // because a second call would see 32 and set the limit to 32.
    switch (MainDrawSize) {
    case 12: MainDrawSize = 16; MainMaxEntries = 12; break;
    case 24: MainDrawSize = 32; MainMaxEntries = 24; break;
    case 48: MainDrawSize = 64; MainMaxEntries = 48; break;
    case 96: MainDrawSize = 128; MainMaxEntries = 96; break;
    default: MainMaxEntries = MainDrawSize; break;
    }
    QualMaxEntries = 0;
    // Converts the qualifying size only for the listed numbers of qualifiers and remembers the old
    // size as the limit. If no rule applies, the limit stays 0.
    auto rule = [this](int size, std::initializer_list<int> ends, int newSize) {
        if (QualDrawSize != size)
            return;
        for (int end : ends)
            if (QualEndSize == end) {
                QualDrawSize = newSize;
                QualMaxEntries = size;
                return;
            }
    };
    // The rules run one after another on the same field, yet at most one takes effect. A 12 with 2
    // qualifiers becomes 16, and the next rule for 16 asks for 6 qualifiers. A new rule must keep
    // this separation, or a converted size is converted again.
    rule(12, {2}, 16);
    rule(16, {6}, 24);
    rule(24, {2, 4, 8}, 32);
    rule(32, {6}, 48);
    rule(48, {8}, 64);
    rule(48, {4}, 64);
    rule(96, {8}, 128);
}

void TEvent::InitQAVDrawSize() {
    TTournament* t = Tournament();
    // Presets by gender and event type; combinations without a branch keep their sizes. The first
    // branch changes only the number of qualifiers, and only above the prize money threshold.
    if (FGender == 2 && FEventType == 1) {
        if (t && t->WomensInformation && t->WomensInformation->PrizeMoney() > 49999)
            QualEndSize = 4;
    } else if (FGender == 1 && FEventType == 2) {
        MainDrawSize = 16;
        QualDrawSize = 0;
        QualEndSize = 0;
    } else if (FGender == 2 && FEventType == 2) {
        MainDrawSize = 16;
        QualDrawSize = 4;
        QualEndSize = 2;
    }
}

// --- TV feed fragment

void TEvent::AsXML(QStringList& xml) const {
    // Lines are appended to the caller's list in document order. Names are escaped because a quote
    // or ampersand would break the attribute.
    xml.append(QStringLiteral("  <EVENT ID=\"%1\" NAME=\"%2\">").arg(ID()).arg(XmlEscaped(FName)));
    xml.append(QStringLiteral("  <STAGES>"));
    for (TStage* s : FStages)
        xml.append(QStringLiteral("  <STAGE ID=\"%1\" NAME=\"%2\" STAGETYPE=\"%3\" />")
                       .arg(s->ID())
                       .arg(XmlEscaped(s->Name()))
                       .arg(s->StageType()));
    xml.append(QStringLiteral("  </STAGES>"));
    xml.append(QStringLiteral("  <ENTRIES>"));
    for (TEntry* e : FEntries)
        e->DrawXML(xml);
    xml.append(QStringLiteral("  </ENTRIES>"));
    xml.append(QStringLiteral("<DRAWS>"));
    // Stages and entries are written in full, but draws appear only when they are marked to be
    // shown.
    for (TDraw* d : FDraws)
        if (d->ShowOnTTV())
            d->AsXML(xml);
    xml.append(QStringLiteral("</DRAWS>"));
    xml.append(QStringLiteral("  </EVENT>"));
}

// --- TEvents

TEvent* TEvents::ItemByName(const QString& name) {
    // The name index serves non-empty names; an event without a name is found by scanning.
    if (!name.isEmpty())
        return FByName.First(name, [](const TEvent*) { return true; });
    for (TEvent* e : *this)
        if (e->Name().isEmpty())
            return e;
    return nullptr;
}

TEvent::~TEvent() {
    // Replaces the name with an empty one in the index, so that no later lookup by name can reach
    // a destroyed event.
    ReindexInCollection(this, &TEvents::FByName, FName, QString());
}

void TEvent::SetName(const QString& value) {
    // The index needs the old name to find the present entry, so it is updated before the field
    // changes.
    ReindexInCollection(this, &TEvents::FByName, FName, value);
    FName = value;
}

TEvent* TEvents::ItemByForeignID(const QString& foreignId) {
    // Without this, a blank search text could match events that simply have no foreign ID.
    if (IsBlankText(foreignId))
        return nullptr;
    for (TEvent* e : *this)
        if (SameTextAscii(e->ForeignID, foreignId))
            return e;
    return nullptr;
}

TEvent* TEvents::ItemByLeagueName(const QString& leagueName, const QString& eventName) {
    TLeague* league = nullptr;
    // A blank league name asks for an event without a league, as the pointer stays null and is
    // compared as such. A name that matches no league ends the search, so it cannot return a
    // leagueless event by mistake.
    if (!IsBlankText(leagueName)) {
        TTournament* t = Tournament();
        if (!t)
            return nullptr;
        for (TLeague* l : t->Leagues())
            if (SameTextAscii(l->Name(), leagueName)) {
                league = l;
                break;
            }
        if (!league)
            return nullptr;
    }
    for (TEvent* e : *this)
        if (SameTextAscii(e->Name(), eventName) && e->League() == league)
            return e;
    return nullptr;
}

TEvent* TEvents::FindSinglesEvent(const TEvent* event, int gender) {
    if (!event)
        return nullptr;
    for (TEvent* e : *this) {
        if (e->EventType() != 1 || e->MinAge() != event->MinAge() || e->MaxAge() != event->MaxAge())
            continue;
        // For an event of gender 3 the argument chooses the side: 1 accepts genders 1 and 4, 2
        // accepts 2 and 5, and other values find nothing. For other events the argument is ignored
        // and the genders must be equal.
        if (event->Gender() != 3) {
            if (e->Gender() == event->Gender())
                return e;
        } else if ((gender == 1 && (e->Gender() == 1 || e->Gender() == 4)) ||
                   (gender == 2 && (e->Gender() == 2 || e->Gender() == 5))) {
            return e;
        }
    }
    return nullptr;
}

namespace {

int Diff(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
int LevelID(const TPlayerLevel* l) { return l ? l->ID() : 0; }
int TournamentInformationKey(const TEvent* e) {
    // A child takes its parent's tournament information, so that it sorts in the same group as the
    // parent.
    const TEvent* owner = e->ParentEvent() ? e->ParentEvent() : e;
    return owner->TournamentInformation() ? owner->TournamentInformation()->ID() : 0;
}

// The tournament's event order: tournament information descending, parents before their children,
// then league, sort order and the definition.
int CompareTournamentEventOrder(TEvent* a, TEvent* b) {
    // The swapped arguments make this key descending. A direct parent and child relation then
    // overrides it and settles the comparison.
    int c = Diff(TournamentInformationKey(b), TournamentInformationKey(a));
    if (a->ParentEvent() == b)
        c = 1;
    else if (b->ParentEvent() == a)
        c = -1;
    if (c)
        return c;
    const int la = a->League() ? a->League()->DisplayOrder() : 0;
    const int lb = b->League() ? b->League()->DisplayOrder() : 0;
    // The pairs stand in order of importance and the first difference decides; missing records
    // count as 0 and so come first. The name breaks a complete tie.
    const int keys[][2] = {{la, lb},
                           {a->SortOrder(), b->SortOrder()},
                           {a->ParaClass ? a->ParaClass->ID() : 0, b->ParaClass ? b->ParaClass->ID() : 0},
                           {LevelID(a->MaxLevel), LevelID(b->MaxLevel)},
                           {a->MinAge(), b->MinAge()},
                           {a->MaxAge(), b->MaxAge()},
                           {a->EventType(), b->EventType()},
                           {a->Gender(), b->Gender()},
                           {a->MinWeight, b->MinWeight},
                           {a->MaxWeight, b->MaxWeight},
                           {a->Grading, b->Grading},
                           {a->SubGrading, b->SubGrading},
                           {a->SubGrading2, b->SubGrading2}};
    for (const auto& k : keys)
        if (int d = Diff(k[0], k[1]))
            return d;
    return CompareTextAscii(a->Name(), b->Name());
}

// Exchanges with the neighbour (direction -1 up, +1 down; nothing at the ends or for an event not in
// the sequence), then gives every event whose sort order differs from its place its place (from 0)
// and saves it.
template <class Seq> void MoveEventAndRenumber(Seq& seq, TEvent* event, int direction) {
    const int index = seq.IndexOf(event);
    const int other = index + direction;
    if (index < 0 || other < 0 || other >= seq.Count())
        return;
    // With orders 10, 20, 30, moving the last event up gives 0, 1, 2 and saves all three. If the
    // orders already were 0, 1, 2, only the two exchanged events are saved.
    seq.Exchange(index, other);
    int position = 0;
    for (TEvent* e : seq) {
        if (e->SortOrder() != position) {
            e->SetSortOrder(position);
            e->Save();
        }
        ++position;
    }
}

}  // namespace

void TEvents::Sort(bool reverse) {
    const int n = Count();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            // Place i is read afresh for each comparison because an exchange puts another event
            // there. After the inner loop it holds the first of the remaining events.
            int c = CompareTournamentEventOrder(GetItem(i), GetItem(j));
            // Turning the sign reverses the whole order, including parents before children.
            if (reverse)
                c = -c;
            if (c > 0)
                Exchange(i, j);
        }
}

void TEvents::MoveUp(TEvent* event) { MoveEventAndRenumber(*this, event, -1); }
void TEvents::MoveDown(TEvent* event) { MoveEventAndRenumber(*this, event, +1); }

// --- TEventList

namespace {

// Builds a comparison from several keys: they run from left to right, and once one differs the
// later ones are not evaluated. Events equal in each key are ordered by name.
template <class... Keys> auto EventChain(Keys... keys) {
    return [=](const TEvent* a, const TEvent* b) {
        int c = 0;
        ((c == 0 ? (c = keys(a, b)) : 0), ...);
        return c != 0 ? c : CompareTextAscii(a->Name(), b->Name());
    };
}

// Wraps a getter into an ascending comparison for use as one link of the chain.
template <class Get> auto EventKey(Get get) {
    return [=](const TEvent* a, const TEvent* b) { return Diff(get(a), get(b)); };
}

}  // namespace

// Resembles the tournament's event order but leaves out tournament information, parent, league,
// ParaClass and SubGrading2. A key added to one order is not picked up by the other.
void TEventList::SortDisplayOrder() {
    ExchangeSortBy(EventChain(EventKey([](const TEvent* e) { return e->SortOrder(); }),
                              EventKey([](const TEvent* e) { return LevelID(e->MaxLevel); }),
                              EventKey([](const TEvent* e) { return e->MinAge(); }),
                              EventKey([](const TEvent* e) { return e->MaxAge(); }),
                              EventKey([](const TEvent* e) { return e->EventType(); }),
                              EventKey([](const TEvent* e) { return e->Gender(); }),
                              EventKey([](const TEvent* e) { return e->MinWeight; }),
                              EventKey([](const TEvent* e) { return e->MaxWeight; }),
                              EventKey([](const TEvent* e) { return e->Grading; }),
                              EventKey([](const TEvent* e) { return e->SubGrading; })));
}

void TEventList::SortGenderAge() {
    ExchangeSortBy(EventChain(EventKey([](const TEvent* e) { return e->Gender(); }),
                              EventKey([](const TEvent* e) { return e->MinAge(); }),
                              EventKey([](const TEvent* e) { return e->MaxAge(); }),
                              EventKey([](const TEvent* e) { return e->EventType(); })));
}

void TEventList::SortWeight() {
    ExchangeSortBy(EventChain(EventKey([](const TEvent* e) { return e->MinWeight; }),
                              EventKey([](const TEvent* e) { return e->MaxWeight; }),
                              EventKey([](const TEvent* e) { return e->Gender(); })));
}

void TEventList::SortAgeWeight() {
    ExchangeSortBy(EventChain(EventKey([](const TEvent* e) { return e->MinAge(); }),
                              EventKey([](const TEvent* e) { return e->MaxAge(); }),
                              EventKey([](const TEvent* e) { return e->MinWeight; }),
                              EventKey([](const TEvent* e) { return e->MaxWeight; })));
}

void TEventList::SortNumEntries() {
    // The swapped arguments put the event with the most entries first. There is no name key here,
    // so equal counts are left unordered.
    ExchangeSortBy([](const TEvent* a, const TEvent* b) { return Diff(b->NumEntries(), a->NumEntries()); });
}

int TEventList::CompareEventOrder(TEvent* a, TEvent* b) {
    TTournament* t = a ? a->Tournament() : nullptr;
    if (!t)
        return 0;
    // Follows the events' current places in the tournament, so the sign changes when that
    // collection is sorted. The first event's tournament is used for both, and without one they
    // count as equal.
    return t->Events().IndexOf(a) - t->Events().IndexOf(b);
}

TDateTime EarliestEventStart(const std::vector<TDateTime>& starts) {
    TDateTime earliest;
    // Values of zero or below mean no start and are skipped. The result is zero when nothing is
    // left, so callers can test for that.
    for (const TDateTime& start : starts)
        if (start.Value > 0 && (earliest.IsZero() || start < earliest))
            earliest = start;
    return earliest;
}

TDateTime TEvent::JudoStartTime() const {
    // A part counts once it is placed in a timed schedule item: the item's day plus its start time.
    std::vector<TDateTime> starts;
    for (const TEventPart* part : const_cast<TEvent*>(this)->EventParts()) {
        const TEventScheduleItem* item = part->EventScheduleItem();
        if (!item || item->StartTime.Value <= 0)
            continue;
        const TEventScheduleBlock* block = item->Block();
        // The day is reached through block and schedule, and a part with a gap in that chain is
        // skipped instead of being given a time without a day.
        const TEventSchedule* schedule = block ? block->EventSchedule() : nullptr;
        const TTournamentDay* day = schedule ? schedule->TournamentDay() : nullptr;
        if (day)
            starts.push_back(TDateTime(day->Date().Value + item->StartTime.Value));
    }
    return EarliestEventStart(starts);
}

int TEventList::CompareJudoStartTime(const TEvent* a, const TEvent* b) {
    // An event with no scheduled part has a zero start and so sorts before the scheduled ones.
    const TDateTime x = a->JudoStartTime();
    const TDateTime y = b->JudoStartTime();
    return x < y ? -1 : (y < x ? 1 : 0);
}

int TEventList::CompareNumApproved(const TEvent* a, const TEvent* b) { return a->NumWeightChecked() - b->NumWeightChecked(); }

// Ascending, the opposite of the sort by number of entries above.
int TEventList::CompareNumEntries(const TEvent* a, const TEvent* b) { return a->NumEntries() - b->NumEntries(); }

// Numbers the events by their place in this list, starting at 0. Events of the tournament outside
// the list keep their sort order, so equal numbers can occur between the two.
void TEventList::MoveUp(TEvent* event) { MoveEventAndRenumber(*this, event, -1); }
void TEventList::MoveDown(TEvent* event) { MoveEventAndRenumber(*this, event, +1); }

}  // namespace orvane
