/*
 * Lets the user pick a day, time window and other limits, and previews the score sheets of the
 * matches found. The dialog fills its controls from the tournament and the stored options;
 * accept() stores the options, reads the controls into a filter, selects the matches and hands a
 * finished TqrScoreSheet to FPreview. PreviewScoreSheets takes a ready match list instead and
 * joins the same path at ShowScoreSheets. After a successful print job the preview calls back into
 * the report, which must therefore still exist.
 */
#include "reports/ui/score_sheet_dialog.h"

#include "controls/busy_cursor.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "model/reference/date_display.h"
#include "reports/match_day_report.h"
#include "reports/ui/report_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::reports {

// A landscape size is turned, so 297 by 210 comes back as 210 by 297. Without a default printer,
// or when its page size has a zero side, 210 by 297 is used.
QSizeF ReportPrinterPaperMM() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
        const QSizeF size = printer.defaultPageSize().size(QPageSize::Millimeter);
        if (size.width() > 0 && size.height() > 0)
            return size.width() <= size.height() ? size : size.transposed();
    }
    return QSizeF(210, 297);
}

std::unique_ptr<TReportPreview> MakeScoreSheetPreview(TqrScoreSheet& report, QWidget* parent,
                                                      TMessageSink& messages) {
    auto preview = std::make_unique<TReportPreview>(report.Report(), parent, messages);
    // The handler holds a reference to the report, so the caller must keep the report alive as
    // long as the preview.
    preview->FOnPrinted = [&report](const std::vector<int>& pagesSent) { report.MarkPrinted(pagesSent); };
    return preview;
}

namespace {

// The preview without the plain exports, as long as it is shown.
struct TExportsHidden {
    // The destructor switches the exports on without looking at their earlier state, so these
    // scopes do not nest: the end of an inner one would end the hiding for the outer one.
    TExportsHidden() { HidePreviewExports(); }
    ~TExportsHidden() { ShowPreviewExports(); }
};

void ShowScoreSheets(TqrScoreSheet& report, QWidget* parent, TMessageSink& messages,
                     const std::function<void()>& afterPrinted = {}) {
    // Must stand before the preview is made, because the preview's constructor reads the flag when
    // it builds the export button.
    TExportsHidden hidden;
    std::unique_ptr<TReportPreview> preview = MakeScoreSheetPreview(report, parent, messages);
    // Replaces the handler set by MakeScoreSheetPreview, so a job marks its matches once.
    // afterPrinted runs when at least one match was marked, and an empty function is skipped since
    // calling it would throw.
    preview->FOnPrinted = [&report, afterPrinted](const std::vector<int>& pagesSent) {
        if (report.MarkPrinted(pagesSent) > 0 && afterPrinted)
            afterPrinted();
    };
    preview->setWindowState(preview->windowState() | Qt::WindowMaximized);
    preview->exec();
}

}  // namespace

void PreviewScoreSheets(TTournament& tournament, const TMatchList& matches, QWidget* parent,
                        TMessageSink& messages, const std::function<void()>& afterPrinted) {
    TqrScoreSheet report(tournament);
    // Paper and matches are set before ShowScoreSheets, which takes the report's document at once
    // to build the preview.
    report.SetPaper(ReportPrinterPaperMM());
    report.SetMatchList(matches);
    ShowScoreSheets(report, parent, messages, afterPrinted);
}

