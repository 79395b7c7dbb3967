// How the engine talks to the user: the interface layer implements this sink with message boxes;
// tests use TRecordingMessageSink. The engine never shows a window itself.
#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

enum class TMessageKind { Information, Warning, Error };

class TMessageSink {
public:
    virtual ~TMessageSink() = default;
    virtual void ShowMessage(const QString& text, TMessageKind kind = TMessageKind::Information) = 0;
    // A yes/no question; true for yes.
    virtual bool Confirm(const QString& text) = 0;
};

// Keeps every message and answers questions with a preset answer.
class TRecordingMessageSink : public TMessageSink {
public:
    void ShowMessage(const QString& text, TMessageKind = TMessageKind::Information) override { Messages << text; }
    bool Confirm(const QString& text) override {
        Questions << text;
        return Answer;
    }
    QStringList Messages;
    QStringList Questions;
    bool Answer = true;
};

// The sink used when none was given: it drops messages and answers no.
TMessageSink& NullMessageSink();

}  // namespace orvane
