#include "app/dialogs/user_dialogs.h"

#include <QFileDialog>

namespace orvane {

QString ApplicationTitle() { return QStringLiteral("Marlenvik"); }

QString DialogFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString caption = parts[i];
        if (!caption.contains(QLatin1Char('(')))
            caption += QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
        filters << caption;
    }
    return filters.join(QStringLiteral(";;"));
}

TWidgetUserDialogs::TWidgetUserDialogs(QWidget* parent) : FParent(parent), FSink(ApplicationTitle(), parent) {}

void TWidgetUserDialogs::SetParent(QWidget* parent) {
    FParent = parent;
    FSink.SetMainWindow(parent);
}

QString TWidgetUserDialogs::ChooseOpenFile(const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(FParent, QString(), folder, DialogFilter(filter));
}

QString TWidgetUserDialogs::ChooseSaveFile(const QString& folder, const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(FParent, QString(), folder, DialogFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // The program asks its own overwrite question, which names what is lost.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

QString TWidgetUserDialogs::ChooseFolder(const QString& start) {
    return QFileDialog::getExistingDirectory(FParent, QString(), start);
}

}  // namespace orvane
