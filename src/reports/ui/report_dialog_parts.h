// What the report dialogs share: check lists with "All" and "None", and the seams through which they
// show a report (the preview window by default; tests capture it) and tell the user (the message sink
// the dialog was given).
#pragma once

#include "controls/widget_message_sink.h"
#include "reports/report_document.h"

#include <QListWidget>
#include <QString>

#include <functional>

class QPushButton;

namespace orvane::reports {

struct TReportDialogSeams {
    explicit TReportDialogSeams(TMessageSink& messages);
    // Shows a finished report; by default in the preview window, modally, which tells through Messages.
    std::function<void(const TReportDocument&, QWidget* parent)> ShowReport;
    // Where the dialog's messages go.
    TMessageSink* Messages;
};

// A list whose rows carry a check box and a pointer to their record.
class TCheckList : public QListWidget {
    Q_OBJECT
public:
    explicit TCheckList(QWidget* parent = nullptr);
    QListWidgetItem* AddRow(const QString& caption, void* record, bool checked);
    void SetAllChecked(bool checked);
    bool IsChecked(int row) const;
    void* Record(int row) const;
    // The records of the checked rows, in list order.
    template <class T> std::vector<T*> CheckedRecords() const {
        std::vector<T*> records;
        for (int i = 0; i < count(); ++i)
            if (IsChecked(i))
                records.push_back(static_cast<T*>(Record(i)));
        return records;
    }
};

// "All" and "None" buttons under a check list; after either, done runs once.
QWidget* AllNoneButtons(TCheckList* list, QWidget* parent, std::function<void()> done = {});

}  // namespace orvane::reports
