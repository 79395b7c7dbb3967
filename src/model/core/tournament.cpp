/*
 * Builds and empties the tournament model, and holds the logic that spans several record kinds.
 * Setters store the new value first and then carry it to the existing records, the filtered match
 * lists or a listener. The status methods and the two counter setters fire their events only while
 * no BeginUpdate is open. The day and age methods take the first and last elements of the day
 * collection as the tournament's span, so they rely on the days being in date order. Fees are
 * worked out from the entries passed in and the settings, with nothing stored.
 */
#include "model/core/tournament.h"

#include "model/reference/date_display.h"

#include <QDate>
#include <QDateTime>

namespace orvane {

TTournament* Tournament = nullptr;

// The three helpers are declared last in the class, so every collection already exists when they
// receive this tournament.
TTournament::TTournament()
    : FClassifyBatch(std::make_unique<TClassifyBatch>(this)),
      FTransaction(std::make_unique<TOrvaneTransaction>(this)),
      FMatchSlotIndex(std::make_unique<TMatchSlotIndex>()) {
    // The catalogues are filled only here. Clear leaves them alone, so they serve each tournament
    // opened later in the same object.
    Stats.InitStats();
    Rules.InitRules();
    ScheduledMatches.SetMatchSort(msTimeMatchOrder);
    FilteredScheduledMatches.SetMatchSort(msTimeMatchOrder);
    // The entry report columns are set up by the report columns (InitEntryColumns).
}

TTournament::~TTournament() {
    // The matches are freed after this body, when there is no index left for them to leave.
    FMatchSlotIndex.reset();
}

void TTournament::Clear() {
    FLeftoverRecords.Clear();
    // The views learn first, while the draws and their nodes are still there.
    for (TDraw* draw : FDraws)
        draw->AnnounceGone();
    FTournamentSchedules.Clear();
    FPlayerLevelEntries.Clear();
    FRatingEntries.Clear();
    FRatingSections.Clear();
    FRankingEntries.Clear();
    FRankingCategories.Clear();
    FPayments.Clear();
    FCodeViolations.Clear();
    FWithdrawals.Clear();
    FReplacements.Clear();
    FStageEntries.Clear();
    FEntries.Clear();
    FOnlineEntries.Clear();
    FLinks.Clear();
    FMatchWarnings.Clear();
    FMatches.Clear();
    FSubMatches.Clear();
    FClubs.Clear();
    FDistricts.Clear();
    FCountries.Clear();
    FEventSubMatches.Clear();
    FPlayerEntryFormItems.Clear();
    FEntryFormItems.Clear();
    FCounties.Clear();
    FTeamPlayers.Clear();
    FTeams.Clear();
    FPlayers.Clear();
    FPlayerLevels.Clear();
    FParaClasses.Clear();
    FEventPrizeMoneys.Clear();
    FPlayerPrizeMoneys.Clear();
    FStages.Clear();
    FEvents.Clear();
    FLeagueScoringFormatItems.Clear();
    FLeagueScoringFormats.Clear();
    FScoringFormats.Clear();
    FDrawFormatItems.Clear();
    FDrawFormats.Clear();
    FSeedingRuleItems.Clear();
    FSeedingRules.Clear();
    FDraws.Clear();
    FCourts.Clear();
    FCourtTypes.Clear();
    FLocations.Clear();
    FOfficials.Clear();
    FOfficialFunctions.Clear();
    FMatchOfficials.Clear();
    FLocationCapacities.Clear();
    FTournamentDays.Clear();
    FOrderOfPlays.Clear();
    FOrderOfPlayItems.Clear();
    FEventSchedules.Clear();
    FEventParts.Clear();
    FEventScheduleBlocks.Clear();
    FEventScheduleItems.Clear();
    FTournamentMessages.Clear();
    FMessageMatches.Clear();
    // These lists own nothing and still hold pointers to the matches freed above, so they must be
    // emptied before anyone walks them again.
    for (TMatchList* list : {&ScheduledMatches, &UnscheduledMatches, &FinishedMatches, &FilteredScheduledMatches,
                             &FilteredUnscheduledMatches, &FilteredFinishedMatches})
        list->Clear();
    PlayersList.Clear();
    TeamsList.Clear();
    ClearOverviews();
    FNotes.Clear();
    FLeagues.Clear();
    FFixtureTemplates.Clear();
    FFixtureTemplateItems.Clear();
    FFixtures.Clear();
    FFixtureItems.Clear();
    FTournamentFiles.Clear();
    FMailTemplates.Clear();
    FAvailabilities.Clear();
    FIncomes.Clear();
    FExpenses.Clear();
    FTournamentInformations.Clear();
    // These pointed into the collections just freed.
    TournamentInformation = nullptr;
    MensInformation = nullptr;
    WomensInformation = nullptr;
    // So did the filters, the pending classification and anything still queued in the batches.
    FLocationFilter = nullptr;
    // The filters are written directly because their setters would rebuild the filtered match
    // lists on each change.
    FCourtFilter = nullptr;
    FDrawFilter = nullptr;
    FClassifyBatch->MatchListSave.Clear();
    FTransaction->ClearLists();
    // Comes last so that a status handler fired from here finds the model already emptied.
    ResetStatus();
}

// --- Setters with side effects

void TTournament::SetShowWomenFirst(int value) {
    if (value == FShowWomenFirst)
        return;
    FShowWomenFirst = value;
    if (value == 0)
        return;
    // Only a non-zero value reorders partners. Going back to 0 returns above and leaves the
    // present order as it is, while a change from one non-zero value to another runs both loops
    // again.
    for (TEntry* entry : FEntries)
        entry->ShowWomenFirst();
    for (TSubMatch* rubber : FSubMatches)
        rubber->OrderPartners();
}

void TTournament::SetShowPartnersAlpha(bool value) {
    if (value == FShowPartnersAlpha)
        return;
    FShowPartnersAlpha = value;
    // Switching off only stores the flag; the order that entries already have is not undone.
    if (!value)
        return;
    for (TEntry* entry : FEntries)
        entry->ShowPartnersAlpha();
}

void TTournament::SetBalanceHomeAway(bool value) {
    if (value == FBalanceHomeAway)
        return;
    FBalanceHomeAway = value;
    // While a file is loading the value is only stored, so that reading the setting does not cause
    // matches to be saved.
    if (FState.Contains(TTournamentState::tsLoading))
        return;
    for (TDraw* draw : FDraws) {
        const int type = draw->DrawType();
        if (type != dtRoundRobin && type != dtRoundRobin3Times && type != dtRoundRobin5Times)
            continue;
        // Round numbers of the legs are recomputed by the round-numbering rules. Each draw is its own
        // batch, committed also when a save fails.
        FTransaction->Run(
            [draw] {
                // The loop runs over a copy of the match list, so a Save that changes the draw's
                // own list cannot upset the iteration.
                for (TMatch* m : std::vector<TMatch*>(draw->Matches().Items()))
                    if (m->IsMatch())
                        m->Save();
            },
            TMatchListType::mltRoundNr);
    }
}

void TTournament::SetNumResultsAutoPublished(int value) {
    // There is no test for an unchanged value, so storing the same number again still notifies.
    // The argument tells the listener which counter was written: 1 here, 2 for the changed draws.
    FNumResultsAutoPublished = value;
    if (FState.Contains(TTournamentState::tsOpen) && !IsUpdating() && FOnTournamentValueChanged)
        FOnTournamentValueChanged(1);
}

void TTournament::SetNumDrawsChanged(int value) {
    FNumDrawsChanged = value;
    if (FState.Contains(TTournamentState::tsOpen) && !IsUpdating() && FOnTournamentValueChanged)
        FOnTournamentValueChanged(2);
}

void TTournament::SetLocationFilter(TLocation* value) {
    if (value == FLocationFilter)
        return;
    FLocationFilter = value;
    RefilterMatchLists();
}

void TTournament::SetCourtFilter(TCourt* value) {
    if (value == FCourtFilter)
        return;
    FCourtFilter = value;
    RefilterMatchLists();
}

void TTournament::SetDrawFilter(TDraw* value) {
    // Unlike the other two filters, setting the same draw again still rebuilds the lists.
    FDrawFilter = value;
    RefilterMatchLists();
}

// --- Status

void TTournament::UpdateStatus(int updateType, TMatch*) {
    // A change reported during an update is dropped, not postponed: the counter does not move
    // either, and EndUpdate only lowers the nesting count without firing anything.
    if (IsUpdating())
        return;
    if (updateType == 202)
        Settings.StatusUpdate1 = CheckedAdd(Settings.StatusUpdate1, 1);
    if (FOnTournamentStatusChanged)
        FOnTournamentStatusChanged();
}

void TTournament::UpdateStatus(int, TSubMatch*) {
    if (IsUpdating())
        return;
    if (FOnTournamentStatusChanged)
        FOnTournamentStatusChanged();
}

void TTournament::UpdateStatus(int updateType, TDraw*) {
    if (IsUpdating())
        return;
    if (updateType == 201)
        SetNumDrawsChanged(CheckedAdd(FNumDrawsChanged, 1));
    if (FOnTournamentStatusChanged && !IsUpdating())
        FOnTournamentStatusChanged();
}

void TTournament::ResetStatus() {
    // The counters are zeroed even during an update; only the notification is held back.
    Settings.StatusUpdate1 = 0;
    Settings.StatusUpdate2 = 0;
    if (!IsUpdating() && FOnTournamentStatusChanged)
        FOnTournamentStatusChanged();
}

// --- Days

QString TTournament::PlayingDates() const {
    auto& days = const_cast<TTournamentDays&>(FTournamentDays);
    if (days.Count() == 0)
        return QString();
    auto text = [](TTournamentDay* d) { return DateDisplayText(d->Date()); };
    QString result = text(days[0]);
    // A single day gives just its own date, without a dash. With more days only the first and last
    // are shown, even if there are gaps between them.
    if (days.Count() >= 2)
        result += QStringLiteral(" - ") + text(days[days.Count() - 1]);
    return result;
}

int TTournament::DaysPastLastDay() const {
    auto& days = const_cast<TTournamentDays&>(FTournamentDays);
    if (days.Count() == 0)
        return 0;
    const TDateTime now = TDateTime::FromQDateTime(QDateTime::currentDateTime());
    const double last = days[days.Count() - 1]->Date().DatePart();
    if (now.Value <= last)
        return 0;
    // The last day counts from its midnight, so noon on that day gives 0.5 and a result of 0, and
    // noon on the next day gives 1.5 and a result of 1.
    return static_cast<int>(std::trunc(now.Value - last));
}

bool TTournament::IsPlaying() const {
    auto& days = const_cast<TTournamentDays&>(FTournamentDays);
    if (days.Count() == 0)
        return false;
    const double today = TDateTime::FromQDateTime(QDateTime::currentDateTime()).DatePart();
    // Both ends are compared by date alone, so the whole of the first and last day counts. A day
    // without play between them counts too.
    return days[0]->Date().DatePart() <= today && days[days.Count() - 1]->Date().DatePart() >= today;
}

// Rebuilds the playing flags from the courts. All flags are lowered first, since a player is found
// only through a court and nothing else here would reset someone who has left one.
void TTournament::InitIsPlaying() {
    for (TPlayer* p : FPlayers)
        p->SetIsPlaying(false);
    for (TPlayer* p : FTeams)
        p->SetIsPlaying(false);
    auto mark = [](TPlayer* p) {
        if (p)
            p->SetIsPlaying(true);
    };
    for (TCourt* court : FCourts) {
        if (TMatch* m = court->Match())
            for (TEntry* e : {m->Entry1(), m->Entry2()})
                if (e) {
                    mark(e->Player1());
                    mark(e->Player2());
                }
        // A rubber names up to three players a side; empty places come through as null and are
        // skipped by mark.
        if (TSubMatch* r = court->SubMatch())
            for (TPlayer* p : {r->Team1Player1(), r->Team1Player2(), r->Team1Player3(), r->Team2Player1(),
                               r->Team2Player2(), r->Team2Player3()})
                mark(p);
    }
}

int TTournament::CalcEntryAgeGroup(TDateTime dob, int gender) const {
    return CalcEntryAgeGroupAt(dob, gender, TDateTime::FromQDateTime(QDateTime::currentDateTime()));
}

int TTournament::CalcEntryAgeGroupAt(TDateTime dob, int gender, TDateTime now) const {
    auto& days = const_cast<TTournamentDays&>(FTournamentDays);
    QDate reference = (days.Count() > 0 ? days[days.Count() - 1]->Date() : now).ToQDate();
    const QDate birth = dob.ToQDate();
    if (!birth.isValid() || !reference.isValid())
        return 0;
    // Players born more than 25 calendar years before the reference year are aged as on 31
    // December. With a last day of 10 June 2024, someone born on 1 September 1994 counts as 30 and
    // gets group 30; by the day itself the age would be 29, which has no group.
    if (birth.year() < reference.year() - 25)
        reference = QDate(reference.year(), 12, 31);
    // This follows the 25-year test, which therefore uses the year of the last day and not the
    // tournament year. A setting of 2000 or lower leaves the reference as it is.
    if (Settings.TournamentYear > 2000) {
        // The same month and day in the tournament year (29 February falls back to the 28th).
        QDate moved(Settings.TournamentYear, reference.month(), 1);
        reference = QDate(Settings.TournamentYear, reference.month(), std::min(reference.day(), moved.daysInMonth()));
    }
    int age = 0;
    if (birth != reference) {
        age = reference.year() - birth.year();
        // The birthday has not yet come round in the reference year, so one year is taken off.
        if (reference.month() < birth.month() ||
            (reference.month() == birth.month() && reference.day() < birth.day()))
            --age;
    }
    // A birth date on or after the reference, an age under one year and an age above 120 all give
    // 0, meaning no group.
    if (age <= 0 || age > 120)
        return 0;
    // Youth groups round up to the next limit: 13 gives 14 and 19 gives 21. Ages 22 to 29 have no
    // group.
    if (age <= 12)
        return 12;
    if (age <= 14)
        return 14;
    if (age <= 16)
        return 16;
    if (age <= 18)
        return 18;
    if (age <= 21)
        return 21;
    if (age <= 29)
        return 0;
    // From 30 on the age is rounded down to a multiple of five by integer division: 47 / 5 * 5
    // gives 45.
    if (age <= 89)
        return age / 5 * 5;
    return gender == 1 || gender == 2 ? 90 : 0;
}

TMoney TTournament::CalculateEntryFee(const TEntryList& entries) const {
    TMoney total;
    int counted = 0;
    for (TEntry* entry : entries) {
        // With a non-zero FeeCalculation, entries without matches are free. They are skipped
        // before the count, so they do not use up a step of the graded fees below.
        if (Settings.FeeCalculation != 0 && entry->Matches().IsEmpty())
            continue;
        // For fee type 1 the price depends on the position among the charged entries, and Fee3
        // repeats from the third on. With fees of 20, 15 and 10, four entries cost 20 + 15 + 10 +
        // 10 = 55. Fee type 0 takes each event's own fee, and an entry without an event adds an
        // empty amount.
        ++counted;
        if (Settings.FeeType == 0)
            total += entry->Event() ? entry->Event()->Fee() : TMoney();
        else if (Settings.FeeType == 1)
            total += counted == 1 ? Settings.Fee1 : counted == 2 ? Settings.Fee2 : Settings.Fee3;
    }
    return total;
}

TMoney TTournament::CalculateFee(const TEntryList& entries, const TPlayerEntryFormItemList& items) const {
    // The fee settings affect only the entries; form items are added in full, even when no entry
    // is charged.
    TMoney total = CalculateEntryFee(entries);
    for (TPlayerEntryFormItem* item : items)
        total += item->TotalFee();
    return total;
}

}  // namespace orvane
