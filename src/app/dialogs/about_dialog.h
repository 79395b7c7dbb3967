// TfrmAbout: the splash picture with the program's version and build date.
#pragma once

#include "shell/version_info.h"

#include <QDialog>

class QLabel;

namespace orvane {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    // The version line tells the given build (this program's by default).
    explicit TfrmAbout(QWidget* parent = nullptr, const TFixedVersionRecord& version = ProgramVersionRecord());
    QLabel* lblVersion;
    QLabel* lblSecondLine;
};

}  // namespace orvane
