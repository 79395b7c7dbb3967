// TOnlineDialogs: the dialogs of the web service and of the spreadsheet imports, one group of the
// dialog factory: publishing the tournament, the online entries wizard and the import wizard.
#pragma once

#include <functional>

namespace orvane {

class TSettingValues;
struct TTournamentFileCopy;
struct TWebSession;
enum class TImportKind;

class TOnlineDialogs {
public:
    virtual ~TOnlineDialogs() = default;

    // "Publish" over the tournament's settings and a session of the web service; File is the copy of
    // the open file that is sent.
    virtual bool Publish(TSettingValues& Settings, TWebSession& Session, const TTournamentFileCopy& File) {
        return false;
    }
    // The online entries wizard; Imported runs after entries were taken in.
    virtual bool InternetEntries(TSettingValues& Settings, TWebSession& Session, const std::function<void()>& Imported) {
        return false;
    }
    // The import wizard of teams, players or officials from a spreadsheet.
    virtual bool ImportWizard(TImportKind Kind) { return false; }
};

}  // namespace orvane
