// What the dialog tests share: the program's message sink under a script that answers and keeps what was
// said, a real double-click on a list row, and the picture of a window (of each page of a property dialog)
// under pictures/editors/.
#pragma once

#include "controls/widget_message_sink.h"
#include "editors/ui/people/properties_frame.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

namespace orvane {

// The widget sink with its script: the messages of one kind, the questions, and the answer to them.
struct TScriptedMessages {
    TScriptedMessages() { Sink.SetScript(&Script); }
    TScriptedMessages(const TScriptedMessages&) = delete;
    TScriptedMessages& operator=(const TScriptedMessages&) = delete;
    QStringList Of(TMessageKind Kind) const {
        QStringList said;
        for (qsizetype i = 0; i < Script.Messages.size(); ++i)
            if (Script.Kinds[i] == Kind)
                said << Script.Messages[i];
        return said;
    }
    QStringList Errors() const { return Of(TMessageKind::Error); }
    QStringList Informations() const { return Of(TMessageKind::Information); }
    const QStringList& Questions() const { return Script.Questions; }

    TMessageScript Script;
    TWidgetMessageSink Sink{QStringLiteral("Marlenvik")};
};

// A click and then the second press, as a user's double-click reaches the list.
inline void DoubleClick(QWidget* Viewport, QPoint At) {
    QTest::mouseClick(Viewport, Qt::LeftButton, {}, At);
    QTest::mouseDClick(Viewport, Qt::LeftButton, {}, At);
}

inline void SavePicture(QWidget& Window, const QString& Name) {
    Window.grab().save(QString(BKW_PICTURE_DIR) + Name + ".png");
}

// Shows the dialog and saves its picture, each page in turn when it has several ("name_page.png").
// True when every picture was written.
inline bool SavePagePictures(editors::TPropertiesFrame& Dialog, const QString& Name) {
    QDir().mkpath(QStringLiteral(BKW_PICTURE_DIR));
    Dialog.show();
    QApplication::processEvents();
    const int current = Dialog.Pages->currentIndex();
    bool saved = true;
    for (int i = 0; i < Dialog.Pages->count(); ++i) {
        Dialog.Pages->setCurrentIndex(i);
        QApplication::processEvents();
        QString page = Dialog.Pages->count() > 1 ? QStringLiteral("_") + Dialog.Pages->tabText(i).toLower() : QString();
        page.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char(' '), QLatin1Char('_'));
        saved = Dialog.grab().save(QStringLiteral(BKW_PICTURE_DIR) + Name + page + QStringLiteral(".png")) && saved;
    }
    Dialog.Pages->setCurrentIndex(current);
    return saved;
}

}  // namespace orvane
