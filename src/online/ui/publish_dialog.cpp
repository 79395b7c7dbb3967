/*
 * Lays out the publishing window and moves its state between the controls and a TPublishValues.
 * LoadSettings fills the controls when construction ends; SaveSettings reads them back into
 * FSettings, from the button, from Publish and from the destructor. A click on the button stores
 * first and publishes only if that succeeded, with failures shown through the session's sink.
 * While PublishTournament runs, it reports its steps to TaskChanged, which keeps the task list and
 * CurrentTask in step with them.
 */
#include "online/ui/publish_dialog.h"

#include "archive/ui/system_bitmap.h"
#include "base/message_sink.h"
#include "controls/busy_cursor.h"
#include "controls/window_writes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextStream>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane {

namespace {

const QString kTimeFormat = QStringLiteral("hh:mm");

// One trailing line feed ends the last line and starts no new one: "a\nb\n" gives a and b, while
// "a\n\n" gives a and an empty line. Empty text gives an empty list, where split would return a
// list holding one empty string.
QStringList LinesOf(const QPlainTextEdit* memo) {
    QString text = memo->toPlainText();
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QIcon TaskIcon(TPublishTaskState state) {
    QStyle* style = QApplication::style();
    switch (state) {
    case TPublishTaskState::Executing: return style->standardIcon(QStyle::SP_BrowserReload);
    case TPublishTaskState::Done: return style->standardIcon(QStyle::SP_DialogApplyButton);
    case TPublishTaskState::Failed: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    }
    return {};
}

}  // namespace

TfrmPublish::TfrmPublish(TTournament& tournament, TFileSettings& settings, TWebSession& session,
                         TTournamentFileCopy file, QWidget* parent)
    : QDialog(parent), FTournament(tournament), FSettings(settings), FSession(session), FFile(std::move(file)) {
    setObjectName(QStringLiteral("TfrmPublish"));
    setWindowTitle(QStringLiteral("Publish"));
    // A replaceable clock for LoadSettings. The constructor itself calls LoadSettings, so a
    // function put here later counts only from the next call on.
    Today = [] { return QDate::currentDate(); };

    imgHeader = new QLabel;
    imgHeader->setObjectName(QStringLiteral("imgHeader"));
    QImage header;
    try {
        LoadSystemBitmap(header, QStringLiteral("images\\header_publish.bmp"));
    } catch (const std::exception&) {
        header = QImage();  // no system archive: the window goes without its picture
    }
    if (!header.isNull()) imgHeader->setPixmap(QPixmap::fromImage(header));
    else imgHeader->hide();

    PageControl = new QTabWidget;
    auto* general = new QWidget;
    chkShowFlags = new QCheckBox(QStringLiteral("Show Country Flags"));
    chkOnlineEntry = new QCheckBox(QStringLiteral("Enable Online Entry"));
    lblStartDate = new QLabel(QStringLiteral("Start entry date:"));
    lblFinalDate = new QLabel(QStringLiteral("Final entry date:"));
    lblStartTime = new QLabel(QStringLiteral("Time:"));
    lblFinalTime = new QLabel(QStringLiteral("Time:"));
    dtStartEntry = new QDateEdit;
    dtFinalEntry = new QDateEdit;
    for (QDateEdit* d : {dtStartEntry, dtFinalEntry}) d->setCalendarPopup(true);
    edtStartTime = new QLineEdit;
    edtFinalTime = new QLineEdit;
    for (QLineEdit* e : {edtStartTime, edtFinalTime}) {
        e->setPlaceholderText(kTimeFormat);
        e->setMaximumWidth(80);
    }
    memMessage = new QPlainTextEdit;
    lvTasks = new QTreeWidget;
    lvTasks->setHeaderLabels({QStringLiteral("Task"), QStringLiteral("Status")});
    lvTasks->setRootIsDecorated(false);
    lvTasks->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* grid = new QGridLayout(general);
    grid->addWidget(chkShowFlags, 0, 0, 1, 4);
    grid->addWidget(chkOnlineEntry, 1, 0, 1, 4);
    grid->addWidget(lblStartDate, 2, 0);
    grid->addWidget(dtStartEntry, 2, 1);
    grid->addWidget(lblStartTime, 2, 2);
    grid->addWidget(edtStartTime, 2, 3);
    grid->addWidget(lblFinalDate, 3, 0);
    grid->addWidget(dtFinalEntry, 3, 1);
    grid->addWidget(lblFinalTime, 3, 2);
    grid->addWidget(edtFinalTime, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("Message:")), 4, 0, 1, 4);
    grid->addWidget(memMessage, 5, 0, 1, 4);
    grid->addWidget(lvTasks, 6, 0, 1, 4);
    PageControl->addTab(general, QStringLiteral("General"));

