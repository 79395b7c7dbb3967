/*
 * Publishes a tournament to the web service and keeps the settings of the publish dialog.
 * PublishTournament checks the tournament, sends the publish document, stores the codes from the
 * answer, uploads a packed copy of the tournament file and then shows the service's messages. The
 * order matters: the upload identifies the tournament by the web code stored just before. The
 * requests share the session's transport and endpoint, and messages go to the session's sink. A
 * failed publish request stores nothing, while a failed upload leaves the publication standing.
 */
#include "online/publish.h"

#include "archive/archive.h"
#include "archive/memory_stream.h"
#include "base/message_sink.h"
#include "model/core/tournament.h"
#include "base/file_settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <stdexcept>

namespace orvane {

namespace {

// A session without a sink gets the null sink, so callers can show messages without testing for
// one.
TMessageSink& SinkOf(const TWebSession& session) { return session.Sink ? *session.Sink : NullMessageSink(); }

QDate DateOf(double value) { return TDateTime(value).ToQDate(); }

// Seconds are cut off, not rounded: 9:05:30 comes out as "09:05".
QString TimeText(double value, const QString& fallback) {
    const QTime time = TDateTime(value).ToQTime();
    return time.isValid() ? time.toString(QStringLiteral("hh:mm")) : fallback;
}

// The time of day of a text such as "9:05", "09:05" or "09:05:30"; invalid for anything else.
QTime ReadTime(const QString& text) {
    const QString t = text.trimmed();
    // A format has to match the whole text, so "9:05:30" fails the first two and is read by the
    // third. An impossible time such as "25:00" fails all four and ends in the invalid time below.
    for (const char* format : {"h:mm", "hh:mm", "h:mm:ss", "hh:mm:ss"}) {
        const QTime time = QTime::fromString(t, QString::fromLatin1(format));
        if (time.isValid()) return time;
    }
    return QTime();
}

// Text that cannot be read is stored as the fallback instead of stopping the save: "abc" with a
// fallback of 23:59 gives the value of 23:59.
double TimeValue(const QString& text, QTime fallback) {
    const QTime time = ReadTime(text);
    return TDateTime::FromQTime(time.isValid() ? time : fallback).Value;
}

// A time set in the environment takes precedence over the clock; zero means none is set.
TDateTime NowOf(const TWebSession& session) {
    return session.Environment.Now.IsZero() ? TDateTime::FromQDateTime(QDateTime::currentDateTime())
                                            : session.Environment.Now;
}

QString TournamentNameOf(const TTournament& tournament) {
    return tournament.TournamentInformation ? tournament.TournamentInformation->TournamentName() : QString();
}

QByteArray ReadWhole(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1 cannot be read: %2").arg(fileName, file.errorString()).toStdString());
    QByteArray bytes = file.readAll();
    // readAll returns the bytes it got even when reading breaks off, so the error has to be
    // checked afterwards or a shortened file would pass as complete.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(QStringLiteral("%1 cannot be read: %2").arg(fileName, file.errorString()).toStdString());
    return bytes;
}

// Writes the archive of the one file and reads it back; the archive's bytes when it holds the file
// unchanged.
QByteArray PackedCopy(const QString& fileName, const QString& archiveName) {
    const QFileInfo info(fileName);
    {
        // The inner block ends the writing archive before the same file is opened again for
        // checking, so the check sees what is on disk and not what the writer still holds.
        TArchive archive;
        archive.New(archiveName);
        archive.SetCompressMode(cmGZip);
        archive.AddFile(info.absolutePath(), info.fileName());
        archive.ProcessChanges();
        archive.Close();
    }
    // Read after packing on purpose: if the tournament file changes between the two, the hashes
    // below differ and the copy is rejected.
    const QByteArray original = ReadWhole(fileName);
    TArchive check;
    check.Open(archiveName);
    if (check.NrArchiveFiles() != 1) throw std::runtime_error("The packed copy does not hold the tournament file.");
    TMemoryStream unpacked;
    check.ExtractFileToStream(unpacked, 0);
    check.Close();
    // Compares the unpacked content and not the archive itself, which is compressed and differs
    // from the original anyway. The exception ends in UploadTournamentBackup, which tells the user
    // and sends nothing.
    if (QCryptographicHash::hash(unpacked.Data(), QCryptographicHash::Sha256) !=
        QCryptographicHash::hash(original, QCryptographicHash::Sha256))
        throw std::runtime_error("The packed copy differs from the tournament file.");
    return ReadWhole(archiveName);
}

}  // namespace

TPublishValues LoadPublishValues(TTournament& tournament, TFileSettings& s, QDate today) {
    TPublishValues v;
    v.ShowCountryFlags = s.GetBool(QStringLiteral("showonlineflags"), true);
    v.Regulations = s.GetMemo(QStringLiteral("Regulations"));
    v.OnlineEntry = s.GetBool(QStringLiteral("OnlineEntry"), true);
    // A value of 0 stands for "not stored", so a tournament without a start date of its own offers
    // today.
    const double start = s.GetFloat(QStringLiteral("SettingStartEntry"), 0);
    v.StartEntry = start != 0 ? DateOf(start) : today;
    const double startTime = s.GetFloat(QStringLiteral("SettingStartEntryTime"), 0);
    v.StartTime = startTime != 0 ? TimeText(startTime, QStringLiteral("00:00")) : QStringLiteral("00:00");
    // Without a stored date the closing date falls two weeks before the first tournament day in
    // the list: a first day of 20 May gives 6 May. Without days it is today.
    const double final = s.GetFloat(QStringLiteral("FinalEntry"), 0);
    if (final != 0)
        v.FinalEntry = DateOf(final);
    else if (tournament.TournamentDays().Count() > 0)
        v.FinalEntry = tournament.TournamentDays().Items(0)->Date().ToQDate().addDays(-14);
    else
        v.FinalEntry = today;
    const double finalTime = s.GetFloat(QStringLiteral("FinalEntryTime"), 0);
    v.FinalTime = finalTime != 0 ? TimeText(finalTime, QStringLiteral("23:59")) : QStringLiteral("23:59");
    v.Message = s.GetMemo(QStringLiteral("PublishDescription"));
    return v;
}

void SavePublishValues(TPublishValues& v, TFileSettings& s) {
    s.SetBool(QStringLiteral("OnlineEntry"), v.OnlineEntry);
    // Keeps the entry period from ending before it starts: a start of 10 May with a final date of
    // 3 May becomes 3 May, and a missing start takes the final date too. The values are changed in
    // the caller's structure, so it holds what is stored, and this must precede the writes below.
    if (v.FinalEntry.isValid() && (!v.StartEntry.isValid() || v.FinalEntry < v.StartEntry)) v.StartEntry = v.FinalEntry;
    s.SetFloat(QStringLiteral("SettingStartEntry"), TDateTime::FromQDate(v.StartEntry).Value);
    s.SetFloat(QStringLiteral("FinalEntry"), TDateTime::FromQDate(v.FinalEntry).Value);
    // Unreadable times fall back to the start and the end of the day, the same defaults
    // LoadPublishValues uses.
    s.SetFloat(QStringLiteral("SettingStartEntryTime"), TimeValue(v.StartTime, QTime(0, 0)));
    s.SetFloat(QStringLiteral("FinalEntryTime"), TimeValue(v.FinalTime, QTime(23, 59)));
    s.SetMemo(QStringLiteral("PublishDescription"), v.Message);
    s.SetBool(QStringLiteral("showonlineflags"), v.ShowCountryFlags);
    s.SetMemo(QStringLiteral("Regulations"), v.Regulations);
}

// Returns the first problem found, so the user is told one at a time; an empty text means the
// tournament may be published. Nothing is changed here.
QString PublishCheckMessage(TTournament& t, TFileSettings& s) {
    if (t.TournamentDays().Count() == 0)
        return QStringLiteral("Please add some days to your tournament. This tournament can not be published");
    if (t.Events().Count() == 0)
        return QStringLiteral("Please add some events to your tournament. This tournament can not be published");
    if (s.GetString(QStringLiteral("LocationCountry"), QString()).isEmpty() ||
        s.GetString(QStringLiteral("LocationCity"), QString()).isEmpty())
        return QStringLiteral("Please specify the city and country in the tournament properties before publishing.");
    if (s.GetString(QStringLiteral("TimeZone"), QString()).isEmpty())
        return QStringLiteral("Please specify the timezone in the tournament properties before publishing.");
    for (TLocation* location : t.Locations())
        if (location->Name().trimmed().isEmpty())
            return QStringLiteral("1 or more locations have no name. Please check your tournament properties (TAB "
                                  "Locations/Courts) before publishing.");
    // A draw need not have an event; the message then leaves the event's name empty.
    for (TDraw* draw : t.Draws())
        if (draw->Name().trimmed().isEmpty())
            return QStringLiteral("In event %1 you have a draw with an empty name. Please specify a drawname before "
                                  "publishing")
                .arg(draw->Event() ? draw->Event()->Name() : QString());
    for (TCourt* court : t.Courts())
        if (court->Name().isEmpty())
            return QStringLiteral("1 or more courts have no name. Please check your tournament properties (TAB "
                                  "Locations/Courts) before publishing.");
    return QString();
}

// Result codes for which the user can do something specific get a text of their own, filled from
// the session or the request's endpoint. Any other code passes on the request's error text.
QString PublishFailureMessage(const TXBKSync& request, const TWebSession& session) {
    switch (request.ResultID()) {
    case 100:
        // The service tried is the one set under the options, which the browser is to try too.
        return QStringLiteral("A connection with the webserver cannot be made. Please check your connection to the "
                              "internet.\r\nPlease try to open %1 in your web browser.\rYou may have a firewall or "
                              "virusscanner which prevents internet access.")
                   .arg(request.Endpoint().ServerAddress()) +
               QStringLiteral("\r\n\r\n") + request.ServerLine();
    case 5001:
        return QStringLiteral("Your account is unknown on the server. You cannot publish at this moment. Our webmaster "
                              "has been notified, Please try again after one day or contact %1")
            .arg(session.Helpdesk);
    case 5003:
        return QStringLiteral("This version can not publish. You need an update. You can order the update on %1")
            .arg(session.Website);
    default: return request.ErrorText();
    }
}

bool PublishTournament(TTournament& t, TFileSettings& s, TWebSession& session, const TTournamentFileCopy& file,
                       const std::function<void(TPublishTask, TPublishTaskState)>& onTask) {
    TMessageSink& sink = SinkOf(session);
    // Comes before the first task is reported, so a tournament that is not ready never shows as
    // being sent.
    const QString problem = PublishCheckMessage(t, s);
    if (!problem.isEmpty()) {
        sink.ShowMessage(problem, TMessageKind::Error);
        return false;
    }
    const auto task = [&](TPublishTask which, TPublishTaskState state) {
        if (onTask) onTask(which, state);
    };
    // A missing transport is a mistake in the calling program and not something the user can mend,
    // so it is thrown instead of shown.
    if (!session.Transport) throw std::logic_error("no web-service transport");
    // There is no separate connection step: this task is reported as done at once, and the first
    // traffic is the Synchronize call below. A connection that fails therefore shows up under
    // SendData.
    task(TPublishTask::Connect, TPublishTaskState::Executing);
    task(TPublishTask::Connect, TPublishTaskState::Done);
    task(TPublishTask::SendData, TPublishTaskState::Executing);

    TPublishEnvironment environment = session.Environment;
    // The time is fixed once in a copy of the environment, so the document and "LastPublication"
    // carry the same moment however long the sending takes.
    environment.Now = NowOf(session);
    TXBKSync request(QStringLiteral("PUBLISHTOURNAMENT"));
    request.SetEndpoint(session.Endpoint);
    BuildPublishDocument(request, t, s, environment, 0);
    if (request.Synchronize(*session.Transport) != 0) {
        task(TPublishTask::SendData, TPublishTaskState::Failed);
        if (request.Cancelled()) return false;  // the user stopped it: nothing was stored
        sink.ShowMessage(PublishFailureMessage(request, session), TMessageKind::Error);
        // Opened after the message has been shown, which has just told the user that an update is
        // needed.
        if (request.ResultID() == 5003 && session.OpenUrl) session.OpenUrl(session.UpdatePage);
        return false;
    }
    // Each value is stored only when the answer gives it, so an answer lacking one leaves the
    // value from an earlier publication in place.
    if (const TXMLNode* result = request.ResultNode()) {
        const QString webCode = TZaradaDod::GetItemAsString(result, QStringLiteral("WEBCODE"));
        if (!webCode.isEmpty()) s.SetString(QStringLiteral("webcode"), webCode);
        const QString linkCode = TZaradaDod::GetItemAsString(result, QStringLiteral("Code"));
        if (!linkCode.isEmpty()) s.SetString(QStringLiteral("LinkCode"), linkCode);
        const int webId = TZaradaDod::GetItemAsInteger(result, QStringLiteral("ID"));
        if (webId != 0) s.SetInt(QStringLiteral("WebID"), webId);
    }
    // Set for every accepted publication, also when the answer has no result node.
    s.SetFloat(QStringLiteral("LastPublication"), environment.Now.Value);

    // Has to follow the storing of "webcode", which the upload sends as its code. The result is
    // not looked at: the tournament is already published, and the upload reports its own failures.
    UploadTournamentBackup(t, s, session, file);
    ShowClientMessages(t, session);
    task(TPublishTask::SendData, TPublishTaskState::Done);
    task(TPublishTask::Finish, TPublishTaskState::Executing);
    task(TPublishTask::Finish, TPublishTaskState::Done);
    return true;
}

// Drops characters that are special in file names or markup and leaves the rest, blanks included:
// Cup "A/B" becomes Cup AB.BKWBACKUP. An empty name leaves the extension alone.
QString UploadFileName(const QString& tournamentName) {
    static const QString removed = QStringLiteral("\"'*/;<=>\\|");
    QString name = tournamentName;
    name.removeIf([](QChar c) { return removed.contains(c); });
    return name + QStringLiteral(".BKWBACKUP");
}

bool UploadTournamentBackup(TTournament& t, TFileSettings& s, TWebSession& session, const TTournamentFileCopy& file) {
    QByteArray data;
    try {
        if (file.FileName.isEmpty()) throw std::runtime_error("No tournament file is open.");
        // Must run before the packing, which reads the tournament file from disk.
        if (file.Flush) file.Flush();
        const QString folder = file.TempFolder.isEmpty() ? QDir::tempPath() : file.TempFolder;
        // The folder is made for this upload alone and readable by the user only.
        QTemporaryDir dir(QDir(folder).filePath(QStringLiteral("~XXXXXX")));
        if (!dir.isValid()) throw std::runtime_error(dir.errorString().toStdString());
        // The bytes are taken into memory because the temporary folder and the archive in it are
        // deleted when the try block ends, before the upload starts.
        data = PackedCopy(file.FileName, dir.filePath(QStringLiteral("upload.bkwarchive")));
    } catch (const std::exception& e) {
        SinkOf(session).ShowMessage(QStringLiteral("The tournament file could not be packed for the upload, so it was "
                                                   "not uploaded.\r\n%1")
                                        .arg(QString::fromUtf8(e.what())),
                                    TMessageKind::Error);
        return false;
    }
    // Stands outside the try block, so an error while sending is not reported as a packing
    // failure.
    return UploadTournamentFile(t, s, session, data, UploadFileName(TournamentNameOf(t)), QString());
}

bool UploadTournamentFile(TTournament& t, TFileSettings& s, TWebSession& session, const QByteArray& data,
                          const QString& nameToSend, const QString& fileCode) {
    if (!session.Transport) throw std::logic_error("no web-service transport");
    TXBKSync request(QStringLiteral("UPLOADTOURNAMENTFILES"));
    request.SetEndpoint(session.Endpoint);
    request.AddLicenseInfo(PublishClientIdentity(t, true, session.Environment.ClientID));
    // The code is what ties the file to a published tournament; before a first publication it is
    // sent empty.
    request.AddActionData(QStringLiteral("Code"), s.GetString(QStringLiteral("webcode"), QString()));
    request.AddFile(nameToSend, 1, fileCode, data);
    if (request.Synchronize(*session.Transport) != 0) {
        // A cancelled upload returns false without a message, as the user stopped it.
        if (!request.Cancelled()) SinkOf(session).ShowMessage(request.ErrorText(), TMessageKind::Error);
        return false;
    }
    return true;
}

// The messages are an extra, so nothing here may disturb the caller: a missing transport, a failed
// request or an answer without a result ends quietly, where the publishing functions throw or show
// an error.
void ShowClientMessages(TTournament& t, TWebSession& session) {
    if (!session.Transport) return;
    TXBKSync request(QStringLiteral("GETCLIENTMESSAGES"));
    request.SetEndpoint(session.Endpoint);
    request.AddLicenseInfo(PublishClientIdentity(t, false, session.Environment.ClientID));
    request.AddActionProductInfo(t.Settings.Organization, 2, t.Settings.Sport, 2024, 1, session.BuildNumberHi,
                                 session.BuildNumberLo, session.Environment.LanguageID);
    if (request.Synchronize(*session.Transport) != 0) return;
    const TXMLNode* result = request.ResultNode();
    if (!result) return;
    for (int i = 0; i < result->Nodes().Count(); ++i) {
        const TXMLNode* group = result->Nodes().Items(i);
        // Looks at the direct children of the result only and skips those with another name; each
        // group gives one message, in the answer's order.
        if (group->Name().compare(QLatin1String("GROUP"), Qt::CaseInsensitive) == 0)
            SinkOf(session).ShowMessage(TZaradaDod::GetItemAsString(group, QStringLiteral("Message")));
    }
}

}  // namespace orvane
