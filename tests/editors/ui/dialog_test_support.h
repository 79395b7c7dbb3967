// What the dialog tests share: prompts that answer from a script and record what was said, a real
// double-click on a list row, and the picture of a window under pictures/editors/.
#pragma once

#include "editors/ui/editor_prompts.h"

#include <QStringList>
#include <QTest>
#include <QWidget>

namespace orvane {

struct TScriptedPrompts {
    QStringList Errors, Informations, Questions;
    bool Answer = true;
    TEditorPrompts Prompts() {
        TEditorPrompts p;
        p.ShowError = [this](const QString& t, QWidget*) { Errors << t; };
        p.ShowInformation = [this](const QString& t, QWidget*) { Informations << t; };
        p.AskYesNo = [this](const QString& t, QWidget*) {
            Questions << t;
            return Answer;
        };
        return p;
    }
};

// A click and then the second press, as a user's double-click reaches the list.
inline void DoubleClick(QWidget* Viewport, QPoint At) {
    QTest::mouseClick(Viewport, Qt::LeftButton, {}, At);
    QTest::mouseDClick(Viewport, Qt::LeftButton, {}, At);
}

inline void SavePicture(QWidget& Window, const QString& Name) {
    Window.grab().save(QString(BKW_PICTURE_DIR) + Name + ".png");
}

}  // namespace orvane
