// The program's message sink as the window tests use it: the widget sink under a script, so that no
// box is shown, each question is answered from the script and everything said is kept in order.
// Give Sink to the window under test; read what was said from Script or by kind.
#pragma once

#include "controls/widget_message_sink.h"

#include <QImage>
#include <QStringList>

namespace orvane::test_support {

struct TScriptedMessages {
    TScriptedMessages() { Sink.SetScript(&Script); }
    TScriptedMessages(const TScriptedMessages&) = delete;
    TScriptedMessages& operator=(const TScriptedMessages&) = delete;
    ~TScriptedMessages() { Sink.SetScript(nullptr); }

    // The messages of one kind, in the order they were shown.
    QStringList Of(TMessageKind kind) const;
    QStringList Errors() const { return Of(TMessageKind::Error); }
    QStringList Warnings() const { return Of(TMessageKind::Warning); }
    QStringList Informations() const { return Of(TMessageKind::Information); }
    const QStringList& Questions() const { return Script.Questions; }

    TMessageScript Script;
    TWidgetMessageSink Sink{QStringLiteral("Marlenvik")};
};

// The box the program's sink shows for a message of that kind (a question: Confirm's box), as the user
// sees it: shown for real, grabbed and closed.
QImage MessageBoxPicture(const QString& text, TMessageKind kind);
QImage QuestionBoxPicture(const QString& text);

} // namespace orvane::test_support
