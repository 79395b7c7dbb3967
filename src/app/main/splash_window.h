// TfrmSplash: the picture shown while the main window is built, with the version written on it.
// Creating it sets the program folder, where the system archive lies.
#pragma once

#include <QSplashScreen>

namespace orvane {

class TfrmSplash : public QSplashScreen {
    Q_OBJECT
public:
    TfrmSplash();
    // The splash picture with the version text drawn on it (an empty picture without the archive).
    static QPixmap SplashPicture();
};

}  // namespace orvane
