/*
 * Leads the user through picking up online entries, ticking the wanted teams and importing them
 * into the tournament. Next drives the pages: leaving page 0 runs the pickup, which fills FPickup
 * and from it the four lists, and on page 2 it imports and closes the dialog. FItems holds one
 * tree item for each picked-up row in the same order, and this is how check marks spread over four
 * lists get back to their rows. The preview and the import both plan their steps from these marks.
 * Pickup and import run in the window's own thread, so the window is blocked meanwhile.
 */
#include "online/ui/internet_entries_wizard.h"

#include "controls/help_request.h"

#include "archive/ui/system_bitmap.h"
#include "base/message_sink.h"
#include "controls/busy_cursor.h"
#include "controls/icon_registry.h"
#include "controls/window_writes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane {

namespace {

constexpr int kHelpTopic = 14205;
constexpr int kTeamPicture = 68;

struct TPageText {
    const char* Title;
    const char* Subtitle;
    const char* Next;
};

// Indexed by page number, so the order has to match the order in which the pages are added to
// PageControl1.
const TPageText kPages[] = {
    {"Internet Entries", "Click next to pick up your entries.", "Next >"},
    {"Downloading Entries", "Please wait while your entries are picked up.\r\nClick next to view your entries.",
     "Next >"},
    {"Select Entries",
     "Please check the teams you want to add to your tournament. Deleted teams are marked strikeout. Teams in red "
     "already exist in your tournament with other events.",
     "Finish"},
};

// The list is created without a parent; the tab widget takes ownership when it is added as a tab.
QTreeWidget* NewList(const QString& name) {
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    list->setHeaderLabels(OnlineEntryColumns());
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->header()->setSectionResizeMode(QHeaderView::Interactive);
    return list;
}

}  // namespace

TfrmInternetEntries::TfrmInternetEntries(TTournament& tournament, TFileSettings& settings, TWebSession& session,
                                         QWidget* parent)
    : QDialog(parent), FTournament(tournament), FSettings(settings), FSession(session) {
    setObjectName(QStringLiteral("TfrmInternetEntries"));
    setWindowTitle(QStringLiteral("Internet Entries"));

    auto* header = new QWidget;
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, Qt::white);
    header->setPalette(palette);
    lblPageTitle = new QLabel;
    QFont bold = lblPageTitle->font();
    bold.setBold(true);
    lblPageTitle->setFont(bold);
    lblPageSubtitle = new QLabel;
    lblPageSubtitle->setWordWrap(true);
    Image1 = new QLabel;
    QImage picture;
    try {
        LoadSystemBitmap(picture, QStringLiteral("wizard\\internetentrywizard.bmp"));
    } catch (const std::exception&) {
        picture = QImage();  // no system archive: the window goes without its picture
    }
    if (!picture.isNull()) Image1->setPixmap(QPixmap::fromImage(picture));
    auto* headerLayout = new QHBoxLayout(header);
    auto* texts = new QVBoxLayout;
    texts->addWidget(lblPageTitle);
    texts->addWidget(lblPageSubtitle);
    headerLayout->addLayout(texts, 1);
    headerLayout->addWidget(Image1);

    PageControl1 = new QStackedWidget;
    lblInfo = new QLabel(QStringLiteral(
        "This wizard will help you pickup entries from the internet.\r\n\r\nYou can select which entries you want to "
        "add to your tournament.\r\nIf an entry was deleted earlier in your tournament it will show up in strikeout "
        "font.\r\nIf the events of an online entry are different from the same team in your tournament it will show "
        "up in red.\r\n\r\nClick next to continue."));
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PageControl1->addWidget(lblInfo);

    auto* pickupPage = new QWidget;
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    auto* pickupLayout = new QVBoxLayout(pickupPage);
    pickupLayout->addWidget(new QLabel(QStringLiteral("Log:")));
    pickupLayout->addWidget(Memo1);
    PageControl1->addWidget(pickupPage);

    auto* entriesPage = new QWidget;
    PageControl2 = new QTabWidget;
    lvNew = NewList(QStringLiteral("lvNew"));
    lvExisting = NewList(QStringLiteral("lvExisting"));
    lvDeleted = NewList(QStringLiteral("lvDeleted"));
    lvWithdrawn = NewList(QStringLiteral("lvWithdrawn"));
    // FillLists and List use the TEntryListKind value as the index here, so this order must follow
    // that enumeration. The order of the tabs is independent of it.
    FLists = {lvNew, lvExisting, lvDeleted, lvWithdrawn};
    PageControl2->addTab(lvNew, QStringLiteral("New"));
    PageControl2->addTab(lvExisting, QStringLiteral("Existing"));
    PageControl2->addTab(lvDeleted, QStringLiteral("Deleted"));
    PageControl2->addTab(lvWithdrawn, QStringLiteral("Withdrawn"));
    memPreview = new QPlainTextEdit;
    memPreview->setObjectName(QStringLiteral("memPreview"));
    memPreview->setReadOnly(true);
    memPreview->setMaximumHeight(110);
    auto* entriesLayout = new QVBoxLayout(entriesPage);
    entriesLayout->addWidget(PageControl2, 1);
    entriesLayout->addWidget(new QLabel(QStringLiteral("Changes:")));
    entriesLayout->addWidget(memPreview);
    PageControl1->addWidget(entriesPage);
    for (QTreeWidget* list : FLists)
        connect(list, &QTreeWidget::itemChanged, this, [this] {
            // Setting up an item in FillLists also raises itemChanged, at a time when FItems does
            // not yet cover all rows. The flag holds the preview back until the lists are
            // complete.
            if (!FFilling) UpdatePreview();
        });

    btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnBack = new QPushButton(QStringLiteral("< Back"));
    btnNext = new QPushButton(QStringLiteral("Next >"));
    btnNext->setDefault(true);
    btnHelp = new QPushButton(QStringLiteral("Help"));
    // Enter goes to the next page: the wizard opens with the focus on Next, and Help and Back do not
    // take Enter for themselves when they have the focus.
    btnHelp->setAutoDefault(false);
    btnBack->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnBack);
    buttons->addWidget(btnNext);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(buttons);
    resize(760, 520);

    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnNext, &QPushButton::clicked, this, [this] { Next(); });
    connect(btnBack, &QPushButton::clicked, this, [this] {
        if (FPage > 0) ShowPage(FPage - 1);
    });
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        // A handler set by the owner goes first; without one the request takes the general help
        // route.
        ShowHelp ? ShowHelp(kHelpTopic) : RequestHelp(kHelpTopic);
    });
    PageControl2->setCurrentIndex(0);
    // Needs the labels, the stack and the buttons, so it comes after all of them are created.
    ShowPage(0);
    btnNext->setFocus();
}

