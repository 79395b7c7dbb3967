// The "Draw Layout" dialog: the footer and the information columns (state or county, country, flag)
// of several draws at once. Only the columns it offers change; a draw's other columns stay as they are.
#pragma once

#include "reports/ui/report_dialog_parts.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace orvane {
class TTournament;
}

namespace orvane::reports {

class TfrmDrawLayout : public QDialog {
    Q_OBJECT
public:
    // messages: where a layout the file refuses is told (the dialog then stays open).
    TfrmDrawLayout(TTournament& tournament, QWidget* parent, TMessageSink& messages);

    // The footer kind chosen (-1 when none is selected) and the bits of the checked columns.
    int FooterKind() const;
    int CheckedColumnBits() const;
    // The column id (a bit of the draw's columns) that the row of lvColumns stands for.
    int ColumnId(int row) const;
    // "OK": applies the layout to every checked draw, then closes.
    void ApplyAndClose();

    TCheckList* lvDraws = nullptr;
    QComboBox* cbFooter = nullptr;
    TCheckList* lvColumns = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    TTournament& FTournament;
    TMessageSink& FMessages;
};

}  // namespace orvane::reports
