/*
 * Runs a wizard dialog whose controls are a view of FRules: the Fill methods copy its values into
 * the controls and ReadPage copies the controls of the current page back. FPage is both the number
 * of the page and its index in Frame.Pages, so BuildPages must add the pages in the order of those
 * numbers. NextClick reads, checks and then shows the page that FRules names, and on the last
 * choice Finish has the rules write to the file. FFilling is raised while code fills controls, so
 * that change handlers do not read a half-filled page back into the rules.
 */
#include "editors/ui/draws/draw_wizard_dialog.h"

#include "archive/ui/system_bitmap.h"
#include "controls/help_request.h"
#include "controls/item_records.h"
#include "controls/window_writes.h"
#include "editors/ui/column_limits.h"
#include "model/core/tournament.h"
#include "model/draws/draw.h"
#include "model/draws/draw_file_service.h"
#include "model/events/event.h"
#include "model/events/stage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane::editors {

namespace {

// Points the caller's form at the new page's layout, so that one variable serves page after page
// in BuildPages. The page has no parent until Frame.Pages takes it over with addWidget.
QWidget* FormPage(QFormLayout*& form) {
    auto* page = new QWidget;
    form = new QFormLayout(page);
    return page;
}

// The picture of a draw structure from the system archive, the names of its two stages written
// into the band at its top; a null picture when the archive lacks it.
QImage StructurePicture(int code) {
    QImage image;
    // An exception from the loader ends here as a null picture: the wizard works without it, and
    // FillStructure then shows an empty label.
    try {
        LoadSystemBitmap(image, QStringLiteral("wizard\\draw%1.bmp").arg(code));
    } catch (...) {
        return QImage();
    }
    QString first, second;
    // Only these four codes name two stages. For another code both strings stay empty and the
    // picture is returned as it was loaded.
    if (code == dsGroupsWithElimination || code == dsGroupsWithRoundRobin ||
        code == dsRoundRobinWithPlayoffs) {
        first = QStringLiteral("Group Stage");
        second = QStringLiteral("Playoff");
    } else if (code == dsQualifyingWithElimination) {
        first = QStringLiteral("Qualifying Stage");
        second = QStringLiteral("Main Draw");
    }
    if (!image.isNull() && !first.isEmpty()) {
        // QPainter cannot draw on a palette image, which a bitmap may be, so it is turned into
        // 32-bit colour first.
        image = image.convertToFormat(QImage::Format_RGB32);
        QPainter p(&image);
        QFont font = p.font();
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::black);
        // A QRect made of two points includes both corners: x 36 to 216 and y 2 to 18 give a box
        // of 181 by 17 pixels. The second box, 224 to 404, is as wide, and the names are centred
        // in them.
        p.drawText(QRect(QPoint(36, 2), QPoint(216, 18)), Qt::AlignCenter, first);
        p.drawText(QRect(QPoint(224, 2), QPoint(404, 18)), Qt::AlignCenter, second);
    }
    return image;
}

}  // namespace

// The order counts: Frame.Build comes before BuildPages, which adds to Frame.Pages, and the
// choices are loaded before FillStructure and ShowPage show what the rules hold.
TfrmDrawWizard::TfrmDrawWizard(TTournament& tournament, TDrawFileService& file, QWidget* parent,
                               TMessageSink& messages)
    : QDialog(parent), FTournament(tournament), FFile(file), FMessages(messages), FRules(tournament) {
    setWindowTitle(QStringLiteral("Draw Wizard"));
    setObjectName(QStringLiteral("frmDrawWizard"));
    Frame.Build(*this, QStringLiteral("wizard\\makedrawwizard.bmp"));
    BuildPages();
    connect(Frame.Next, &QPushButton::clicked, this, [this] { NextClick(); });
    connect(Frame.Back, &QPushButton::clicked, this, [this] { BackClick(); });
    connect(Frame.Help, &QPushButton::clicked, this, [this] {
        // Indexed by FPage, so it needs an entry for each of the nine pages. The 0 of page 2 falls
        // back to 3310, the context of page 0; the last two pages share 3360.
        static const int contexts[] = {3310, 3320, 0, 3325, 3330, 3340, 3350, 3360, 3360};
        const int context = contexts[FPage] ? contexts[FPage] : 3310;
        // A handler set by the owner replaces the usual help request; it does not run beside it.
        OnHelp ? OnHelp(context) : RequestHelp(context);
    });
    FRules.LoadChoices(FFile);
    FillStructure();
    ShowPage(wpStructure);
    // Room for the structure's picture above its description.
    resize(560, 520);
}

