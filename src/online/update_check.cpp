/*
 * Sends the update question to the web service, turns the answer's groups into TProductUpdate
 * records and words the outcome for the user. CheckForUpdates chains the steps: RequestUpdates
 * shows nothing itself, and the text is made from its result and a locale alone. A failed exchange
 * travels as a status with its error text, not as an exception.
 */
#include "online/update_check.h"

#include "base/message_sink.h"

namespace orvane {

QString FormatFileSize(int kilobytes, const QLocale& locale) {
    if (kilobytes < 1024) return QString::number(kilobytes) + QStringLiteral(" KB");
    // 1536 gives "1.5 MB", or "1,5 MB" under a locale with a decimal comma. The divisor is a
    // floating-point number, as an integer one would cut the fraction off.
    return locale.toString(kilobytes / 1024.0, 'f', 1) + QStringLiteral(" MB");
}

TUpdateCheckResult RequestUpdates(const TUpdateCheckRequest& r, TWebServiceTransport& transport) {
    TXBKSync request(QStringLiteral("AUTOUPDATE"));
    request.SetEndpoint(r.Endpoint);
    // Worked on as a copy, because the official flag is forced to true whatever the caller set.
    TClientIdentity identity = r.Identity;
    identity.OfficialTournament = true;
    request.AddLicenseInfo(identity);
    request.AddActionProductInfo(identity.OrganizationID, r.Product, identity.SportID, identity.VersionHi,
                                 identity.VersionLo, r.BuildNumberHi, r.BuildNumberLo, identity.LanguageID);
    TUpdateCheckResult result;
    // The request must be complete here: Synchronize replaces it with the answer in the same
    // object. A return of 0 also means that a result group was found, so answer below needs no
    // null test.
    if (request.Synchronize(transport) != 0) {
        result.Status = TUpdateStatus::CheckFailed;
        result.ErrorText = request.ErrorText();
        return result;
    }
    const TXMLNode* answer = request.ResultNode();
    for (int i = 0; i < answer->Nodes().Count(); ++i) {
        const TXMLNode* g = answer->Nodes().Items(i);
        // Only a group that names its update is one: an item beside the update groups, or a group
        // without a name, would otherwise be announced as a nameless update " 0.0".
        if (g->Name().compare(QLatin1String("GROUP"), Qt::CaseInsensitive) != 0)
            continue;
        TProductUpdate u;
        // Trimmed before the test, so a name of blanks counts as missing.
        u.FName = TZaradaDod::GetItemAsString(g, QStringLiteral("Name")).trimmed();
        if (u.FName.isEmpty())
            continue;
        u.FDescription = TZaradaDod::GetItemAsString(g, QStringLiteral("Description"));
        u.FDownload = TZaradaDod::GetItemAsString(g, QStringLiteral("URL"));
        u.FFilename = TZaradaDod::GetItemAsString(g, QStringLiteral("Filename"));
        try {
            u.FFiledate = TZaradaDod::GetItemAsDateTime(g, QStringLiteral("Filedate"));
        } catch (const std::out_of_range&) {
            u.FFiledate = TDateTime();  // a date out of range is no reason to hide the update
        }
        u.FFilesize = TZaradaDod::GetItemAsInteger(g, QStringLiteral("Filesize"));
        u.FUpdateMessage = TZaradaDod::GetItemAsString(g, QStringLiteral("Message"));
        u.FVersionHi = TZaradaDod::GetItemAsInteger(g, QStringLiteral("VersionHi"));
        u.FVersionLo = TZaradaDod::GetItemAsInteger(g, QStringLiteral("VersionLo"));
        result.Updates.push_back(u);
    }
    // Counts what was kept, so an answer holding only skipped groups reads as no updates.
    result.Status = result.Updates.empty() ? TUpdateStatus::NoUpdates : TUpdateStatus::UpdatesAvailable;
    return result;
}

QString UpdateCheckText(const TUpdateCheckResult& result, const QLocale& locale) {
    switch (result.Status) {
    case TUpdateStatus::NoUpdates:
        return QStringLiteral("No updates are available.");
    case TUpdateStatus::CheckFailed:
        return QStringLiteral("The check for updates failed.\n%1").arg(result.ErrorText);
    case TUpdateStatus::UpdatesAvailable:
        break;
    }
    QString text = QStringLiteral("A newer version of the program is available:\n");
    for (const TProductUpdate& u : result.Updates) {
        // One line for each update, such as "Name 3.2 (1.5 MB)"; a size of 0 is left out, and a
        // message follows on a line of its own.
        text += QStringLiteral("\n%1 %2.%3").arg(u.FName).arg(u.FVersionHi).arg(u.FVersionLo);
        if (u.FFilesize > 0) text += QStringLiteral(" (%1)").arg(FormatFileSize(u.FFilesize, locale));
        if (!u.FUpdateMessage.trimmed().isEmpty()) text += '\n' + u.FUpdateMessage.trimmed();
    }
    text += QStringLiteral("\n\nInstall it through your system's package manager.");
    return text;
}

void ShowUpdateCheckResult(const TUpdateCheckResult& result, TMessageSink& sink) {
    sink.ShowMessage(UpdateCheckText(result),
                     result.Status == TUpdateStatus::CheckFailed ? TMessageKind::Error : TMessageKind::Information);
}

TUpdateCheckResult CheckForUpdates(const TUpdateCheckRequest& request, TWebServiceTransport& transport, TMessageSink& sink) {
    TUpdateCheckResult result = RequestUpdates(request, transport);
    ShowUpdateCheckResult(result, sink);
    return result;
}

}  // namespace orvane
