/*
 * Leads the user through an import of teams, players or officials: choose a file, link its columns
 * to fields, check the rows, choose events for teams, and run the import. Next drives the steps:
 * TakeFile loads the sheet into FSheet, ReadRows turns it into FTeams, FPlayers or FOfficials by
 * the chosen mapping, FillResult lists them, and RunImport hands them on. List row i stands for
 * element i of the row vector, so the two must keep the same order. FFilling marks changes the
 * code itself makes to the list, so that they are not taken for the user's check marks.
 */
#include "exchange/ui/import_wizard.h"

#include "archive/ui/progress_window.h"
#include "base/message_sink.h"
#include "controls/busy_cursor.h"
#include "controls/help_request.h"
#include "controls/item_records.h"
#include "exchange/ui/select_sheet_dialog.h"
#include "model/core/tournament.h"
#include "model/events/event.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

// The result list's column that says what the import does with a row.
constexpr int kActionColumn = 1;

struct TPageTexts {
    const char* Title;
    const char* Subtitle;
};

// Plural nouns, because they are put into sentences such as "The teams have been imported".
const char* Noun(TImportKind kind) {
    return kind == TImportKind::Teams ? "teams" : kind == TImportKind::Players ? "players" : "officials";
}

// The captions must stay in the order in which FillResult lists its texts, with "Import" at
// kActionColumn, where FillResult inserts the extra text.
QStringList ResultColumns(TImportKind kind) {
    switch (kind) {
    case TImportKind::Teams:
        return {"Team", "Import", "Contact", "Address", "Postal Code", "City", "State", "Country", "Phone Home",
                "Phone Work", "Mobile", "E-mail"};
    case TImportKind::Players:
        return {"MemberID", "Import", "Name", "First Name", "Middle Name", "DOB", "Gender", "Club", "Country",
                "Level 1", "Level 2", "Team"};
    case TImportKind::Officials:
        break;
    }
    return {"Name", "Import", "Phone", "Office", "Mobile", "E-mail"};
}

}  // namespace

