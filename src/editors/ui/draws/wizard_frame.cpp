/*
 * Builds the widgets that the draw wizards have in common and fills and reads their choice boxes.
 * Build has to run first, because SetHeader and the wizards work through pointers that are null
 * until then. The dialog's layout takes over the widgets, so the dialog deletes them and the frame
 * only points at them. Cancel is the one button connected here; Back, Next and Help are left to
 * the wizard.
 */
#include "editors/ui/draws/wizard_frame.h"

#include "archive/ui/system_bitmap.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvane::editors {

void TWizardFrame::Build(QDialog& dialog, const QString& pictureName) {
    auto* layout = new QVBoxLayout(&dialog);
    auto* header = new QFrame;
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Base);
    auto* headerLayout = new QHBoxLayout(header);
    auto* texts = new QVBoxLayout;
    Title = new QLabel;
    QFont bold = Title->font();
    bold.setBold(true);
    Title->setFont(bold);
    Subtitle = new QLabel;
    Subtitle->setWordWrap(true);
    texts->addWidget(Title);
    texts->addWidget(Subtitle);
    headerLayout->addLayout(texts, 1);
    Picture = new QLabel;
    QImage image;
    try {
        LoadSystemBitmap(image, pictureName);
    } catch (...) {
        // The picture is only decoration: a failed load must not keep the wizard from opening. The
        // image is reset because the load may have stopped halfway, and the label then stays
        // empty.
        image = QImage();
    }
    if (!image.isNull())
        Picture->setPixmap(QPixmap::fromImage(image));
    headerLayout->addWidget(Picture);
    layout->addWidget(header);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    Pages = new QStackedWidget;
    layout->addWidget(Pages, 1);
    auto* buttons = new QHBoxLayout;
    Cancel = new QPushButton(QStringLiteral("Cancel"));
    Back = new QPushButton(QStringLiteral("< Back"));
    Next = new QPushButton(QStringLiteral("Next >"));
    Help = new QPushButton(QStringLiteral("Help"));
    Next->setDefault(true);
    buttons->addWidget(Cancel);
    buttons->addStretch();
    buttons->addWidget(Back);
    buttons->addWidget(Next);
    buttons->addWidget(Help);
    layout->addLayout(buttons);
    QObject::connect(Cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

void TWizardFrame::SetHeader(const QString& titleText, const QString& subtitleText) {
    Title->setText(titleText);
    Subtitle->setText(subtitleText);
}

// Each item keeps its value as item data, which ChoiceBoxValue reads back. Clearing and adding
// move the current index, so handlers already connected to the box run during the fill.
void FillChoiceBox(QComboBox* box, const std::vector<TChoiceValue>& items, int value) {
    box->clear();
    for (const TChoiceValue& i : items)
        box->addItem(i.Text, i.Value);
    // Needed even when nothing matches: Qt selects the first item added to an empty box, and only
    // an index of -1 takes that selection away.
    box->setCurrentIndex(IndexOfValue(items, value));
}

int ChoiceBoxValue(const QComboBox* box) { return box->currentIndex() < 0 ? 0 : box->currentData().toInt(); }

}  // namespace orvane::editors
