/*
 * Builds the fixture dialogs and moves values between their widgets and the tournament's records.
 * List rows carry a pointer to their record; handlers read it back from the current row, change
 * the record and refill the list. The property dialogs need their Set method called before they
 * run, because Store returns false without a record. The manager opens them through replaceable
 * functions that return true on OK, and a newly added record is deleted again when that answer is
 * false.
 */
#include "editors/ui/setup/fixture_dialogs.h"

#include "base/message_sink.h"
#include "controls/busy_cursor.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/people/typed_values.h"
#include "editors/ui/column_limits.h"
#include "editors/ui/setup/setup_widgets.h"
#include "model/core/tournament.h"
#include "model/reference/date_display.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::editors {

namespace {

// Constructing the item with the list as parent appends it and gives the list ownership of the
// row. The record is merely pointed to, so a list has to be refilled once a record it shows has
// been deleted.
QTreeWidgetItem* RecordRow(QTreeWidget* list, const QStringList& texts, void* record) {
    auto* item = new QTreeWidgetItem(list, texts);
    SetItemRecord(item, record);
    return item;
}

// A null record selects the first row. With rows A, B and C, null picks A and C's record picks
// index 2. A record that is not in the list, or an empty list, leaves the selection as it is.
void SelectRow(QTreeWidget* list, void* record) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (ItemRecord<const void>(list->topLevelItem(i)) == record || (!record && i == 0)) {
            list->setCurrentItem(list->topLevelItem(i));
            list->scrollToItem(list->topLevelItem(i));
            return;
        }
}

QTreeWidget* NewList(const QStringList& headers, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    return list;
}

}  // namespace

// --- TfrmFixtureTemplateProperties

TfrmFixtureTemplateProperties::TfrmFixtureTemplateProperties(TTournament& tournament, TMessageSink& messages,
                                                             QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Fixture Template"), messages, false, parent), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmFixtureTemplateProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    // The cast is unchecked and relies on AddPage giving the page a QFormLayout. Another layout
    // there would make the addRow calls undefined behaviour.
    auto* form = static_cast<QFormLayout*>(general->layout());
    edtName = new QLineEdit(general);
    LimitToColumns("fixturetemplate", {{edtName, "name"}});
    udDrawSize = new QSpinBox(general);
    // QSpinBox clamps to its range, so the drawsize read back by Store, Validate and LayoutRows
    // lies between 2 and 32.
    udDrawSize->setRange(2, 32);
    udDrawSize->setValue(8);
    udStages = new QSpinBox(general);
    udStages->setRange(1, 6);
    udStages->setValue(2);
    form->addRow(QStringLiteral("Name:"), edtName);
    form->addRow(QStringLiteral("Drawsize:"), udDrawSize);
    form->addRow(QStringLiteral("Stages:"), udStages);
    // This page is added to Pages directly and has a vertical layout, so the grid can fill it with
    // the button below.
    QWidget* matches = new QWidget(Pages);
    auto* layout = new QVBoxLayout(matches);
    sgFixtures = new QTableWidget(matches);
    sgFixtures->setColumnCount(4);
    sgFixtures->setHorizontalHeaderLabels({QStringLiteral("Team 1"), QStringLiteral("Team 2"), QStringLiteral("Round"),
                                           QStringLiteral("Stage")});
    for (int c = 0; c < 4; ++c)
        sgFixtures->setColumnWidth(c, 50);
    layout->addWidget(sgFixtures);
    auto* validate = new QPushButton(QStringLiteral("Validate"), matches);
    // Push buttons in a QDialog are auto-default, so without this Enter could press Validate
    // instead of OK.
    validate->setAutoDefault(false);
    layout->addWidget(validate, 0, Qt::AlignLeft);
    Pages->addTab(matches, QStringLiteral("Matches"));
    connect(validate, &QPushButton::clicked, this, &TfrmFixtureTemplateProperties::Validate);
    // Connected after the starting values 8 and 2 are set, so those do not lay out rows. The grid
    // stays empty until SetFixtureTemplate or a change of either number.
    connect(udDrawSize, &QSpinBox::valueChanged, this, [this] { LayoutRows(); });
    connect(udStages, &QSpinBox::valueChanged, this, [this] { LayoutRows(); });
    resize(420, 480);
}