// Builds the pages once, in the order File, Fields, Result, Events, Importing. ShowPage uses the
// page value as the stack index, so the order must match TPage; for that reason the Events page is
// added for each kind, though only teams get a list on it.
TfrmImportWizard::TfrmImportWizard(TImportKind kind, TTournament& tournament, TMessageSink& messages, QWidget* parent)
    : QDialog(parent), FKind(kind), FTournament(tournament), FMessages(messages) {
    setWindowTitle(QStringLiteral("Import"));
    // The name also selects the help topic: the Help button passes it to DialogHelpContext.
    setObjectName(kind == TImportKind::Teams     ? QStringLiteral("TfrmImportEntries")
                  : kind == TImportKind::Players ? QStringLiteral("TfrmImportPlayers")
                                                 : QStringLiteral("TfrmImportOfficials"));
    // Both are callables: RunImport calls Now for the entry date of new teams, and TakeFile calls
    // ChooseSheet when a workbook leaves a choice between sheets.
    Now = [] { return TDateTime::FromQDateTime(QDateTime::currentDateTime()); };
    ChooseSheet = [this](const QStringList& names) { return ChooseWorksheet(names, this); };

    auto* layout = new QVBoxLayout(this);
    auto* titleArea = new QWidget(this);
    titleArea->setAutoFillBackground(true);
    titleArea->setBackgroundRole(QPalette::Base);
    auto* titleLayout = new QVBoxLayout(titleArea);
    lblTitle = new QLabel(titleArea);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblSubtitle = new QLabel(titleArea);
    titleLayout->addWidget(lblTitle);
    titleLayout->addWidget(lblSubtitle);
    layout->addWidget(titleArea);

    Pages = new QStackedWidget(this);
    layout->addWidget(Pages, 1);

    // File
    auto* file = new QWidget(Pages);
    auto* fileLayout = new QVBoxLayout(file);
    fileLayout->addWidget(new QLabel(QStringLiteral("This wizard allows you to import several file types:"), file));
    fileLayout->addWidget(new QLabel(QStringLiteral("Excel files (.xlsx, .xls) and text files with separated values (.csv)"), file));
    fileLayout->addWidget(
        new QLabel(QStringLiteral("Make sure the data is on the first sheet and the first row contains the field names."), file));
    auto* fileRow = new QHBoxLayout;
    edtFile = new QLineEdit(file);
    edtFile->setObjectName(QStringLiteral("edtFile"));
    btnBrowse = new QPushButton(QStringLiteral("Browse"), file);
    fileRow->addWidget(edtFile);
    fileRow->addWidget(btnBrowse);
    fileLayout->addLayout(fileRow);
    auto* csvForm = new QFormLayout;
    cbDelimiter = new QComboBox(file);
    // The item data is what counts, not the caption: TakeFile takes the first character of the
    // separator's data, so no item may have an empty one.
    cbDelimiter->addItem(QStringLiteral("Comma (,)"), QStringLiteral(","));
    cbDelimiter->addItem(QStringLiteral("Semicolon (;)"), QStringLiteral(";"));
    cbDelimiter->addItem(QStringLiteral("Tab"), QStringLiteral("\t"));
    cbEncoding = new QComboBox(file);
    cbEncoding->addItem(QStringLiteral("UTF-8"), QByteArray("UTF-8"));
    cbEncoding->addItem(QStringLiteral("Western (ISO-8859-1)"), QByteArray("ISO-8859-1"));
    cbEncoding->addItem(QStringLiteral("UTF-16"), QByteArray("UTF-16"));
    csvForm->addRow(QStringLiteral("Separator (.csv):"), cbDelimiter);
    csvForm->addRow(QStringLiteral("Encoding (.csv):"), cbEncoding);
    fileLayout->addLayout(csvForm);
    fileLayout->addStretch();
    Pages->addWidget(file);

    // Fields
    auto* fields = new QWidget(Pages);
    auto* fieldsForm = new QFormLayout(fields);
    // One combo a field, in the order of Fields(). Mapping() keeps that order, and the index is
    // used as the field number, as in Mappings[tifEvent].
    for (const TImportField& f : Fields()) {
        auto* combo = new QComboBox(fields);
        combo->setMaxVisibleItems(15);
        fieldsForm->addRow(QString::fromLatin1(f.Label), combo);
        Mappings.push_back(combo);
    }
    Pages->addWidget(fields);

    // Result
    auto* result = new QWidget(Pages);
    auto* resultLayout = new QVBoxLayout(result);
    lvResult = new QTreeWidget(result);
    lvResult->setRootIsDecorated(false);
    lvResult->setUniformRowHeights(true);
    lvResult->setHeaderLabels(ResultColumns(kind));
    resultLayout->addWidget(lvResult);
    auto* resultBar = new QHBoxLayout;
    btnAll = new QPushButton(QStringLiteral("All"), result);
    btnNone = new QPushButton(QStringLiteral("None"), result);
    edtSearch = new QLineEdit(result);
    edtSearch->setPlaceholderText(QStringLiteral("Search"));
    resultBar->addWidget(btnAll);
    resultBar->addWidget(btnNone);
    resultBar->addStretch();
    resultBar->addWidget(edtSearch);
    resultLayout->addLayout(resultBar);
    // Player rows have no check boxes and are imported as a whole, so the buttons that mark rows
    // are hidden for them, and the search box too.
    btnAll->setVisible(kind != TImportKind::Players);
    btnNone->setVisible(kind != TImportKind::Players);
    edtSearch->setVisible(kind != TImportKind::Players);
    Pages->addWidget(result);

    // Events
    auto* events = new QWidget(Pages);
    auto* eventsLayout = new QVBoxLayout(events);
    if (kind == TImportKind::Teams) {
        lvEvent = new QListWidget(events);
        // Sorted in a copy of pointers, so the tournament's own order of events stays as it is;
        // events whose names differ only in case keep their order.
        std::vector<TEvent*> sorted;
        for (int i = 0; i < tournament.Events().Count(); ++i)
            sorted.push_back(tournament.Events()[i]);
        std::stable_sort(sorted.begin(), sorted.end(), [](TEvent* a, TEvent* b) {
            return a->Name().compare(b->Name(), Qt::CaseInsensitive) < 0;
        });
        for (TEvent* e : sorted) {
            auto* item = new QListWidgetItem(e->Name(), lvEvent);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            // The event travels with its item, so RunImport needs no lookup by name, which two
            // events of the same name would confuse.
            SetItemRecord(item, e);
        }
        eventsLayout->addWidget(lvEvent);
    }
    Pages->addWidget(events);

    // Importing
    auto* importing = new QWidget(Pages);
    auto* importingLayout = new QVBoxLayout(importing);
    lblStatus = new QLabel(QStringLiteral("Status:"), importing);
    pbImport = new QProgressBar(importing);
    importingLayout->addWidget(lblStatus);
    importingLayout->addWidget(pbImport);
    lblCut = new QLabel(
        QStringLiteral("These rows held texts longer than the tournament file keeps; the texts were cut:"), importing);
    lvCut = new QListWidget(importing);
    // Shown by RunImport when the result names rows with cut texts.
    lblCut->setVisible(false);
    lvCut->setVisible(false);
    importingLayout->addWidget(lblCut);
    importingLayout->addWidget(lvCut, 1);
    importingLayout->addStretch();
    Pages->addWidget(importing);

    auto* bar = new QHBoxLayout;
    btnHelp = new QPushButton(QStringLiteral("Help"), this);
    bar->addWidget(btnHelp);
    connect(btnHelp, &QPushButton::clicked, this, [this] { RequestHelp(DialogHelpContext(objectName())); });
    bar->addStretch();
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnBack = new QPushButton(QStringLiteral("< Back"), this);
    btnNext = new QPushButton(QStringLiteral("Next >"), this);
    btnNext->setDefault(true);
    bar->addWidget(btnCancel);
    bar->addWidget(btnBack);
    bar->addWidget(btnNext);
    layout->addLayout(bar);
    resize(720, 480);

    connect(btnBrowse, &QPushButton::clicked, this, &TfrmImportWizard::Browse);
    // Connected after the combos are filled, so adding the items above starts no reading. FCsvFile
    // is empty unless the last file taken was a .csv, so for a workbook a change here has no
    // effect until the next file is read.
    for (QComboBox* csvChoice : {cbDelimiter, cbEncoding})
        connect(csvChoice, &QComboBox::currentIndexChanged, this, [this] {
            if (!FCsvFile.isEmpty())
                TakeFile(FCsvFile);
        });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBack, &QPushButton::clicked, this, &TfrmImportWizard::Back);
    connect(btnNext, &QPushButton::clicked, this, &TfrmImportWizard::Next);
    connect(btnAll, &QPushButton::clicked, this, [this] { CheckAllRows(true); });
    connect(btnNone, &QPushButton::clicked, this, [this] { CheckAllRows(false); });
    connect(edtSearch, &QLineEdit::textChanged, this, &TfrmImportWizard::Search);
    connect(edtFile, &QLineEdit::textChanged, this, &TfrmImportWizard::UpdateButtons);
    // The signal comes for changes made by code as well as by the user; UpdateActions tells them
    // apart by FFilling.
    connect(lvResult, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { UpdateActions(item); });
    // Comes last because it sets the labels and buttons created above.
    ShowPage(pgFile);
}