// Only switches the display; the pickup is started by Next, not by showing page 1. The page must
// be 0 to 2, as it indexes kPages unchecked.
void TfrmInternetEntries::ShowPage(int page) {
    FPage = page;
    PageControl1->setCurrentIndex(page);
    lblPageTitle->setText(QString::fromLatin1(kPages[page].Title));
    lblPageSubtitle->setText(QString::fromLatin1(kPages[page].Subtitle));
    btnNext->setText(QString::fromLatin1(kPages[page].Next));
    UpdateButtons();
}

void TfrmInternetEntries::UpdateButtons() {
    btnBack->setEnabled(false);
    // Reads FPage, so ShowPage sets that first. On page 2 Finish takes over from Cancel.
    btnCancel->setEnabled(FPage != 2);
}

// Page 1 is shown before the pickup starts, so that the user sees it while the window is blocked.
// On page 2 the dialog closes only if the import returns true; otherwise the page stays with its
// check marks.
void TfrmInternetEntries::Next() {
    switch (FPage) {
    case 0:
        ShowPage(1);
        StartPickup();
        break;
    case 1: ShowPage(2); break;
    default:
        if (ImportCheckedEntries()) accept();
        break;
    }
}

void TfrmInternetEntries::Log(const QString& line) { Memo1->appendPlainText(line); }

void TfrmInternetEntries::StartPickup() {
    Memo1->clear();
    FPickup = TEntryPickup();
    // With the empty pickup this clears the lists and the preview, so nothing of an earlier pickup
    // remains if the new one fails.
    FillLists();
    {
        TBusyCursor busy;
        // Lets page 1 and the busy cursor be painted before the blocking call. User input is left
        // out, since a second click on Next handled here would move the wizard on before the
        // pickup has run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        FPickup = PickupEntries(FTournament, FSettings, FSession);
    }
    // Nothing published ends the wizard at once, before any log line or list is filled.
    if (!FPickup.Published) {
        reject();
        return;
    }
    for (const QString& line : FPickup.Log) Log(line);
    FillLists();
    ShowPage(1);
}

