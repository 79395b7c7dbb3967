#include "app/main/command_runner.h"

#include "base/message_sink.h"
#include "shell/action_table.h"

#include <QAction>

namespace orvane {

QString TCommandRunner::CommandCaption(const QString& Name) {
    const TActionInfo* info = FindActionInfo(Name);
    QString caption = info ? QString::fromLatin1(info->Caption) : Name;
    caption.remove(QLatin1Char('&'));
    while (caption.endsWith(QLatin1Char('.')))
        caption.chop(1);
    return caption;
}

void TCommandRunner::Connect(const QString& Name, std::function<void()> Handler) const {
    QAction* action = FAction(Name);
    if (!action)
        return;
    QObject::connect(action, &QAction::triggered, action,
                     [this, Name, Handler = std::move(Handler)] { Run(Name, Handler); });
}

bool TCommandRunner::Run(const QString& Name, const std::function<void()>& Handler) const {
    if (FAllowed && !FAllowed(Name))
        return false;
    return RunCaught(CommandCaption(Name), Handler);
}

bool TCommandRunner::RunCaught(const QString& What, const std::function<void()>& Handler) const {
    return RunReportingFailure(FMessages, QStringLiteral("\"%1\" could not be completed.").arg(What),
                               Handler);
}

std::function<void()> TCommandRunner::Caught(const QString& What, std::function<void()> Handler) const {
    return [this, What, Handler = std::move(Handler)] { RunCaught(What, Handler); };
}

} // namespace orvane
