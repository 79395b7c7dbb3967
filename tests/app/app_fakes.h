// Fakes for the window tests: dialogs that answer from a script and a tournament file service
// that works on small text files ("FAKE-TOURNAMENT" and the tournament's name).
#pragma once

#include "app/dialogs/user_dialogs.h"
#include "archive/ui/progress_window.h"
#include "model/core/tournament.h"
#include "platform/secret_store.h"
#include "platform/user_settings_store.h"
#include "shell/configuration.h"
#include "shell/tournament_file_service.h"
#include "test_support/file_bytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

namespace orvane::test_support {

// The program's own message boxes under a script, with the file choosers answered from fields.
class TScriptedDialogs : public TWidgetUserDialogs {
public:
    TScriptedDialogs() { Sink().SetScript(&Script); }
    QString ChooseOpenFile(const QString& Folder, const QString& Filter) override {
        Folders << Folder;
        Filters << Filter;
        return ChosenFile;
    }
    QString ChooseSaveFile(const QString& Folder, const QString& Filter, const QString& Suffix) override {
        Folders << Folder;
        Filters << Filter;
        Suffixes << Suffix;
        return ChosenFile;
    }
    QString ChooseFolder(const QString& Start) override {
        Folders << Start;
        return ChosenFolder;
    }

    TMessageScript Script;
    QStringList& Messages = Script.Messages;
    QStringList& Questions = Script.Questions;
    QList<TMessageKind>& Kinds = Script.Kinds;
    bool& Answer = Script.Answer;
    QStringList Folders, Filters, Suffixes;
    QString ChosenFile, ChosenFolder;
};

class TFakeFileService : public TTournamentFileService {
public:
    static QByteArray FileText(const QString& Name) { return "FAKE-TOURNAMENT\n" + Name.toUtf8() + "\n"; }
    static void WriteFile(const QString& FileName, const QString& Name) { test_support::WriteFileBytes(FileName, FileText(Name)); }

    // Files that do not begin with "FAKE-TOURNAMENT" are refused; the rest of the first line and
    // the name line are only read when the file is loaded.
    void CheckFile(const QString& FileName) const override {
        QFile f(FileName);
        if (!f.open(QIODevice::ReadOnly))
            throw ETournamentFileError("cannot read the file");
        if (!f.read(15).startsWith("FAKE-TOURNAMENT"))
            throw ETournamentFileError("This is not a tournament file.");
    }
    void Open(const QString& FileName, TTournament& Tournament) override {
        Calls << QStringLiteral("Open ") + QFileInfo(FileName).fileName();
        // What the load's progress window shows while the file is read: its caption and the bar after
        // a step told its half.
        if (FLoadProgress) {
            FLoadProgress(50, 100);
            const TfrmProgress* window = ProgressWindow();
            LoadWindow = window ? window->windowTitle() + QStringLiteral(" ") +
                                      QString::number(window->ProgressBar()->value())
                                : QStringLiteral("none");
        }
        QFile f(FileName);
        if (!f.open(QIODevice::ReadOnly))
            throw ETournamentFileError("cannot read the file");
        const QList<QByteArray> lines = f.readAll().split('\n');
        if (lines.size() < 2 || lines[0] != "FAKE-TOURNAMENT")
            throw ETournamentFileError("This is not a tournament file.");
        Tournament.TournamentInformation = Tournament.TournamentInformations().Add();
        Tournament.TournamentInformation->SetTournamentName(QString::fromUtf8(lines[1]));
        for (int i = 0; i < 3; ++i)
            Tournament.Teams().Add();
        Tournament.FOnSaveLocation = [this](TLocation* Location) { SavedLocations << Location->Name(); };
        FOpen = FileName;
    }
    void Close() override {
        if (!FOpen.isEmpty())
            Calls << QStringLiteral("Close");
        FOpen.clear();
    }
    void Compact(const QString& FileName) override {
        Calls << QStringLiteral("Compact ") + QFileInfo(FileName).fileName();
        QFile in(FileName);
        if (!in.open(QIODevice::ReadOnly))
            throw ETournamentFileError("cannot read the file");
        const QByteArray bytes = in.readAll().trimmed() + "\n";
        in.close();
        QSaveFile out(FileName);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.commit();
    }
    void StoreTournamentName(const QString& Name) override { Calls << QStringLiteral("Name ") + Name; }
    QString OpenFileName() const override { return FOpen; }
    void SetLoadProgress(TProgressUpdate handler) override { FLoadProgress = std::move(handler); }

    QStringList Calls;
    QString LoadWindow;
    QStringList SavedLocations;

private:
    QString FOpen;
    TProgressUpdate FLoadProgress;
};

// What the main window tests share: a folder of their own, the configuration over a settings file
// in it and a secret store in memory, and the scripted dialogs.
struct TWindowTestParts {
    QString File(const QString& Name) const { return Dir.filePath(Name); }

    QTemporaryDir Dir;
    TUserSettingsStore Store{Dir.filePath(QStringLiteral("BKW.ini"))};
    TMemorySecretStore Secrets;
    TConfiguration Config{&Store, &Secrets};
    TScriptedDialogs Dialogs;
};

}  // namespace orvane::test_support
