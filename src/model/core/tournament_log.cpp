#include "model/core/tournament_log.h"

#include <QSysInfo>
#include <QtGlobal>

namespace orvane {

QString ComputerName() { return QSysInfo::machineHostName(); }

QString LoggedOnUserName() { return qEnvironmentVariable("USER"); }

void TTournamentLog::AddComputerInfo() {
    FLines.append(QStringLiteral("COMPUTER: ") + ComputerName());
    FLines.append(QStringLiteral("USER: ") + LoggedOnUserName());
}

QString TTournamentLog::Text() const {
    QString text;
    for (const QString& line : FLines) text += line + QStringLiteral("\r\n");
    return text;
}

TTournamentLog& TournamentLogLines() {
    static TTournamentLog log;
    return log;
}

void FlushTournamentLog(TTournamentLog& log, const TTournamentLogEvent& onSave, int actionGroup, int action,
                        int data) {
    // Empty the buffer even when the handler throws, so a failed save does not leak old lines
    // into the next change's log.
    struct TClearOnExit {
        TTournamentLog& log;
        ~TClearOnExit() { log.Clear(); }
    } clear{log};
    if (onSave) onSave(actionGroup, action, log.Text(), data);
}

void FlushTournamentLog(const TTournamentLogEvent& onSave, int actionGroup, int action, int data) {
    FlushTournamentLog(TournamentLogLines(), onSave, actionGroup, action, data);
}

}  // namespace orvane
