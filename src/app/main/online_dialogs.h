// TOnlineDialogs: the dialogs of the web service and of the spreadsheet imports, one group of the
// dialog factory: publishing the tournament, the online entries wizard and the import wizard.
#pragma once

#include <functional>

namespace orvane {

class TFileSettings;
struct TTournamentFileCopy;
struct TWebSession;
enum class TImportKind;

class TOnlineDialogs {
public:
    virtual ~TOnlineDialogs() = default;

    // "Publish" over the tournament's settings and a session of the web service; file is the copy of
    // the open file that is sent.
    virtual bool Publish(TFileSettings& settings, TWebSession& session, const TTournamentFileCopy& file) {
        return false;
    }
    // The online entries wizard; imported runs after entries were taken in.
    virtual bool InternetEntries(TFileSettings& settings, TWebSession& session, const std::function<void()>& imported) {
        return false;
    }
    // The import wizard of teams, players or officials from a spreadsheet.
    virtual bool ImportWizard(TImportKind kind) { return false; }
};

}  // namespace orvane
