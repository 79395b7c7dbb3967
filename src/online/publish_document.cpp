/*
 * Turns the open tournament and its stored settings into the publish request, one kind of record
 * after another. BuildPublishDocument makes a short-lived TPublishWriter, whose Build creates the
 * tournament node and then lets the section methods append their children to it. Records refer to
 * each other by the model's IDs, and by Planning numbers between matches. The writer's own state
 * is the time zone name, which TournamentItems reads from the settings and later sections use to
 * convert local times to UTC, so that section has to come first. The free functions at the end
 * supply the client identity, the line break conversion and the UTC conversion.
 */
#include "online/publish_document.h"

#include "model/core/enumerations.h"
#include "model/core/tournament.h"
#include "model/draws/entry_stats.h"
#include "model/reference/countries.h"
#include "model/reference/time_zones.h"
#include "base/file_settings.h"

#include <QTimeZone>

#include <cstdlib>

namespace orvane {

namespace {

// Times are fractions of a day, to be added to a whole date: 86399 / 86400 puts a date at
// 23:59:59.
constexpr double kEndOfDay = (23 * 3600 + 59 * 60 + 59) / 86400.0;
// 1439 / 1440 of a day, which is 23:59:00; it stands in for a closing time that was never stored.
constexpr double kLastMinute = (23 * 60 + 59) / 1440.0;

QString CountryCode(const TCountry* country) { return country ? country->Code() : QString(); }

// Every line followed by "<br>" and a line break, the last one too.
QString HtmlLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("<br>\r\n");
    return text;
}

// Drops the fraction of a day, so 5 June 14:30 becomes 5 June 00:00.
TDateTime DateOnly(TDateTime value) { return TDateTime(value.DatePart()); }
// Takes the day from one value and the clock time from the other, whatever date the second one
// carries: 5 June with a time stored as 08:30 on another day gives 5 June 08:30. With a zero date
// only the clock time remains.
TDateTime DatePlusTime(TDateTime date, TDateTime time) { return TDateTime(date.DatePart() + time.TimePart()); }

// Holds references to the request, tournament, settings and environment and owns none of them, so
// all four must outlive the writer. It is meant for a single Build call.
class TPublishWriter {
public:
    TPublishWriter(TXBKSync& request, TTournament& tournament, TFileSettings& settings,
                   const TPublishEnvironment& environment)
        : R(request), T(tournament), S(settings), E(environment) {}

    void Build(int status);

private:
    // A setting that was never stored comes back as an empty text, so callers write the item
    // either way and need no check of their own.
    QString Setting(const char* name) { return S.GetString(QString::fromLatin1(name), QString()); }
    void Str(TXMLNode* g, const char* id, const QString& text) { R.AddStringItem(g, QString::fromLatin1(id), text); }
    void Int(TXMLNode* g, const char* id, qint64 value) { R.AddIntegerItem(g, QString::fromLatin1(id), value); }
    // Passes an explicit 0 as the extra argument that Int leaves at its default. Look at
    // AddIntegerItem before swapping one for the other, because the choice is made item by item.
    void Int0(TXMLNode* g, const char* id, qint64 value) { R.AddIntegerItem(g, QString::fromLatin1(id), value, 0); }
    void Bool(TXMLNode* g, const char* id, bool value) { R.AddBooleanItem(g, QString::fromLatin1(id), value); }
    void Flt(TXMLNode* g, const char* id, double value) { R.AddFloatItem(g, QString::fromLatin1(id), value); }
    void Date(TXMLNode* g, const char* id, TDateTime value) { R.AddDateTimeItem(g, QString::fromLatin1(id), value); }
    void Time(TXMLNode* g, const char* id, TDateTime value) { R.AddTimeItem(g, QString::fromLatin1(id), value); }
    // Uses FZone as it stands at the moment of the call, so nothing may be converted before
    // TournamentItems has filled it.
    TDateTime Utc(TDateTime local) { return LocalTimeToUTC(FZone, local); }

    void TournamentItems(TXMLNode* g, int status);
    void OnlineEntryItems(TXMLNode* g);
    void Venue(TXMLNode* g);
    void FixtureTemplates(TXMLNode* g);
    void Events(TXMLNode* g);
    void EventPoints(TXMLNode* g, TEvent* event);
    void Clubs(TXMLNode* g);
    void Draws(TXMLNode* g);
    void Location(TXMLNode* g, TLocation* location);
    void Players(TXMLNode* g);
    void Teams(TXMLNode* g);
    void TeamMatch(TXMLNode* g, TMatch* match);
    void Offences(TXMLNode* g);