TfrmPrintScoreSheets::TfrmPrintScoreSheets(TTournament& tournament, TFileSettings& settings,
                                           QWidget* parent, TMessageSink& messages)
    : QDialog(parent), Seams(messages), FTournament(tournament), FSettings(settings) {
    setObjectName(QStringLiteral("TfrmPrintScoreSheets"));
    setWindowTitle(QStringLiteral("Scoresheets"));
    auto* layout = new QVBoxLayout(this);

    lvDay = new QTreeWidget(this);
    lvDay->setHeaderLabels({QStringLiteral("Day")});
    lvDay->setRootIsDecorated(false);
    lvDay->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvDay->setSelectionMode(QAbstractItemView::SingleSelection);
    lvDay->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TTournamentDay* first = ScoreSheetFirstDay(tournament, tournament.Now());
    for (TTournamentDay* day : tournament.TournamentDays()) {
        auto* item = new QTreeWidgetItem(lvDay, {DayDateText(day->Date())});
        // The row carries a pointer to the day, which Filter() reads back; the tournament's days
        // must outlive the dialog.
        SetItemRecord(item, day);
        if (day == first)
            lvDay->setCurrentItem(item);
    }
    layout->addWidget(lvDay, 1);

    auto* form = new QFormLayout;
    auto* times = new QWidget(this);
    auto* timeRow = new QHBoxLayout(times);
    timeRow->setContentsMargins(0, 0, 0, 0);
    Time1 = new QLineEdit(times);
    Time2 = new QLineEdit(times);
    for (QLineEdit* e : {Time1, Time2}) {
        // The mask shapes the digits but does not limit their value: 75:00 can be typed and is
        // left to ParseSelectionTime.
        e->setInputMask(QStringLiteral("90:00;_"));
        e->setMaximumWidth(70);
    }
    timeRow->addWidget(Time1);
    timeRow->addWidget(new QLabel(QStringLiteral("to"), times));
    timeRow->addWidget(Time2);
    timeRow->addStretch();
    form->addRow(QStringLiteral("Time:"), times);

    cbLocation = new QComboBox(this);
    cbLocation->addItem(QStringLiteral("<All>"), RecordData(nullptr));
    for (TLocation* l : tournament.Locations())
        cbLocation->addItem(l->Name(), RecordData(l));
    form->addRow(QStringLiteral("Location:"), cbLocation);
    cbSortering = new QComboBox(this);
    // Filter() goes by position: row 1, "Field", sets ByCourt.
    cbSortering->addItems({QStringLiteral("Time"), QStringLiteral("Field")});
    form->addRow(QStringLiteral("Order:"), cbSortering);
    chkSkipUnknown = new QCheckBox(QStringLiteral("Skip if not all teams are known"), this);
    chkSkipPrinted = new QCheckBox(QStringLiteral("Skip if already printed"), this);
    form->addRow(chkSkipUnknown);
    form->addRow(chkSkipPrinted);
    cbShow = new QComboBox(this);
    // The numbers attached to the rows are what the options store, and they differ from the row
    // positions: "State" is row 2 with the value 3. LoadSettings therefore searches by data.
    cbShow->addItem(QStringLiteral("<None>"), 0);
    cbShow->addItem(QStringLiteral("Country"), 1);
    cbShow->addItem(QStringLiteral("State"), 3);
    cbShow->addItem(QStringLiteral("Club"), 4);
    form->addRow(QStringLiteral("Show:"), cbShow);
    cbEvent = new QComboBox(this);
    cbEvent->addItem(QStringLiteral("<All>"), RecordData(nullptr));
    for (TEvent* e : tournament.Events())
        cbEvent->addItem(e->Name(), RecordData(e));
    form->addRow(QStringLiteral("Event:"), cbEvent);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmPrintScoreSheets::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmPrintScoreSheets::reject);
    // Seams.Messages is looked up when the preview opens, so a sink exchanged after construction
    // is used. FPreview itself can be replaced by the owner of the dialog.
    FPreview = [this](TqrScoreSheet& report) { ShowScoreSheets(report, this, *Seams.Messages); };
    LoadSettings();
    setFixedSize(sizeHint().expandedTo(QSize(360, 480)));
}

