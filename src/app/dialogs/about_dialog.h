// TfrmAbout: the splash picture with the program's version and build date.
#pragma once

#include <QDialog>

class QLabel;

namespace orvane {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    QLabel* lblVersion;
    QLabel* lblSecondLine;
};

}  // namespace orvane