// The order of these fields decides the order of the combos and so the meaning of each index in
// the mapping.
const std::vector<TImportField>& TfrmImportWizard::Fields() const {
    switch (FKind) {
    case TImportKind::Teams:
        return TeamImportFields();
    case TImportKind::Players:
        return PlayerImportFields();
    case TImportKind::Officials:
        break;
    }
    return OfficialImportFields();
}

void TfrmImportWizard::ShowPage(TPage page) {
    FPage = page;
    Pages->setCurrentIndex(page);
    const QString noun = QString::fromLatin1(Noun(FKind));
    // Set back first, because a step back from a page with "Finish" would otherwise keep that
    // caption.
    btnNext->setText(QStringLiteral("Next >"));
    switch (page) {
    case pgFile:
        lblTitle->setText(QStringLiteral("File"));
        lblSubtitle->setText(QStringLiteral("Select the file to import from"));
        break;
    case pgFields:
        lblTitle->setText(QStringLiteral("Fields"));
        lblSubtitle->setText(QStringLiteral("Please select the fields to link to"));
        break;
    case pgResult:
        lblTitle->setText(QStringLiteral("Result"));
        lblSubtitle->setText(FKind == TImportKind::Players
                                 ? QStringLiteral("Verify the result before finally importing it into the playerdatabase")
                                 : QStringLiteral("Verify the result before finally importing it into the tournament"));
        // Teams still have the Events page ahead; for the other kinds Next starts the import from
        // here.
        if (FKind != TImportKind::Teams)
            btnNext->setText(QStringLiteral("Finish"));
        break;
    case pgEvents:
        lblTitle->setText(QStringLiteral("Events"));
        lblSubtitle->setText(QStringLiteral("Please select the events for these entries"));
        btnNext->setText(QStringLiteral("Finish"));
        break;
    case pgImporting:
        lblTitle->setText(QStringLiteral("Importing"));
        lblSubtitle->setText(QStringLiteral("Please wait while the %1 are imported").arg(noun));
        btnNext->setText(QStringLiteral("Close"));
        break;
    }
    UpdateButtons();
}

