/*
 * Moves the tournament's properties between the settings rows, the model and one plain value
 * struct. TournamentPropertiesFrom fills the struct, ValidateTournamentProperties reports the
 * first wrong field, and ApplyTournamentProperties stores the struct together with the day and
 * time grid. Tables that pair a settings key with a struct field drive both loading and storing,
 * so a key in them is spelled once. Applying does not validate, so the check has to come first.
 * The remaining functions derive what the pages offer, such as points types and time zones.
 */
#include "editors/setup/tournament_properties.h"

#include "editors/setup/days_copy.h"
#include "editors/setup/setup_store.h"
#include "model/core/tournament.h"
#include "model/reference/email_address.h"
#include "model/reference/time_zones.h"

#include <QTimeZone>

namespace orvane::editors {

// Runs parallel to kSetsDifferences and to the SetsDifference array of the values: index 0 is +3,
// index 3 the draw and index 6 is -3. Reordering one means reordering them all, including the list
// that TournamentPropertiesFrom fills.
const char* const kSetsDifferenceKeys[7] = {"SetsDifferenceWon3",  "SetsDifferenceWon2",  "SetsDifferenceWon1",
                                            "SetsDifferenceDraw",  "SetsDifferenceLost1", "SetsDifferenceLost2",
                                            "SetsDifferenceLost3"};

// The index is the stored code, so a caption cannot change places: LocationCapacityText treats
// code 0 as the manual count and 2 as unlimited.
const char* const kCourtAvailabilityCaptions[3] = {"Specify available fields manually",
                                                   "Calculate from availability per field ", "Unlimited fields"};

namespace {

constexpr int kSetsDifferences[7] = {3, 2, 1, 0, -1, -2, -3};

// The plain text settings of the Info and Address pages, each with its field.
struct TTextSetting {
    const char* Key;
    // A pointer to member lets one loop read or write a different field of the values for each
    // key.
    QString TTournamentPropertiesValues::*Field;
};
const TTextSetting kInfoSettings[] = {
    {"tournament", &TTournamentPropertiesValues::Name},
    {"director", &TTournamentPropertiesValues::Director},
    {"DirectorPhone", &TTournamentPropertiesValues::DirectorPhone},
    {"DirectorEmail", &TTournamentPropertiesValues::DirectorEmail},
    {"Referee", &TTournamentPropertiesValues::Referee},
};
const TTextSetting kAddressSettings[] = {
    {"Location", &TTournamentPropertiesValues::Venue},
    {"LocationWebsite", &TTournamentPropertiesValues::Website},
    {"LocationTwitter", &TTournamentPropertiesValues::Twitter},
    {"LocationPhone", &TTournamentPropertiesValues::Phone},
    {"LocationFax", &TTournamentPropertiesValues::Fax},
    {"LocationEmail", &TTournamentPropertiesValues::Email},
    {"LocationAddress1", &TTournamentPropertiesValues::Address1},
    {"LocationAddress2", &TTournamentPropertiesValues::Address2},
    {"LocationAddress3", &TTournamentPropertiesValues::Address3},
    {"LocationPostalCode", &TTournamentPropertiesValues::PostalCode},
    {"LocationCity", &TTournamentPropertiesValues::City},
    {"LocationState", &TTournamentPropertiesValues::State},
    {"LocationCountry", &TTournamentPropertiesValues::Country},
};
struct TFlagSetting {
    const char* Key;
    // Used when loading finds no stored flag; storing writes the flag whatever its value.
    bool Default;
    bool TTournamentPropertiesValues::*Field;
};
const TFlagSetting kDrawSettings[] = {
    {"ShowMatchNrsInDraws", false, &TTournamentPropertiesValues::ShowMatchNrsInDraws},
    {"ShowRoundRobinRounds", true, &TTournamentPropertiesValues::ShowRoundRobinRounds},
    {"BalanceHomeAway", true, &TTournamentPropertiesValues::BalanceHomeAway},
    {"ShowLocationInDraws", false, &TTournamentPropertiesValues::ShowLocationInDraws},
    {"ShowCourtInDraws", false, &TTournamentPropertiesValues::ShowCourtInDraws},
};

QString SettingKey(const char* key) { return QString::fromLatin1(key); }

}  // namespace

// The row must be 0 to 6, as it indexes the array directly. A negative number brings its own minus
// sign, so only the plus is written out: row 0 gives "Difference +3" and row 4 "Difference -1".
QString SetsDifferenceCaption(int row) {
    const int d = kSetsDifferences[row];
    if (d == 0)
        return QStringLiteral("Difference Draw");
    return d > 0 ? QStringLiteral("Difference +%1").arg(d) : QStringLiteral("Difference %1").arg(d);
}

// Texts and flags come from the settings rows, while points, field availability, number of slots
// and standing rules come from the model.
TTournamentPropertiesValues TournamentPropertiesFrom(TSetupStore& store, TTournament& t) {
    TTournamentPropertiesValues v;
    for (const TTextSetting& s : kInfoSettings)
        v.*s.Field = store.Settings().GetString(SettingKey(s.Key), QString());
    for (const TTextSetting& s : kAddressSettings)
        v.*s.Field = store.Settings().GetString(SettingKey(s.Key), QString());
    v.Logo = store.Settings().GetMemoFirstLine(QStringLiteral("TournamentLogo"));
    v.DrawBanner = store.Settings().GetMemoFirstLine(QStringLiteral("DrawBanner"));
    v.TimeZone = store.Settings().GetString(QStringLiteral("TimeZone"), QString());
    // A missing or unrecognised key is replaced in the values only; the file keeps its own until
    // the properties are applied.
    if (!TimeZoneForKeyName(v.TimeZone).isValid())
        v.TimeZone = SystemTimeZoneKey();
    v.TimesPerDay = t.TournamentDays().NrOfTimesPerDay();
    v.CourtAvailability = t.Settings.CourtAvailability;
    v.PointsType = t.Settings.PointsType;
    v.MatchWon = t.Settings.PointsMatchWon;
    v.MatchDraw = t.Settings.PointsMatchDraw;
    v.MatchLost = t.Settings.PointsMatchLost;
    // One value stands for the points of all three sets: the second is read here, and storing
    // writes the edited value to all three keys.
    v.SetWon = t.Settings.PointsSetWon2;
    v.SetDraw = t.Settings.PointsSetDraw;
    v.SetLost = t.Settings.PointsSetLost2;
    const TTournamentSettings& s = t.Settings;
    v.SetsDifference = {s.SetsDifferenceWon3,  s.SetsDifferenceWon2,  s.SetsDifferenceWon1, s.SetsDifferenceDraw,
                        s.SetsDifferenceLost1, s.SetsDifferenceLost2, s.SetsDifferenceLost3};
    for (TRule* rule : t.RuleList.Items())
        v.Rules.push_back({rule->RuleID(), rule->Caption(), rule->Active()});
    for (const TFlagSetting& f : kDrawSettings)
        v.*f.Field = store.Settings().GetBool(SettingKey(f.Key), f.Default);
    v.AutoCompleteScore = store.Settings().GetBool(QStringLiteral("AutoCompleteScore"), true);
    return v;
}

bool IsValidTwitter(const QString& text) {
    // Surrounding blanks are ignored for the check alone; the text is stored as typed.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    if (t[0] != QLatin1Char('#') && t[0] != QLatin1Char('@'))
        return false;
    // The first character already is the one sign allowed, so "#open" passes and "#open@club",
    // with two, does not.
    if (t.count(QLatin1Char('#')) + t.count(QLatin1Char('@')) > 1)
        return false;
    for (QChar c : t)
        if (QStringLiteral("\"':;<>").contains(c))
            return false;
    return true;
}

// Stops at the first failure, so one message with its field comes back at a time. The picture
// paths are tested last.
std::optional<TFieldError<TTournamentField>> ValidateTournamentProperties(const TTournamentPropertiesValues& v) {
    using E = TFieldError<TTournamentField>;
    if (v.Name.trimmed().isEmpty())
        return E{QStringLiteral("Please enter a name for this tournament."), TTournamentField::Name};
    if (v.TimeZone.isEmpty())
        return E{QStringLiteral("Not a valid time zone."), TTournamentField::TimeZone};
    if (!IsValidTwitter(v.Twitter))
        return E{QStringLiteral("Not a valid twitter account or hashtag."), TTournamentField::Twitter};
    // An empty address is allowed, but the text is not trimmed, so one made of blanks still goes
    // to IsValidEmail.
    if (!v.DirectorEmail.isEmpty() && !IsValidEmail(v.DirectorEmail))
        return E{QStringLiteral("%1 is not a valid email address.").arg(v.DirectorEmail), TTournamentField::DirectorEmail};
    if (!v.Email.isEmpty() && !IsValidEmail(v.Email))
        return E{QStringLiteral("%1 is not a valid email address.").arg(v.Email), TTournamentField::Email};
    if (const auto refusal = PicturePathRefusal(v.Logo))
        return E{*refusal, TTournamentField::Logo};
    if (const auto refusal = PicturePathRefusal(v.DrawBanner))
        return E{*refusal, TTournamentField::DrawBanner};
    return std::nullopt;
}

std::optional<QString> PicturePathRefusal(const QString& path) {
    // The length is counted in UTF-16 units, as QString does: 4096 passes and 4097 is refused.
    if (path.size() > kPicturePathLength)
        return QStringLiteral("The name of the picture file is longer than %1 characters and cannot be stored.")
            .arg(kPicturePathLength);
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
        return QStringLiteral("The name of the picture file holds a line break and cannot be stored. Rename the file "
                              "or choose another.");
    return std::nullopt;
}

// Rules 4, 2 and 7 with 2 unchecked give "4,7"; with none checked the text is empty.
QString StandingRulesText(const std::vector<TStandingRuleRow>& rules) {
    QStringList ids;
    for (const TStandingRuleRow& r : rules)
        if (r.Checked)
            ids << QString::number(r.RuleID);
    return ids.join(QLatin1Char(','));
}

void StoreCourtAvailability(int code, TSetupStore& store, TTournament& t) {
    t.Settings.CourtAvailability = code;
    // The model has already taken the negative code here, while the stored row keeps the last mode
    // chosen.
    if (code < 0)
        return;
    store.Settings().SetInt(QStringLiteral("CourtAvailability"), code);
    t.Settings.CourtAvailability = store.Settings().GetInt(QStringLiteral("CourtAvailability"), 0);
}

namespace {

// Runs as the work of one transaction and leaves undoing to its caller. The model's number of
// slots is set before the days and slots are stored, and SaveTournamentTimes comes after them: it
// is handed no grid, so the model must already hold the new slots.
void WriteTournamentProperties(const TTournamentPropertiesValues& v, const TDayTimeGrid& grid, TSetupStore& store,
                               TTournament& t, bool reduced, const TProgressUpdate& progress) {
    for (const TTextSetting& s : kInfoSettings)
        store.Settings().SetString(SettingKey(s.Key), v.*s.Field);
    // Both variants keep the logo where loading the settings reads it: the memo's first line.
    store.Settings().SetMemoText(QStringLiteral("TournamentLogo"), v.Logo);
    // The reduced dialog leaves the stored banner as it is instead of overwriting it with the
    // value in v.
    if (!reduced)
        store.Settings().SetMemoText(QStringLiteral("DrawBanner"), v.DrawBanner);
    // The grid decides the number of slots; v.TimesPerDay is not consulted, here or for the model
    // below.
    store.Settings().SetInt(QStringLiteral("NrOfTimesPerDay"), grid.SlotCount());
    for (const TFlagSetting& f : kDrawSettings)
        store.Settings().SetBool(SettingKey(f.Key), v.*f.Field);
    t.TournamentDays().SetNrOfTimesPerDay(grid.SlotCount());

    StoreCourtAvailability(v.CourtAvailability, store, t);
    StoreDays(t, grid);
    StoreTimeSlots(t, grid, progress);
    store.SaveTournamentTimes();

    store.Settings().SetInt(QStringLiteral("MatchPointsWon"), v.MatchWon);
    store.Settings().SetInt(QStringLiteral("MatchPointsLost"), v.MatchLost);
    store.Settings().SetInt(QStringLiteral("MatchPointsDraw"), v.MatchDraw);
    for (const char* key : {"SetPointsWon1", "SetPointsWon2", "SetPointsWon3"})
        store.Settings().SetInt(SettingKey(key), v.SetWon);
    for (const char* key : {"SetPointsLost1", "SetPointsLost2", "SetPointsLost3"})
        store.Settings().SetInt(SettingKey(key), v.SetLost);
    store.Settings().SetInt(QStringLiteral("SetPointsDraw"), v.SetDraw);
    if (!reduced)
        for (int i = 0; i < 7; ++i)
            store.Settings().SetInt(SettingKey(kSetsDifferenceKeys[i]), v.SetsDifference[static_cast<std::size_t>(i)]);
    // A points type of -1, for none chosen, is stored as 0, which is Points Per Match. The field
    // availability differs: there -1 leaves the stored row alone.
    store.Settings().SetInt(QStringLiteral("PointsType"), v.PointsType < 0 ? 0 : v.PointsType);
    store.Settings().SetString(QStringLiteral("StandingRules"), StandingRulesText(v.Rules));

    for (const TTextSetting& s : kAddressSettings)
        store.Settings().SetString(SettingKey(s.Key), v.*s.Field);
    store.Settings().SetString(QStringLiteral("TimeZone"), v.TimeZone);
    if (!reduced)
        store.Settings().SetBool(QStringLiteral("AutoCompleteScore"), v.AutoCompleteScore);
}

}  // namespace

void ApplyTournamentProperties(const TTournamentPropertiesValues& v, const TDayTimeGrid& grid, TSetupStore& store,
                               TTournament& t, bool reduced, const TProgressUpdate& progress) {
    // A day taken off the grid goes first, at once, as the Days page's Delete takes it: its orders of
    // play and schedules go with it, which the model could not get back if the rest were refused.
    DeleteDaysOffGrid(t, grid);
    // An error in this work puts the model's days back, but the days deleted above stay deleted.
    StoreKeepingDays(store, t, [&] { WriteTournamentProperties(v, grid, store, t, reduced, progress); });
}

// The sports without sets form one unbroken range of codes, both ends included, so the test
// depends on how the sp constants are numbered.
bool SportUsesSets(int sport) { return sport < spSoccer || sport > spKorfball; }

// A sport with sets gets codes 0, 1, 14 and 50 in the full dialog and 0 and 1 in the reduced one.
// Soccer gets 0, 50 and 501, or 0 and 501 when reduced.
std::vector<TPointsTypeChoice> PointsTypeChoices(int sport, bool reduced) {
    std::vector<TPointsTypeChoice> c{{QStringLiteral("Points Per Match"), 0}};
    if (SportUsesSets(sport)) {
        c.push_back({QStringLiteral("Points Per Set"), 1});
        if (!reduced)
            c.push_back({QStringLiteral("Sets Won Difference"), 14});
    }
    if (!reduced)
        c.push_back({QStringLiteral("Sum of Points"), 50});
    if (sport == spSoccer)
        c.push_back({QStringLiteral("4-3-2-1"), 501});
    return c;
}

// Codes 50 and 501, and -1 for none chosen, show no group at all, and neither does 14 in the
// reduced dialog.
TPointsGroups PointsGroupsShown(int code, bool reduced) {
    TPointsGroups g;
    g.PerMatch = code == 0;
    g.PerSet = code == 1;
    g.Standings = code == 0 || code == 1;
    g.SetsDifference = !reduced && code == 14;
    return g;
}

std::vector<TTimeZoneChoice> TimeZoneChoices() {
    TTimeZones zones;
    FillTimeZones(zones);
    // Sorting comes before the copy, so a zone put in front further down stays first, outside the
    // order.
    zones.Sort();
    std::vector<TTimeZoneChoice> choices;
    bool hasSystemZone = false;
    const QString system = SystemTimeZoneKey();
    for (int i = 0; i < zones.Count(); ++i) {
        choices.push_back({zones.Items(i)->KeyName(), zones.Items(i)->DisplayName()});
        hasSystemZone = hasSystemZone || zones.Items(i)->KeyName() == system;
    }
    // The system's list of zone ids may lack the computer's own zone (a bare "Etc/UTC" set-up); it is
    // offered all the same, so that the preselected zone is one of the list.
    if (!hasSystemZone && TimeZoneForKeyName(system).isValid())
        choices.insert(choices.begin(), {system, QStringLiteral("(%1) %2").arg(system, QString::fromUtf8(TimeZoneForKeyName(system).id()))});
    return choices;
}

QString SystemTimeZoneKey() {
    // The settings hold Windows key names, so the computer's IANA id is translated. Qt returns an
    // empty text for an id without a Windows counterpart, and UTC is then tried in its place.
    QByteArray key = QTimeZone::ianaIdToWindowsId(QTimeZone::systemTimeZoneId());
    if (key.isEmpty())
        key = QTimeZone::ianaIdToWindowsId("UTC");
    return QString::fromUtf8(key);
}

QString InvalidPointsMessage(const QString& typed) { return typed + QStringLiteral(" is not a valid value."); }

}  // namespace orvane::editors
