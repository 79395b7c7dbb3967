// The choice among the team sports the program knows, by the model's sport texts.
#pragma once

#include <QDialog>

class QListWidget;

namespace orvane {

class TfrmSelectSport : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectSport(int currentSport, QWidget* parent = nullptr);
    // The chosen sport's id.
    int SelectedSport() const;
    QListWidget* lbSports;

    // The team sports offered, in id order.
    static QList<int> Sports();
};

}  // namespace orvane
