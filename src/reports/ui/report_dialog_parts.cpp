/*
 * Builds check lists whose rows carry a record, the button pair that checks or clears all rows,
 * and the default way of showing a report.
 */
#include "reports/ui/report_dialog_parts.h"

#include "controls/item_records.h"
#include "reports/ui/report_preview.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace orvane::reports {

TReportDialogSeams::TReportDialogSeams(TMessageSink& messages) : Messages(&messages) {
    // Captures the sink's address and not this, so a copied seams object keeps working; the sink
    // must outlive it.
    ShowReport = [sink = &messages](const TReportDocument& doc, QWidget* parent) {
        PreviewReportModal(doc, parent, *sink);
    };
}

TCheckList::TCheckList(QWidget* parent) : QListWidget(parent) {}

QListWidgetItem* TCheckList::AddRow(const QString& caption, void* record, bool checked) {
    auto* item = new QListWidgetItem(caption, this);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    SetItemRecord(item, record);
    return item;
}

void TCheckList::SetAllChecked(bool checked) {
    // Without the blocker each changed row would emit itemChanged. Listeners hear nothing here, so
    // a caller of AllNoneButtons that must react passes done.
    const QSignalBlocker block(this);
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// item() gives null for a row outside the list, which counts as not checked.
bool TCheckList::IsChecked(int row) const { return item(row) && item(row)->checkState() == Qt::Checked; }

void* TCheckList::Record(int row) const {
    return ItemRecord<void>(item(row));
}

QWidget* AllNoneButtons(TCheckList* list, QWidget* parent, std::function<void()> done) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    for (bool all : {true, false}) {
        auto* button = new QPushButton(all ? QStringLiteral("All") : QStringLiteral("None"), box);
        button->setObjectName(all ? QStringLiteral("btnAll") : QStringLiteral("btnNone"));
        // With list as context, the connection ends when the list is destroyed, so a later click
        // cannot reach a dead list.
        QObject::connect(button, &QPushButton::clicked, list, [list, all, done] {
            list->SetAllChecked(all);
            if (done)
                done();
        });
        row->addWidget(button);
    }
    row->addStretch();
    return box;
}

}  // namespace orvane::reports
