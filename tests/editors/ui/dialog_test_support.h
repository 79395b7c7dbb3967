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
inline void DoubleClick(QWidget* viewport, QPoint at) {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

inline void SavePicture(QWidget& window, const QString& name) {
    window.grab().save(QString(BKW_PICTURE_DIR) + name + ".png");
}

// Shows the dialog and saves its picture, each page in turn when it has several ("name_page.png").
// True when every picture was written.
inline bool SavePagePictures(editors::TPropertiesFrame& dialog, const QString& name) {
    QDir().mkpath(QStringLiteral(BKW_PICTURE_DIR));
    dialog.show();
    QApplication::processEvents();
    const int current = dialog.Pages->currentIndex();
    bool saved = true;
    for (int i = 0; i < dialog.Pages->count(); ++i) {
        dialog.Pages->setCurrentIndex(i);
        QApplication::processEvents();
        QString page = dialog.Pages->count() > 1 ? QStringLiteral("_") + dialog.Pages->tabText(i).toLower() : QString();
        page.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char(' '), QLatin1Char('_'));
        saved = dialog.grab().save(QStringLiteral(BKW_PICTURE_DIR) + name + page + QStringLiteral(".png")) && saved;
    }
    dialog.Pages->setCurrentIndex(current);
    return saved;
}

}  // namespace orvane
