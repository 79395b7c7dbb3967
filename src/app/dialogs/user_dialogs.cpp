#include "app/dialogs/user_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace orvane {

QString ApplicationTitle() { return QStringLiteral("Marlenvik"); }

QString DialogFilter(const QString& PipeFilter) {
    const QStringList parts = PipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString caption = parts[i];
        if (!caption.contains(QLatin1Char('(')))
            caption += QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
        filters << caption;
    }
    return filters.join(QStringLiteral(";;"));
}

void TWidgetUserDialogs::ShowMessage(const QString& Text, TMessageKind Kind) {
    switch (Kind) {
    case TMessageKind::Information: QMessageBox::information(FParent, ApplicationTitle(), Text); break;
    case TMessageKind::Warning: QMessageBox::warning(FParent, ApplicationTitle(), Text); break;
    case TMessageKind::Error: QMessageBox::critical(FParent, ApplicationTitle(), Text); break;
    }
}

bool TWidgetUserDialogs::Confirm(const QString& Text) {
    return QMessageBox::question(FParent, ApplicationTitle(), Text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool TWidgetUserDialogs::ConfirmWarning(const QString& Text) {
    return QMessageBox::warning(FParent, ApplicationTitle(), Text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

bool TWidgetUserDialogs::ConfirmOkCancel(const QString& Text) {
    return QMessageBox::question(FParent, ApplicationTitle(), Text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

QString TWidgetUserDialogs::ChooseOpenFile(const QString& Folder, const QString& Filter) {
    return QFileDialog::getOpenFileName(FParent, QString(), Folder, DialogFilter(Filter));
}

QString TWidgetUserDialogs::ChooseSaveFile(const QString& Folder, const QString& Filter, const QString& DefaultSuffix) {
    QFileDialog dialog(FParent, QString(), Folder, DialogFilter(Filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(DefaultSuffix);
    // The program asks its own overwrite question, which names what is lost.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

QString TWidgetUserDialogs::ChooseFolder(const QString& Start) {
    return QFileDialog::getExistingDirectory(FParent, QString(), Start);
}

}  // namespace orvane
