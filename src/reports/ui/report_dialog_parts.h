// What the report dialogs share: check lists with "All" and "None", and the seams through which they
// show a report and a message (the preview window and message boxes by default; tests capture them).
#pragma once

#include "reports/report_document.h"

#include <QListWidget>
#include <QString>

#include <functional>

class QPushButton;

namespace orvane::reports {

struct TReportDialogSeams {
    // Shows a finished report; by default in the preview window, modally.
    std::function<void(const TReportDocument&, QWidget* parent)> ShowReport;
    // An information or error message to the user.
    std::function<void(const QString& text, bool error, QWidget* parent)> ShowMessage;
    TReportDialogSeams();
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
