#include "app/main/program_dialogs.h"

#include "editors/ui/editor_dialogs.h"
#include "editors/ui/people/official_properties_dialog.h"
#include "editors/ui/people/player_properties_dialog.h"
#include "editors/ui/people/team_properties_dialog.h"
#include "shell/file_settings.h"
#include "shell/tournament_file_service.h"

namespace orvane {

namespace {

std::vector<TFinderRow> FinderRows(const std::vector<TChoiceItem>& Items) {
    std::vector<TFinderRow> rows;
    rows.reserve(Items.size());
    for (const TChoiceItem& item : Items)
        rows.push_back({item.Caption, item.Detail});
    return rows;
}

}  // namespace

bool TProgramDialogs::Provides(TDialogKind Dialog) const {
    switch (Dialog) {
    case TDialogKind::TeamProperties:
    case TDialogKind::PlayerProperties:
    case TDialogKind::OfficialProperties:
    case TDialogKind::EntryProperties:
    case TDialogKind::StageEntryProperties:
    case TDialogKind::MatchProperties:
    case TDialogKind::SelectTeam:
    case TDialogKind::SelectOfficial:
    case TDialogKind::ChooseDrawView:
    case TDialogKind::ChooseEntryList:
    case TDialogKind::SelectEntry: return true;
    case TDialogKind::TournamentProperties:
    case TDialogKind::TournamentPropertiesV2:
    case TDialogKind::Fixtures: return FService != nullptr;
    default: return false;
    }
}

bool TProgramDialogs::TeamProperties(TPlayer& Team, editors::TRecordNavigator* List) {
    editors::TfrmTeamProperties dialog(FTournament, FMessages, FParent);
    dialog.SetTeam(&Team);
    dialog.SetNavigator(List);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::PlayerProperties(TPlayer& Player, editors::TRecordNavigator* List) {
    editors::TfrmPlayerProperties dialog(FTournament, FMessages, FParent);
    dialog.SetPlayer(&Player);
    dialog.SetNavigator(List);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::OfficialProperties(TOfficial& Official) {
    editors::TfrmOfficialProperties dialog(FMessages, FParent);
    dialog.SetOfficial(&Official);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::EntryProperties(TEntry& Entry) { return ExecEntryProperties(Entry, FParent, FMessages); }

bool TProgramDialogs::StageEntryProperties(TStageEntry& StageEntry) {
    return ExecStageEntryProperties(StageEntry, FParent, FMessages);
}

// The score is completed as it is typed: the tournament keeps no setting that turns it off.
bool TProgramDialogs::MatchProperties(TMatch& Match) {
    // The tournament's own choice whether a typed score is completed (volleyball: 20 gives 25-20).
    TFileSettings* settings = FService ? FService->Settings() : nullptr;
    const bool autoComplete = !settings || settings->GetBool(QStringLiteral("AutoCompleteScore"), true);
    return ExecMatchProperties(FTournament, Match, autoComplete, FParent, FMessages);
}

bool TProgramDialogs::SelectTeam(const QString& Caption, TPlayer*& Team) {
    return ExecSelectTeam(FTournament, Caption, Team, FParent, FMessages);
}

bool TProgramDialogs::SelectOfficial(TOfficial*& Official) { return ExecSelectOfficial(FTournament, Official, FParent, FMessages); }

bool TProgramDialogs::ChooseDrawView(const std::vector<TChoiceItem>& Items, int& Chosen) {
    return ExecFindPlayerInDraw(FinderRows(Items), Chosen, FParent, FMessages);
}

bool TProgramDialogs::ChooseEntryList(const std::vector<TChoiceItem>& Items, int& Chosen) {
    return ExecFindPlayerInEntryLists(FinderRows(Items), Chosen, FParent, FMessages);
}

bool TProgramDialogs::SelectEntry(TMatch* Match, const TStageEntryList& StageEntries, const TStageEntryList& AllEntries,
                                  const TLinkList* Links, TEntry*& Entry, TLink*& Link) {
    return ExecSelectEntry(Match, StageEntries, AllEntries, Links, Entry, Link, FParent, FMessages);
}

}  // namespace orvane
