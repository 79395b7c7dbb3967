// Fakes for the window tests: a tournament file service that works on small text files
// ("FAKE-TOURNAMENT" and the tournament's name), beside the main window fixture's scripted dialogs.
#pragma once

#include "app/dialogs/user_dialogs.h"
#include "archive/ui/progress_window.h"
#include "model/core/tournament.h"
#include "platform/secret_store.h"
#include "platform/user_settings_store.h"
#include "shell/configuration.h"
#include "shell/tournament_file_service.h"
#include "test_support/file_bytes.h"
#include "test_support/main_window_fixture.h"
#include "test_support/memory_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>

namespace orvane::test_support {

class TFakeFileService : public TTournamentFileService {
public:
    static QByteArray FileText(const QString& name) { return "FAKE-TOURNAMENT\n" + name.toUtf8() + "\n"; }
    static void WriteFile(const QString& fileName, const QString& name) { test_support::WriteFileBytes(fileName, FileText(name)); }

    // Files that do not begin with "FAKE-TOURNAMENT" are refused; the rest of the first line and
    // the name line are only read when the file is loaded.
    void CheckFile(const QString& fileName) const override {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly))
            throw ETournamentFileError("cannot read the file");
        if (!f.read(15).startsWith("FAKE-TOURNAMENT"))
            throw ETournamentFileError("This is not a tournament file.");
    }
    void Open(const QString& fileName, TTournament& tournament) override {
        Calls << QStringLiteral("Open ") + QFileInfo(fileName).fileName();
        // What the load's progress window shows while the file is read: its caption and the bar after
        // a step told its half.
        if (FLoadProgress) {
            FLoadProgress(50, 100);
            const TfrmProgress* window = ProgressWindow();
            LoadWindow = window ? window->windowTitle() + QStringLiteral(" ") +
                                      QString::number(window->ProgressBar()->value())
                                : QStringLiteral("none");
        }
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly))
            throw ETournamentFileError("cannot read the file");
        const QList<QByteArray> lines = f.readAll().split('\n');
        if (lines.size() < 2 || lines[0] != "FAKE-TOURNAMENT")
            throw ETournamentFileError("This is not a tournament file.");
        tournament.TournamentInformation = tournament.TournamentInformations().Add();
        tournament.TournamentInformation->SetTournamentName(QString::fromUtf8(lines[1]));
        for (int i = 0; i < 3; ++i)
            tournament.Teams().Add();
        tournament.FOnSaveLocation = [this](TLocation* location) { SavedLocations << location->Name(); };
        FOpen = fileName;
    }
    void Close() override {
        if (!FOpen.isEmpty())
            Calls << QStringLiteral("Close");
        FOpen.clear();
    }
    void Compact(const QString& fileName) override {
        Calls << QStringLiteral("Compact ") + QFileInfo(fileName).fileName();
        QFile in(fileName);
        if (!in.open(QIODevice::ReadOnly))
            throw ETournamentFileError("cannot read the file");
        const QByteArray bytes = in.readAll().trimmed() + "\n";
        in.close();
        QSaveFile out(fileName);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.commit();
    }
    void StoreTournamentName(const QString& name) override { Calls << QStringLiteral("Name ") + name; }
    QString OpenFileName() const override { return FOpen; }
    void SetLoadProgress(TProgressUpdate handler) override { FLoadProgress = std::move(handler); }
    // The settings rows live as long as the service, file or none.
    TFileSettings& Settings() override { return FSettings; }

    QStringList Calls;
    QString LoadWindow;
    QStringList SavedLocations;

private:
    QString FOpen;
    TProgressUpdate FLoadProgress;
    TMemorySettings FSettings;
};

}  // namespace orvane::test_support