// The row count is set first because setItem needs an existing row. The table owns the new items
// and deletes the ones they replace. Row headers count from 1, so index 0 is shown as match 1.
void TfrmFixtureTemplateProperties::ShowRows(const std::vector<TTemplateRow>& rows) {
    sgFixtures->setRowCount(static_cast<int>(rows.size()));
    QStringList numbers;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TTemplateRow& row = rows[static_cast<std::size_t>(r)];
        numbers << QString::number(r + 1);
        int c = 0;
        for (const QString& text : {row.Team1, row.Team2, row.Round, row.Stage})
            sgFixtures->setItem(r, c++, new QTableWidgetItem(text));
    }
    sgFixtures->setVerticalHeaderLabels(numbers);
}

// A cell without an item gives an empty string, so a row has four texts even where nothing was
// entered. The column order must match the one ShowRows writes: team 1, team 2, round, stage.
std::vector<TTemplateRow> TfrmFixtureTemplateProperties::Rows() const {
    std::vector<TTemplateRow> rows;
    const auto text = [this](int r, int c) {
        QTableWidgetItem* item = sgFixtures->item(r, c);
        return item ? item->text() : QString();
    };
    for (int r = 0; r < sgFixtures->rowCount(); ++r)
        rows.push_back({text(r, 0), text(r, 1), text(r, 2), text(r, 3)});
    return rows;
}

// Feeds the typed rows back in with the new size and stage count, then shows the result. Rows() is
// read before ShowRows changes the table, so the layout starts from what the user typed.
void TfrmFixtureTemplateProperties::LayoutRows() {
    if (FFilling)
        return;
    ShowRows(LayoutTemplateRows(udDrawSize->value(), udStages->value(), Rows()));
}

void TfrmFixtureTemplateProperties::SetFixtureTemplate(TFixtureTemplate* t) {
    FTemplate = t;
    // Both spin boxes signal while being loaded. For a template of size 6 with 3 stages opened
    // over the defaults 8 and 2, the first setValue would otherwise lay out rows for 6 and 2, a
    // pair the template never had. The rows are shown once, after both numbers are in.
    FFilling = true;
    edtName->setText(t->Name());
    udDrawSize->setValue(t->DrawSize());
    udStages->setValue(t->Stages());
    FFilling = false;
    ShowRows(TemplateRowsOf(*t));
}

// Name, numbers and grid go to SaveTemplate in one call. Until then edits exist in the widgets
// alone, so leaving the dialog without storing keeps the template as it was.
bool TfrmFixtureTemplateProperties::Store() {
    if (!FTemplate)
        return false;
    SaveTemplate(FTournament, *FTemplate, edtName->text(), udDrawSize->value(), udStages->value(), Rows());
    return true;
}

// Checks the values on screen, not the stored template, so it can run before anything is saved. An
// empty log means no errors; otherwise the log itself is the message.
void TfrmFixtureTemplateProperties::Validate() {
    const QString log = CheckTemplate(udDrawSize->value(), udStages->value(), Rows());
    if (log.isEmpty())
        FMessages.ShowMessage(QString::fromLatin1(kNoTemplateErrorsMessage));
    else
        FMessages.ShowMessage(log, TMessageKind::Error);
}

// --- TfrmFixtureItemProperties