// Creates the controls once and connects them; what they show comes later from the Fill methods. A
// page added here in another place would shift the indexes that ShowPage, ReadPage and the help
// contexts count on.
void TfrmDrawWizard::BuildPages() {
    QFormLayout* form = nullptr;
    // 0 structure
    QWidget* page = FormPage(form);
    cbDrawSelection = new QComboBox;
    // The code travels as item data, so the rows can be matched by code and not by their position
    // or caption.
    for (const TDrawStructure& s : FRules.Structures())
        cbDrawSelection->addItem(s.Caption, s.Code);
    lblDescription = new QLabel;
    lblDescription->setWordWrap(true);
    picStructure = new QLabel;
    picStructure->setObjectName(QStringLiteral("imgDrawStructure"));
    form->addRow(QStringLiteral("Draw type:"), cbDrawSelection);
    form->addRow(picStructure);
    form->addRow(lblDescription);
    Frame.Pages->addWidget(page);
    // The activated signal comes only from the user's own choice, not from setCurrentIndex, so
    // FillStructure can set the row without running this again and no FFilling test is needed.
    connect(cbDrawSelection, &QComboBox::activated, this, [this](int i) {
        FRules.ChooseStructure(cbDrawSelection->itemData(i).toInt());
        FillStructure();
    });
    // 1 groups
    page = FormPage(form);
    edtNumGroups = new QSpinBox;
    cbGroupSize = new QComboBox;
    lblGroupCapacity = new QLabel;
    edtGroupName = new QLineEdit;
    // The names of the draws the wizard makes (a group's letter or number follows the group name).
    LimitToColumns("draw", {{edtGroupName, "name"}});
    rbLetters = new QRadioButton(QStringLiteral("Letters"));
    rbNumbers = new QRadioButton(QStringLiteral("Numbers"));
    lblSample = new QLabel;
    cbGroupStage = new QComboBox;
    form->addRow(QStringLiteral("Number of groups:"), edtNumGroups);
    form->addRow(QStringLiteral("Group size:"), cbGroupSize);
    form->addRow(lblGroupCapacity);
    form->addRow(QStringLiteral("Name:"), edtGroupName);
    form->addRow(rbLetters, rbNumbers);
    form->addRow(lblSample);
    form->addRow(QStringLiteral("Stage:"), cbGroupStage);
    Frame.Pages->addWidget(page);
    // Shared by the four group controls: stores the page first, because the capacity and the
    // sample name are worked out by FRules from the stored values. ReadPage goes by FPage, so this
    // relies on the groups page being the current one.
    const auto groupsChanged = [this] {
        if (FFilling)
            return;
        ReadPage();
        lblGroupCapacity->setText(FRules.GroupCapacityText());
        lblSample->setText(FRules.GroupNameSample());
    };
    connect(edtNumGroups, &QSpinBox::valueChanged, this, groupsChanged);
    connect(cbGroupSize, &QComboBox::currentIndexChanged, this, groupsChanged);
    connect(edtGroupName, &QLineEdit::textChanged, this, groupsChanged);
    // The two radio buttons have the same parent and so exclude each other; a change of either one
    // toggles rbNumbers, and this single connection covers both.
    connect(rbNumbers, &QRadioButton::toggled, this, groupsChanged);
    // 2 qualifying
    page = FormPage(form);
    cbQualifyingSize = new QComboBox;
    // These rows are filled once, from the organization set in the tournament. FillStructure finds
    // a row by its text and ReadPage hands the text back, so the text must be that of SizeText.
    for (const TChoiceValue& q : QualifierSizes(FTournament.Settings.Organization))
        cbQualifyingSize->addItem(q.Text, q.Value);
    edtQualificationName = new QLineEdit;
    LimitToColumns("draw", {{edtQualificationName, "name"}});
    cbQualifyingStage = new QComboBox;
    form->addRow(QStringLiteral("Qualifying size:"), cbQualifyingSize);
    form->addRow(QStringLiteral("Name:"), edtQualificationName);
    form->addRow(QStringLiteral("Stage:"), cbQualifyingStage);
    Frame.Pages->addWidget(page);
    // 3 links
    page = FormPage(form);
    rbLink1PerGroup = new QRadioButton(QStringLiteral("1 per group"));
    rbLink2PerGroup = new QRadioButton(QStringLiteral("2 per group"));
    chkExtraPlayoff = new QCheckBox;
    chkSetupLinks = new QCheckBox(QStringLiteral("Create links from groups to playoff"));
    chkBestNr2 = new QCheckBox(QStringLiteral("Best nr 2"));
    chkBestNr3 = new QCheckBox(QStringLiteral("Best nr 3"));
    for (QWidget* w : std::initializer_list<QWidget*>{rbLink1PerGroup, rbLink2PerGroup, chkExtraPlayoff, chkSetupLinks, chkBestNr2, chkBestNr3})
        form->addRow(w);
    Frame.Pages->addWidget(page);
    // These three change what else the page offers, so the page is stored and then filled again
    // from the new state. Moving between the two radio buttons toggles both and runs this twice,
    // which gives the same result.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rbLink1PerGroup, rbLink2PerGroup, chkExtraPlayoff})
        connect(b, &QAbstractButton::toggled, this, [this] {
            if (!FFilling) {
                ReadPage();
                FillLinksPage();
            }
        });
    // 4 main draw
    page = FormPage(form);
    cbMainDrawSize = new QComboBox;
    edtMainDrawName = new QLineEdit;
    LimitToColumns("draw", {{edtMainDrawName, "name"}});
    edtPosition = new QSpinBox;
    edtPosition->setRange(1, 1000);
    cbMainStage = new QComboBox;
    cbPlayoffSize = new QComboBox;
    chkAddDraws = new QCheckBox(QStringLiteral("Add draws for nr's 2, 3 etc."));
    form->addRow(QStringLiteral("Size:"), cbMainDrawSize);
    form->addRow(QStringLiteral("Name:"), edtMainDrawName);
    form->addRow(QStringLiteral("Position:"), edtPosition);
    form->addRow(QStringLiteral("Stage:"), cbMainStage);
    form->addRow(QStringLiteral("Playoff:"), cbPlayoffSize);
    form->addRow(chkAddDraws);
    Frame.Pages->addWidget(page);
    // ReadPage goes first to save the name, position and stage just entered; FillMainDrawPage
    // would otherwise overwrite them with the older values. The new size is set in between, so
    // that the refill shows the choices that belong to it.
    connect(cbMainDrawSize, &QComboBox::activated, this, [this](int i) {
        ReadPage();
        FRules.SetMainSizeIndex(i);
        FillMainDrawPage();
    });
    // 5 consolation
    page = FormPage(form);
    // The place in this list is the value kept in Values.Consolation, and texts runs parallel to
    // it. A new kind must be added to both arrays and to the loops that count to 6.
    static const char* const kinds[] = {"None", "First Round", "First Match", "Full Feed In", "Custom", "Triple Plate"};
    static const char* const texts[] = {
        "Do not play a consolation.",
        "Teams losing in the first round of the main draw will go to the consolation. Teams with a bye may play just one match.",
        "Teams losing their first match of the main draw will go to the consolation. This will also forward teams with a bye in the first round.",
        "Teams losing their match in the main draw upto the quarter finals will enter the consolation draw.",
        "An extra elimination draw, half the size of the main draw is added. You can decide yourself which teams will enter the consolation and where to put them.",
        "Each team is guaranteed 3 matches."};
    // The group makes the six buttons exclusive and is owned by the dialog.
    auto* kindGroup = new QButtonGroup(this);
    for (int k = 0; k < 6; ++k) {
        auto* rb = new QRadioButton(QString::fromLatin1(kinds[k]));
        auto* text = new QLabel(QString::fromLatin1(texts[k]));
        text->setWordWrap(true);
        kindGroup->addButton(rb, k);
        rbConsolation.push_back(rb);
        form->addRow(rb, text);
        // The button is hidden but still stands in rbConsolation, so that the index of a button
        // remains its kind for the loops in FillConsolationPage and ReadPage.
        if (k == fkTriplePlate && FTournament.Settings.Organization == orgROQ) {
            rb->hide();
            text->hide();
        }
        // The kind decides whether the playoff and last feed-in boxes are enabled, so a change is
        // stored and the page filled again.
        connect(rb, &QRadioButton::toggled, this, [this] {
            if (!FFilling) {
                ReadPage();
                FillConsolationPage();
            }
        });
    }
    cbConsolationPlayoff = new QComboBox;
    cbLastFeedIn = new QComboBox;
    form->addRow(QStringLiteral("Consolation playoff:"), cbConsolationPlayoff);
    form->addRow(QStringLiteral("Last feed-in round:"), cbLastFeedIn);
    Frame.Pages->addWidget(page);
    // 6 layout
    page = FormPage(form);
    cbFooter = new QComboBox;
    // This row carries the value 0, which ReadPage stores as a number; an empty value is stored
    // only when no row is selected.
    cbFooter->addItem(QStringLiteral("<None>"), 0);
    cbFooter->setCurrentIndex(0);
    form->addRow(QStringLiteral("Footer:"), cbFooter);
    for (const TChoiceValue& c : ExtraDrawColumns(FTournament.Settings.Organization)) {
        auto* box = new QCheckBox(c.Text);
        // The bit that this column has in Values.Columns. SetEvent tests it and ReadPage collects
        // it, so the boxes need no fixed order.
        box->setProperty("bit", c.Value);
        chkColumns.push_back(box);
        form->addRow(box);
    }
    Frame.Pages->addWidget(page);
    // 7 finish
    page = new QWidget;
    auto* list = new QVBoxLayout(page);
    lvDraws = new QTreeWidget;
    lvDraws->setRootIsDecorated(false);
    lvDraws->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Size"), QStringLiteral("Stage"),
                              QStringLiteral("Playoff"), QStringLiteral("Consolation"), QStringLiteral("Cons.Playoff")});
    list->addWidget(lvDraws);
    Frame.Pages->addWidget(page);
    // 8 busy
    page = new QWidget;
    auto* busy = new QVBoxLayout(page);
    pbProgress = new QProgressBar;
    busy->addStretch();
    busy->addWidget(pbProgress);
    busy->addStretch();
    Frame.Pages->addWidget(page);
}

