// TMessageCommands: the commands of the Messages page and the team commands that compose e-mails and
// text messages (delete, send all, show the team, pick up confirmations; send e-mail or SMS to one
// team or to all), the option checks they start with, and the Tournament TV command with the feed's
// pushes. The dialogs they open come through TMessageDialogs, which tests script.
#pragma once

#include "model/people/tournament_message.h"
#include "online/tv_feed.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace orvane {

class TConfiguration;
class TMessagesPage;
class TTeamsPage;
class TTournament;
class TTournamentFileService;
class TUserDialogs;

class TMessageDialogs {
public:
    virtual ~TMessageDialogs() = default;
    // "Mail Teams" for the teams, set to the message type.
    virtual void MailTeams(const std::vector<TPlayer*>& Teams, TMessageType Type) = 0;
    // "Send Messages", modal.
    virtual void MessageWizard() = 0;
    // "Select Teams": true on OK with the chosen teams.
    virtual bool SelectTeams(std::vector<TPlayer*>& Teams) = 0;
    // "Tournament TV", modal.
    virtual void TournamentTV() = 0;
    // Picks up the confirmations of the web service.
    virtual void PickupConfirmations() = 0;
};

struct TMessageCommandParts {
    TTournament& Tournament;
    TUserDialogs& Dialogs;
    TConfiguration& Config;
    TMessagesPage& Messages;
    TTeamsPage& Teams;
    std::function<void(int Page)> SetActivePage;
    std::function<void()> UpdateStatusText;
    std::function<void()> ShowOptions;
    std::function<bool()> CheckCountryCode;
};

class TMessageCommands {
public:
    // Dialogs: none means the program's own, parented to the window.
    TMessageCommands(TMessageCommandParts Parts, TTournamentFileService* Service, QWidget* Window,
                     TMessageDialogs* Dialogs = nullptr);
    ~TMessageCommands();

    // The command of an action of the table, empty when it is not one of these.
    std::function<void()> Handler(const QString& Name);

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
    std::unique_ptr<TMessageDialogs> FOwnDialogs;
    TMessageDialogs* FDialogs;
    bool FClientsLoaded = false;
    QString FClientsSport;
};

}  // namespace orvane