// Sets the three buttons from the page and the state of the file. ReadRows and RunImport also
// switch buttons directly while they work, and ReadRows calls this at its end to set them right
// again.
void TfrmImportWizard::UpdateButtons() {
    btnBack->setEnabled(FPage != pgFile && FPage != pgImporting);
    // A name typed into the file box is read when Next is pressed; a .csv file refused in its encoding
    // stays in the box to be read again with another encoding, not by Next.
    const QString typed = edtFile->text().trimmed();
    // With teams.csv refused, FValidFile is false and FCsvFile is teams.csv: the same name in the
    // box leaves Next disabled, while typing teams.xlsx enables it.
    const bool typedToRead = !typed.isEmpty() && (FValidFile || typed != FCsvFile);
    btnNext->setEnabled(FPage != pgFile || FValidFile || typedToRead);
    btnCancel->setEnabled(FPage != pgImporting);
    // Overrides the line for Next above, which is true on all pages but the first. RunImport
    // enables the button again when it has ended.
    if (FPage == pgImporting)
        btnNext->setEnabled(false);
}

void TfrmImportWizard::Browse() {
    const QString file = FMessages.ChooseOpenFile(
        {.Caption = {},
         .Start = {},
         .Filter = QStringLiteral("Spreadsheets (*.xlsx *.xls *.csv);;All files (*)"),
         .DefaultSuffix = {}},
        this);
    // An empty name means no file was chosen; the file taken before then stays in use.
    if (!file.isEmpty())
        TakeFile(file);
}

