// TFileCommands: the commands of the Tournament menu's files: opening, creating, closing and compacting
// tournament files, the recent files, and the backup, restore and save-as wizards (through the dialog
// factory's TFileDialogs). A file opened or closed is told through the change notice (TChange::File),
// which the pages, the menus and the status bar follow.
#pragma once

#include <QString>

#include <functional>

namespace orvane {

class TChangeNotice;
class TConfiguration;
class TDialogFactory;
class TTournament;
class TTournamentFileService;
class TUserDialogs;

struct TFileCommandParts {
    TTournament& Tournament;
    TUserDialogs& Dialogs;
    TDialogFactory& Factory;
    // None while no file layer is built: the commands then do nothing.
    TTournamentFileService* Service;
    TConfiguration& Config;
    TChangeNotice& Notice;
    // The views and lists let go of the tournament's records before the model frees them.
    std::function<void()> ReleaseRecords;
    // The menus follow the recent files of the configuration.
    std::function<void()> UpdateRecentFiles;
    // The tournament properties on a page (0 the first).
    std::function<void(int page)> ShowTournamentProperties;
};

class TFileCommands {
public:
    explicit TFileCommands(TFileCommandParts parts) : P(std::move(parts)) {}

    // The handler of an action of these commands; empty for any other name.
    std::function<void()> Handler(const QString& name);

    // Opens the file, closing the tournament that is open. A file refused before it is read leaves that
    // tournament open; one refused while it is read finds it closed and opens it again.
    void OpenFile(const QString& fileName);
    void CloseTournament();
    void Compact(const QString& fileName);

    void FileNew();
    void FileOpen();
    void FileOpenLast(int number);  // 1 to 3
    void FileBackup();
    void FileRestore();
    void FileSaveAs();

    // The system archive member of new tournaments.
    static QString EmptyTemplateMember() { return QStringLiteral("empty.bkw"); }

private:
    // Closes what is open and loads the file into the tournament; false, with the program closed and
    // the reason in failure, when the file service refuses it.
    bool LoadTournamentFile(const QString& fileName, QString& failure);
    QString TournamentName() const;
    TFileCommandParts P;
};

}  // namespace orvane
