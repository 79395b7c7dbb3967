/*
 * Implements players and teams, which share one class told apart by the player type, together with
 * the memberships that tie players to teams. The setters keep the other side in step: the name and
 * member number indexes, the club's lists and the membership lists. Saving puts the record in the
 * tournament's list for its type and hands it to persistence; deleting first detaches it from
 * entries, rubbers and other records and frees it last. The rest derives names, ages, labels and
 * pictures from the stored fields and sorts the rosters.
 */
#include "model/people/player.h"

#include "base/ascii_text.h"
#include "base/name_text.h"
#include "model/core/enumerations.h"
#include "model/core/orvane_transaction.h"
#include "model/core/record_persistence.h"
#include "model/core/tournament.h"
#include "model/people/entry.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace orvane {

namespace {

// Trims first, so a leading blank is not taken for the initial; a blank text gives an empty one.
QString FirstLetter(const QString& text) {
    const QString t = TrimText(text);
    return t.isEmpty() ? QString() : t.left(1);
}

// Member numbers become file names: only a plain name may reach the file system.
bool IsSafePictureName(const QString& memberId) {
    // Two dots are refused anywhere in the text, so "12..3" is turned down as well as "..".
    if (memberId.contains(QLatin1String("..")))
        return false;
    // Refuses control characters, both kinds of path separator and the colon, which Windows uses
    // for drives.
    for (QChar c : memberId)
        if (c.unicode() < 32 || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return false;
    return true;
}

}  // namespace

// --- TPlayers

TPlayer* TPlayers::ItemByMemberID(const QString& memberId) {
    // The index alone decides here, so the test accepts the first player found. Blank numbers are
    // turned away, since many players may have none.
    return IsBlankText(memberId) ? nullptr : FByMemberID.First(memberId, [](const TPlayer*) { return true; });
}

TPlayer* TPlayers::ItemByForeignID(const QString& foreignId) {
    if (IsBlankText(foreignId))
        return nullptr;
    for (TPlayer* p : *this)
        if (SameTextAscii(p->ForeignID, foreignId))
            return p;
    return nullptr;
}

TPlayer* TPlayers::ItemByOnlineEntrantID(int onlineEntrantId) {
    // 0 stands for no entrant ID; without this test the first player lacking one would be
    // returned.
    if (onlineEntrantId == 0)
        return nullptr;
    for (TPlayer* p : *this)
        if (p->OnlineEntrantID == onlineEntrantId)
            return p;
    return nullptr;
}

TPlayer* TPlayers::ItemByName(const QString& name, const QString& firstName, const QString& middleName) {
    return ItemByNameEvent(name, firstName, nullptr, middleName);
}

// Without an event only the names count.
TPlayer* TPlayers::ItemByNameEvent(const QString& name, const QString& firstName, const TEvent* event,
                                   const QString& middleName) {
    if (IsBlankText(name))
        return nullptr;
    // The index narrows the search to the last name, then the names are compared in full. The
    // middle name must match too, so an empty one finds only players without a middle name. With
    // an event, the player must also have an entry in it.
    return FByName.First(name, [&](const TPlayer* p) {
        if (!SameTextAscii(p->Name(), name) || !SameTextAscii(p->FirstName(), firstName) ||
            !SameTextAscii(p->MiddleName(), middleName))
            return false;
        return !event || std::any_of(p->Entries().begin(), p->Entries().end(),
                                     [event](const TEntry* e) { return e->Event() == event; });
    });
}

// --- TPlayer: life

TPlayer::TPlayer(TCollectionBase* collection)
    : TRecord(collection), FKZR(std::make_unique<TPlayerKZR>(this)), FUTR(std::make_unique<TPlayerUTR>(this)) {
    InitID(-1);
    // The setting is read once, when the player is created. The name methods look at the flag and
    // not at the setting.
    if (TTournament* t = Tournament())
        FHasAsianName = t->Settings.Organization == 69;
}

// The club's lists are left alone: the tournament frees clubs and players together.
TPlayer::~TPlayer() {
    FClub = nullptr;
    // Only a TPlayers collection has the two indexes. The player leaves both under its current
    // keys, so that no lookup returns a freed record.
    if (auto* players = dynamic_cast<TPlayers*>(Collection())) {
        players->ReindexMemberID(this, FMemberID, QString());
        players->ReindexName(this, FName, QString());
    }
}

// The list test makes repeated calls harmless, and Save relies on that: it calls this each time.
void TPlayer::CopyToPlayersList() {
    TTournament* t = Tournament();
    if (t && FPlayerType == 1 && !t->PlayersList.Contains(this))
        t->PlayersList.Add(this);
}

void TPlayer::CopyToTeamsList() {
    TTournament* t = Tournament();
    if (t && FPlayerType == 2 && !t->TeamsList.Contains(this))
        t->TeamsList.Add(this);
}

// Players and teams share the class; the player type picks the list, the batch list and the events.
void TPlayer::Save() {
    TTournament* t = Tournament();
    // A record that is neither player nor team has no list and no handler to go to, so it is not
    // saved.
    if (!t || (FPlayerType != 1 && FPlayerType != 2))
        return;
    if (FPlayerType == 1) {
        CopyToPlayersList();
        PersistSave(this, t->Transaction(), t->FOnSavePlayer, &t->Transaction().PlayerListSave, true);
    } else {
        CopyToTeamsList();
        PersistSave(this, t->Transaction(), t->FOnSaveTeam, &t->Transaction().TeamListSave, true);
    }
}

void TPlayer::Delete() {
    TTournament* t = Tournament();
    if (!t) {
        Collection()->RemoveRecord(this);
        return;
    }
    SetClub(nullptr);
    // The records that belong to the player go first, while the player still exists for them to
    // unlink from.
    DeleteEachRecord(FRankingEntries);
    DeleteEachRecord(FPlayerLevelEntries);
    DeleteEachRecord(FRatingEntries);
    FKZR->Delete();
    FUTR->Delete();
    DeleteEachRecord(FPlayerEntryFormItems);
    DeleteEachRecord(FTournamentMessages);
    DeleteEachRecord(FCodeViolations);
    DeleteEachRecord(FPlayerPrizeMoneys);
    DeleteEachRecord(FWithdrawals);
    DeleteEachRecord(FMatchWarnings);
    DeleteEachRecord(FPayments);

    // A pair loses this player and keeps its partner; a single entry goes.
    const std::vector<TEntry*> entries = FEntries.Items();
    // Walks a copy, because deleting an entry or changing its players alters FEntries.
    for (TEntry* e : entries) {
        if (!e->Player2()) {
            e->Delete();
        } else if (e->Player1() == this) {
            TPlayer* partner = e->Player2();
            // Both slots are emptied before the partner moves up, so that the partner never fills
            // two at once. Deleting A from the pair A and B leaves B as first player and the
            // second slot empty.
            e->SetPlayer1(nullptr);
            e->SetPlayer2(nullptr);
            e->SetPlayer1(partner);
            e->Save();
        } else if (e->Player2() == this) {
            e->SetPlayer2(nullptr);
            e->Save();
        }
    }
    FEntries.Clear();  // an entry whose players were both this record

    DeleteEachRecord(FOnlineEntries);
    DeleteEachRecord(FTeamPlayers);
    DeleteEachRecord(FAvailability);
    // Rubbers keep their line-up slots; they must not point at a freed player.
    // The slot writers take the rubber out of this list: walk a copy.
    const std::vector<TSubMatch*> rubbers = FSubMatches.Items();
    // Each slot is tested on its own, since the six hold separate pointers.
    for (TSubMatch* s : rubbers) {
        if (s->Team1Player1() == this) s->SetTeam1Player1(nullptr);
        if (s->Team1Player2() == this) s->SetTeam1Player2(nullptr);
        if (s->Team1Player3() == this) s->SetTeam1Player3(nullptr);
        if (s->Team2Player1() == this) s->SetTeam2Player1(nullptr);
        if (s->Team2Player2() == this) s->SetTeam2Player2(nullptr);
        if (s->Team2Player3() == this) s->SetTeam2Player3(nullptr);
    }
    FSubMatches.Clear();

    // The player keeps no list of replacements, so the tournament's are searched. One record may
    // name the player in several slots; the flag saves it once, after all of them are cleared.
    for (TReplacement* r : t->Replacements()) {
        bool cleared = false;
        if (r->Player1() == this) { r->SetPlayer1(nullptr); cleared = true; }
        if (r->Player2() == this) { r->SetPlayer2(nullptr); cleared = true; }
        if (r->Replacing1() == this) { r->SetReplacing1(nullptr); cleared = true; }
        if (r->Replacing2() == this) { r->SetReplacing2(nullptr); cleared = true; }
        if (cleared)
            r->Save();
    }
    for (TDraw* d : t->Draws()) {
        bool cleared = false;
        if (d->Representative1() == this) { d->SetRepresentative1(nullptr); cleared = true; }
        if (d->Representative2() == this) { d->SetRepresentative2(nullptr); cleared = true; }
        if (cleared)
            d->Save();
    }
    // Notes and team memberships that name the player as the one replacing a member.
    for (TNote* n : t->Notes())
        if (n->Player() == this)
            n->SetPlayer(nullptr);
    for (TTeamPlayer* tp : t->TeamPlayers())
        if (tp->WithDrawalReplacedByPlayer == this)
            tp->WithDrawalReplacedByPlayer = nullptr;

    TOrvaneTransaction& tr = t->Transaction();
    if (tr.InTransaction()) {
        // Its rating records must not stay queued either once the player is gone.
        tr.PlayerKZRListSave.Remove(FKZR.get());
        tr.PlayerUTRListSave.Remove(FUTR.get());
    }
    const int type = FPlayerType;
    // Leaves the tournament's list for its type, the counterpart of the copying done in Save.
    if (type == 1)
        t->PlayersList.Remove(this);
    else if (type == 2)
        t->TeamsList.Remove(this);
    // Collects the remaining messages first and deletes them afterwards, because a deletion
    // changes the collection being walked.
    std::vector<TTournamentMessage*> messages;
    for (TTournamentMessage* m : t->TournamentMessages())
        if (m->Player() == this)
            messages.push_back(m);
    for (auto it = messages.rbegin(); it != messages.rend(); ++it)
        (*it)->Delete();
    if (type == 1) {
        // The record is freed here, so nothing after this may use its members. Both batch lists
        // are passed: one to queue the deletion, one that may still hold the player for saving.
        PersistDelete(this, tr, t->FOnDeletePlayer, &tr.PlayerListDelete, &tr.PlayerListSave);
    } else if (type == 2) {
        PersistDelete(this, tr, t->FOnDeleteTeam, &tr.TeamListDelete, &tr.TeamListSave);
    } else {
        // Neither listed nor reported; it must not stay queued either.
        tr.PlayerListSave.Remove(this);
        tr.TeamListSave.Remove(this);
        Collection()->RemoveRecord(this);
    }
}

// Tells whether the player is free of matches and rubbers. Delete does not ask it, so the caller
// has to.
bool TPlayer::CanDelete() const {
    for (TEntry* e : FEntries)
        if (!e->Matches().IsEmpty())
            return false;
    return FSubMatches.IsEmpty();
}

// --- Names

void TPlayer::SetName(const QString& value) {
    const QString trimmed = TrimText(value);
    // The index is told before FName changes, since it needs the old key. It gets the trimmed
    // text, the same that is stored, so that the destructor finds the entry again.
    if (auto* players = dynamic_cast<TPlayers*>(Collection()))
        players->ReindexName(this, FName, trimmed);
    FName = trimmed;
}
void TPlayer::SetMiddleName(const QString& value) { FMiddleName = TrimText(value); }
void TPlayer::SetMemberID(const QString& value) {
    const QString trimmed = TrimText(value);
    // Same order as in SetName: index first, then the field.
    if (auto* players = dynamic_cast<TPlayers*>(Collection()))
        players->ReindexMemberID(this, FMemberID, trimmed);
    FMemberID = trimmed;
}

void TPlayer::SetFirstName(const QString& value) {
    const QString trimmed = TrimText(value);
    const TTournament* t = Tournament();
    // The format is applied when the name is written, and the changed text is what is stored. A
    // later change of the setting therefore leaves names already stored as they are. Without a
    // tournament the name is just trimmed.
    const int format = t ? t->Settings.FirstNameFormat : 0;
    if (format == 1)
        FFirstName = CapitalizeName(trimmed);
    else if (format == 2)
        FFirstName = trimmed.toUpper();
    else
        FFirstName = trimmed;
}

// Last name first and no comma: "Berg Anna Maria". LFName and FLName both return this for a player
// with the flag, so the two orders do not differ there.
QString TPlayer::AsianName() const {
    QString s = TrimText(FName);
    if (!FFirstName.isEmpty())
        s += QLatin1Char(' ') + FFirstName;
    const QString middle = TrimText(FMiddleName);
    if (!middle.isEmpty())
        s += QLatin1Char(' ') + middle;
    return s;
}

QString TPlayer::LFName() const {
    if (FHasAsianName)
        return AsianName();
    // Gives "Berg, Anna Maria"; a missing part takes its separator with it.
    QString s = TrimText(FName);
    if (!FFirstName.isEmpty())
        s += QLatin1String(", ") + FFirstName;
    const QString middle = TrimText(FMiddleName);
    if (!middle.isEmpty())
        s += QLatin1Char(' ') + middle;
    return s;
}

QString TPlayer::FLName() const {
    if (FHasAsianName)
        return AsianName();
    // Gives "Anna Maria Berg". Each given part adds the blank behind it, so the last name can
    // simply follow.
    QString s = TrimText(FFirstName);
    if (!FFirstName.isEmpty())
        s += QLatin1Char(' ');
    const QString middle = TrimText(FMiddleName);
    if (!middle.isEmpty())
        s += middle + QLatin1Char(' ');
    return s + FName;
}

// Format 0 puts the last name first, 1 the first name; other values give an empty text. Without a
// tournament 0 applies.
QString TPlayer::FormatName() const {
    const TTournament* t = Tournament();
    const int format = t ? t->Settings.PlayerNameFormat : 0;
    if (format == 0)
        return LFName();
    if (format == 1)
        return FLName();
    return QString();
}

// Shortens the first name only. Format 0 gives "Berg, A Maria" without a period, format 1 "A.
// Maria Berg". With the Asian flag the last name leads, the middle name is left out and the format
// is not read.
QString TPlayer::InitialName() const {
    if (FHasAsianName) {
        QString s = FName + QLatin1Char(' ') + FirstLetter(FFirstName);
        if (!FFirstName.isEmpty())
            s += QLatin1String(". ");
        return s;
    }
    const TTournament* t = Tournament();
    const int format = t ? t->Settings.PlayerNameFormat : 0;
    const QString middle = TrimText(FMiddleName);
    if (format == 0) {
        QString s = TrimText(FName);
        if (!FFirstName.isEmpty())
            s += QLatin1String(", ") + FirstLetter(FFirstName);
        if (!middle.isEmpty())
            s += QLatin1Char(' ') + middle;
        return s;
    }
    if (format == 1) {
        QString s = FirstLetter(FFirstName);
        if (!FFirstName.isEmpty())
            s += QLatin1String(". ");
        if (!middle.isEmpty())
            s += middle + QLatin1Char(' ');
        return TrimText(s + FName);
    }
    return QString();
}

// Follows the order in which the name is written: "BA" for Anna Maria Berg with the Asian flag,
// else "AMB". Missing parts add nothing.
QString TPlayer::Initials() const {
    if (FHasAsianName)
        return FirstLetter(FName) + FirstLetter(FFirstName);
    return FirstLetter(FFirstName) + FirstLetter(FMiddleName) + FirstLetter(FName);
}

// --- Ages

namespace {
TDateTime NowDateTime() { return TDateTime::FromQDateTime(QDateTime::currentDateTime()); }

// The current year, read from the clock at most once a second: reading the local date looks up the
// time zone each time, which a file of thousands of players would pay per player while loading.
int PlayerCurrentYear() {
    using Clock = std::chrono::steady_clock;
    // One copy per thread, so no lock is needed. The steady clock measures the age of the value,
    // so setting the system time does not upset it.
    thread_local Clock::time_point readAt;
    thread_local int year = 0;
    const Clock::time_point now = Clock::now();
    // Year 0 means that this thread has not read the date yet.
    if (year == 0 || now - readAt >= std::chrono::seconds(1)) {
        year = QDate::currentDate().year();
        readAt = now;
    }
    return year;
}
}  // namespace

void TPlayer::SetDateOfBirth(const TDateTime& value) {
    const TDateTime day(value.DatePart());
    const QDate d = day.ToQDate();
    // A birth year after the current one is moved back a century: read in 2025, 2 May 2060 becomes
    // 2 May 1960. Only the years are compared, so a later day of the current year stays. The zero
    // date is stored as it is.
    if (!value.IsZero() && d.isValid() && d.year() > PlayerCurrentYear()) {
        const QDate earlier = d.addYears(-100);
        FDateOfBirth = TDateTime::FromQDate(earlier);
        return;
    }
    FDateOfBirth = day;
}

int TPlayer::GetAge() const {
    if (FDateOfBirth.Value <= 0)
        return 0;
    // Divides by the average year length, so the result may change slightly beside the birthday
    // itself; AgeAtDate counts by calendar. 7305 days give 20, 7304 give 19.
    return static_cast<int>(std::trunc((NowDateTime().Value - FDateOfBirth.Value) / 365.25));
}

// Takes the difference of the years, less one while the birthday is still to come. Born on 15
// August 2000, a player is 19 on 14 August 2020 and 20 the day after.
int TPlayer::AgeAtDate(TDateTime date) const {
    const QDate at = TDateTime(date.DatePart()).ToQDate();
    const QDate birth = TDateTime(FDateOfBirth.DatePart()).ToQDate();
    int age = at.year() - birth.year();
    if (at.month() < birth.month() || (at.month() == birth.month() && at.day() < birth.day()))
        --age;
    return age;
}

// The age on 31 December, which is the plain difference of the years: born in 2008, a player is 17
// throughout a 2025 tournament. The year comes from the last entry in the list of tournament days,
// or from the clock if there is none.
int TPlayer::SeasonAge() const {
    const TTournament* t = Tournament();
    int year = QDate::currentDate().year();
    if (t) {
        // TournamentDays is not const, hence the cast; the days are only read.
        auto& days = const_cast<TTournament*>(t)->TournamentDays();
        if (days.Count() > 0)
            year = days.GetItem(days.Count() - 1)->Date().ToQDate().year();
    }
    return AgeAtDate(TDateTime::FromDate(year, 12, 31));
}

int TPlayer::QAVAge() const {
    TTournament* t = Tournament();
    if (!t || t->TournamentDays().Count() == 0 || FDateOfBirth.IsZero())
        return 0;
    // The first tournament day counts unless the gender is 1 or 2; those use the main draw start
    // of their own information.
    TDateTime reference = t->TournamentDays().GetItem(0)->Date();
    if (FGender == 1)
        reference = t->MensInformation ? t->MensInformation->MainDrawStart() : TDateTime();
    else if (FGender == 2)
        reference = t->WomensInformation ? t->WomensInformation->MainDrawStart() : TDateTime();
    // Whole milliseconds keep a rounding error in the day fractions from costing a year at the
    // boundary. The divisor is 365.25 days in milliseconds: 6574.5 days are exactly 18 years, 6574
    // days give 17.
    const long long ms = std::llround(std::fabs(reference.Value - FDateOfBirth.Value) * 86400000.0);
    return static_cast<int>(ms / 31557600000LL);
}

int TPlayer::entryAgeGroup() const {
    const TTournament* t = Tournament();
    return t ? t->CalcEntryAgeGroup(FDateOfBirth, FGender) : 0;
}

// --- Club

void TPlayer::SetClub(TClub* value) {
    // The type selects the club's list of players or of teams. It is read for removing as well as
    // adding, so it has to be set before the club and must not change while a club is set.
    if (FPlayerType == 1 || FPlayerType == 2) {
        TPlayerList* (*listOf)(TClub*, int) = [](TClub* c, int type) -> TPlayerList* {
            return type == 1 ? &c->Players() : &c->Teams();
        };
        if (FClub)
            listOf(FClub, FPlayerType)->Remove(this);
        FClub = value;
        if (value)
            listOf(value, FPlayerType)->Add(this);
        return;
    }
    // Other types stand in neither list, so only the pointer is kept.
    FClub = value;
}

// --- Small queries

bool TPlayer::HasMatches() const { return EventsPlayed() > 0; }

// Counts entries with at least one match, not the matches: three matches in one event count once.
int TPlayer::EventsPlayed() const {
    int n = 0;
    for (TEntry* e : FEntries)
        if (!e->Matches().IsEmpty())
            ++n;
    return n;
}

int TPlayer::ActiveEvents() const {
    int n = 0;
    for (TEntry* e : FEntries)
        if (e->Active())
            ++n;
    return n;
}

// Each failed check returns early and leaves Picture as it was, so a player without a usable file
// raises no error.
void TPlayer::LoadPicture() {
    const QString member = TrimText(FMemberID);
    const TTournament* t = Tournament();
    if (member.isEmpty() || !t || !IsSafePictureName(member) || t->Settings.PictureDir.isEmpty())
        return;
    const QDir folder(t->Settings.PictureDir);
    const QString path = folder.filePath(member + QLatin1String(".jpg"));
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return;
    // A link may lead out of the picture folder; the file itself must lie inside it.
    const QString canonicalFolder = folder.canonicalPath();
    const QString canonicalFile = info.canonicalFilePath();
    // The slash belongs to the test: without it the folder "pics" would also accept a file in
    // "pics2". An empty canonical folder path means that the folder does not exist.
    if (canonicalFolder.isEmpty() || !canonicalFile.startsWith(canonicalFolder + QLatin1Char('/')))
        return;
    // The limit is 70 times 1024 bytes, tested before reading so that a large file never fills
    // memory. A file of 71679 bytes still passes.
    if (info.size() >= 71680)
        return;
    QFile file(canonicalFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    // Only a JPEG stream (start-of-image marker) counts as a picture.
    if (data.size() < 2 || static_cast<unsigned char>(data[0]) != 0xFF || static_cast<unsigned char>(data[1]) != 0xD8)
        return;
    Picture = data;
}

QString TPlayer::AsLabel() const {
    const QString crlf = QStringLiteral("\r\n");
    const TTournament* t = Tournament();
    // The first address line is written even when blank, while the second and third take a line
    // only when filled.
    QString s = FLName() + crlf + Address + crlf;
    if (!IsBlankText(Address2))
        s += Address2 + crlf;
    if (!IsBlankText(Address3))
        s += Address3 + crlf;
    // This organization gets city, state and postal code on lines of their own, with no line break
    // at the end. Otherwise postal code and city share the last line, which ends in a break.
    if (t && t->Settings.Organization == orgROQ) {
        s += FCity + crlf;
        if (!IsBlankText(FState))
            s += FState + crlf;
        return s + PostalCode;
    }
    return s + PostalCode + QLatin1Char(' ') + FCity + crlf;
}

// One line per violation, each closed by a line break; empty without violations.
QString TPlayer::CodeViolationAsString() const {
    QString s;
    for (TCodeViolation* v : FCodeViolations)
        s += CodeViolationText(v->Code) + QStringLiteral("\r\n");
    return s;
}

int TPlayer::FindTeamNr() const {
    // Walks back over the digits at the end of the name: "Dragons 12" gives 12, "Team 2b" gives 0.
    // Only the digits 0 to 9 count.
    qsizetype i = FName.size();
    while (i > 0 && FName[i - 1] >= QLatin1Char('0') && FName[i - 1] <= QLatin1Char('9'))
        --i;
    if (i == FName.size())
        return 0;
    bool ok = false;
    const int n = FName.mid(i).toInt(&ok);
    // A number too large for an int fails to convert and counts as none.
    return ok ? n : 0;
}

// --- Team memberships

void TTeamPlayer::SetPlayer(TPlayer* value) {
    if (FPlayer)
        FPlayer->TeamPlayers().Remove(this);
    FPlayer = value;
    if (value)
        value->TeamPlayers().Add(this);
}

void TTeamPlayer::SetTeam(TPlayer* value) {
    if (FTeam)
        FTeam->TeamPlayers().Remove(this);
    FTeam = value;
    if (value)
        value->TeamPlayers().Add(this);
}

// False if the player stands in the first or second line-up slot of a rubber played for this team.
// Rubbers played for another team do not count, which is why side and team are tested together.
bool TTeamPlayer::CanDelete() const {
    TTournament* t = Tournament();
    if (!t || !FPlayer)
        return true;
    // A team's entry holds the team in its first player slot.
    auto teamOf = [](TEntry* e) { return e ? e->Player1() : nullptr; };
    for (TSubMatch* s : t->SubMatches()) {
        TMatch* m = s->Match();
        if (!m)
            continue;
        if ((s->Team1Player1() == FPlayer || s->Team1Player2() == FPlayer) && FTeam && teamOf(m->Entry1()) == FTeam)
            return false;
        if ((s->Team2Player1() == FPlayer || s->Team2Player2() == FPlayer) && FTeam && teamOf(m->Entry2()) == FTeam)
            return false;
    }
    return true;
}

void TTeamPlayer::Save() {
    TTournament* t = Tournament();
    if (t && t->FOnSaveTeamPlayer)
        t->FOnSaveTeamPlayer(this);
}

void TTeamPlayer::Delete() {
    TTournament* t = Tournament();
    // The handler runs while player and team are still set, so it can read them. Unlinking
    // follows, and the record is freed last.
    if (t && t->FOnDeleteTeamPlayer)
        t->FOnDeleteTeamPlayer(this);
    SetPlayer(nullptr);
    SetTeam(nullptr);
    Collection()->RemoveRecord(this);
}

TTeamPlayer* TTeamPlayers::Add() {
    TTeamPlayer* tp = TCollection::Add();
    // Memberships get their IDs here, from a counter of this collection, so records have to be
    // added through this method to be numbered.
    tp->SetID(FNextID++);
    return tp;
}

TTeamPlayer* TTeamPlayers::ItemByTeamPlayer(const TPlayer* team, const TPlayer* player) {
    for (TTeamPlayer* tp : *this)
        if (tp->Team() == team && tp->Player() == player)
            return tp;
    return nullptr;
}

// --- Roster orders

TTeamPlayer* TTeamPlayerList::FindPlayer(const TPlayer* player) const {
    // Without this test, null would match a membership that has no player.
    if (!player)
        return nullptr;
    for (TTeamPlayer* tp : *this)
        if (tp->Player() == player)
            return tp;
    return nullptr;
}

TTeamPlayer* TTeamPlayerList::FindTeam(const TPlayer* team) const {
    if (!team)
        return nullptr;
    for (TTeamPlayer* tp : *this)
        if (tp->Team() == team)
            return tp;
    return nullptr;
}

int TTeamPlayerList::PlayerCount() const {
    int n = 0;
    for (TTeamPlayer* tp : *this)
        if (tp->IsPlayer())
            ++n;
    return n;
}

namespace {

// Order 0 means not set and sorts as 9999, behind the usual positions.
int RosterOrder(const TTeamPlayer* tp) { return tp->PlayerOrder() == 0 ? 9999 : tp->PlayerOrder(); }
int RosterRanking(const TTeamPlayer* tp) {
    // A missing player or ranking counts as 999999, so the unranked follow the ranked.
    const int r = tp->Player() ? tp->Player()->Ranking1 : 0;
    return r == 0 ? 999999 : r;
}
double RosterKZR(const TTeamPlayer* tp) {
    TPlayer* p = tp->Player();
    // The singles points sort ascending, so the lowest value leads; a missing value or 0 becomes
    // 999999 and goes to the end.
    const double v = p && p->KZR() ? p->KZR()->KZRSinglesPoints : 0;
    return v == 0 ? 999999 : v;
}
// Compares and does not subtract: 3.2 less 3.4 cut to an int would be 0 and make two different
// values equal.
int ThreeWay(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }
int RosterLastName(const TTeamPlayer* a, const TTeamPlayer* b) {
    return CompareTextAscii(a->Player() ? a->Player()->Name() : QString(), b->Player() ? b->Player()->Name() : QString());
}
int RosterFirstName(const TTeamPlayer* a, const TTeamPlayer* b) {
    return CompareTextAscii(a->Player() ? a->Player()->FirstName() : QString(),
                            b->Player() ? b->Player()->FirstName() : QString());
}
int RosterGender(const TTeamPlayer* a, const TTeamPlayer* b) {
    return (a->Player() ? a->Player()->Gender() : 0) - (b->Player() ? b->Player()->Gender() : 0);
}
// Members who have not withdrawn first.
int RosterWithdrawn(const TTeamPlayer* a, const TTeamPlayer* b) { return CompareBooleans(a->WithDrawn, b->WithDrawn); }
// The common tail of most roster orders: position, then last name, then first name. It settles
// ties left by the keys before it.
int RosterOrderThenNames(const TTeamPlayer* a, const TTeamPlayer* b) {
    if (int c = RosterOrder(a) - RosterOrder(b))
        return c;
    if (int c = RosterLastName(a, b))
        return c;
    return RosterFirstName(a, b);
}

}  // namespace

void TTeamPlayerList::SortName() { ExchangeSortBy(RosterLastName); }

void TTeamPlayerList::SortPlayerOrder() {
    ExchangeSortBy([](const TTeamPlayer* a, const TTeamPlayer* b) {
        // Withdrawal outranks the position: a withdrawn member in position 1 still comes after an
        // active one in position 5.
        if (int c = RosterWithdrawn(a, b))
            return c;
        return RosterOrderThenNames(a, b);
    });
}

void TTeamPlayerList::SortPlayerRankOrder() {
    ExchangeSortBy([](const TTeamPlayer* a, const TTeamPlayer* b) {
        if (int c = RosterWithdrawn(a, b))
            return c;
        // The ranking decides before the position, so the position only orders members of equal
        // ranking, such as the unranked.
        if (int c = RosterRanking(a) - RosterRanking(b))
            return c;
        return RosterOrderThenNames(a, b);
    });
}

void TTeamPlayerList::SortPlayerKZROrder() {
    ExchangeSortBy([](const TTeamPlayer* a, const TTeamPlayer* b) {
        if (int c = RosterWithdrawn(a, b))
            return c;
        if (int c = ThreeWay(RosterKZR(a), RosterKZR(b)))
            return c;
        return RosterOrderThenNames(a, b);
    });
}

void TTeamPlayerList::SortGenderPlayerOrder(const TEvent* event) {
    // Events of gender 6 or 7 skip the gender key and go by position and names alone. Without an
    // event the gender does count.
    const bool anyGender = event && (event->Gender() == 6 || event->Gender() == 7);
    ExchangeSortBy([anyGender](const TTeamPlayer* a, const TTeamPlayer* b) {
        if (!anyGender)
            if (int c = RosterGender(a, b))
                return c;
        return RosterOrderThenNames(a, b);
    });
}

// Unlike the orders above, it looks at neither withdrawal nor position and names: members equal in
// gender and ranking compare as equal.
void TTeamPlayerList::SortGenderRankingOrder() {
    ExchangeSortBy([](const TTeamPlayer* a, const TTeamPlayer* b) {
        if (int c = RosterGender(a, b))
            return c;
        return RosterRanking(a) - RosterRanking(b);
    });
}

}  // namespace orvane