// The rules take the event first, and the column boxes are then set from their values. With
// Columns at 5 the boxes with bits 1 and 4 are ticked. A null event is passed on too, but leaves
// the window title as it was.
void TfrmDrawWizard::SetEvent(TEvent* event) {
    FRules.SetEvent(event);
    if (event)
        setWindowTitle(QStringLiteral("Draw Wizard - %1").arg(event->FullName()));
    FFilling = true;
    for (QCheckBox* box : chkColumns)
        box->setChecked(FRules.Values.Columns & box->property("bit").toInt());
    // The footer and the columns of the tournament's last draw.
    FFilling = false;
}

// Lists the stages that the rules offer and selects the chosen one by its record. An empty choice,
// or a stage that is not among the rows, leaves the box without a selection, which StageOf reads
// back as an empty choice.
void TfrmDrawWizard::FillStages(QComboBox* box, const TStageChoice& chosen) {
    box->clear();
    for (TStage* s : FRules.StageChoices())
        box->addItem(TDrawWizard::StageChoiceText(s), RecordData(s));
    int index = -1;
    if (chosen)
        for (int i = 0; i < box->count(); ++i)
            if (ComboRecord<TStage>(*box, i) == *chosen)
                index = i;
    // Set even when it is -1: adding the first row to an empty combo box selects that row, which
    // would look like a choice nobody made.
    box->setCurrentIndex(index);
}