// Loads a file into FSheet and sets FValidFile, which decides whether Next may go on. It is
// reached from Browse, from Next for a typed name, and from the separator and encoding combos for
// a .csv file already named.
void TfrmImportWizard::TakeFile(const QString& fileName) {
    // Checked before anything is read; the text in the box stays, so that a mistyped name can be
    // corrected.
    if (!IsSpreadsheetExtension(fileName)) {
        FValidFile = false;
        UpdateButtons();
        FMessages.ShowMessage(QStringLiteral("This file has an unknown file extension and can not be read."),
                              TMessageKind::Information);
        return;
    }
    TCsvOptions csv;
    csv.Delimiter = cbDelimiter->currentData().toString().at(0);
    csv.Encoding = cbEncoding->currentData().toByteArray();
    const bool isCsv = QFileInfo(fileName).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    // A .csv file is read again when its separator or encoding is changed.
    FCsvFile = isCsv ? fileName : QString();
    QString message;
    {
        // A large sheet takes seconds: the progress window keeps the windows painted meanwhile.
        ShowProgress(QStringLiteral("Reading the file"));
        // No percentage is -1, so the first report is painted even when it is 0.
        int shown = -1;
        // (an .xls file's reader program tells no share while it runs: the window is painted every
        // tenth of a second all the same)
        QElapsedTimer painted;
        painted.start();
        // The sheet chooser is asked once every sheet is read.
        const auto chooseSheet = [this](const QStringList& names) {
            // The progress window must be gone before the chooser opens. For files that ask
            // nothing, the call after OpenFile closes it.
            HideProgress();
            return ChooseSheet ? ChooseSheet(names) : -1;
        };
        // A report with the percentage already shown, less than 100 ms after the last painting,
        // returns at once. This keeps the repainting from slowing down the reading of a large
        // sheet.
        FValidFile = FSheet.OpenFile(fileName, chooseSheet, &message, csv, [&shown, &painted](int value, int max) {
            const int percent = ProgressPercent(value, max);
            if (percent == shown && painted.elapsed() < 100)
                return;
            shown = percent;
            painted.restart();
            SetProgress(percent);
            QApplication::processEvents();
        });
        HideProgress();
    }
    // A .csv that failed keeps its name in the box, as it may only need another encoding; the name
    // of another file that failed is cleared.
    edtFile->setText(FValidFile || isCsv ? fileName : QString());
    if (FValidFile) {
        // Next compares the box with this name to see whether the sheet in FSheet is still the one
        // the user means.
        FFileName = fileName;
        // The combos list the headers of the sheet, so each successful reading fills them anew and
        // drops the earlier choices.
        FillMappings();
        if (!FSheet.ReadNotes().isEmpty())
            FMessages.ShowMessage(FSheet.ReadNotes().join(QLatin1Char('\n')), TMessageKind::Warning);
    } else if (!message.isEmpty()) {
        // An empty message means that the user cancelled the choice of a sheet, which needs no
        // error.
        FMessages.ShowMessage(message, TMessageKind::Error);
        if (isCsv)
            cbEncoding->setFocus();
    }
    // Needed even after setText above: reading the same .csv again leaves the text equal, and then
    // no textChanged signal updates the buttons.
    UpdateButtons();
}

void TfrmImportWizard::FillMappings() {
    for (QComboBox* combo : Mappings) {
        combo->clear();
        // The blank item at index 0 stands for "not linked". The others carry their column as
        // data, because the item index does not give it: with headers in columns 0 and 3, the
        // second header is item 2 with data 3.
        combo->addItem(QString(), -1);
        for (const TFieldName& f : FSheet.FieldNames())
            combo->addItem(f.Name, f.Column);
        combo->setCurrentIndex(0);
    }
}

TColumnMapping TfrmImportWizard::Mapping() const {
    TColumnMapping mapping;
    // Covers both the blank item, index 0, and a combo without a selection, index -1.
    for (QComboBox* combo : Mappings)
        mapping.push_back(combo->currentIndex() <= 0 ? -1 : combo->currentData().toInt());
    return mapping;
}

