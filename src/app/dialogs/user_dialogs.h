// The program's own message sink: the controls' widget sink (its message boxes, file and folder
// choosers and input box) under the program's title, over the main window once there is one.
#pragma once

#include "controls/widget_message_sink.h"

#include <QString>

class QWidget;

namespace orvane {

// The one title of every message box and of the main window.
QString ApplicationTitle();

class TUserDialogs : public TWidgetMessageSink {
public:
    explicit TUserDialogs(QWidget* mainWindow = nullptr)
        : TWidgetMessageSink(ApplicationTitle(), mainWindow) {}
};

}  // namespace orvane