// Keeps "no row selected" apart from the record of a selected row: only the former gives an empty
// choice.
TStageChoice TfrmDrawWizard::StageOf(QComboBox* box) {
    if (box->currentIndex() < 0)
        return std::nullopt;
    return ComboSelectedRecord<TStage>(*box);
}

// Serves two pages: the structure page and the counts, sizes and names of the groups page, with
// the qualifying size besides. It runs at the start, after a new structure is chosen and on
// entering the groups page.
void TfrmDrawWizard::FillStructure() {
    FFilling = true;
    const int code = FRules.Structure();
    for (int i = 0; i < cbDrawSelection->count(); ++i)
        if (cbDrawSelection->itemData(i).toInt() == code)
            cbDrawSelection->setCurrentIndex(i);
    for (const TDrawStructure& s : FRules.Structures())
        if (s.Code == code)
            lblDescription->setText(s.Description);
    const QImage picture = StructurePicture(code);
    // A missing picture sets an empty pixmap, so that the picture of the structure chosen before
    // does not stay.
    picStructure->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    const TEventSettings& s = FRules.Settings();
    cbGroupSize->clear();
    for (int size : FRules.GroupSizes())
        cbGroupSize->addItem(QString::number(size), size);
    // A size that is not offered gives -1 from findData and so no selection; ReadPage then leaves
    // the size in the rules alone.
    cbGroupSize->setCurrentIndex(cbGroupSize->findData(s.QualificationSize));
    const auto [lo, hi] = FRules.GroupCountRange();
    // The range must come before the value, because a spin box cuts a value to its range. With an
    // old range ending at 8, a new count of 12 set first would end up as 8.
    edtNumGroups->setRange(lo, hi);
    edtNumGroups->setValue(s.NumQualifications);
    edtGroupName->setText(FRules.Values.GroupName);
    (FRules.Values.Numbers ? rbNumbers : rbLetters)->setChecked(true);
    // Looked up by text because a qualifying size is made of two numbers, the start and the end
    // size, which one item value would not show.
    cbQualifyingSize->setCurrentIndex(cbQualifyingSize->findText(SizeText(s.QualificationSize, s.QualificationEndSize)));
    lblGroupCapacity->setText(FRules.GroupCapacityText());
    lblSample->setText(FRules.GroupNameSample());
    FFilling = false;
}

