// The modal window driver the window tests share: which window reaches which part of a test, what is
// closed unseen, and what fails the test.
#include "test_support/modal_windows.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QMenu>
#include <QMessageBox>

#include <functional>
#include <vector>

using namespace orvane;

namespace {

// Shows a message box and waits for it, as a command's question does.
void ShowBox(const char* title) {
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(title), QStringLiteral("text"));
    box.exec();
}

// A dialog of a type of its own, as a command's window is.
class TOptionsDialog : public QDialog {};

// Shows a dialog and waits for it; true when it was accepted.
bool ShowDialog(const char* title) {
    QDialog dialog;
    dialog.setWindowTitle(QString::fromLatin1(title));
    return dialog.exec() == QDialog::Accepted;
}

void ShowOptions() {
    TOptionsDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Options"));
    dialog.exec();
}

TEST(ModalWindows, OnlyModalHoldsToTheOneWindowOfItsType) {
    const struct {
        const char* Name;
        std::function<void()> Trigger;
        int Handed;
        const char* Told;  // in the failure; none where it holds
    } cases[] = {
        {"the dialog alone", ShowOptions, 1, nullptr},
        {"no window", [] {}, 0, "no window came up"},
        {"another window instead", [] { ShowBox("Question"); }, 0, "other windows came up instead: \"Question: text\""},
        {"a box before the dialog", [] { ShowBox("Question"); ShowOptions(); }, 1,
         "other windows came up too: \"Question: text\", \"Options\""},
        {"the dialog twice", [] { ShowOptions(); ShowOptions(); }, 1, "other windows came up too: \"Options\", \"Options\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        int handed = 0;
        const ::testing::AssertionResult held =
            test_support::OnlyModal<TOptionsDialog>(c.Trigger, [&handed](TOptionsDialog&) { ++handed; });
        EXPECT_EQ(handed, c.Handed);
        EXPECT_EQ(static_cast<bool>(held), c.Told == nullptr);
        if (c.Told) {
            EXPECT_EQ(std::string(held.message()), c.Told);
        }
    }
}

// Each step gets its window in the order they come up; a window past the steps is closed unseen, and a
// step for another type fails naming the window it got.
TEST(ModalWindows, InTurnHandsEachWindowToItsStep) {
    std::vector<QString> seen;
    bool accepted = false;
    const QStringList shown = test_support::ModalWindowsInTurn(
        [&accepted] {
            accepted = ShowDialog("First");
            ShowBox("Second");
            ShowDialog("Third");
        },
        {test_support::OfType<QDialog>([&seen](QDialog& d) {
             seen.push_back(d.windowTitle());
             d.accept();
         }),
         [&seen](QWidget& w) { seen.push_back(w.windowTitle()); }});
    EXPECT_TRUE(accepted);
    EXPECT_EQ(seen, std::vector<QString>({QStringLiteral("First"), QStringLiteral("Second")}));
    EXPECT_EQ(shown, QStringList({QStringLiteral("First"), QStringLiteral("Second: text"), QStringLiteral("Third")}));

    EXPECT_NONFATAL_FAILURE(test_support::ModalWindowsInTurn([] { ShowBox("Question"); },
                                                             {test_support::OfType<QMenu>({})}),
                            "another window came up: \"Question: text\"");
}

TEST(ModalWindows, APopUpMenuIsHandedToTheTestAndClosed) {
    QMenu menu;
    menu.addAction(QStringLiteral("Free Field"));
    QStringList offered;
    QAction* chosen = nullptr;
    EXPECT_TRUE(test_support::WhilePopupMenu([&] { chosen = menu.exec(QPoint(10, 10)); }, [&offered](QMenu& shown) {
        for (QAction* a : shown.actions())
            offered << a->text();
    }));
    EXPECT_EQ(offered, QStringList({QStringLiteral("Free Field")}));
    EXPECT_EQ(chosen, nullptr) << "closed, not chosen";
    EXPECT_FALSE(menu.isVisible());

    bool handed = false;
    EXPECT_FALSE(test_support::WhilePopupMenu([] {}, [&handed](QMenu&) { handed = true; }));
    EXPECT_FALSE(handed);
}

// A sweep's press: the dialog it opens and the menu that dialog opens are both closed at once.
TEST(ModalWindows, WindowsClosedWhileClosesDialogsAndMenus) {
    QAction* chosen = nullptr;
    bool accepted = true;
    const QStringList shown = test_support::WindowsClosedWhile([&] {
        QMenu menu;
        menu.addAction(QStringLiteral("Item"));
        chosen = menu.exec(QPoint(10, 10));
        accepted = ShowDialog("Properties");
    });
    EXPECT_EQ(chosen, nullptr);
    EXPECT_FALSE(accepted) << "closed with its Cancel";
    EXPECT_EQ(shown, QStringList({QStringLiteral("Properties")}));
}

}  // namespace
