// The main window as the window tests build it: a folder of the test's own with the configuration over
// a settings file in it, the program's message sink under a script, a file service (the program's own
// unless the test names another) and the window on them, opened on a tournament file the test writes.
//
//     class Pages : public test_support::TMainWindowTest<> {
//         void SetUp() override {
//             WriteFile(QStringLiteral("summer.bkw"), test_support::WritePagesTournamentFile);
//             MakeWindow({1100, 700});
//             Notes = test_support::TOpenNotes::None;  // the file opens without a note
//             Open();
//         }
//     };
#pragma once

#include "app/dialogs/user_dialogs.h"
#include "app/main/main_window.h"
#include "model/core/tournament.h"
#include "platform/secret_store.h"
#include "platform/user_settings_store.h"
#include "shell/configuration.h"
#include "shell/tournament_file_store.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QImage;
class QWidget;

namespace orvane::test_support {

// The program's own message sink under a script: its boxes kept, its questions, file and folder
// choosers and lines answered from the script.
class TScriptedDialogs : public TUserDialogs {
public:
    TScriptedDialogs() { SetScript(&Script); }
    // The starts, filters and default suffixes of the file and folder choosers shown, in order.
    QStringList Folders() const { return Of(&TFileChoice::Start); }
    QStringList Filters() const { return Of(&TFileChoice::Filter); }
    QStringList Suffixes() const { return Of(&TFileChoice::DefaultSuffix); }

    TMessageScript Script;
    QStringList& Messages = Script.Messages;
    QStringList& Questions = Script.Questions;
    QList<TMessageKind>& Kinds = Script.Kinds;
    bool& Answer = Script.Answer;
    QString& ChosenFile = Script.ChosenFile;
    QString& ChosenFolder = Script.ChosenFolder;

private:
    QStringList Of(QString TFileChoice::*part) const;
};

// What the main window tests share: a folder of their own, the configuration over a settings file
// in it and a secret store in memory, and the scripted dialogs.
struct TWindowTestParts {
    QString File(const QString& name) const { return Dir.filePath(name); }

    QTemporaryDir Dir;
    TUserSettingsStore Store{Dir.filePath(QStringLiteral("BKW.ini"))};
    TMemorySecretStore Secrets;
    TConfiguration Config{&Store, &Secrets};
    TScriptedDialogs Dialogs;
};

// Whether a window made at a size is shown (laid out and painted as the user sees it) or only sized.
enum class TWindowShown { Shown, Hidden };

// What an open may say: anything (a test that looks at it itself), or nothing at all.
enum class TOpenNotes { Any, None };

// Opens the file in the window: the tournament is open afterwards, and with TOpenNotes::None nothing
// more was said than before; a failure names what the window said.
void ExpectOpened(TfrmMain& window, const TScriptedDialogs& dialogs, const QString& fileName, TOpenNotes notes);
// The tournament's team of that name, or null.
TPlayer* TeamNamed(TTournament& t, const QString& name);
// A picture of the widget, or the picture, under the build's screenshots as <name>.png.
void SaveScreenshot(QWidget& widget, const QString& name);
void SaveScreenshot(const QImage& picture, const QString& name);

// The main window on a file service of type Service in the test's folder, which is the tournament
// folder; FileName is the file the test wrote there, which Open opens.
template <class Service = TTournamentFileStore>
class TMainWindowTest : public ::testing::Test, protected TWindowTestParts {
protected:
    TMainWindowTest() { Config.FTournamentFolder = Dir.path(); }

    // Names the test's tournament file in its folder and writes it there.
    void WriteFile(const QString& name, const std::function<void(const QString& fileName)>& write) {
        FileName = File(name);
        write(FileName);
    }
    // A new main window (replacing one made before); at the size the test gives, if any, and then shown
    // unless the test says otherwise.
    void MakeWindow(QSize size = {}, TWindowShown shown = TWindowShown::Shown) {
        Window = std::make_unique<TfrmMain>(Config, Dialogs, &Files);
        if (!size.isValid())
            return;
        Window->resize(size);
        if (shown == TWindowShown::Shown)
            Window->show();
    }
    // Opens FileName in the window, saying no more than Notes allows; a fixture that sets up each opened
    // tournament does so after it.
    virtual void Open() { ExpectOpened(*Window, Dialogs, FileName, Notes); }
    // Closes the file and opens it again: the model is what the file holds.
    void Reopen() {
        Window->CloseTournament();
        Open();
    }
    // Opens the file as the user does, through Tournament > Open... and its chooser.
    void OpenFromTheMenu() {
        Dialogs.ChosenFile = FileName;
        Trigger("FileOpen");
        ASSERT_TRUE(T().Active()) << Dialogs.Messages.join(QLatin1Char('\n')).toStdString();
    }

    TTournament& T() { return Window->Tournament(); }
    QAction* Action(const QString& name) const { return Window->Action(name); }
    void Trigger(const char* action) { Window->Action(QString::fromLatin1(action))->trigger(); }
    TPlayer* Team(const QString& name) { return TeamNamed(T(), name); }
    TEvent* Event(const QString& name) { return T().Events().ItemByName(name); }

    QString FileName;
    TOpenNotes Notes = TOpenNotes::Any;
    // Before the window, which uses it until it is gone.
    Service Files;
    std::unique_ptr<TfrmMain> Window;
};

}  // namespace orvane::test_support
