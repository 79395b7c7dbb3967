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
    explicit TServiceSetupStore(TTournamentFileService& Service) : FService(Service) {}
    QString GetString(const QString& Name, const QString& Default) override {
        return Store() ? Store()->GetString(Name, Default) : Default;
    }
    int GetInt(const QString& Name, int Default) override { return Store() ? Store()->GetInt(Name, Default) : Default; }
    bool GetBool(const QString& Name, bool Default) override { return Store() ? Store()->GetBool(Name, Default) : Default; }
    QString GetMemoFirstLine(const QString& Name) override { return Store() ? Store()->GetMemoFirstLine(Name) : QString(); }
    void SetString(const QString& Name, const QString& Value) override { Required().SetString(Name, Value); }
    void SetInt(const QString& Name, int Value) override { Required().SetInt(Name, Value); }
    void SetBool(const QString& Name, bool Value) override { Required().SetBool(Name, Value); }
    void SetMemoText(const QString& Name, const QString& Text) override { Required().SetMemoText(Name, Text); }
    void SaveTournamentTimes() override { FService.SaveTournamentTimes(); }
    // The data module's own transaction, which the draw dialogs write in too.
    void RunInTransaction(const std::function<void()>& work) override {
        TDrawFileService* file = FService.DrawFile();
        if (!file)
            throw ETournamentFileError("No tournament file is open.");
        file->RunInTransaction(work);
    }

private:
    TFileSettings* Store() { return FService.Settings(); }
    TFileSettings& Required() {
        if (!Store())
            throw ETournamentFileError("No tournament file is open.");
        return *Store();
    }
    TTournamentFileService& FService;
};

}  // namespace

void ConnectSetupCommands(TDialogFactory& Factory, const TCommandRunner& Runner,
                          const std::function<void(int Page)>& ShowProperties, const std::function<void()>& Refresh) {
    Runner.Connect("FileProperties", [ShowProperties] { ShowProperties(0); });
    Runner.Connect("DrawFixtures", [&Factory, Refresh] {
        if (!Factory.Provides(TDialogKind::Fixtures))
            return;
        Factory.Fixtures();
        Refresh();
    });
}

// The main window reloads the settings into the model after the dialog, whatever its result: events,
// days and locations change at once in the dialog.
bool TProgramDialogs::TournamentProperties(int Page) {
    if (!FService)
        return false;
    TServiceSetupStore store(*FService);
    editors::TfrmTournamentProperties dialog(FTournament, store, FMessages, false, FParent);
    dialog.ShowPage(Page);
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