    TXBKSync& R;
    TTournament& T;
    TFileSettings& S;
    const TPublishEnvironment& E;
    // Key name of the tournament's time zone, from the "TimeZone" setting; empty until
    // TournamentItems runs.
    QString FZone;
};

// The order of the steps matters in two places: TournamentItems sets the zone that Events and the
// match warnings need for UTC, and the final positions are calculated before the entries are
// written. References to a missing object are either sent as 0 or left out, depending on the item.
void TPublishWriter::Build(int status) {
    const int organisation = T.Settings.Organization;
    // Passing true makes the identity carry the real outcome of IsOfficialTournament instead of a
    // plain true.
    R.AddLicenseInfo(PublishClientIdentity(T, true, E.ClientID));
    TXMLNode* g = R.AddTournament(Setting("unicode"),
                                  T.TournamentInformation ? T.TournamentInformation->TournamentName() : QString(), 2,
                                  T.Settings.Sport, 0);
    TournamentItems(g, status);

    TXMLNode* product = R.AddProduct(g, 2024, 1, E.LanguageID);
    Int(product, "ResX", E.ScreenWidth);
    Int(product, "ResY", E.ScreenHeight);
    Str(product, "OS", E.OSText);

    Venue(g);
    TXMLNode* contact = R.AddContact(g);
    Str(contact, "Name", Setting("director"));
    Str(contact, "Phone", Setting("DirectorPhone"));
    Str(contact, "Email", Setting("DirectorEmail"));
    // The referee's contact data goes out only when "OnlineReferee" was switched on; a missing
    // setting counts as off, and for orgCorvessa the setting is not even looked at.
    if (organisation != orgCorvessa && S.GetBool(QStringLiteral("OnlineReferee"), false)) {
        TXMLNode* referee = R.AddReferee(g);
        Str(referee, "Name", Setting("Referee"));
        Str(referee, "Phone", Setting("RefereePhone"));
        Str(referee, "Email", Setting("RefereeEmail"));
    }

    for (TEntryFormItem* item : T.EntryFormItems())
        R.AddEntryFormItem(g, item->ID(), item->FieldName, item->FieldType, item->Mandatory, item->Fee.ToDouble(),
                           item->DisplayOrder);
    FixtureTemplates(g);
    for (TFixture* fixture : T.Fixtures()) {
        // The fixture node needs the ID of its template, so a fixture without one is left out
        // together with its items.
        if (!fixture->FixtureTemplate()) continue;
        TXMLNode* f = R.AddFixture(g, fixture->FixtureTemplate()->ID(), fixture->ID(), fixture->Name());
        for (int i = 0; i < fixture->FixtureItems().Count(); ++i) {
            TFixtureItem* item = fixture->FixtureItems().Get(i);
            Date(R.AddFixtureItem(f, fixture->ID(), item->Round), "PlannedTime", item->PlayTime);
        }
    }
    for (TTournamentDay* day : T.TournamentDays()) {
        TXMLNode* d = R.AddDay(g, day->Date());
        // The meaning is reversed on the way out: a day that allows availability is sent with
        // NoAbsence false.
        Bool(d, "NoAbsence", !day->AllowAvailability());
        Time(d, "StartTime", day->StartAvailability());
        Time(d, "EndTime", day->EndAvailability());
    }
    for (TLeague* league : T.Leagues()) {
        // A league without a parent is sent with parent ID 0.
        TXMLNode* l = R.AddLeagueType(g, league->ID(), league->Name(), league->Parent() ? league->Parent()->ID() : 0,
                                      league->DisplayOrder());
        Int(l, "GenderID", league->Gender);
        Int(l, "GameTypeID", league->EventType());
        Int(l, "Min_Age", league->MinAge);
        Int(l, "Max_Age", league->MaxAge);
        Flt(l, "Fee", league->Fee.ToDouble());
        Int(l, "ContestTime", league->ContestTime);
        Int(l, "Grading", league->Grading);
    }
    Events(g);
    for (TStage* stage : T.Stages()) {
        TXMLNode* s = R.AddStage(g, stage->ID(), stage->Name(), stage->StageType());
        Int(s, "EventID", stage->Event() ? stage->Event()->ID() : 0);
        Int(s, "DisplayOrder", stage->DisplayOrder());
    }
    for (TEventSubMatch* sub : T.EventSubMatches())
        R.AddEventMatch(g, sub->Event() ? sub->Event()->ID() : 0, sub->MatchType(), sub->MatchTypeNo(), sub->MatchOrder());
    Clubs(g);
    Draws(g);
    for (TLocation* location : T.Locations()) Location(g, location);
    for (TCourt* court : T.Courts()) {
        TXMLNode* c = R.AddCourt(g, court->ID(), court->Name());
        Int(c, "DisplayOrder", court->SortOrder());
        if (court->Location()) Int(c, "LocationID", court->Location()->ID());
        if (court->Match()) Int(c, "MatchID", court->Match()->ID());
        if (court->CourtSurface() > 0) Int(c, "SurfaceTypeID", court->CourtSurface());
    }
    for (TLink* link : T.Links())
        R.AddLink(g, link->ID(), link->SourceDraw() ? link->SourceDraw()->ID() : 0, link->SourceRanking(), link->Name());
    Players(g);
    Teams(g);
    {
        // Calculated for all events before the loop below reads Position1 and Position2 from the
        // entries; moved after it, the request would carry whatever positions the entries held
        // earlier. The list is only needed as an argument and is dropped at the end of the block.
        TEntryList scratch;
        for (TEvent* event : T.Events()) event->CalculateFinalPositions(scratch);
    }
    for (TEntry* entry : T.Entries()) {
        TXMLNode* e = R.AddTeamEntry(g, entry->ID(), entry->Event() ? entry->Event()->ID() : 0,
                                     entry->Player1() ? entry->Player1()->ID() : 0);
        Int0(e, "FinalPosition1", entry->Position1);
        Int0(e, "FinalPosition2", entry->Position2);
    }
    for (TStageEntry* se : T.StageEntries()) {
        TXMLNode* e = R.AddStageEntry(g, se->ID(), se->Stage() ? se->Stage()->ID() : 0, se->Entry() ? se->Entry()->ID() : 0);
        Int0(e, "StatusID", se->Status());
        Int0(e, "Seed1", se->Seed1());
        Int0(e, "Seed2", se->Seed2());
    }
    for (TTeamPlayer* tp : T.TeamPlayers()) {
        // Only team players with role 1 are published; people attached to a team in another role
        // are skipped.
        if (tp->Role() != 1) continue;
        TXMLNode* p = R.AddTeamPlayer(g, tp->Team() ? tp->Team()->ID() : 0, tp->Player() ? tp->Player()->ID() : 0);
        Int0(p, "Position", tp->PlayerOrder());
    }
    for (TMatch* match : T.Matches()) TeamMatch(g, match);
    Offences(g);
    for (TMatchWarning* warning : T.MatchWarnings()) {
        // A warning without a play time is not sent at all.
        if (warning->PlayTime().IsZero()) continue;
        TXMLNode* w = R.AddMatchWarning(g, warning->ID(), warning->Player() ? warning->Player()->ID() : 0,
                                        warning->Match() ? warning->Match()->ID() : 0);
        Date(w, "PlannedTime", warning->PlayTime());
        // The time stamp is converted to UTC, while the planned time above goes out as the local
        // time it is stored in.
        Date(w, "TimeStamp", Utc(warning->TimeStamp()));
        Str(w, "Description", warning->DrawName());
        Int(w, "Status", warning->Status());
    }
    for (TPayment* payment : T.Payments()) {
        // The payment node is built with the player's ID, so a payment without a player has to be
        // skipped before that pointer is used.
        if (!payment->Player()) continue;
        TXMLNode* p = R.AddPayment(g, payment->ID(), payment->Player()->ID(), payment->Amount().ToDouble());
        Int(p, "PaymentTypeID", payment->PaymentType);
        Date(p, "PaymentDate", payment->PaymentDate());
        Str(p, "PaymentCode", payment->Code);
        Str(p, "PayerCode", payment->PayerID);
        Str(p, "PayerName", payment->PayerName);
    }
}

// Writes the tournament's own fields and, as a side effect the rest of the document relies on,
// loads FZone. The online entry period is written last because it already needs that zone.
void TPublishWriter::TournamentItems(TXMLNode* g, int status) {
    // A status of 0 or less leaves the item out altogether, rather than sending a 0.
    if (status > 0) Int(g, "TournamentStatus", status);
    // Regulations go out as a binary item, while the description further down uses the same line
    // conversion but is sent as a plain string.
    R.AddBinaryItem(g, QStringLiteral("Regulations"), HtmlLines(S.GetMemo(QStringLiteral("Regulations"))));
    for (TTournamentInformation* info : T.TournamentInformations()) {
        // Only the first information record of type 5 counts, because the loop stops after it.
        // Without such a record the application code and settings 14026 and 14027 are absent from
        // the request.
        if (info->TournamentInformationType() != 5) continue;
        Str(g, "ApplicationCode", info->ApplicationCode);
        R.AddSetting(g, 14026, info->StartDate);
        R.AddSetting(g, 14027, info->EndDate);
        break;
    }
    Flt(g, "Event1Fee", T.Settings.Fee1.ToDouble());
    Flt(g, "Event2Fee", T.Settings.Fee2.ToDouble());
    Flt(g, "Event3Fee", T.Settings.Fee3.ToDouble());
    Int(g, "EntryFeeTypeID", T.Settings.FeeType);
    // The external code comes from a different setting for orgROQ than for other organisations;
    // the item name stays the same.
    Str(g, "ExternalCode", Setting(T.Settings.Organization == orgROQ ? "ROQSiebelID" : "TournamentForeignID"));
    Str(g, "Description", HtmlLines(S.GetMemo(QStringLiteral("PublishDescription"))));
    R.AddSetting(g, 1001, S.GetBool(QStringLiteral("showonlineflags"), false));
    R.AddSetting(g, 1061, Setting("LocationTwitter"));
    // Must stay above the first Utc call in this method, which would otherwise convert with an
    // empty zone name.
    FZone = Setting("TimeZone");
    Str(g, "TimeZone", FZone);
    TTournamentDays& days = T.TournamentDays();
    if (days.Count() > 0) {
        // Scans for the earliest and latest day instead of trusting the order of the list. Days
        // stored as 3, 1 and 2 June give a start of 1 June 00:00 and an end of 3 June 23:59:59.
        // Without days none of the four date items is written.
        TDateTime first = days.Items(0)->Date(), last = first;
        for (TTournamentDay* day : days) {
            if (day->Date() < first) first = day->Date();
            if (day->Date() > last) last = day->Date();
        }
        const TDateTime start = DateOnly(first);
        const TDateTime end(last.DatePart() + kEndOfDay);
        Date(g, "StartDate", start);
        Date(g, "EndDate", end);
        // The same two moments again in UTC. With a zone two hours ahead, a start of 1 June 00:00
        // becomes 31 May 22:00, so the UTC date can differ from the local one.
        Date(g, "UTCStartDate", Utc(start));
        Date(g, "UTCEndDate", Utc(end));
    }
    Date(g, "LastUpdated", E.Now);
    OnlineEntryItems(g);
}

void TPublishWriter::OnlineEntryItems(TXMLNode* g) {
    // The sign is ignored, so a stored -1 means the same as 1, and a missing setting also counts
    // as 1. Only 0 closes online entry: settings 14021 and 14022 are then sent as 0 and no entry
    // dates are written.
    const int value = std::abs(S.GetInt(QStringLiteral("OnlineEntry"), 1));
    if (value < 1) {
        R.AddSetting(g, 14021, 0);
        R.AddSetting(g, 14022, 0);
        return;
    }
    // Date and time are stored apart, the time as a fraction of a day: a date of 5 June with 0.75
    // gives 5 June 18:00. A missing start time means midnight and a missing final time 23:59.
    const TDateTime start(S.GetDate(QStringLiteral("SettingStartEntry"), TDateTime()).DatePart() +
                          S.GetFloat(QStringLiteral("SettingStartEntryTime"), 0));
    const TDateTime end(S.GetDate(QStringLiteral("FinalEntry"), TDateTime()).DatePart() +
                        S.GetFloat(QStringLiteral("FinalEntryTime"), kLastMinute));
    const TDateTime utcStart = Utc(start), utcEnd = Utc(end);
    Date(g, "OnlineEntryStartDate", start);
    Date(g, "OnlineEntryEndDate", end);
    Date(g, "OnlineEntryUTCStartDate", utcStart);
    Date(g, "OnlineEntryUTCEndDate", utcEnd);
    const int organisation = T.Settings.Organization;
    // Value 1 sends 4 for a QAV organisation and 2 for the others, and value 2 sends 1. Any higher
    // value sends no setting 1012, but the entry period is still written.
    if (value == 1)
        R.AddSetting(g, 1012, IsQAVOrganization(organisation) ? 4 : 2);
    else if (value == 2)
        R.AddSetting(g, 1012, 1);
    // These settings repeat the UTC moments written as items above, so both must come from the
    // same two variables.
    R.AddSetting(g, 14021, utcStart);
    R.AddSetting(g, 14022, utcEnd);
}

void TPublishWriter::Venue(TXMLNode* g) {
    TXMLNode* v = R.AddVenue(g);
    // Pairs the item name in the request with the setting it is read from. All rows are written,
    // with an empty text where the setting is missing.
    static const std::pair<const char*, const char*> items[] = {
        {"Name", "Location"},          {"Address1", "LocationAddress1"}, {"Address2", "LocationAddress2"},
        {"Address3", "LocationAddress3"}, {"PostalCode", "LocationPostalCode"}, {"City", "LocationCity"},
        {"State", "LocationState"},    {"Country", "LocationCountry"},   {"Phone", "LocationPhone"},
        {"Fax", "LocationFax"},        {"Email", "LocationEmail"},       {"Website", "LocationWebsite"},
    };
    for (const auto& [id, setting] : items) Str(v, id, Setting(setting));
}

void TPublishWriter::FixtureTemplates(TXMLNode* g) {
    for (TFixtureTemplate* ft : T.FixtureTemplates()) {
        // Rounds an odd draw size up to the next even number before the rounds are counted,
        // because in a round robin one team sits out each round. Size 7 counts as 8, giving 7
        // rounds per stage, or 14 with two stages; size 6 gives 5 per stage. The size itself is
        // sent unrounded.
        const int size = ft->DrawSize() + ft->DrawSize() % 2;
        TXMLNode* f = R.AddFixtureTemplate(g, ft->ID(), ft->Name(), ft->DrawSize(), (size - 1) * ft->Stages(), ft->Stages());
        const TFixtureTemplateItemsList& items = ft->FixtureTemplateItems();
        for (int i = 0; i < items.Count(); ++i) {
            TFixtureTemplateItem* item = items.Get(i);
            TXMLNode* it = R.AddFixtureTemplateItem(f, ft->ID(), item->ID(), item->Round, item->matchNr, item->matchNr,
                                                    item->Team1, item->Team2, item->Stage);
            Int(it, "TeamLocationID", item->Location);
        }
    }
}

// Points1 and Points2 hold different figures depending on the organisation: the number ranked and
// a top 8 average for 26, a top 4 average for 64, the stored points for 72 and 30. Any other
// organisation gets neither item, so a new one needs its own case here.
void TPublishWriter::EventPoints(TXMLNode* g, TEvent* event) {
    switch (T.Settings.Organization) {
    case 26:
        Flt(g, "Points1", event->NumRanked);
        Flt(g, "Points2", event->Top8AVGRank());
        break;
    case 72:
        Flt(g, "Points1", event->Points1);
        Flt(g, "Points2", event->Points2);
        break;
    case 30: Flt(g, "Points1", event->Points1); break;
    case 64: Flt(g, "Points1", event->Top4AVGRating()); break;
    default: break;
    }
}

void TPublishWriter::Events(TXMLNode* g) {
    const bool organisation17 = T.Settings.Organization == orgROQ;
    for (TEvent* event : T.Events()) {
        TXMLNode* e = R.AddEvent(g, event->ID(), event->Name());
        Str(e, "RemoteCode", event->ForeignID);
        Int(e, "GameTypeID", event->EventType());
        Int(e, "GenderID", event->Gender());
        // A missing level or class is sent as 0, unlike the league and parent event below, whose
        // items are left out when there is none.
        Int(e, "LevelID", event->MaxLevel ? event->MaxLevel->ID() : 0);
        Int(e, "Min_LevelID", event->MinLevel ? event->MinLevel->ID() : 0);
        Int(e, "ParaClassID", event->ParaClass ? event->ParaClass->ID() : 0);
        Int(e, "Min_Age", event->MinAge());
        Int(e, "Max_Age", event->MaxAge());
        Flt(e, "Fee", event->Fee().ToDouble());
        Bool(e, "AllowOnlineEntry", event->AllowOnlineEntry);
        if (event->League()) Int(e, "LeagueDivisionID", event->League()->ID());
        if (event->ParentEvent()) Int(e, "ParentEventID", event->ParentEvent()->ID());
        Int(e, "GradingID", event->Grading);
        Int(e, "SubGradingID", event->SubGrading);
        Int(e, "SubGrading2ID", event->SubGrading2);
        Int(e, "DisplayOrder", event->SortOrder());
        EventPoints(e, event);
        Int(e, "MaxOnlineEntries", event->MaxOnlineEntries);
        Int(e, "MaxReserveEntries", event->MaxReserveEntries);
        Int(e, "Min_Weight", event->MinWeight);
        Int(e, "Max_Weight", event->MaxWeight);
        Date(e, "StartDate", event->StartDate);
        Date(e, "EndDate", event->EndDate);
        if (organisation17) {
            // A zero date means "not set" and has to stay zero. Converted with a zone two hours
            // ahead it would end up two hours before zero and no longer read as unset.
            const auto utcUnlessZero = [this](TDateTime v) { return v.IsZero() ? v : Utc(v); };
            Date(e, "EntryStartDate", utcUnlessZero(event->EntryStartDate));
            Date(e, "EntryEndDate", utcUnlessZero(event->EntryEndDate));
            Date(e, "WithdrawalDeadline", utcUnlessZero(event->WithdrawalDate));
            Int(e, "ROQEntryRestrictions", event->ROQEntryRestrictions);
        }
        if (TEventScheduleBlock* block = event->Block()) {
            // The day is reached through two links that may both be missing. The date is then
            // zero, and the weigh-in items carry a clock time only.
            const TTournamentDay* day = block->EventSchedule() ? block->EventSchedule()->TournamentDay() : nullptr;
            const TDateTime date = day ? day->Date() : TDateTime();
            Date(e, "WeighIn_Start", DatePlusTime(date, block->WeighStart));
            Date(e, "WeighIn_End", DatePlusTime(date, block->WeighFinish));
        }
    }
}

void TPublishWriter::Clubs(TXMLNode* g) {
    for (TClub* club : T.Clubs()) {
        // A club with neither players nor teams is not published.
        if (club->Players().IsEmpty() && club->Teams().IsEmpty()) continue;
        TXMLNode* c = R.AddClub(g, club->ID(), club->Name());
        // Holds pointers to the club's own texts, so the table is rebuilt for each club and must
        // not be kept beyond this pass of the loop.
        const std::pair<const char*, const QString*> texts[] = {
            {"Code", &club->ClubID},         {"Guid", &club->ForeignID},    {"Contact", &club->Contact},
            {"Address1", &club->Address},    {"Address2", &club->Address2}, {"Address3", &club->Address3},
            {"PostalCode", &club->PostalCode}, {"City", &club->City},       {"State", &club->State},
            {"Phone", &club->Phone},         {"Phone2", &club->PhonePrivate}, {"Mobile", &club->Mobile},
            {"Fax", &club->Fax},             {"Fax2", &club->FaxPrivate},   {"Website", &club->Website},
            {"ExternalLink", &club->ExternalLink}, {"Email", &club->Email},
        };
        for (const auto& [id, text] : texts) Str(c, id, *text);
        if (club->Location) Int(c, "LocationID", club->Location->ID());
    }
}

void TPublishWriter::Draws(TXMLNode* g) {
    for (TEvent* event : T.Events()) {
        // Sorted before the loop below walks the same list, so the draws are sent in that order.
        event->Draws().Sort();
        const TStage* last = event->Stages().LastStage(true);
        for (TDraw* draw : event->Draws()) {
            TStage* stage = draw->Stage();
            TXMLNode* d = R.AddDraw(g, draw->ID(), event->ID(), draw->Name());
            Str(d, "Code", draw->ForeignID());
            // The service's draw types are sent one lower than the model's: type 1 goes out as 0.
            Int(d, "DrawTypeID", draw->DrawType() - 1);
            Int(d, "DrawSize", draw->DrawSize());
            Int(d, "DrawEndSize", draw->DrawEndSize());
            Int(d, "DrawRounds", draw->DrawRounds());
            Int(d, "StageID", stage ? stage->ID() : 0);
            // Draws of a consolation stage all share group 99; other draws take the display order
            // of their stage, and a draw without a stage gets 0.
            Int(d, "DrawGroupID", stage && stage->StageType() == stConsolation ? 99 : (stage ? stage->DisplayOrder() : 0));
            Int(d, "ConsolationTypeID", draw->Consolation());
            Int(d, "LastFeedinRound", draw->LastFeedInRound());
            Int(d, "PlayOffSize", draw->PlayOffSize());
            Int(d, "Position", draw->Position());
            const int type = stage ? stage->StageType() : 0;
            // A draw counts as qualification when its stage is not the event's last one, or when
            // the stage is of a qualifying type even though it is the last. An event that has only
            // a qualifying stage therefore still sends true.
            Bool(d, "Qualification", stage != last || type == stQualifying || type == stPreQualifying);
            Int(d, "ConsolationPlayOffSize", draw->ConsolationPlayOffSize());
            Int(d, "DisplayOrder", draw->DisplayOrder());
            Int(d, "GradingID", draw->Grading());
            if (draw->Fixture()) Int(d, "FixtureID", draw->Fixture()->ID());
        }
    }
}

void TPublishWriter::Location(TXMLNode* g, TLocation* location) {
    TXMLNode* l = R.AddLocation(g, location->ID(), location->Name());
    Str(l, "Code", location->LocationID);
    // A location number of 0 means there is none and is left out; other numbers are sent as text.
    if (location->LocationNr != 0) Str(l, "Number", QString::number(location->LocationNr));
    Str(l, "Address1", location->Address);
    Str(l, "PostalCode", location->PostalCode);
    Str(l, "City", location->City);
    Str(l, "State", location->State);
    Str(l, "Country", CountryCode(location->Country));
    // Here line breaks go only between the lines, whereas HtmlLines also puts one after the last
    // line.
    Str(l, "ExtraInfo", TextToHtmlLines(location->ExtraInfo));
    Str(l, "Description", TextToHtmlLines(location->Description));
    Str(l, "Phone", location->Phone);
    // The location stores its club as a text code, which is looked up to send the club's numeric
    // ID. The item is left out when the code is empty or no club is found for it.
    if (TClub* club = location->ClubID.isEmpty() ? nullptr : T.Clubs().FindClubID(location->ClubID))
        Int(l, "ClubID", club->ID());
    Flt(l, "Longitude", location->Longitude);
    Flt(l, "Latitude", location->Latitude);
    Str(l, "Contact", location->Contact);
}

void TPublishWriter::Players(TXMLNode* g) {
    for (TPlayer* player : T.Players()) {
        TXMLNode* p = R.AddPlayer(g, player->ID());
        if (player->Club()) Int(p, "ClubID", player->Club()->ID());
        Str(p, "MemberID", player->MemberID());
        // Only long foreign IDs are sent as the player's code: one of 36 characters goes out, one
        // of 35 does not.
        if (player->ForeignID.length() > 35) Str(p, "Code", player->ForeignID);
        Str(p, "Lastname", player->Name());
        Str(p, "Firstname", player->FirstName());
        Str(p, "Middlename", player->MiddleName());
        Str(p, "Email", player->Email);
        Str(p, "State", player->State());
        if (player->Country()) Str(p, "Country", player->Country()->Code());
        Int0(p, "Rank", player->Ranking1);
        Int0(p, "RankDouble", player->Ranking2);
        Int0(p, "RankMix", player->Ranking3);
        Int0(p, "GenderID", player->Gender());
        Date(p, "DateOfBirth", player->DateOfBirth());
        if (player->HasAsianName()) Int(p, "NameTypeID", 1);
        // The two lookups differ only in the second argument, 1 for singles and 2 for doubles. A
        // player without such a level gets 0.
        const TPlayerLevel* single = player->FindPlayerLevel(1, 1);
        const TPlayerLevel* doubles = player->FindPlayerLevel(1, 2);
        Int0(p, "StrengthID_Single", single ? single->ID() : 0);
        Int0(p, "StrengthID_Double", doubles ? doubles->ID() : 0);
        Str(p, "Field1", player->Jugend);
        Str(p, "Field2", player->AgeGroup);
        Str(p, "Field3", player->StamSpeler);
    }
}

void TPublishWriter::Teams(TXMLNode* g) {
    // Teams are TPlayer objects too, so the team code comes from the field that holds the member
    // ID for a player.
    for (TPlayer* team : T.Teams()) {
        TXMLNode* t = R.AddTeam(g, team->ID(), team->Name());
        Str(t, "Code", team->MemberID());
        if (team->Club()) Int(t, "ClubID", team->Club()->ID());
        if (team->Location) Int(t, "LocationID", team->Location->ID());
        Str(t, "Number", team->TeamNr);
        Str(t, "Contact", team->Contact);
        Str(t, "Address1", team->Address);
        Str(t, "Address2", team->Address2);
        Str(t, "Address3", team->Address3);
        Str(t, "PostalCode", team->PostalCode);
        Str(t, "City", team->City());
        Str(t, "State", team->State());
        // The country code fills both items, so the flag always follows the country; without a
        // country neither is written.
        if (team->Country()) {
            Str(t, "Country", team->Country()->Code());
            Str(t, "Flag", team->Country()->Code());
        }
        Str(t, "Phone", team->PhoneHome);
        Str(t, "Phone2", team->PhoneOffice);
        Str(t, "Mobile", team->Mobile);
        Str(t, "Email", team->Email);
        Str(t, "Fax", team->Fax);
        Str(t, "AccessCode", team->NominationCode);
        if (team->PreferredLocation1) Int(t, "LocationID", team->PreferredLocation1->ID());
    }
}

void TPublishWriter::TeamMatch(TXMLNode* g, TMatch* match) {
    TXMLNode* m = R.AddTeamMatch(g, match->ID(), match->Draw() ? match->Draw()->ID() : 0, match->Planning());
    if (match->Entry()) Int(m, "TeamEntryID", match->Entry()->ID());
    if (match->Link()) {
        Int(m, "LinkID", match->Link()->ID());
        Str(m, "Link", match->Link()->Name());
    }
    // Related matches are named by their Planning number, the value this match's own node is
    // created with beside its draw, and not by match ID.
    if (match->Source1()) Int(m, "From1", match->Source1()->Planning());
    if (match->Source2()) Int(m, "From2", match->Source2()->Planning());
    if (match->WinnerTo()) Int(m, "WinnerTo", match->WinnerTo()->Planning());
    if (match->LoserTo()) Int(m, "LoserTo", match->LoserTo()->Planning());
    Int(m, "Winner", match->Winner());
    Bool(m, "IsMatch", match->IsMatch());
    Bool(m, "IsPlayable", match->IsPlayable());
    // The first set depends on there being a winner and not on the score, so a match decided
    // without play sends 0-0. Sets 2 to 5 are sent only when either side scored: 21-15 followed by
    // zeros gives one set.
    if (match->Winner() != 0) R.AddSet(m, match->GetScores(1, 1), match->GetScores(1, 2), -1);
    for (int set = 2; set <= 5; ++set)
        if (match->GetScores(set, 1) != 0 || match->GetScores(set, 2) != 0)
            R.AddSet(m, match->GetScores(set, 1), match->GetScores(set, 2), -1);
    Int0(m, "Team1PenaltyPoints", match->Team1PenaltyPoints());
    Int0(m, "Team2PenaltyPoints", match->Team2PenaltyPoints());
    Int(m, "ScoreStatus", match->ScoreStatus());
    Int(m, "DisplayOrder", match->MatchOrder());
    Bool(m, "ReverseHomeAway", match->ReverseHomeAway());
    Int(m, "Stage", match->Stage());
    Int(m, "Round", match->RoundNr());
    Int(m, "TeamLocation", match->TeamLocation());
    Int(m, "MatchNo", match->FixtureMatchNr());
    if (match->Court()) Int(m, "CourtID", match->Court()->ID());
    // Standings figures exist only for matches that carry entry statistics; for the others the
    // whole group of items is absent.
    if (const TEntryStats* s = match->EntryStats()) {
        Int0(m, "Rank", s->Ranking());
        Int0(m, "MatchesPlayed", s->FNumPlayed);
        Int0(m, "MatchPoints", s->FMatchPoints);
        Int0(m, "MatchesWon", s->FMatchesWon);
        Int0(m, "MatchesLost", s->FMatchesLost);
        Int0(m, "MatchesDraw", s->FMatchesDraw);
        Int0(m, "SetsFor", s->FSetsFor);
        Int0(m, "SetsAgainst", s->FSetsAgainst);
        Int0(m, "SetSaldo", s->FSetSaldo);
        Flt(m, "SetRatio", s->FSetRatio);
        Flt(m, "SetPercentage", s->FSetPercentage);
        Int0(m, "GamesFor", s->FGamesFor);
        Int0(m, "GamesAgainst", s->FGamesAgainst);
        Int0(m, "GameSaldo", s->FGameSaldo);
        Flt(m, "GameRatio", s->FGameRatio);
        Flt(m, "GamePercentage", s->FGamePercentage);
        Int0(m, "PenaltyPoints", s->FPenaltyPoints);
    }
    // The planned time and the location worked out for the match are sent only when the match has
    // a play time and is not marked as a loser match.
    if (!match->IsLoser() && !match->PlayTime().IsZero()) {
        Date(m, "PlannedTime", match->PlayTime());
        if (match->Court()) Int(m, "CourtID", match->Court()->ID());
        if (TLocation* location = match->CalcLocation()) Int(m, "LocationID", location->ID());
    }
}

void TPublishWriter::Offences(TXMLNode* g) {
    for (TCodeViolation* v : T.CodeViolations()) {
        // The three comparisons are joined before the choice is made: code 22, code 25 or any
        // offence type other than 0 gives 1, and everything else gives 3. Code 7 with offence type
        // 0 is sent as 3, and with offence type 2 as 1.
        const int type = v->Code == 22 || v->Code == 25 || v->OffenceType != 0 ? 1 : 3;
        TXMLNode* o = R.AddOffence(g, v->ID(), v->Player() ? v->Player()->ID() : 0, type);
        if (v->Match()) Int(o, "MatchID", v->Match()->ID());
        Str(o, "OffenceSubTypeCode", CodeViolationText(v->Code));
        Int(o, "OffenceStep", v->Step);
        Int(o, "OffenceReason", v->Reason);
        Str(o, "Comment", v->Description);
        if (v->Official()) Str(o, "Official", v->Official()->FLName());
        Date(o, "OffenceDate", v->Date);
    }
}

}  // namespace