// Does the work of the current page and moves on only when that succeeds; a file that cannot be
// read or a declined question leaves the page as it is.
void TfrmImportWizard::Next() {
    switch (FPage) {
    case pgFile: {
        const QString typed = edtFile->text().trimmed();
        // Reads the file when none is valid or the box has been edited since the last reading.
        // TakeFile has shown its own message when FValidFile is still false afterwards.
        if (!FValidFile || typed != FFileName) {
            TakeFile(typed);
            if (!FValidFile)
                return;
        }
        // A combo whose name is no header keeps its selection.
        const TColumnMapping preselected = PreselectMapping(FSheet, Fields(), FKind != TImportKind::Teams);
        // preselected holds column numbers in the order of the combos, and findData turns a column
        // into the item that carries it. This runs on each step from File to Fields, so it also
        // applies again after Back.
        for (std::size_t i = 0; i < Mappings.size(); ++i)
            if (preselected[i] >= 0)
                Mappings[i]->setCurrentIndex(Mappings[i]->findData(preselected[i]));
        ShowPage(pgFields);
        break;
    }
    case pgFields:
        // The page is shown and painted first, because ReadRows then keeps the program busy until
        // the list is filled.
        ShowPage(pgResult);
        QApplication::processEvents();
        ReadRows();
        break;
    case pgResult:
        if (FKind == TImportKind::Teams) {
            ShowPage(pgEvents);
            break;
        }
        // Players and officials have no Events step, so their Result page goes straight on to the
        // import.
        [[fallthrough]];
    case pgEvents:
        if (!ConfirmImport())
            break;
        ShowPage(pgImporting);
        // Lets the Importing page appear before RunImport starts its work.
        QApplication::processEvents();
        RunImport();
        break;
    case pgImporting:
        accept();
        break;
    }
}

// Only changes the page. Going back from Events keeps the rows and their check marks; going back
// to Fields and forward again runs ReadRows, which builds the list anew.
void TfrmImportWizard::Back() {
    if (FPage == pgEvents)
        ShowPage(pgResult);
    else if (FPage == pgResult)
        ShowPage(pgFields);
    else if (FPage == pgFields)
        ShowPage(pgFile);
}

// Builds the rows from the sheet and the present mapping. Sorting must come before FillResult,
// since the list takes over the order of the vector and check marks are later matched to rows by
// index.
void TfrmImportWizard::ReadRows() {
    TBusyCursor busy;
    btnBack->setEnabled(false);
    btnNext->setEnabled(false);
    const TColumnMapping mapping = Mapping();
    switch (FKind) {
    case TImportKind::Teams:
        FTeams = ReadImportTeams(FSheet, mapping);
        // Stable on purpose: rows of the same team name keep their sheet order, and the first
        // checked one adds the team while a later one may update it.
        std::stable_sort(FTeams.begin(), FTeams.end(), [](const TImportTeam& a, const TImportTeam& b) {
            return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
        });
        break;
    case TImportKind::Players:
        FPlayers = ReadImportPlayers(FSheet, mapping);
        break;
    case TImportKind::Officials:
        FOfficials = ReadImportOfficials(FSheet, mapping);
        SortImportOfficials(FOfficials);
        break;
    }
    FillResult();
    UpdateButtons();
}

void TfrmImportWizard::FillResult() {
    // Adding items with check marks would otherwise have UpdateActions run in the middle of
    // filling, with a list still shorter than the row vector.
    FFilling = true;
    lvResult->clear();
    // What each row will do stands beside its caption.
    auto add = [&](QStringList texts, bool checkable) {
        // Callers pass the texts without the "Import" column; the empty text put in at index 1
        // moves the rest under their captions.
        texts.insert(1, QString());
        auto* item = new QTreeWidgetItem(lvResult, texts);
        // Setting a state is what gives the item its check box, so player rows show none.
        if (checkable)
            item->setCheckState(0, Qt::Checked);
        return item;
    };
    const int actionColumn = kActionColumn;
    for (const TImportTeam& t : FTeams) {
        add({t.Name, t.Contact, t.Address, t.PostalCode, t.City, t.State, t.Country, t.PhoneHome, t.PhoneWork, t.Mobile,
             t.Email},
            true);
    }
    if (FKind == TImportKind::Teams) {
        // Looked up once a filling. The answer depends on the tournament and not on the check
        // marks, so a click on a row needs no new search there.
        FTeamsFound = ImportTeamsFound(FTournament, FTeams);
        UpdateAllActions();
    }
    if (FKind == TImportKind::Players)
        for (const TImportPlayer& p : FPlayers) {
            // The date is shown in the user's short format; a value of 0 means no date and stays
            // blank rather than showing the day that number stands for.
            QTreeWidgetItem* item = add({p.MemberID, p.Name, p.FirstName, p.MiddleName,
                                         p.DOB.Value == 0 ? QString() : QLocale().toString(p.DOB.ToQDate(), QLocale::ShortFormat),
                                         p.Gender, p.Club, p.Country, p.Level1, p.Level2, p.Team},
                                        false);
            item->setText(actionColumn, QStringLiteral("Add"));
        }
    if (FKind == TImportKind::Officials)
        for (const TImportOfficial& o : FOfficials) {
            QTreeWidgetItem* item = add({o.Name, o.PhoneHome, o.PhoneWork, o.Mobile, o.Email}, true);
            item->setText(actionColumn, QStringLiteral("Add"));
        }
    // Done after the rows are in, so that the widths follow their contents.
    for (int c = 0; c < lvResult->columnCount(); ++c)
        lvResult->resizeColumnToContents(c);
    FFilling = false;
}