void TfrmDrawWizard::FillMainDrawPage() {
    FFilling = true;
    const std::vector<TChoiceValue> sizes = FRules.MainDrawSizes();
    cbMainDrawSize->clear();
    for (const TChoiceValue& v : sizes)
        cbMainDrawSize->addItem(v.Text, v.Value);
    // MainSizeIndex is a row number in MainDrawSizes, not a number of teams; the handler of this
    // box passes the row back to the rules in the same way.
    cbMainDrawSize->setCurrentIndex(FRules.Values.MainSizeIndex);
    edtMainDrawName->setText(FRules.Values.MainName);
    edtPosition->setValue(FRules.Values.Position);
    FillStages(cbMainStage, FRules.Values.MainStage);
    FillChoiceBox(cbPlayoffSize, FRules.PlayoffChoices(), FRules.Values.PlayoffSize);
    cbPlayoffSize->setEnabled(FRules.PlayoffEnabled());
    // Visibility has a meaning beyond the looks: ReadPage stores false for this box while it is
    // hidden, whatever its tick says.
    chkAddDraws->setVisible(FRules.AddDrawsForNrsVisible());
    chkAddDraws->setChecked(FRules.Values.AddDrawsForNrs);
    FFilling = false;
}

// LinkPage tells which boxes apply to the present values, so Values must be up to date before this
// runs; the handlers call ReadPage first for that reason.
void TfrmDrawWizard::FillLinksPage() {
    FFilling = true;
    const TLinkPageState state = FRules.LinkPage();
    (FRules.Values.LinksPerGroup == 2 ? rbLink2PerGroup : rbLink1PerGroup)->setChecked(true);
    chkExtraPlayoff->setVisible(state.ExtraPlayoffVisible);
    chkExtraPlayoff->setText(state.ExtraPlayoffCaption);
    chkExtraPlayoff->setChecked(FRules.Values.ExtraPlayoff);
    chkSetupLinks->setChecked(FRules.Values.SetupLinks);
    chkBestNr2->setEnabled(state.BestNr2Enabled);
    chkBestNr2->setChecked(FRules.Values.BestNr2);
    chkBestNr3->setEnabled(state.BestNr3Enabled);
    chkBestNr3->setChecked(FRules.Values.BestNr3);
    FFilling = false;
}