TfrmFixtureItemProperties::TfrmFixtureItemProperties(TMessageSink& messages, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Fixture Round"), messages, false, parent) {
    setObjectName(QStringLiteral("TfrmFixtureItemProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    auto* form = static_cast<QFormLayout*>(general->layout());
    edtDate = new QLineEdit(general);
    edtTime = new QLineEdit(general);
    form->addRow(QStringLiteral("Date:"), edtDate);
    form->addRow(QStringLiteral("Time:"), edtTime);
}

void TfrmFixtureItemProperties::SetFixtureItem(TFixtureItem* item) {
    FItem = item;
    // A date part of 0 or less means no date and leaves the field empty. The part is wrapped in a
    // TDateTime of its own so the time does not go into the date text.
    edtDate->setText(item->PlayTime.DatePart() > 0 ? ShortDateText(TDateTime(item->PlayTime.DatePart())) : QString());
    // Shown with seconds, so half past two in the afternoon reads 14:30:00. A round without a time
    // leaves the field empty.
    edtTime->setText(item->PlayTime.HasTime() ? item->PlayTime.ToQTime().toString(QStringLiteral("HH:mm:ss")) : QString());
}

bool TfrmFixtureItemProperties::Store() {
    if (!FItem)
        return false;
    // Date and time are separate fields here but one value in the record, so both texts are
    // combined before Save.
    FItem->PlayTime = RoundPlayTime(edtDate->text(), edtTime->text());
    FItem->Save();
    return true;
}

// --- TfrmFixtureProperties

TfrmFixtureProperties::TfrmFixtureProperties(TTournament& tournament, TMessageSink& messages, QWidget* parent)
    : TPropertiesFrame(QStringLiteral("Fixture"), messages, false, parent), FTournament(tournament) {
    setObjectName(QStringLiteral("TfrmFixtureProperties"));
    QWidget* general = AddPage(QStringLiteral("General"));
    auto* form = static_cast<QFormLayout*>(general->layout());
    edtName = new QLineEdit(general);
    LimitToColumns("fixture", {{edtName, "name"}});
    cbTemplate = new QComboBox(general);
    // The null record makes index 0 mean "no template". SetFixture falls back to this index, so
    // the entry must stay first.
    cbTemplate->addItem(QStringLiteral("<None>"), RecordData(nullptr));
    for (TFixtureTemplate* t : tournament.FixtureTemplates())
        cbTemplate->addItem(t->Name(), RecordData(t));
    lvFixtureItems = NewList({QStringLiteral("Round"), QStringLiteral("Date"), QStringLiteral("Time")}, general);
    form->addRow(QStringLiteral("Name:"), edtName);
    form->addRow(QStringLiteral("Template:"), cbTemplate);
    form->addRow(lvFixtureItems);
    auto* row = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Add"), general);
    auto* del = new QPushButton(QStringLiteral("Delete"), general);
    for (QPushButton* b : {add, del}) {
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    row->addStretch();
    form->addRow(row);
    connect(add, &QPushButton::clicked, this, Storing(this, FMessages, &TfrmFixtureProperties::AddRound));
    connect(del, &QPushButton::clicked, this, Storing(this, FMessages, &TfrmFixtureProperties::DeleteSelectedRound));
    connect(lvFixtureItems, &QTreeWidget::itemDoubleClicked, this, Storing(this, FMessages, [this] { EditSelectedRound(); }));
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so loading a
    // fixture in SetFixture does not apply its template again. A choice acts on the fixture at
    // once, before OK, and the rounds are listed anew.
    connect(cbTemplate, &QComboBox::activated, this, Storing(this, FMessages, [this] {
        SetFixtureTemplate(FTournament, *FFixture, ComboSelectedRecord<TFixtureTemplate>(*cbTemplate));
        ShowRounds();
    }));
    resize(420, 420);
    // The default round editor, a modal dialog on the stack. EditSelectedRound calls through the
    // member, so a function assigned later replaces it.
    EditRound = [this](TFixtureItem& item) {
        TfrmFixtureItemProperties dialog(FMessages, this);
        dialog.SetFixtureItem(&item);
        return dialog.exec() == QDialog::Accepted;
    };
}

void TfrmFixtureProperties::SetFixture(TFixture* fixture) {
    // Set before ShowRounds, which dereferences FFixture without a check.
    FFixture = fixture;
    edtName->setText(fixture->Name());
    // A negative index, for a template not found in the box, becomes 0 and shows <None>.
    cbTemplate->setCurrentIndex(std::max(0, ComboIndexOf(*cbTemplate, fixture->FixtureTemplate())));
    ShowRounds();
}

// Rebuilds the list from the fixture, so item pointers taken from it earlier are dead afterwards.
// Without a round to select, the first one becomes current.
void TfrmFixtureProperties::ShowRounds(TFixtureItem* select) {
    lvFixtureItems->clear();
    for (TFixtureItem* item : FFixture->FixtureItems()) {
        const TDateTime t = item->PlayTime;
        RecordRow(lvFixtureItems,
                  {QString::number(item->Round), t.DatePart() > 0 ? ShortDateText(TDateTime(t.DatePart())) : QString(),
                   t.HasTime() ? TimeDisplayText(t) : QString()},
                  item);
    }
    SelectRow(lvFixtureItems, select);
}

// Writes the name and the template shown in the box, then saves the fixture. The rounds are not
// handled here, since their own handlers change them directly.
bool TfrmFixtureProperties::Store() {
    if (!FFixture)
        return false;
    FFixture->SetName(edtName->text());
    FFixture->SetFixtureTemplate(ComboSelectedRecord<TFixtureTemplate>(*cbTemplate));
    FFixture->Save();
    return true;
}

// The editors:: qualifier is needed: inside the class, plain AddRound would find this member. The
// returned round becomes the selected row.
void TfrmFixtureProperties::AddRound() { ShowRounds(editors::AddRound(FTournament, *FFixture)); }

void TfrmFixtureProperties::DeleteSelectedRound() {
    TFixtureItem* item = ItemRecord<TFixtureItem>(lvFixtureItems->currentItem());
    // The question is asked only when a round is selected, as the first test ends the condition
    // otherwise.
    if (!item || !FMessages.Confirm(QStringLiteral("Are you sure you want to delete this round?")))
        return;
    item->Delete();
    ShowRounds();
}

void TfrmFixtureProperties::EditSelectedRound() {
    TFixtureItem* item = ItemRecord<TFixtureItem>(lvFixtureItems->currentItem());
    if (!item)
        return;
    // A fixture with ID 0 is stored first, with the name and template now on screen, so that it is
    // saved before the round dialog saves the round.
    if (FFixture->ID() == 0)
        Store();
    if (EditRound(*item))
        ShowRounds(item);
}

// --- TfrmFixtures

TfrmFixtures::TfrmFixtures(TTournament& tournament, TMessageSink& messages, QWidget* parent)
    : QDialog(parent), FTournament(tournament), FMessages(messages) {
    setWindowTitle(QStringLiteral("Fixtures"));
    setObjectName(QStringLiteral("TfrmFixtures"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    Pages = new QTabWidget(this);
    layout->addWidget(Pages);

    auto* fixturesPage = new QWidget(Pages);
    auto* fixturesLayout = new QHBoxLayout(fixturesPage);
    lvFixtureTemplates = NewList({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Stages")}, fixturesPage);
    lvFixtures = NewList({QStringLiteral("Name"), QStringLiteral("Template")}, fixturesPage);
    fixturesLayout->addWidget(lvFixtureTemplates);
    fixturesLayout->addWidget(lvFixtures);
    Pages->addTab(fixturesPage, QStringLiteral("Fixtures"));

    auto* drawsPage = new QWidget(Pages);
    auto* drawsLayout = new QHBoxLayout(drawsPage);
    lvDraw = NewList({QStringLiteral("Draw"), QStringLiteral("Fixture")}, drawsPage);
    lvDrawFixtures = NewList({QStringLiteral("Fixture")}, drawsPage);
    auto* middle = new QVBoxLayout;
    // The pairs give the buttons from top to bottom, with the handler for each caption.
    for (const auto& [caption, slot] : {std::pair{"<<", &TfrmFixtures::LinkSelected}, std::pair{"Clear", &TfrmFixtures::ClearSelected},
                                        std::pair{"Execute", &TfrmFixtures::ExecuteSelected}}) {
        auto* b = new QPushButton(QString::fromLatin1(caption), drawsPage);
        b->setAutoDefault(false);
        middle->addWidget(b);
        connect(b, &QPushButton::clicked, this, Storing(this, FMessages, slot));
    }
    middle->addStretch();
    drawsLayout->addWidget(lvDraw);
    drawsLayout->addLayout(middle);
    drawsLayout->addWidget(lvDrawFixtures);
    Pages->addTab(drawsPage, QStringLiteral("Draws"));

    bar->addAction(QStringLiteral("Add Fixture Template"), this, Storing(this, FMessages, &TfrmFixtures::AddTemplate));
    bar->addAction(QStringLiteral("Delete Fixture Template"), this, Storing(this, FMessages, &TfrmFixtures::DeleteSelectedTemplate));
    bar->addAction(QStringLiteral("Add Fixture"), this, Storing(this, FMessages, &TfrmFixtures::AddFixture));
    bar->addAction(QStringLiteral("Delete Fixture"), this, Storing(this, FMessages, &TfrmFixtures::DeleteSelectedFixture));
    // Close has nothing to store, because the handlers and property dialogs have already written
    // their changes.
    bar->addAction(QStringLiteral("Close"), this, &QDialog::accept);

    connect(lvFixtureTemplates, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        StoreFromWindow(*this, FMessages, [&] {
            // The record is read from the row before the refill, since clearing the list deletes
            // the very item that was double-clicked.
            auto* t = ItemRecord<TFixtureTemplate>(item);
            if (t && EditTemplate(*t))
                ShowFixtureTemplates(t);
        });
    });
    connect(lvFixtures, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        StoreFromWindow(*this, FMessages, [&] {
            auto* f = ItemRecord<TFixture>(item);
            if (f && EditFixture(*f))
                ShowFixtures(f);
        });
    });
    // The fixture list's menu; "Properties..." opens the fixture as a double-click does.
    lvFixtures->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, hence the mapping through viewport(). The
    // entries act on the current row, not on the position, and exec keeps the menu on the stack
    // alive until it closes.
    connect(lvFixtures, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Properties..."), this, Storing(this, FMessages, [this] {
            auto* f = ItemRecord<TFixture>(lvFixtures->currentItem());
            if (f && EditFixture(*f))
                ShowFixtures(f);
        }));
        menu.addSeparator();
        menu.addAction(QStringLiteral("Add Fixture Template"), this, Storing(this, FMessages, &TfrmFixtures::AddTemplate));
        menu.addAction(QStringLiteral("Delete Fixture Template"), this, Storing(this, FMessages, &TfrmFixtures::DeleteSelectedTemplate));
        menu.addAction(QStringLiteral("Add Fixture"), this, Storing(this, FMessages, &TfrmFixtures::AddFixture));
        menu.addAction(QStringLiteral("Delete Fixture"), this, Storing(this, FMessages, &TfrmFixtures::DeleteSelectedFixture));
        menu.exec(lvFixtures->viewport()->mapToGlobal(at));
    });
    connect(Pages, &QTabWidget::currentChanged, this, [this](int page) {
        // Index 1 is the Draws page, the second tab added above. Its fixture list is refilled on
        // opening so that fixtures added or renamed meanwhile show up. Reordering the tabs means
        // changing this number.
        if (page == 1)
            ShowDrawFixtures();
    });
    // The default editors run modal dialogs. The connections above call through the members, so
    // assigning another function later also affects handlers that are already connected.
    EditTemplate = [this](TFixtureTemplate& t) {
        TfrmFixtureTemplateProperties dialog(FTournament, FMessages, this);
        dialog.SetFixtureTemplate(&t);
        return dialog.exec() == QDialog::Accepted;
    };
    EditFixture = [this](TFixture& f) {
        TfrmFixtureProperties dialog(FTournament, FMessages, this);
        dialog.SetFixture(&f);
        return dialog.exec() == QDialog::Accepted;
    };
    ShowFixtureTemplates();
    ShowFixtures();
    ShowDraws();
    ShowDrawFixtures();
    resize(640, 420);
}

void TfrmFixtures::ShowFixtureTemplates(TFixtureTemplate* select) {
    lvFixtureTemplates->clear();
    for (TFixtureTemplate* t : FTournament.FixtureTemplates())
        RecordRow(lvFixtureTemplates, {t->Name(), QString::number(t->DrawSize()), QString::number(t->Stages())}, t);
    SelectRow(lvFixtureTemplates, select);
}

// The second column stays empty for a fixture without a template.
void TfrmFixtures::ShowFixtures(TFixture* select) {
    lvFixtures->clear();
    for (TFixture* f : FTournament.Fixtures())
        RecordRow(lvFixtures, {f->Name(), f->FixtureTemplate() ? f->FixtureTemplate()->Name() : QString()}, f);
    SelectRow(lvFixtures, select);
}

// Walks the draws of the events and lists the round robins alone. Unlike the other lists here it
// selects no row after filling.
void TfrmFixtures::ShowDraws() {
    lvDraw->clear();
    for (TEvent* event : FTournament.Events())
        for (TDraw* draw : event->Draws())
            if (draw->IsRoundRobin())
                RecordRow(lvDraw, {draw->DrawName(), draw->Fixture() ? draw->Fixture()->Name() : QString()}, draw);
}

void TfrmFixtures::ShowDrawFixtures() {
    lvDrawFixtures->clear();
    for (TFixture* f : FTournament.Fixtures())
        RecordRow(lvDrawFixtures, {f->Name()}, f);
    SelectRow(lvDrawFixtures, nullptr);
}

// The record is added before the dialog opens because the dialog edits an existing template. The
// values 8 and 2 match the dialog's own starting numbers. When the edit is not accepted, the
// record is deleted again.
void TfrmFixtures::AddTemplate() {
    TFixtureTemplate* t = FTournament.FixtureTemplates().Add();
    t->SetDrawSize(8);
    t->SetStages(2);
    t->SetName(QStringLiteral("New"));
    if (EditTemplate(*t))
        ShowFixtureTemplates(t);
    else {
        t->Delete();
        ShowFixtureTemplates();
    }
}

void TfrmFixtures::DeleteSelectedTemplate() {
    auto* t = ItemRecord<TFixtureTemplate>(lvFixtureTemplates->currentItem());
    if (!t)
        return;
    // The use check comes before the question, so the user is not asked to confirm a deletion that
    // is then refused. One fixture pointing at the template is enough to stop it.
    for (TFixture* f : FTournament.Fixtures())
        if (f->FixtureTemplate() == t) {
            FMessages.ShowMessage(QString::fromLatin1(kTemplateInUseMessage));
            return;
        }
    if (!FMessages.Confirm(QStringLiteral("Are you sure you want to delete this fixture template?")))
        return;
    t->Delete();
    ShowFixtureTemplates();
}

void TfrmFixtures::AddFixture() {
    TFixture* f = FTournament.Fixtures().Add();
    f->SetName(QStringLiteral("New"));
    if (EditFixture(*f))
        ShowFixtures(f);
    else {
        // Cancelling removes the fixture even when EditSelectedRound has stored it in the
        // meantime.
        f->Delete();
        ShowFixtures();
    }
}

void TfrmFixtures::DeleteSelectedFixture() {
    auto* f = ItemRecord<TFixture>(lvFixtures->currentItem());
    if (!f || !FMessages.Confirm(QStringLiteral("Are you sure you want to delete this fixture?")))
        return;
    f->Delete();
    ShowFixtures();
    // The draw list shows fixture names, so it is rebuilt after a deletion too.
    ShowDraws();
}

void TfrmFixtures::LinkSelected() {
    auto* f = ItemRecord<TFixture>(lvDrawFixtures->currentItem());
    auto* d = ItemRecord<TDraw>(lvDraw->currentItem());
    if (!f || !d)
        return;
    // LinkFixture returns a text when it refuses, and the row then keeps its old fixture name.
    if (const auto refusal = LinkFixture(*f, *d)) {
        FMessages.ShowMessage(*refusal, TMessageKind::Error);
        return;
    }
    // Changing the one cell instead of refilling keeps the draw current, so Execute can follow
    // directly.
    lvDraw->currentItem()->setText(1, f->Name());
}

// Removes the link from the selected draw and saves the draw here. The draw itself stays in the
// list with an empty fixture column.
void TfrmFixtures::ClearSelected() {
    auto* d = ItemRecord<TDraw>(lvDraw->currentItem());
    if (!d)
        return;
    lvDraw->currentItem()->setText(1, QString());
    d->SetFixture(nullptr);
    d->Save();
}

// Runs the fixture linked to the selected draw, not the one selected in the right-hand list. A
// draw without a link is ignored, so "<<" has to come first.
void TfrmFixtures::ExecuteSelected() {
    auto* d = ItemRecord<TDraw>(lvDraw->currentItem());
    if (!d || !d->Fixture())
        return;
    // A refusal goes to the button's guard, the hourglass gone first.
    TBusyCursor busy;
    ExecuteFixture(FTournament, *d);
}

}  // namespace orvane::editors
