// TfrmSelectSheet: "Select Sheet", the choice of one sheet of a workbook with several filled sheets.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace orvane {

class TfrmSelectSheet : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectSheet(QWidget* parent = nullptr);
    // One row a sheet, in workbook order.
    void SetSheets(const QStringList& names);
    // The chosen sheet after OK; -1 otherwise.
    int Sheet = -1;

    QListWidget* lvSheet;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void Choose();
};

// Shows the dialog; the chosen sheet or -1.
int ChooseWorksheet(const QStringList& names, QWidget* parent);

}  // namespace orvane
