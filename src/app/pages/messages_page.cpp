/*
 * Lists the tournament's messages above a pane with the subject, recipients and HTML text of one
 * of them. A change of the current row fills the pane through ShowTournamentMessage, and the
 * preview asks loadResource for the pictures in the text. Sorting and loading renumber the rows,
 * so both note the selected messages first and find their rows again afterwards.
 */
#include "app/pages/messages_page.h"

#include "app/pages/page_list.h"
#include "controls/elided_label.h"
#include "controls/orvane_listview.h"
#include "online/orvane_mail.h"
#include "online/team_mailing.h"

#include <QGridLayout>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>

namespace orvane {

QVariant TMessagePreviewBrowser::loadResource(int type, const QUrl& name) {
    // Only images named by a plain relative path go on. The host is tested separately because
    // "//host/a.png" has no scheme and still counts as relative. Other names get an empty result
    // here without a call to the base class.
    if (type != QTextDocument::ImageResource || !name.isRelative() || !name.scheme().isEmpty() || !name.host().isEmpty())
        return QVariant();
    QByteArray bytes;
    LoadMailPicture(name.path(), bytes);
    QImage image;
    // A picture that is missing or cannot be decoded also gives an empty result.
    if (bytes.isEmpty() || !image.loadFromData(bytes)) return QVariant();
    return image;
}

TMessagesPage::TMessagesPage(TTournament& tournament, const TFlagImages* flags, QWidget* parent)
    : QWidget(parent), FList(new TOrvaneListview), FModel(tournament, this) {
    FList->setObjectName(QStringLiteral("lvMessages"));
    SetUpPageList(*FList, FModel, flags, true, [this](int column, bool ascending) {
        // Several messages may be selected, so all are noted before the sort and each is added to
        // the selection at its new row.
        const std::vector<TTournamentMessage*> selected = SelectedRecords();
        FModel.SortByColumn(column, ascending);
        for (TTournamentMessage* m : selected)
            FList->selectionModel()->select(FModel.index(FModel.RowOf(m), 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    });
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* pane = new QWidget;
    auto* grid = new QGridLayout(pane);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(4);
    // A subject or a list of recipients may be any length: cut to the pane's width, never widening it.
    FSubject = new TElidedLabel;
    FSubject->setObjectName(QStringLiteral("lblSubject"));
    FRecipient = new TElidedLabel;
    FRecipient->setObjectName(QStringLiteral("lblRecipient"));
    grid->addWidget(new QLabel(QStringLiteral("Subject:")), 0, 0);
    grid->addWidget(FSubject, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("To:")), 1, 0);
    grid->addWidget(FRecipient, 1, 1);
    grid->setColumnStretch(1, 1);
    FPreview = new TMessagePreviewBrowser;
    FPreview->setObjectName(QStringLiteral("HTMLViewer"));
    // A click on a link must neither replace the message in the preview nor start an external
    // browser.
    FPreview->setOpenLinks(false);
    FPreview->setOpenExternalLinks(false);
    grid->addWidget(FPreview, 2, 0, 1, 2);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(FList);
    splitter->addWidget(pane);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // Connected after SetUpPageList, since a Qt view gets its selection model together with its
    // model. The pane follows the current row, which is a single one even when several are
    // selected.
    connect(FList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowTournamentMessage(FModel.Record(current.row())); });
    ShowTournamentMessage(nullptr);
}

void TMessagesPage::Load() {
    // Noted before the model loads. Afterwards the pointers are only looked up with RowOf, and a
    // message no longer in the list gives a negative row and is skipped.
    const std::vector<TTournamentMessage*> selected = SelectedRecords();
    const TTournamentMessage* current = FModel.Record(FList->currentIndex().row());
    FModel.Load();
    // The messages selected before stay selected, the current one current.
    if (QItemSelectionModel* selection = FList->selectionModel(); selection && !selected.empty()) {
        QItemSelection rows;
        for (const TTournamentMessage* m : selected)
            if (const int row = FModel.RowOf(m); row >= 0)
                rows.select(FModel.index(row, 0), FModel.index(row, 0));
        // The rows are collected first and applied in one step, replacing whatever selection the
        // load left.
        selection->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // NoUpdate moves the current row without touching the selection just restored.
        if (const int row = current ? FModel.RowOf(current) : -1; row >= 0)
            selection->setCurrentIndex(FModel.index(row, 0), QItemSelectionModel::NoUpdate);
    }
    // Called directly, because the current row may not have changed and the signal would then
    // leave the old text in the pane.
    ShowTournamentMessage(SelectedRecord());
}

void TMessagesPage::Clear() {
    FModel.Load();
    ShowTournamentMessage(nullptr);
}

TTournamentMessage* TMessagesPage::SelectedRecord() const { return FModel.Record(SelectedRow(*FList)); }

std::vector<TTournamentMessage*> TMessagesPage::SelectedRecords() const {
    std::vector<TTournamentMessage*> out;
    for (int row : SelectedRows(*FList))
        if (TTournamentMessage* m = FModel.Record(row)) out.push_back(m);
    return out;
}

void TMessagesPage::SelectRecord(const TTournamentMessage* record) {
    SelectOnlyRow(*FList, record ? FModel.RowOf(record) : -1);
}

void TMessagesPage::ShowTournamentMessage(const TTournamentMessage* message) {
    // All three fields are emptied, so that nothing of the message shown before remains.
    if (!message) {
        FPreview->clear();
        FSubject->clear();
        FRecipient->clear();
        return;
    }
    const TMessagePreview p = MessagePreview(message);
    FPreview->setHtml(p.Html);
    FSubject->setText(p.Subject);
    FRecipient->setText(p.Recipient);
}

}  // namespace orvane
