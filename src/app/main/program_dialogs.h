// TProgramDialogs: the program's own dialogs behind the dialog factory, group by group: the people and
// match dialogs in program_dialogs.cpp, the set-up dialogs in setup_commands.cpp. A dialog that is
// built overrides its function here and names its kind in Provides; the others stay out, so that
// their commands stay disabled.
#pragma once

#include "app/main/dialog_factory.h"

class QWidget;

namespace orvane {

class TMessageSink;
class TTournament;
class TTournamentFileService;

class TProgramDialogs : public TDialogFactory {
public:
    // Service: the open file the set-up dialogs write their settings and time slots to; without one
    // they are not offered.
    TProgramDialogs(TTournament& Tournament, TMessageSink& Messages, QWidget* Parent,
                    TTournamentFileService* Service = nullptr)
        : FTournament(Tournament), FMessages(Messages), FParent(Parent), FService(Service) {}
    bool Provides(TDialogKind Dialog) const override;

    // TPeopleDialogs
    bool TeamProperties(TPlayer& Team, editors::TRecordNavigator* List) override;
    bool PlayerProperties(TPlayer& Player, editors::TRecordNavigator* List) override;
    bool OfficialProperties(TOfficial& Official) override;
    bool EntryProperties(TEntry& Entry) override;
    bool StageEntryProperties(TStageEntry& StageEntry) override;
    bool SelectTeam(const QString& Caption, TPlayer*& Team) override;
    bool SelectOfficial(TOfficial*& Official) override;
    bool ChooseDrawView(const std::vector<TChoiceItem>& Items, int& Chosen) override;
    bool ChooseEntryList(const std::vector<TChoiceItem>& Items, int& Chosen) override;
    // TMatchDialogs
    bool MatchProperties(TMatch& Match) override;
    bool SelectEntry(TMatch* Match, const TStageEntryList& StageEntries, const TStageEntryList& AllEntries,
                     const TLinkList* Links, TEntry*& Entry, TLink*& Link) override;
    // TSetupDialogs (setup_commands.cpp)
    bool TournamentProperties(int Page) override;
    bool TournamentPropertiesV2() override;
    bool Fixtures() override;

private:
    TTournament& FTournament;
    TMessageSink& FMessages;
    QWidget* FParent;
    TTournamentFileService* FService;
};

}  // namespace orvane
