#include "app/main/setup_commands.h"

#include "app/main/command_runner.h"
#include "app/main/program_dialogs.h"
#include "editors/setup/setup_store.h"
#include "editors/ui/setup/fixture_dialogs.h"
#include "editors/ui/setup/tournament_properties_dialog.h"
#include "model/core/tournament.h"
#include "model/draws/draw_file_service.h"
#include "shell/tournament_file_service.h"

#include <QAction>

namespace orvane {

namespace {

// The set-up dialogs' store: the open file's settings rows, time-slot writer and transaction, through
// the file service.
class TServiceSetupStore : public editors::TSetupStore {
public:
    explicit TServiceSetupStore(TTournamentFileService& service) : FService(service) {}
    TFileSettings& Settings() override { return FService.Settings(); }
    void SaveTournamentTimes() override { FService.SaveTournamentTimes(); }
    // The data module's own transaction, which the draw dialogs write in too.
    void RunInTransaction(const std::function<void()>& work) override {
        TDrawFileService* file = FService.DrawFile();
        if (!file)
            throw ETournamentFileError("No tournament file is open.");
        file->RunInTransaction(work);
    }

private:
    TTournamentFileService& FService;
};

}  // namespace

void ConnectSetupCommands(TDialogFactory& factory, const TCommandRunner& runner,
                          const std::function<void(int page)>& showProperties, const std::function<void()>& refresh) {
    runner.Connect("FileProperties", [showProperties] { showProperties(0); });
    runner.Connect("DrawFixtures", [&factory, refresh] {
        if (!factory.Provides(TDialogKind::Fixtures))
            return;
        factory.Fixtures();
        refresh();
    });
}

// The main window reloads the settings into the model after the dialog, whatever its result: events,
// days and locations change at once in the dialog.
bool TProgramDialogs::TournamentProperties(int page) {
    if (!FService)
        return false;
    TServiceSetupStore store(*FService);
    editors::TfrmTournamentProperties dialog(FTournament, store, FMessages, false, FParent);
    dialog.ShowPage(page);
    const bool ok = dialog.exec() == QDialog::Accepted;
    FService->ReloadSettings(FTournament);
    return ok;
}

// The reduced dialog reloads nothing: what it stores reaches the model when the settings are read next.
bool TProgramDialogs::TournamentPropertiesV2() {
    if (!FService)
        return false;
    TServiceSetupStore store(*FService);
    editors::TfrmTournamentProperties dialog(FTournament, store, FMessages, true, FParent);
    return dialog.exec() == QDialog::Accepted;
}

bool TProgramDialogs::Fixtures() {
    editors::TfrmFixtures dialog(FTournament, FMessages, FParent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace orvane
