// The tournament file service: what the main window asks of the layer that keeps the open
// tournament file and the model in step. The main window does the checks, questions and views
// around these steps; the service does the file work. Failures of the file work throw.
#pragma once

#include "base/file_settings.h"
#include "base/progress_update.h"
#include "shell/sheet_print_settings.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace orvane {

class TDraw;
class TDrawFileService;
class TMessageSink;
class TTournament;

class ETournamentFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether the file may be opened for work: it exists and is writable, and it carries a write
// permission at all (a file marked read-only is refused even where the user could write it, as for
// the administrator).
inline bool TournamentFileWritable(const QFileInfo& info) {
    // The mode bits; WriteUser says what the current user may do, which is always yes for root.
    constexpr QFileDevice::Permissions anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return info.isFile() && info.isWritable() && (info.permissions() & anyWrite);
}

// Whether the program may write into the folder of a tournament file, by the same rule as the file.
inline bool TournamentFolderWritable(const QFileInfo& folder) {
    constexpr QFileDevice::Permissions anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return folder.isDir() && folder.isWritable() && (folder.permissions() & anyWrite);
}

// The settings rows while no file is open: each reads as its default, and a write raises
// ETournamentFileError.
TFileSettings& NoFileSettings();

class TTournamentFileService {
public:
    virtual ~TTournamentFileService() = default;
    // Throws when the file cannot be opened as a tournament file of this program (another
    // program's file, an empty or damaged one); reads only, so that the main window can refuse a
    // file before it closes the open one. A service that cannot tell accepts every file.
    virtual void CheckFile(const QString& fileName) const { (void)fileName; }
    // Connects to the file, brings an older file up to date and loads it into the tournament,
    // settings included. On failure the file is closed and the tournament left empty.
    virtual void Open(const QString& fileName, TTournament& tournament) = 0;
    // Ends the connection to the open file, if any; the caller clears the model.
    virtual void Close() = 0;
    // Compacts a closed file in place; a failure leaves the file as it was.
    virtual void Compact(const QString& fileName) = 0;
    // Stores the tournament's name in the open file's settings, where opening reads it.
    virtual void StoreTournamentName(const QString& name) = 0;
    // The file open now, empty when none.
    virtual QString OpenFileName() const = 0;
    // Told the progress (0 to 100) of each step while Open reads the file; none by default.
    virtual void SetLoadProgress(TProgressUpdate handler) { (void)handler; }
    // Told each draw as it is loaded from the file, so that the window can make its views; none by
    // default.
    virtual void SetDrawLoaded(std::function<void(TDraw* draw)> handler) { (void)handler; }
    // The open file's settings rows, those of no file while none is open. Asked for at each use: the
    // rows are those of the file open then.
    virtual TFileSettings& Settings() { return NoFileSettings(); }
    // The page settings a sheet of a draw was printed with last: false when none are stored (or no
    // file is open). Saving stores them for the next printout; nothing while no file is open.
    virtual bool LoadSheetPrintSettings(int drawId, int sheetId, TSheetPrintSettings& settings) {
        (void)drawId; (void)sheetId; (void)settings;
        return false;
    }
    virtual void SaveSheetPrintSettings(int drawId, int sheetId, const TSheetPrintSettings& settings) {
        (void)drawId; (void)sheetId; (void)settings;
    }
    // Writes everything of the open file into the file itself, so that a copy of it taken now is whole
    // (before the file is uploaded); nothing while no file is open.
    virtual void Flush() {}
    // Rewrites the open file's time slots from the tournament's days in one transaction; an error keeps
    // the slots stored before and is raised. Nothing while no file is open.
    virtual void SaveTournamentTimes() {}
    // Reads the open file's settings into the tournament again, after the tournament properties changed.
    virtual void ReloadSettings(TTournament& tournament) { (void)tournament; }
    // Where Open asks the user what to do with a file it cannot open as it is (and tells what it found
    // on the way); without one every such question is answered no.
    virtual void SetMessageSink(TMessageSink* sink) { (void)sink; }
    // What the draw dialogs write through besides the model's saves, while a file is open; none by
    // default (the draw commands then stay disabled).
    virtual TDrawFileService* DrawFile() { return nullptr; }
};

// The service's settings rows; those of no file without a service.
inline TFileSettings& FileSettingsOf(TTournamentFileService* service) {
    return service ? service->Settings() : NoFileSettings();
}

}  // namespace orvane