void TfrmDrawWizard::FillConsolationPage() {
    FFilling = true;
    const TConsolationPageState state = FRules.ConsolationPage();
    // In an exclusive group Qt ignores unticking the button that is ticked. The old one goes off
    // when the loop ticks the new one, so the buttons may be visited in any order.
    for (int k = 0; k < 6; ++k) {
        rbConsolation[static_cast<std::size_t>(k)]->setEnabled(state.KindEnabled[static_cast<std::size_t>(k)]);
        rbConsolation[static_cast<std::size_t>(k)]->setChecked(FRules.Values.Consolation == k);
    }
    FillChoiceBox(cbConsolationPlayoff, FRules.ConsolationPlayoffChoices(), FRules.Values.ConsolationPlayoff);
    cbConsolationPlayoff->setEnabled(state.PlayoffEnabled);
    FillChoiceBox(cbLastFeedIn, LastFeedInRounds(), FRules.Values.LastFeedIn);
    cbLastFeedIn->setEnabled(state.LastFeedInEnabled);
    FFilling = false;
}

// The reverse of the Fill methods, for the current page only, so it must run before FPage changes.
// The structure page needs no case because its choice goes to the rules at once, and the finish
// and busy pages hold no input.
void TfrmDrawWizard::ReadPage() {
    TDrawWizardValues& v = FRules.Values;
    switch (FPage) {
    case wpGroups:
        FRules.SetGroupCount(edtNumGroups->value());
        // Without a selected row currentData would turn into 0, and a group size of 0 would reach
        // the rules.
        if (cbGroupSize->currentIndex() >= 0)
            FRules.SetGroupSize(cbGroupSize->currentData().toInt());
        v.GroupName = edtGroupName->text();
        v.Numbers = rbNumbers->isChecked();
        v.GroupStage = StageOf(cbGroupStage);
        break;
    case wpQualifying:
        if (cbQualifyingSize->currentIndex() >= 0)
            FRules.SetQualifyingRow(cbQualifyingSize->currentText());
        v.QualifyingName = edtQualificationName->text();
        v.QualifyingStage = StageOf(cbQualifyingStage);
        break;
    case wpLinks:
        v.LinksPerGroup = rbLink2PerGroup->isChecked() ? 2 : 1;
        // A widget counts as visible only while its parents are shown too, so this reads correctly
        // only with the links page on screen. A hidden box counts as unticked.
        v.ExtraPlayoff = chkExtraPlayoff->isVisible() && chkExtraPlayoff->isChecked();
        v.SetupLinks = chkSetupLinks->isChecked();
        v.BestNr2 = chkBestNr2->isChecked();
        v.BestNr3 = chkBestNr3->isChecked();
        break;
    case wpMainDraw:
        v.MainName = edtMainDrawName->text();
        v.Position = edtPosition->value();
        v.MainStage = StageOf(cbMainStage);
        v.PlayoffSize = ChoiceBoxValue(cbPlayoffSize);
        v.AddDrawsForNrs = chkAddDraws->isVisible() && chkAddDraws->isChecked();
        break;
    case wpConsolation:
        // If no button is ticked the kind stored before is kept.
        for (int k = 0; k < 6; ++k)
            if (rbConsolation[static_cast<std::size_t>(k)]->isChecked())
                v.Consolation = k;
        v.ConsolationPlayoff = ChoiceBoxValue(cbConsolationPlayoff);
        v.LastFeedIn = ChoiceBoxValue(cbLastFeedIn);
        break;
    case wpLayout:
        v.Footer = cbFooter->currentIndex() < 0 ? std::nullopt : std::optional<int>(cbFooter->currentData().toInt());
        // Rebuilt from zero, so that an unticked column loses its bit: ticks on the boxes with
        // bits 1 and 4 give 0 | 1 | 4 = 5.
        v.Columns = 0;
        for (QCheckBox* box : chkColumns)
            if (box->isChecked())
                v.Columns |= box->property("bit").toInt();
        break;
    default: break;
    }
}

