// TfrmDrawProperties ("Draw Properties"): changes an existing draw over the rules of
// draw_properties.h; a change that empties the draw asks first.
#pragma once

#include "controls/widget_message_sink.h"
#include "editors/draws/draw_properties.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace orvane {
class TDraw;
class TDrawFileService;
}  // namespace orvane

namespace orvane::editors {

class TfrmDrawProperties : public QDialog {
public:
    TfrmDrawProperties(TDrawFileService& file, QWidget* parent,
                       TMessageSink& messages);

    void SetDraw(TDraw* draw);
    TDraw* Draw() const { return FDraw; }
    // Applies the dialog to the draw; false when a check failed, a warning was declined or the file
    // failed (ReloadNeeded then says that the file must be read again).
    bool ApplyChanges();
    bool ReloadNeeded() const { return FReloadNeeded; }
    // Ctrl+Alt+Shift+F5: one more "Progressive Knockout" in the type list.
    void AddProgressiveKnockout();

    QLineEdit* edtName = nullptr;
    QLabel* lblEvent = nullptr;
    QComboBox *cbStage = nullptr, *cbType = nullptr, *cbSize = nullptr, *cbPlayoff = nullptr, *cbConsolation = nullptr,
              *cbLastFeedIn = nullptr, *cbConsolationPlayoff = nullptr, *cbRounds = nullptr, *cbFooter = nullptr;
    QLabel* lblRounds = nullptr;
    QSpinBox* edtPosition = nullptr;
    std::vector<QCheckBox*> chkColumns;
    QPushButton *btnOK = nullptr, *btnApply = nullptr, *btnCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TDrawPropertiesValues Read() const;
    void TypeChanged();
    void UpdateControls();

    TDrawFileService& FFile;
    TMessageSink& FMessages;
    TDraw* FDraw = nullptr;
    int FProgressive = 0;
    bool FFilling = false;
    bool FReloadNeeded = false;
};

}  // namespace orvane::editors