// The question only arises for orgVORDA: there, one information record must be of type 5 and name
// orgVORDA itself. A tournament of any other organisation counts as official straight away.
bool IsOfficialTournament(TTournament& tournament) {
    if (tournament.Settings.Organization != orgVORDA) return true;
    for (TTournamentInformation* info : tournament.TournamentInformations())
        if (info->TournamentInformationType() == 5 && info->Organization == orgVORDA) return true;
    return false;
}

// Without checkOfficial the flag is simply set to true, so a true in the identity does not by
// itself show that the tournament was examined.
TClientIdentity PublishClientIdentity(TTournament& tournament, bool checkOfficial, const QString& clientId) {
    TClientIdentity identity = ClientIdentityOf(tournament, clientId);
    identity.OfficialTournament = checkOfficial ? IsOfficialTournament(tournament) : true;
    return identity;
}

QString TextToHtmlLines(const QString& text) {
    QString lines = text;
    // The pair has to be replaced before the single carriage return; the other way round each
    // Windows line end would turn into two breaks.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Removes one closing line break only: "a\r\nb\r\n" becomes "a<br>b", while "a\n\n" keeps its
    // empty line and becomes "a<br>".
    if (lines.endsWith(QLatin1Char('\n'))) lines.chop(1);
    return lines.split(QLatin1Char('\n')).join(QLatin1String("<br>"));
}