    auto* regulations = new QWidget;
    btnLoadText = new QPushButton(QStringLiteral("Load Text"));
    memRegulations = new QPlainTextEdit;
    auto* reg = new QVBoxLayout(regulations);
    reg->addWidget(btnLoadText, 0, Qt::AlignLeft);
    reg->addWidget(memRegulations);
    PageControl->addTab(regulations, QStringLiteral("Regulations"));

    btnClose = new QPushButton(QStringLiteral("Close"));
    btnPublish = new QPushButton(QStringLiteral("Publish"));
    btnPublish->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPublish);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(imgHeader);
    layout->addWidget(PageControl);
    layout->addLayout(buttons);
    resize(520, 560);

    connect(chkOnlineEntry, &QCheckBox::toggled, this, [this] { OnlineEntryChanged(); });
    connect(btnLoadText, &QPushButton::clicked, this, [this] { LoadText(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPublish, &QPushButton::clicked, this, [this] {
        // Disabled until the handler ends, so that a second click cannot start a publication
        // inside the running one.
        btnPublish->setEnabled(false);
        // The settings are stored through the window's guard first; what the web service says is its own.
        TMessageSink& sink = FSession.Sink ? *FSession.Sink : NullMessageSink();
        // Publishing goes ahead only when the guard reports that the settings were stored. Publish
        // stores them once more itself, so a direct call also publishes what the window shows.
        if (StoreFromWindow(*this, sink, [this] { SaveSettings(); })) {
            // An exception must not leave a slot into Qt's event loop; catching it here also lets
            // the button be enabled again below.
            try {
                Publish();
            } catch (const std::exception& e) {
                sink.ShowMessage(QString::fromUtf8(e.what()), TMessageKind::Error);
            }
        }
        btnPublish->setEnabled(true);
    });
    PageControl->setCurrentIndex(0);
    // Has to come last, as it writes to controls that must all exist by now.
    LoadSettings();
}

TfrmPublish::~TfrmPublish() {
    // Runs however the window was closed, so Close keeps the edits instead of dropping them. The
    // controls still exist here, as the QWidget base deletes its children later. An exception
    // leaving a destructor would end the program.
    try {
        SaveSettings();
    } catch (const std::exception&) {
        // A file that cannot be written any more keeps its settings; the dialog is closing anyway.
    }
}

TPublishValues TfrmPublish::Values() const {
    TPublishValues v;
    v.ShowCountryFlags = chkShowFlags->isChecked();
    v.OnlineEntry = chkOnlineEntry->isChecked();
    v.StartEntry = dtStartEntry->date();
    v.StartTime = edtStartTime->text();
    v.FinalEntry = dtFinalEntry->date();
    v.FinalTime = edtFinalTime->text();
    v.Message = LinesOf(memMessage);
    v.Regulations = LinesOf(memRegulations);
    return v;
}

void TfrmPublish::SetValues(const TPublishValues& v) {
    chkShowFlags->setChecked(v.ShowCountryFlags);
    chkOnlineEntry->setChecked(v.OnlineEntry);
    dtStartEntry->setDate(v.StartEntry);
    edtStartTime->setText(v.StartTime);
    dtFinalEntry->setDate(v.FinalEntry);
    edtFinalTime->setText(v.FinalTime);
    memMessage->setPlainText(v.Message.join(QLatin1Char('\n')));
    memRegulations->setPlainText(v.Regulations.join(QLatin1Char('\n')));
    // setChecked emits toggled only on a change of state. If the box already had the loaded value,
    // nothing else would bring the date and time fields in line with it.
    OnlineEntryChanged();
}

void TfrmPublish::LoadSettings() { SetValues(LoadPublishValues(FTournament, FSettings, Today())); }

void TfrmPublish::SaveSettings() {
    TPublishValues v = Values();
    SavePublishValues(v, FSettings);
    // Taken from v after the call, so if saving altered the start date, the window shows the
    // altered one.
    dtStartEntry->setDate(v.StartEntry);
}

void TfrmPublish::OnlineEntryChanged() {
    const bool on = chkOnlineEntry->isChecked();
    // The element type is spelled out because the list mixes three widget classes, from which none
    // could be deduced. Disabling leaves the entered dates and times in place.
    for (QWidget* w : std::initializer_list<QWidget*>{dtStartEntry, dtFinalEntry, edtStartTime, edtFinalTime,
                                                      lblStartDate, lblFinalDate, lblStartTime, lblFinalTime})
        w->setEnabled(on);
}

void TfrmPublish::LoadText() {
    // The file chosen, and what is said about it, through the session's sink.
    TMessageSink& sink = FSession.Sink ? *FSession.Sink : NullMessageSink();
    const QString fileName =
        sink.ChooseOpenFile({.Caption = {},
                             .Start = {},
                             .Filter = QStringLiteral("Text Files (*.txt);;All Files (*)"),
                             .DefaultSuffix = {}},
                            this);
    if (fileName.isEmpty()) return;
    // The filter also offers all files, so the name is checked again. Only the part after the last
    // dot counts, in upper or lower case: "rules.TXT" passes, "rules.txt.doc" does not.
    if (!QFileInfo(fileName).suffix().toLower().contains(QLatin1String("txt"))) {
        sink.ShowMessage(QStringLiteral("Please note you can only load text files (*.txt).\r\nPlease use "
                                        "copy and paste to copy the text from any other source."),
                         TMessageKind::Error);
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream in(&file);
    QStringList lines;
    while (!in.atEnd()) lines << in.readLine();
    // Replaces the whole text rather than adding to it. readLine drops the line ends, so join puts
    // back single line feeds; the result reaches the settings with the next SaveSettings.
    memRegulations->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfrmPublish::AddTask(const QString& caption) {
    auto* item = new QTreeWidgetItem(lvTasks, {caption, QString()});
    item->setIcon(0, QIcon());
}

// CurrentTask is the row being shown, moved on by each Executing report and not by the task's
// value. A start of Connect resets it to -1 and rebuilds the rows, then the increment gives 0;
// Done or Failed marks that same row, and the next Executing moves to 1. The captions must
// therefore stand in the order in which the steps are reported.
void TfrmPublish::TaskChanged(TPublishTask task, TPublishTaskState state) {
    if (task == TPublishTask::Connect && state == TPublishTaskState::Executing) {
        CurrentTask = -1;
        lvTasks->clear();
        AddTask(QStringLiteral("Connect to website"));
        AddTask(QStringLiteral("Send tournament data"));
        AddTask(QStringLiteral("Finished publication"));
    }
    if (state == TPublishTaskState::Executing) ++CurrentTask;
    // topLevelItem gives null for an index outside the list, so a report that has no row, as at
    // -1, changes nothing.
    if (QTreeWidgetItem* item = lvTasks->topLevelItem(CurrentTask)) {
        item->setIcon(0, TaskIcon(state));
        item->setText(1, state == TPublishTaskState::Executing ? QStringLiteral("Executing")
                         : state == TPublishTaskState::Done    ? QStringLiteral("OK")
                                                               : QStringLiteral("Failed"));
    }
    // Painted at once, because the publication runs inside a call from the window and a queued
    // update would wait for the event loop.
    lvTasks->repaint();
}

void TfrmPublish::Publish() {
    // Saved before anything is sent, because PublishTournament is handed FSettings and not the
    // controls.
    SaveSettings();
    TBusyCursor busy;
    PublishTournament(FTournament, FSettings, FSession, FFile,
                      [this](TPublishTask task, TPublishTaskState state) { TaskChanged(task, state); });
}

}  // namespace orvane
