/*
 * Runs commands under a permission check and a failure report. A triggered action goes through
 * Run, which asks the rule and passes the handler to RunCaught; handlers wrapped by Caught go
 * there directly, without the rule.
 */
#include "app/main/command_runner.h"

#include "base/message_sink.h"
#include "shell/action_table.h"

#include <QAction>

namespace orvane {

QString TCommandRunner::CommandCaption(const QString& name) {
    const TActionInfo* info = FindActionInfo(name);
    QString caption = info ? QString::fromLatin1(info->Caption) : name;
    // Removes each ampersand, so "&Save as..." ends up as "Save as".
    caption.remove(QLatin1Char('&'));
    while (caption.endsWith(QLatin1Char('.')))
        caption.chop(1);
    return caption;
}

void TCommandRunner::Connect(const QString& name, std::function<void()> handler) const {
    QAction* action = FAction(name);
    if (!action)
        return;
    QObject::connect(action, &QAction::triggered, action,
                     [this, name, Handler = std::move(handler)] { Run(name, Handler); });
}

bool TCommandRunner::Run(const QString& name, const std::function<void()>& handler) const {
    if (FAllowed && !FAllowed(name))
        return false;
    return RunCaught(CommandCaption(name), handler);
}

bool TCommandRunner::RunCaught(const QString& what, const std::function<void()>& handler) const {
    const QString failed = QStringLiteral("\"%1\" could not be completed.").arg(what);
    // Read before the count goes up: a command started inside another finds FDepth at 1 and leaves
    // FAround to the outer one.
    const bool outermost = FDepth == 0;
    if (outermost && FAround)
        RunReportingFailure(FMessages, failed, FAround);
    ++FDepth;
    const bool ran = RunReportingFailure(FMessages, failed, handler);
    --FDepth;
    if (outermost && FAround)
        RunReportingFailure(FMessages, failed, FAround);
    return ran;
}

std::function<void()> TCommandRunner::Caught(const QString& what, std::function<void()> handler) const {
    // Captures this, so the runner must outlive the returned handler.
    return [this, what, Handler = std::move(handler)] { RunCaught(what, Handler); };
}

} // namespace orvane
