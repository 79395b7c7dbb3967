/*
 * Drives the list view, combo boxes, search edit, icon lookup and message windows through
 * simulated clicks, keys and dialog answers, then checks the state they leave behind. List tests
 * build a small two-column model, hand it to a view and read the model back, so a sort shows as a
 * changed row order. The type-ahead fixture replaces the combo box's clock with a number it
 * advances itself, so pauses cost no waiting. The message-window tests run two callbacks per
 * window: one opens it and blocks, the other acts inside it, and the result is checked once both
 * are done.
 */
#include "controls/item_records.h"
#include "controls/lv_search_edit.h"
#include "controls/orvane_combo_box.h"
#include "controls/orvane_listview.h"
#include "controls/widget_message_sink.h"
#include "shell/action_table.h"
#include "shell/main_window_rules.h"
#include "test_support/file_bytes.h"
#include "test_support/modal_windows.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace orvane;

namespace {

// The parent owns the model and deletes it with itself. The loop counts names alone and indexes
// cities by the same number, so cities needs at least as many entries; callers with no use for the
// second column pass empty strings.
QStandardItemModel* NamesModel(QObject* parent, const QStringList& names, const QStringList& cities) {
    auto* model = new QStandardItemModel(0, 2, parent);
    for (qsizetype i = 0; i < names.size(); ++i)
        model->appendRow({new QStandardItem(names[i]), new QStandardItem(cities[i])});
    return model;
}

// Reads the rows in the model's own order, so it tells whether the model itself was rearranged and
// not just how a view shows it.
QStringList Column(const QAbstractItemModel* model, int column) {
    QStringList values;
    for (int r = 0; r < model->rowCount(); ++r)
        values << model->index(r, column).data().toString();
    return values;
}

void ClickHeader(TOrvaneListview& view, int column) {
    QHeaderView* header = view.header();
    // The position is in viewport coordinates, which is where the click is sent. The middle of the
    // section keeps clear of its edges, where a press would start a column resize.
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

// The rows start as Bravo/Zwolle, Alpha/Breda, Charlie/Arnhem. Column 1 goes up, then down on the
// second click; column 0 must then start ascending, although the order in force just before was
// descending.
TEST(OrvaneListview, HeaderClicksSortAscendingThenDescendingAndANewColumnStartsAscending) {
    TOrvaneListview view;
    auto* model = NamesModel(&view, {QStringLiteral("Bravo"), QStringLiteral("Alpha"), QStringLiteral("Charlie")},
                             {QStringLiteral("Zwolle"), QStringLiteral("Breda"), QStringLiteral("Arnhem")});
    view.setModel(model);
    view.resize(400, 200);
    view.show();
    // The header click aims at real section positions, so the view has to be laid out and on
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    int clicks = 0;
    QObject::connect(&view, &TOrvaneListview::ColumnClicked, [&](int) { ++clicks; });

    ClickHeader(view, 1);
    EXPECT_EQ(view.SortColumn(), 1);
    EXPECT_TRUE(view.SortAscending());
    EXPECT_EQ(Column(model, 1), QStringList({"Arnhem", "Breda", "Zwolle"}));
    ClickHeader(view, 1);
    EXPECT_FALSE(view.SortAscending());
    EXPECT_EQ(Column(model, 1), QStringList({"Zwolle", "Breda", "Arnhem"}));
    EXPECT_EQ(view.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    ClickHeader(view, 0);
    EXPECT_EQ(view.SortColumn(), 0);
    EXPECT_TRUE(view.SortAscending());
    EXPECT_EQ(Column(model, 0), QStringList({"Alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(view.header()->sortIndicatorSection(), 0);
    EXPECT_EQ(clicks, 3);
}

TEST(OrvaneListview, RowsTheProgramSuppliesAreSortedByItsOwnHandler) {
    TOrvaneListview view;
    auto* model = NamesModel(&view, {QStringLiteral("B"), QStringLiteral("A")}, {QString(), QString()});
    view.setModel(model);
    int sorts = 0;
    // With a handler in place the view reports the click and leaves the rows alone. B before A is
    // the proof: an ascending sort by the model would have turned them round.
    view.OnSort = [&] { ++sorts; };
    view.ClickColumn(0);
    EXPECT_EQ(sorts, 1);
    EXPECT_EQ(Column(model, 0), QStringList({"B", "A"}));  // the model itself did not sort
}

TEST(OrvaneListview, TheSortColumnIsShadedAndTheOthersAreWhite) {
    TOrvaneListview view;
    // Cells of blanks draw no glyphs, so the pixel at the centre of a cell is its background
    // colour and not part of a letter.
    view.setModel(NamesModel(&view, {QStringLiteral("  "), QStringLiteral("  ")}, {QStringLiteral("  "), QStringLiteral("  ")}));
    view.resize(300, 150);
    view.SetSort(1, true);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // A row that is neither current nor selected shows the shading alone.
    view.setCurrentIndex(view.model()->index(0, 0));
    // Making row 0 current can also select it. Clearing the selection leaves row 0 merely current,
    // and the colours are then read from row 1, which is neither.
    view.clearSelection();
    // The viewport is grabbed, not the whole view, because visualRect gives viewport coordinates;
    // the header would otherwise shift every row.
    const QImage image = view.viewport()->grab().toImage();
    const QRect first = view.visualRect(view.model()->index(1, 0));
    const QRect second = view.visualRect(view.model()->index(1, 1));
    EXPECT_EQ(QColor(image.pixel(second.center())), TOrvaneListview::SortColumnColor());
    EXPECT_EQ(QColor(image.pixel(first.center())), QColor(Qt::white));
}

// The count goes 0, 0, 1, 2, 1, 0. Painting stays off at 1 and returns at 0. The unmatched end at
// the start must not take the count to -1, or the later begins and ends would no longer balance.
TEST(OrvaneListview, UpdatesNestAndAnUnmatchedEndDoesNothing) {
    TOrvaneListview view;
    view.EndUpdate();
    EXPECT_EQ(view.UpdateCount(), 0);
    view.BeginUpdate();
    view.BeginUpdate();
    EXPECT_FALSE(view.updatesEnabled());
    view.EndUpdate();
    EXPECT_FALSE(view.updatesEnabled());
    view.EndUpdate();
    EXPECT_TRUE(view.updatesEnabled());
}

TEST(OrvaneListview, ACheckMarkChangeReportsTheNewState) {
    TOrvaneListview view;
    auto* model = NamesModel(&view, {QStringLiteral("A")}, {QString()});
    // Made checkable before the handler is set, so the list of reports holds just the two changes
    // made below.
    model->item(0)->setCheckable(true);
    view.setModel(model);
    QList<bool> reported;
    view.OnCheckItem = [&](const QModelIndex&, bool checked) { reported << checked; };
    model->item(0)->setCheckState(Qt::Checked);
    model->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(reported, QList<bool>({true, false}));
}

// The object behind the selection; the default only when nothing is selected, whatever the items.
TEST(ItemRecords, TheSelectedItemsObjectOrTheDefaultWithoutASelection) {
    // The addresses of these locals serve as the records. The box keeps pointers to them, and
    // being declared after them it is destroyed first.
    int alpha = 1, bravo = 2, fallback = 0;
    QComboBox box;
    EXPECT_EQ(ComboSelectedRecord(box, &fallback), &fallback);  // an empty box
    box.addItem(QStringLiteral("Bravo"), RecordData(&bravo));
    box.addItem(QStringLiteral("Alpha"), RecordData(&alpha));
    box.addItem(QStringLiteral("All"));  // an item that stands for no object
    // A combo box selects its first item by itself when it is added, so having no selection must
    // be asked for.
    box.setCurrentIndex(-1);
    EXPECT_EQ(ComboSelectedRecord(box, &fallback), &fallback);
    box.setCurrentIndex(1);
    EXPECT_EQ(ComboSelectedRecord(box, &fallback), &alpha);
    box.setCurrentIndex(2);
    // An item is selected here, so the default does not apply: its missing object comes back as
    // null. Null thus means an item without an object, while the default means no item at all.
    EXPECT_EQ(ComboSelectedRecord(box, &fallback), nullptr);
    // The type is spelled out because it cannot be deduced from a bare nullptr.
    EXPECT_EQ(ComboSelectedRecord<int>(box, nullptr), nullptr);
}

// In the sorted extended box the object moves with its caption, and type-ahead selects it.
TEST(ItemRecords, TheExtendedBoxKeepsEachObjectWithItsSortedItem) {
    int alpha = 1, bravo = 2, charlie = 3, fallback = 0;
    TOrvaneComboBoxEx box;
    box.AddItem(QStringLiteral("Charlie"), QIcon(), RecordData(&charlie));
    box.AddItem(QStringLiteral("Alpha"), QIcon(), RecordData(&alpha));
    box.AddItem(QStringLiteral("Bravo"), QIcon(), RecordData(&bravo));
    box.setCurrentIndex(-1);
    EXPECT_EQ(ComboSelectedRecord(box, &fallback), &fallback);
    // Alpha was added second but sorts to index 0. Had the objects stayed in the order of adding,
    // this index would give charlie.
    box.setCurrentIndex(0);
    EXPECT_EQ(box.currentText(), QStringLiteral("Alpha"));
    EXPECT_EQ(ComboSelectedRecord(box, &fallback), &alpha);
    QTest::keyClick(&box, 'c');
    EXPECT_EQ(ComboSelectedRecord(box, &fallback), &charlie);
}

// Tree and list rows give back the record they were given, a row without one gives none, and a combo
// box finds the item of a record, "<None>" for none, and no item for a record it does not carry.
TEST(ItemRecords, RowsAndItemsGiveBackTheirRecords) {
    int alpha = 1, bravo = 2;
    QTreeWidget tree;
    auto* row = new QTreeWidgetItem(&tree, {QStringLiteral("Alpha")});
    SetItemRecord(row, &alpha);
    auto* bare = new QTreeWidgetItem(&tree, {QStringLiteral("Bare")});
    EXPECT_EQ(ItemRecord<int>(row), &alpha);
    EXPECT_EQ(ItemRecord<int>(bare), nullptr);
    // The cast picks the tree overload, since a plain nullptr would not say which kind of item is
    // meant. A null item is accepted and gives no record.
    EXPECT_EQ(ItemRecord<int>(static_cast<QTreeWidgetItem*>(nullptr)), nullptr);
    QListWidget list;
    auto* item = new QListWidgetItem(QStringLiteral("Bravo"), &list);
    SetItemRecord(item, &bravo);
    EXPECT_EQ(ItemRecord<const int>(item), &bravo);
    EXPECT_EQ(ItemRecord<int>(static_cast<QListWidgetItem*>(nullptr)), nullptr);

    QComboBox box;
    // The null record is stored explicitly, so a search for nullptr finds this item at index 0
    // instead of reporting -1.
    box.addItem(QStringLiteral("<None>"), RecordData(nullptr));
    box.addItem(QStringLiteral("Alpha"), RecordData(&alpha));
    EXPECT_EQ(ComboIndexOf(box, &alpha), 1);
    EXPECT_EQ(ComboIndexOf(box, nullptr), 0);
    EXPECT_EQ(ComboIndexOf(box, &bravo), -1);
    EXPECT_EQ(ComboRecord<int>(box, 1), &alpha);
    // With two items, index 2 is one past the end and -1 is no selection; both give null, so
    // callers can pass an index unchecked.
    EXPECT_EQ(ComboRecord<int>(box, 2), nullptr);
    EXPECT_EQ(ComboRecord<int>(box, -1), nullptr);
}

// The five items begin with few letters on purpose: ABBA and Abel share "ab" and part at the third
// letter, so a search that grows can be told from one that starts again.
class ComboTypeAhead : public ::testing::Test {
protected:
    void SetUp() override {
        // Now is read afresh at each call, so raising it moves the combo box's time.
        Combo.Clock = [this] { return Now; };
        for (const char* item : {"Charlie", "alpha", "ABBA", "bravo", "Abel"})
            Combo.AddItem(QString::fromLatin1(item));
        // Starting without a selection means that a current text seen later was chosen by the
        // keys.
        Combo.setCurrentIndex(-1);
    }
    // The time moves on after each key, the last one included, so that step is also the gap before
    // the next call. Type("a", 1001) and then Type("b", 0) put the keys at 100000 and 101001.
    void Type(const char* keys, qint64 stepMs) {
        for (const char* k = keys; *k; ++k) {
            QTest::keyClick(&Combo, *k);
            Now += stepMs;
        }
    }
    TOrvaneComboBoxEx Combo;
    qint64 Now = 100000;
};

// The keys fall at 100000, 100300 and 100600. "ab" stops at ABBA, the first match; "abe" rules it
// out and moves on to Abel.
TEST_F(ComboTypeAhead, KeysWithinASecondBuildOneSearchWhateverTheCase) {
    EXPECT_EQ(Combo.itemText(0), QStringLiteral("ABBA"));  // sorted by text
    Type("ab", 300);
    EXPECT_EQ(Combo.currentText(), QStringLiteral("ABBA"));
    Type("e", 300);
    EXPECT_EQ(Combo.currentText(), QStringLiteral("Abel"));
    EXPECT_EQ(Combo.SearchText(), QStringLiteral("abe"));
}

// Had the gap of 1001 ms not reset the search, it would read "ab" and select ABBA instead of
// bravo.
TEST_F(ComboTypeAhead, APauseOfMoreThanASecondStartsANewSearch) {
    Type("a", 1001);
    Type("b", 0);
    EXPECT_EQ(Combo.SearchText(), QStringLiteral("b"));
    EXPECT_EQ(Combo.currentText(), QStringLiteral("bravo"));
}

// The letter that matches nothing still joins the search text, so one Backspace takes "brx" back
// to "br" while bravo stays selected throughout.
TEST_F(ComboTypeAhead, NoMatchKeepsTheSelectionAndBackspaceShortensTheSearch) {
    Type("br", 100);
    Type("x", 100);
    EXPECT_EQ(Combo.currentText(), QStringLiteral("bravo"));
    EXPECT_EQ(Combo.SearchText(), QStringLiteral("brx"));
    QTest::keyClick(&Combo, Qt::Key_Backspace);
    EXPECT_EQ(Combo.SearchText(), QStringLiteral("br"));
}

// The rows keep the order given: 0 Adams, 1 Élodie, 2 Evans, 3 Zola. View is declared before Edit,
// so the edit that refers to it is destroyed first.
class SearchEdit : public ::testing::Test {
protected:
    void SetUp() override {
        View.setModel(NamesModel(&View,
                                 {QStringLiteral("Adams"), QStringLiteral("\u00C9lodie"), QStringLiteral("Evans"),
                                  QStringLiteral("Zola")},
                                 {QString(), QString(), QString(), QString()}));
        Edit.SetListView(&View);
    }
    int SelectedRow() const {
        // selectedRows counts a row only when all its columns are selected, so -1 also stands for
        // a row selected in part.
        const auto rows = View.selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.front().row();
    }
    TOrvaneListview View;
    TLVSearchEdit Edit;
};

// "e" matches Élodie at row 1 before Evans at row 2, "ev" leaves Evans, and "evx" finds nothing.
// Unlike the type-ahead of the combo box, a text without a match clears the selection.
TEST_F(SearchEdit, TypingFindsTheFirstRowWithoutRegardToCaseOrAccents) {
    QTest::keyClicks(&Edit, QStringLiteral("e"));
    EXPECT_EQ(SelectedRow(), 1);
    QTest::keyClicks(&Edit, QStringLiteral("v"));
    EXPECT_EQ(SelectedRow(), 2);
    QTest::keyClicks(&Edit, QStringLiteral("x"));
    EXPECT_EQ(SelectedRow(), -1);
}

TEST_F(SearchEdit, UpAndDownMoveTheSelectionWithinTheRows) {
    QTest::keyClicks(&Edit, QStringLiteral("z"));
    ASSERT_EQ(SelectedRow(), 3);
    QTest::keyClick(&Edit, Qt::Key_Down);
    EXPECT_EQ(SelectedRow(), 3);
    QTest::keyClick(&Edit, Qt::Key_Up);
    EXPECT_EQ(SelectedRow(), 2);
    // The handler answers by writing to the index it is handed. No name contains a q, so row 0 can
    // come only from the handler.
    Edit.OnSearchItem = [this](QModelIndex& found) { found = View.model()->index(0, 0); };
    QTest::keyClicks(&Edit, QStringLiteral("q"));
    EXPECT_EQ(SelectedRow(), 0);
}

}  // namespace

#include "controls/icon_registry.h"

namespace {

// A negative picture number means no picture and is passed over in both tables. The checks don't
// stop at the first failure, so one run names each action and page whose icon is missing.
TEST(IconRegistry, EveryPictureOfTheActionsAndPagesComesFromTheIconTheme) {
    orvane::InitIconTheme();
    for (const orvane::TActionInfo& info : orvane::ActionTable()) {
        if (info.Picture < 0)
            continue;
        EXPECT_FALSE(orvane::PictureIcon(info.Picture).isNull()) << info.Name << " " << info.Picture;
    }
    for (const orvane::TPageInfo& page : orvane::PageTable()) {
        if (page.Picture >= 0) {
            EXPECT_FALSE(orvane::PictureIcon(page.Picture).isNull()) << page.Name;
        }
    }
    EXPECT_TRUE(orvane::PictureIcon(-1).isNull());
}

}  // namespace

namespace {

// The message sink's own windows, unscripted, as the user answers them: the input box asks its line
// under the caption and label with the text given first, and Cancel leaves the text as it was; the save
// chooser starts where it is told, adds the default suffix to a name typed without one and, where the
// program asks its own question first, takes an existing file without a question of its own; the
// open and folder choosers give what was chosen, and Cancel nothing.
class WidgetMessageSinkWindows : public ::testing::Test {
protected:
    // The directory macro is a string literal joined to "%1.png" with no separator between them,
    // so it has to end in a slash for the picture to land inside the directory.
    static void SavePicture(QWidget& window, const char* name) {
        QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
        EXPECT_TRUE(
            window.grab().save(QStringLiteral(BKW_SCREENSHOT_DIR "%1.png").arg(QString::fromLatin1(name))));
    }
    // Runs ask while the window it opens, of type W, is handed to act.
    template <class W>
    static void Answering(const std::function<void()>& ask, const std::function<void(W&)>& act) {
        EXPECT_TRUE(test_support::WhileModal<W>(ask, act));
    }

    // Types name into the chooser's name field, as the user does, and accepts it.
    static void TypeName(QFileDialog& dialog, const QString& name) {
        // This is the object name inside Qt's own file dialog; a native one has no such child. The
        // assertion then leaves this helper before accepting, and the test fails.
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(name);
        static_cast<QDialog&>(dialog).accept();  // QFileDialog's own is protected
    }

    QTemporaryDir Dir;
    TWidgetMessageSink Sink{QStringLiteral("Marlenvik")};
};

TEST_F(WidgetMessageSinkWindows, TheInputBoxGivesTheLineTypedAndCancelKeepsTheText) {
    QString text = QStringLiteral("1");
    bool typed = false;
    Answering<QInputDialog>(
        [&] {
            typed = Sink.AskText(QStringLiteral("Select a page from 1 to 12"),
                                 QStringLiteral("Go to page >>"), text);
        },
        [&](QInputDialog& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Select a page from 1 to 12"));
            EXPECT_EQ(box.labelText(), QStringLiteral("Go to page >>"));
            EXPECT_EQ(box.textValue(), QStringLiteral("1"));
            box.setTextValue(QStringLiteral("7"));
            SavePicture(box, "message-sink-input-box");
            box.accept();
        });
    EXPECT_TRUE(typed);
    EXPECT_EQ(text, QStringLiteral("7"));
    Answering<QInputDialog>(
        [&] { typed = Sink.AskText(QStringLiteral("Tournament TV"), QStringLiteral("IP-Address:"), text); },
        [](QInputDialog& box) {
            // The text is changed before the box is cancelled, so the "7" still found afterwards
            // shows that the edit was dropped, not that nothing was typed.
            box.setTextValue(QStringLiteral("10.0.0.9"));
            box.reject();
        });
    EXPECT_FALSE(typed);
    EXPECT_EQ(text, QStringLiteral("7"));
}

TEST_F(WidgetMessageSinkWindows, TheFileAndFolderChoosersGiveWhatWasChosen) {
    const QString existing = Dir.filePath(QStringLiteral("Draws.pdf"));
    ASSERT_TRUE(test_support::WriteFileBytes(existing, "%PDF-"));
    QString chosen;
    // Saved: a name typed without its suffix gets it.
    Answering<QFileDialog>(
        [&] {
            chosen = Sink.ChooseSaveFile({.Caption = QStringLiteral("Save Draws as PDF"),
                                          .Start = existing,
                                          .Filter = QStringLiteral("PDF files (*.pdf)"),
                                          .DefaultSuffix = QStringLiteral("pdf")});
        },
        [&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Draws as PDF"));
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("PDF files (*.pdf)")});
            // Start names a file here, and the chooser opens in the folder holding it.
            EXPECT_EQ(QDir(dialog.directory()).absolutePath(), QDir(Dir.path()).absolutePath());
            SavePicture(dialog, "message-sink-save-file");
            dialog.selectFile(Dir.filePath(QStringLiteral("Spring")));
            static_cast<QDialog&>(dialog).accept();  // QFileDialog's own is protected
        });
    EXPECT_EQ(chosen, Dir.filePath(QStringLiteral("Spring.pdf")));
    // An existing file, where the program asks its own question: taken without one of the chooser's.
    Answering<QFileDialog>(
        [&] {
            // Draws.pdf already exists, so without the option checked below, accepting it would
            // raise the chooser's own overwrite question on top of the dialog.
            chosen = Sink.ChooseSaveFile({.Caption = {},
                                          .Start = Dir.path(),
                                          .Filter = QStringLiteral("PDF files (*.pdf)"),
                                          .DefaultSuffix = QStringLiteral("pdf"),
                                          .OverwriteAsked = true});
        },
        [&](QFileDialog& dialog) {
            EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
            TypeName(dialog, QStringLiteral("Draws.pdf"));
        });
    EXPECT_EQ(chosen, existing);
    Answering<QFileDialog>(
        [&] {
            // OverwriteAsked is left at its default, so the chooser keeps its own question. The
            // callback neither accepts nor rejects, and chosen, which still held the previous
            // path, must come back empty.
            chosen =
                Sink.ChooseSaveFile({.Caption = {}, .Start = Dir.path(), .Filter = {}, .DefaultSuffix = {}});
        },
        [](QFileDialog& dialog) { EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite)); });
    EXPECT_EQ(chosen, QString()) << "closed: Cancel";
    // Opened, and a folder.
    Answering<QFileDialog>(
        [&] {
            chosen = Sink.ChooseOpenFile({.Caption = {},
                                          .Start = Dir.path(),
                                          .Filter = QStringLiteral("Tournaments (*.bkw);;All files (*)"),
                                          .DefaultSuffix = {}});
        },
        [&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
            EXPECT_EQ(dialog.nameFilters(),
                      QStringList({QStringLiteral("Tournaments (*.bkw)"), QStringLiteral("All files (*)")}));
            SavePicture(dialog, "message-sink-open-file");
            // The first filter lists *.bkw alone, yet a typed name that does not match it is still
            // taken.
            TypeName(dialog, QStringLiteral("Draws.pdf"));
        });
    EXPECT_EQ(chosen, existing);
    const QString folder = Dir.filePath(QStringLiteral("backups"));
    // The folder is made beforehand because a chooser in directory mode accepts only one that
    // exists.
    ASSERT_TRUE(QDir().mkpath(folder));
    Answering<QFileDialog>([&] { chosen = Sink.ChooseFolder(Dir.path()); },
                           [&](QFileDialog& dialog) {
                               EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
                               TypeName(dialog, QStringLiteral("backups"));
                           });
    EXPECT_EQ(QDir(chosen).absolutePath(), QDir(folder).absolutePath());
}

} // namespace
