#include "app/dialogs/user_dialogs.h"

#include <QFileDialog>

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

TWidgetUserDialogs::TWidgetUserDialogs(QWidget* Parent) : FParent(Parent), FSink(ApplicationTitle(), Parent) {}

void TWidgetUserDialogs::SetParent(QWidget* Parent) {
    FParent = Parent;
    FSink.SetMainWindow(Parent);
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
