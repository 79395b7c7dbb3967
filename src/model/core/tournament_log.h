// The change log: lines describing an irreversible draw change, with the computer and user that
// made it, collected in one program-wide buffer and handed to the tournament's log event.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace orvane {

// The tournament's OnSaveTournamentLog event: the action group, the action, the log text and the
// id of the object concerned, passed through unchanged.
using TTournamentLogEvent = std::function<void(int actionGroup, int action, const QString& log, int data)>;

class TTournamentLog {
public:
    void Add(const QString& line) { FLines.append(line); }
    // Appends "COMPUTER: <host name>" and "USER: <login name>".
    void AddComputerInfo();
    void Clear() { FLines.clear(); }
    int Count() const { return int(FLines.size()); }
    const QStringList& Lines() const { return FLines; }
    // Every line followed by CR LF.
    QString Text() const;

private:
    QStringList FLines;
};

// The one buffer of the program.
TTournamentLog& TournamentLogLines();

// Fires onSave (when assigned) with the buffer's text, then always empties the buffer.
void FlushTournamentLog(TTournamentLog& log, const TTournamentLogEvent& onSave, int actionGroup, int action,
                        int data);
// The same on the program's buffer.
void FlushTournamentLog(const TTournamentLogEvent& onSave, int actionGroup, int action, int data);

// The names the log records; the user name comes from the USER environment variable.
QString ComputerName();
QString LoggedOnUserName();

}  // namespace orvane
