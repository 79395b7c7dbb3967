#include "scripted_messages.h"

namespace orvane::test_support {

QStringList TScriptedMessages::Of(TMessageKind kind) const {
    QStringList said;
    for (qsizetype i = 0; i < Script.Messages.size(); ++i)
        if (Script.Kinds[i] == kind)
            said << Script.Messages[i];
    return said;
}

} // namespace orvane::test_support
