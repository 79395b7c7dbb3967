// The Officials page: the official list, rebuilt from the tournament's officials.
#pragma once

#include "app/pages/page_print.h"
#include "lists/official_list_model.h"

#include <QWidget>

namespace orvane {

class TOfficial;
class TOrvaneListview;

class TOfficialsPage : public QWidget, public TPrintablePage {
    Q_OBJECT
public:
    explicit TOfficialsPage(TTournament& tournament, QWidget* parent = nullptr);
    TPagePrint PagePrint() const override { return TPagePrint::Report(QStringLiteral("ReportOfficials")); }
    TOrvaneListview* List() const { return FList; }
    TOfficialListModel& Model() { return FModel; }
    TOfficial* SelectedRecord() const;
    void SelectRecord(const TOfficial* record);
    // Rebuilds the rows; the selected official stays selected.
    void Load();

private:
    TOrvaneListview* FList;
    TOfficialListModel FModel;
};

}  // namespace orvane