void TfrmInternetEntries::FillLists() {
    FFilling = true;
    for (QTreeWidget* list : FLists) {
        list->setUpdatesEnabled(false);
        list->clear();
    }
    // Clearing the trees deleted their items, so these pointers must go too before anything reads
    // them.
    FItems.clear();
    for (const TOnlineEntryRow& row : FPickup.Entries.Rows) {
        // Passing the list as parent appends the item and makes the list its owner; FItems only
        // refers to it.
        auto* item = new QTreeWidgetItem(FLists[size_t(row.List)], row.Columns);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, row.Checked ? Qt::Checked : Qt::Unchecked);
        item->setIcon(0, PictureIcon(kTeamPicture));
        if (row.List == TEntryListKind::Deleted) {
            QFont font = item->font(0);
            font.setStrikeOut(true);
            for (int c = 0; c < item->columnCount(); ++c) item->setFont(c, font);
        }
        if (row.OtherEvents)
            for (int c = 0; c < item->columnCount(); ++c) item->setForeground(c, Qt::red);
        // Added for each row whatever its list: rows New, Deleted, New become entries 0, 1 and 2
        // here, though lvNew holds only the first and third.
        FItems.push_back(item);
    }
    for (QTreeWidget* list : FLists) {
        for (int c = 0; c < list->columnCount(); ++c) list->resizeColumnToContents(c);
        list->setUpdatesEnabled(true);
    }
    FFilling = false;
    // One preview for the whole refill, replacing those suppressed by FFilling.
    UpdatePreview();
}

// Walks FItems rather than the trees, so the result lines up with the picked-up rows, as
// PlanEntryImport is given both together.
std::vector<bool> TfrmInternetEntries::CheckedRows() const {
    std::vector<bool> checked;
    for (const QTreeWidgetItem* item : FItems) checked.push_back(item->checkState(0) == Qt::Checked);
    return checked;
}

// Plans with the same arguments as ImportCheckedEntries, so the text describes the steps Finish
// would work from. It runs again on each change of a check mark.
void TfrmInternetEntries::UpdatePreview() {
    const QStringList lines = DescribeEntryImport(PlanEntryImport(FTournament, FPickup.Entries, CheckedRows()));
    memPreview->setPlainText(lines.isEmpty() ? QStringLiteral("Nothing is changed.") : lines.join(QLatin1Char('\n')));
}

bool TfrmInternetEntries::ImportCheckedEntries() {
    TMessageSink& sink = FSession.Sink ? *FSession.Sink : NullMessageSink();
    const std::vector<bool> checked = CheckedRows();
    // With nothing checked the answer itself is the result: yes closes the wizard without an
    // import or a call of OnImported, no keeps it open.
    if (std::find(checked.begin(), checked.end(), true) == checked.end())
        return sink.Confirm(QStringLiteral("You did not select any entries, are you sure you want to continue?"));
    // Planned once, so that the removals the user is asked about come from the very steps that are
    // imported.
    const std::vector<TEntryImportStep> steps = PlanEntryImport(FTournament, FPickup.Entries, checked);
    // The question appears only when there are entries to remove. A no does not stop the import;
    // it is passed on as removeEntries.
    bool removeEntries = true;
    const QStringList removed = RemovedEntryLines(steps);
    if (!removed.isEmpty())
        removeEntries = sink.Confirm(QStringLiteral("These entries have no matches and are not in the event entered "
                                                    "online:\r\n%1\r\n\r\nDo you want to remove them?")
                                         .arg(removed.join(QStringLiteral("\r\n"))));
    QStringList log;
    // If storing fails, the method returns false before logging or calling OnImported, and Next
    // leaves the wizard open.
    if (!StoreFromWindow(*this, sink, [&] {
            TBusyCursor busy;
            ImportOnlineEntries(FTournament, steps, removeEntries, log);
        }))
        return false;
    for (const QString& line : log) Log(line);
    // Runs before Next closes the dialog, so the owner reloads while the wizard still exists.
    if (OnImported) OnImported();
    return true;
}

}  // namespace orvane