// Called for any change to an item. Changes made under FFilling are ignored, and player rows
// cannot be checked at all.
void TfrmImportWizard::UpdateActions(QTreeWidgetItem* item) {
    if (FFilling || FKind == TImportKind::Players)
        return;
    if (FKind == TImportKind::Teams) {
        // A row checked or unchecked decides whether a later row of the same team adds or updates it.
        UpdateAllActions();
        return;
    }
    // setText raises itemChanged itself; without the flag this method would call itself again for
    // its own change.
    FFilling = true;
    item->setText(kActionColumn, item->checkState(0) == Qt::Checked ? QStringLiteral("Add") : QStringLiteral("Skip"));
    FFilling = false;
}

// Writes Add, Update or Skip into each row from the present check marks. For officials the updates
// stay false, so they get Add or Skip.
void TfrmImportWizard::UpdateAllActions() {
    if (FKind == TImportKind::Players)
        return;
    // Saved and put back rather than cleared, because FillResult calls this while it is still
    // filling and needs the flag to stay set.
    const bool filling = FFilling;
    FFilling = true;
    const std::vector<bool> checked = CheckedRows();
    std::vector<bool> updates(checked.size(), false);
    if (FKind == TImportKind::Teams)
        updates = ImportTeamUpdates(FTeams, checked, FTeamsFound);
    // Two new rows named Alfa without an ID, both checked, show Add and Update. With the first
    // unchecked they show Skip and Add.
    for (int i = 0; i < lvResult->topLevelItemCount() && i < static_cast<int>(updates.size()); ++i) {
        const auto r = static_cast<std::size_t>(i);
        lvResult->topLevelItem(i)->setText(kActionColumn, !checked[r]  ? QStringLiteral("Skip")
                                                          : updates[r] ? QStringLiteral("Update")
                                                                       : QStringLiteral("Add"));
    }
    FFilling = filling;
}

void TfrmImportWizard::CheckAllRows(bool checked) {
    // The actions follow once, after every row is marked.
    FFilling = true;
    // Each setCheckState raises itemChanged. For teams each signal would work out the whole list
    // again, so the cost would grow with the square of the rows.
    for (int i = 0; i < lvResult->topLevelItemCount(); ++i)
        lvResult->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    FFilling = false;
    UpdateAllActions();
}

// Selects the first row whose first column begins with the text, case ignored. An empty text or
// one without a match leaves the selection alone.
void TfrmImportWizard::Search(const QString& text) {
    if (text.isEmpty())
        return;
    for (int i = 0; i < lvResult->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvResult->topLevelItem(i);
        if (item->text(0).startsWith(text, Qt::CaseInsensitive)) {
            lvResult->setCurrentItem(item);
            lvResult->scrollToItem(item);
            return;
        }
    }
}

