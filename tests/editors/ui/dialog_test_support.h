// What the dialog tests share besides the scripted message sink (test_support/scripted_messages.h):
// a real double-click on a list row, and the picture of a window (of each page of a property dialog)
// under pictures/editors/.
#pragma once

#include "editors/ui/people/properties_frame.h"
#include "test_support/scripted_messages.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

namespace orvane {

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