void TfrmPrintScoreSheets::LoadSettings() {
    const TScoreSheetOptions o = LoadScoreSheetOptions(FSettings);
    Time1->setText(o.Time1);
    Time2->setText(o.Time2);
    chkSkipUnknown->setChecked(o.SkipUnknown);
    chkSkipPrinted->setChecked(o.SkipPrinted);
    // A stored value without a row gives -1 and leaves the current choice alone.
    const int show = cbShow->findData(o.Show);
    if (show >= 0)
        cbShow->setCurrentIndex(show);
}

void TfrmPrintScoreSheets::SaveSettings() {
    TScoreSheetOptions o;
    o.Time1 = Time1->text();
    o.Time2 = Time2->text();
    o.SkipUnknown = chkSkipUnknown->isChecked();
    o.SkipPrinted = chkSkipPrinted->isChecked();
    // With no row chosen, the stored value is read and written back instead of being overwritten.
    // Show is not part of the filter; it leaves the dialog through these options.
    o.Show = cbShow->currentIndex() >= 0 ? cbShow->currentData().toInt() : LoadScoreSheetOptions(FSettings).Show;
    SaveScoreSheetOptions(FSettings, o, FTournament);
}

// Time1 is checked before Time2, and the first one that fails is put in invalid if the caller
// passed a pointer. On false the filter is only partly filled and must not be used.
bool TfrmPrintScoreSheets::Filter(TScoreSheetFilter& f, QLineEdit** invalid) const {
    // value(0) gives null for an empty selection, so accept() checks for a chosen day before it
    // calls this.
    QTreeWidgetItem* day = lvDay->selectedItems().value(0);
    f.Day = ItemRecord<TTournamentDay>(day);
    for (auto [edit, value] : {std::pair{Time1, &f.Time1}, std::pair{Time2, &f.Time2}})
        if (!ParseSelectionTime(edit->text(), *value)) {
            if (invalid)
                *invalid = edit;
            return false;
        }
    f.SkipUnknown = chkSkipUnknown->isChecked();
    f.SkipPrinted = chkSkipPrinted->isChecked();
    f.Event = ComboSelectedRecord<const TEvent>(*cbEvent);
    f.Location = ComboSelectedRecord<const TLocation>(*cbLocation);
    f.ByCourt = cbSortering->currentIndex() == 1;
    return true;
}

void TfrmPrintScoreSheets::accept() {
    // Keeps OK from being pressed again during the work. The two early returns below leave the
    // dialog open, so they must enable it again.
    btnOK->setEnabled(false);
    // The choices are only the next score sheets' defaults: a file that refuses them is told, and the
    // sheets are made all the same.
    StoreFromWindow(*this, *Seams.Messages, [this] { SaveSettings(); });
    TScoreSheetFilter filter;
    QLineEdit* invalid = nullptr;
    if (lvDay->selectedItems().isEmpty()) {
        Seams.Messages->ShowMessage(ScoreSheetNoDayMessage(lvDay->topLevelItemCount() > 0), TMessageKind::Information,
                                    this);
        lvDay->setFocus();
        btnOK->setEnabled(true);
        return;
    }
    if (!Filter(filter, &invalid)) {
        Seams.Messages->ShowMessage(InvalidTimeMessage(), TMessageKind::Error, this);
        // invalid is set here, since Filter() was given the pointer and returns false just for a
        // time edit.
        invalid->setFocus();
        btnOK->setEnabled(true);
        return;
    }
    TMatchList matches;
    {
        // The block limits the busy cursor to the selection, so it is gone before the preview
        // opens.
        const TBusyCursor busy;
        SelectScoreSheetMatches(FTournament, filter, matches);
    }
    TqrScoreSheet report(FTournament);
    report.SetPaper(ReportPrinterPaperMM());
    report.SetMatchList(matches);
    // The report is a local object, so a replacement for FPreview must not keep the reference
    // after returning. The default returns when the preview is closed, and the dialog then closes
    // whether or not anything was printed.
    FPreview(report);
    btnOK->setEnabled(true);
    QDialog::accept();
}

}  // namespace orvane::reports