// Reads the value as clock time in the named zone and returns the matching UTC clock time: 14:00
// in a zone two hours ahead gives 12:00. An unknown zone name falls back to the computer's own
// zone. When that is not valid either, or the date and time form no valid moment, the value comes
// back unconverted and the caller is not told.
TDateTime LocalTimeToUTC(const QString& zoneName, TDateTime local) {
    QTimeZone zone = TimeZoneForKeyName(zoneName);
    if (!zone.isValid()) zone = QTimeZone::systemTimeZone();
    if (!zone.isValid()) return local;
    const QDateTime at(local.ToQDate(), local.ToQTime(), zone);
    if (!at.isValid()) return local;
    const QDateTime utc = at.toUTC();
    // Only the date and clock fields are carried over. The result has no zone attached and looks
    // just like a local time, so callers must keep track of which values are already UTC and not
    // convert twice.
    return TDateTime::FromQDateTime(QDateTime(utc.date(), utc.time()));
}

void BuildPublishDocument(TXBKSync& request, TTournament& tournament, TFileSettings& settings,
                          const TPublishEnvironment& environment, int tournamentStatus) {
    // A fresh writer for each call means no zone name is carried over from an earlier tournament.
    TPublishWriter(request, tournament, settings, environment).Build(tournamentStatus);
}

}  // namespace orvane
