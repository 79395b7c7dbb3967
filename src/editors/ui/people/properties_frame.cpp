#include "editors/ui/people/properties_frame.h"

#include "base/message_sink.h"
#include "controls/window_writes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvane::editors {

TPropertiesFrame::TPropertiesFrame(const QString& caption, TMessageSink& messages, bool withNavigation,
                                   QWidget* parent)
    : QDialog(parent), FMessages(messages) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    layout->addWidget(Pages);
    auto* bar = new QHBoxLayout;
    if (withNavigation) {
        btnPrevious = new QPushButton(QStringLiteral("<"), this);
        btnPrevious->setToolTip(QStringLiteral("Previous"));
        btnPrevious->setAutoDefault(false);
        btnNext = new QPushButton(QStringLiteral(">"), this);
        btnNext->setToolTip(QStringLiteral("Next"));
        btnNext->setAutoDefault(false);
        bar->addWidget(btnPrevious);
        bar->addWidget(btnNext);
        connect(btnPrevious, &QPushButton::clicked, this, [this] { NavigateReportingFailure(-1); });
        connect(btnNext, &QPushButton::clicked, this, [this] { NavigateReportingFailure(1); });
        // The dialog sees these keys before its controls do.
        qApp->installEventFilter(this);
    }
    bar->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setAutoDefault(false);
    btnApply = new QPushButton(QStringLiteral("Apply"), this);
    btnApply->setAutoDefault(false);
    bar->addWidget(btnOK);
    bar->addWidget(btnCancel);
    bar->addWidget(btnApply);
    layout->addLayout(bar);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (StoreReportingFailure())
            accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnApply, &QPushButton::clicked, this, [this] { StoreReportingFailure(); });
}

// A store the file refuses (a full disk, a file another program locked) is told, and the dialog
// stays open with what was typed, so that the user can mend the cause and press OK again or cancel.
bool TPropertiesFrame::StoreReportingFailure() {
    bool stored = false;
    StoreFromWindow(*this, FMessages, [&] { stored = Store(); });
    return stored;
}

// Going to the previous or next record stores the one shown first: a refused store is told as OK
// tells it, and the dialog stays on the record with what was typed.
void TPropertiesFrame::NavigateReportingFailure(int step) {
    StoreFromWindow(*this, FMessages, [&] { Navigate(step); });
}

bool TPropertiesFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && btnNext) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* widget = qobject_cast<QWidget*>(watched);
        if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown) && widget && (widget == this || isAncestorOf(widget))) {
            NavigateReportingFailure(key == Qt::Key_PageUp ? -1 : 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QWidget* TPropertiesFrame::AddPage(const QString& caption) {
    auto* page = new QWidget(Pages);
    new QFormLayout(page);
    Pages->addTab(page, caption);
    return page;
}

void TPropertiesFrame::ShowFieldError(const QString& text, QWidget* control) {
    // The page that holds the control first, so that the user sees what to mend.
    for (int i = 0; i < Pages->count(); ++i)
        if (Pages->widget(i)->isAncestorOf(control))
            Pages->setCurrentIndex(i);
    FMessages.ShowMessage(text, TMessageKind::Error);
    control->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

}  // namespace orvane::editors
