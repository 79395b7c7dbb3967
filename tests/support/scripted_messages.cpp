#include "scripted_messages.h"

#include "modal_windows.h"

#include <QMessageBox>

#include <functional>

namespace orvane::test_support {

QStringList TScriptedMessages::Of(TMessageKind kind) const {
    QStringList said;
    for (qsizetype i = 0; i < Script.Messages.size(); ++i)
        if (Script.Kinds[i] == kind)
            said << Script.Messages[i];
    return said;
}

namespace {

// Runs show (which opens a box of the program's sink and waits for it) and grabs the box once it is up.
QImage GrabBox(const std::function<void(TWidgetMessageSink&)>& show) {
    TWidgetMessageSink sink(QStringLiteral("Marlenvik"));
    QImage picture;
    EXPECT_TRUE(WhileModal<QMessageBox>([&] { show(sink); }, [&picture](QMessageBox& box) {
        picture = box.grab().toImage();
        box.done(0);
    }));
    return picture;
}

} // namespace

QImage MessageBoxPicture(const QString& text, TMessageKind kind) {
    return GrabBox([&](TWidgetMessageSink& sink) { sink.ShowMessage(text, kind); });
}

QImage QuestionBoxPicture(const QString& text) {
    return GrabBox([&](TWidgetMessageSink& sink) { sink.Confirm(text); });
}

} // namespace orvane::test_support