// One value a list row, in list order. The imports take it as parallel to their rows, so the list
// must not be sorted or filtered on its own.
std::vector<bool> TfrmImportWizard::CheckedRows() const {
    std::vector<bool> checked;
    for (int i = 0; i < lvResult->topLevelItemCount(); ++i)
        checked.push_back(lvResult->topLevelItem(i)->checkState(0) == Qt::Checked);
    return checked;
}

// May ask two questions for teams, and No to either one stops the import. The other kinds get only
// the last one.
bool TfrmImportWizard::ConfirmImport() {
    if (FKind == TImportKind::Teams) {
        bool anyEvent = false;
        for (int i = 0; i < lvEvent->count(); ++i)
            anyEvent = anyEvent || lvEvent->item(i)->checkState() == Qt::Checked;
        // Asked only when the teams would get no entries: no event is ticked and no column is
        // linked to the Event field. A linked column is enough, whatever its cells hold.
        if (!anyEvent && Mappings[tifEvent]->currentIndex() <= 0 &&
            !FMessages.Confirm(QStringLiteral(
                "You did not select any event for these teams. Are you sure you want to continue?")))
            return false;
    }
    return FMessages.Confirm(QStringLiteral("You will now import the %1 into the database.\nAre you sure you want to continue?")
                                 .arg(QString::fromLatin1(Noun(FKind))));
}

// Runs the import in the window's own thread, so the window is repainted only when the progress
// callback handles events. The import functions return a failure as FResult.Error, which is shown
// at the end.
void TfrmImportWizard::RunImport() {
    TBusyCursor busy;
    const auto progress = [this](int position, int maximum, const QString& status) {
        pbImport->setMaximum(std::max(0, maximum));
        pbImport->setValue(position);
        lblStatus->setText(status);
        // Events are handled at positions 0, 25, 50 and so on, which keeps the window alive
        // without the cost of doing it for each row.
        if (position % 25 == 0)
            QApplication::processEvents();
    };
    switch (FKind) {
    case TImportKind::Teams: {
        std::vector<TEvent*> events;
        for (int i = 0; i < lvEvent->count(); ++i)
            if (lvEvent->item(i)->checkState() == Qt::Checked)
                events.push_back(ItemRecord<TEvent>(lvEvent->item(i)));
        // Now is called once, so new teams without a readable entry date all get the same time.
        FResult = ImportTeams(FTournament, FTeams, CheckedRows(), Mapping(), events, Now(), progress);
        // Written again after the import, because a failure sets Added back to 0 and the last
        // progress text would still show the earlier count.
        lblStatus->setText(TeamImportStatus(FResult.Added, FResult.Updated));
        break;
    }
    case TImportKind::Players:
        FResult = ImportPlayers(FTournament, FPlayers, progress);
        lblStatus->setText(PlayerImportStatus(FResult.Added, 0));
        break;
    case TImportKind::Officials:
        FResult = ImportOfficials(FTournament, FOfficials, CheckedRows(), progress);
        lblStatus->setText(OfficialImportStatus(FResult.Added, 0));
        break;
    }
    // Fills the bar even when the import stopped early or reported no rows.
    pbImport->setValue(pbImport->maximum());
    lvCut->clear();
    lvCut->addItems(FResult.CutRows);
    lblCut->setVisible(!FResult.CutRows.isEmpty());
    lvCut->setVisible(!FResult.CutRows.isEmpty());
    // The heading no longer asks to wait once the import has ended.
    lblTitle->setText(QStringLiteral("Finished"));
    lblSubtitle->setText(FResult.Error.isEmpty()
                             ? QStringLiteral("The %1 have been imported").arg(QString::fromLatin1(Noun(FKind)))
                             : QStringLiteral("The import has ended with an error"));
    if (!FResult.Error.isEmpty())
        FMessages.ShowMessage(FResult.Error, TMessageKind::Error);
    // Enabled directly, since UpdateButtons keeps Next disabled on this page. The button now reads
    // "Close" and accepts the dialog.
    btnNext->setEnabled(true);
}

}  // namespace orvane
