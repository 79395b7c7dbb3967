// TMessageCommands: the commands of the Messages page and the team commands that compose e-mails and
// text messages (delete, send all, show the team, pick up confirmations; send e-mail or SMS to one
// team or to all), the option checks they start with, and the Tournament TV command with the feed's
// pushes. The dialogs they open come through the dialog factory's TMessageDialogs, which tests script.
#pragma once

#include "app/main/message_dialogs.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace orvane {

class TChangeNotice;
class TConfiguration;
class TMessagesPage;
class TTeamsPage;
class TTournament;
class TTournamentFileService;
class TUserDialogs;

struct TMessageCommandParts {
    TTournament& Tournament;
    TUserDialogs& Dialogs;
    TConfiguration& Config;
    TMessagesPage& Messages;
    TTeamsPage& Teams;
    std::function<void(int page)> SetActivePage;
    // Told what the commands changed (TChange::Messages); the Messages page and the status bar follow it.
    TChangeNotice& Notice;
    std::function<void()> ShowOptions;
    std::function<bool()> CheckCountryCode;
};

class TMessageCommands {
public:
    TMessageCommands(TMessageCommandParts parts, TTournamentFileService* service, TMessageDialogs& dialogs);
    ~TMessageCommands();

    // The command of an action of the table, empty when it is not one of these.
    std::function<void()> Handler(const QString& name);

    // Tells that the tournament's messages changed: the Messages page reads them again.
    void LoadMessages();
    bool CheckMailOptions();
    void AskSendUnsentMessages();

    void MessagesDelete();
    void MessagesSend();
    void MessagesGotoTeam();
    void MessagesPickup();
    void TeamEmail();
    void TeamSMS();
    void TeamEmailAll();
    void TeamSMSAll();
    void ExtraTournamentTV();

    // The feed as the program pushes it: to the configured receivers over TCP.
    TTournamentTVContext TVContext();
    // Pushes the feed after a change the display shows; nothing while automatic update is off.
    void UpdateTournamentTV();

private:
    TMessageCommandParts P;
    TTournamentFileService* FService;
    TMessageDialogs& FDialogs;
    bool FClientsLoaded = false;
    QString FClientsSport;
};

}  // namespace orvane