// The one place where the page changes. EnterPage runs before the titles and the Fill methods ask
// the rules for anything, so these show the state after entering.
void TfrmDrawWizard::ShowPage(int page) {
    FPage = page;
    FRules.EnterPage(page);
    Frame.Pages->setCurrentIndex(page);
    Frame.SetHeader(FRules.PageTitle(page), FRules.PageSubtitle(page));
    Frame.Next->setText(page == wpFinish ? QStringLiteral("Finish") : QStringLiteral("Next >"));
    Frame.Back->setEnabled(page != wpStructure && page != wpBusy);
    // The other pages are filled elsewhere: the structure page when a structure is chosen, the
    // column boxes by SetEvent, the list of draws by NextClick and the progress bar by Finish.
    switch (page) {
    case wpGroups:
        FillStructure();
        FillStages(cbGroupStage, FRules.Values.GroupStage);
        break;
    case wpQualifying:
        edtQualificationName->setText(FRules.Values.QualifyingName);
        FillStages(cbQualifyingStage, FRules.Values.QualifyingStage);
        break;
    case wpLinks: FillLinksPage(); break;
    case wpMainDraw: FillMainDrawPage(); break;
    case wpConsolation: FillConsolationPage(); break;
    default: break;
    }
}

// The values are stored before they are checked, so after an error message both the controls and
// the rules still hold what was entered, and the page stays. FRules chooses the next page, which
// need not be the next number.
void TfrmDrawWizard::NextClick() {
    ReadPage();
    const QString error = FRules.CheckPage(FPage);
    if (!error.isEmpty()) {
        FMessages.ShowMessage(error, TMessageKind::Error, this);
        return;
    }
    if (FPage == wpFinish) {
        Finish();
        return;
    }
    const int next = FRules.NextPage(FPage);
    if (next == wpFinish) {
        // The columns chosen are the next draw's default. A file that refuses them (a full disk) is
        // told, and the wizard stays on its page with what was chosen, to go on or to cancel.
        if (!StoreFromWindow(*this, FMessages, [this] {
                FFile.Settings().SetInt(QStringLiteral("DefaultDrawColumns"), FRules.Values.Columns);
            }))
            return;
        // The user can go back and come here again, so the rows of the former plan are removed
        // before the new ones are added.
        lvDraws->clear();
        for (const TPlannedDraw& d : FRules.PrepareDrawList())
            new QTreeWidgetItem(lvDraws, {d.Name, d.Type, d.Size, d.Stage, d.Playoff, d.Consolation, d.ConsolationPlayoff});
    }
    ShowPage(next);
}

// Stores the page without checking it, so that the user can leave a page that is still wrong or
// unfinished; the check is made when Next leaves it.
void TfrmDrawWizard::BackClick() {
    ReadPage();
    ShowPage(FRules.BackPage(FPage));
}

// Shows the busy page and has the rules make the draws in the same call, so the window does not
// return to its normal event handling until this is done. The dialog closes either way, with
// accept or reject.
void TfrmDrawWizard::Finish() {
    ShowPage(wpBusy);
    // The buttons are not enabled again, because both outcomes below close the dialog.
    for (QPushButton* b : {Frame.Back, Frame.Next, Frame.Cancel, Frame.Help})
        b->setEnabled(false);
    // Lets the busy page be painted before the long call holds up the event loop.
    QApplication::processEvents();
    FFile.SetProgressHandler([this](int done, int total) {
        // The maximum goes first, since a progress bar ignores a value outside its range: at 120
        // of 200, the value would be dropped while the maximum was still 100.
        pbProgress->setMaximum(total);
        pbProgress->setValue(done);
    });
    if (!StoreFromWindow(*this, FMessages, [this] { FRules.Finish(FFile); })) {
        // Unlike a refusal of the default columns in NextClick, a failure here ends the wizard,
        // and the caller sees the dialog as rejected.
        reject();
        return;
    }
    accept();
}

}  // namespace orvane::editors
