#include "archive/archive.h"
#include "archive/program_folder.h"
#include "archive/ui/progress_window.h"
#include "archive/ui/system_bitmap.h"
#include "test_helpers.h"

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QThread>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class ProgressWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override {
        // The window at once, unless a test asks for the show delay.
        SetProgressShowDelay(0);
        SetProgramFolder(dir.path());
        QImage busy(320, 60, QImage::Format_RGB32);
        busy.fill(Qt::darkBlue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        busy.save(&buffer, "BMP");
        WriteFileBytes(dir.filePath("busy.bmp"), png);
        TArchive a;
        a.New(SystemArchiveName());
        a.AddFile(dir.path(), QStringLiteral("busy.bmp"));
        a.ProcessChanges();
    }
    void TearDown() override {
        HideProgress();
        SetProgressShowDelay(kProgressShowDelay);
        SetProgramFolder(QString());
    }
};

// Types a into the edit as the window system would hand it over.
void TypeA(QLineEdit& edit) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&edit, &press);
}

// A shown main window holding one edit.
QLineEdit* ShowWithEdit(QMainWindow& main) {
    auto* edit = new QLineEdit;
    main.setCentralWidget(edit);
    main.show();
    return edit;
}

// After HideProgress: no window, the main window enabled and taking input, the default cursor.
void ExpectAllGivenBack(QMainWindow& main, QLineEdit& edit) {
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(main.isEnabled());
    TypeA(edit);
    EXPECT_EQ(edit.text(), QStringLiteral("a"));
}

}  // namespace

TEST_F(ProgressWindowTest, ShowDisablesOtherWindowsAndSetsTheBusyCursor) {
    QMainWindow main;
    main.resize(800, 600);
    main.show();
    ShowProgress(QStringLiteral("Opening"));
    TfrmProgress* window = ProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Opening"));
    EXPECT_FALSE(main.isEnabled());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(window->Image1()->size(), QSize(320, 60));
    EXPECT_EQ(window->ProgressBar()->size(), QSize(320, 16));
    EXPECT_FALSE(window->Image1()->pixmap().isNull());

    ShowProgress(QStringLiteral("Second"));  // keeps the first window and caption
    EXPECT_EQ(ProgressWindow(), window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Opening"));
    SetProgress(42);
    EXPECT_EQ(window->ProgressBar()->value(), 42);

    HideProgress();
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Work that ends within the show delay shows no window; meanwhile the windows take no input and the
// busy cursor is set, and both are given back at the end.
TEST_F(ProgressWindowTest, QuickWorkShowsNoWindowAndTakesNoInputMeanwhile) {
    SetProgressShowDelay(60000);
    QMainWindow main;
    QLineEdit* edit = ShowWithEdit(main);
    ShowProgress(QStringLiteral("Opening"));
    EXPECT_EQ(ProgressWindow(), nullptr);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    TypeA(*edit);
    EXPECT_EQ(edit->text(), QString());
    SetProgress(40);
    EXPECT_EQ(ProgressWindow(), nullptr);

    HideProgress();
    ExpectAllGivenBack(main, *edit);
}

// Work that runs past the delay shows the window at its next report, with the first caption and the
// reported position, and the other windows disabled as with a window shown at once.
TEST_F(ProgressWindowTest, WorkPastTheDelayShowsTheWindowAtItsNextReport) {
    SetProgressShowDelay(1);
    QMainWindow main;
    QLineEdit* edit = ShowWithEdit(main);
    ShowProgress(QStringLiteral("Opening"));
    ShowProgress(QStringLiteral("Second"));
    QThread::msleep(20);
    EXPECT_EQ(ProgressWindow(), nullptr) << "nothing reported yet";
    SetProgress(30);
    TfrmProgress* window = ProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Opening"));
    EXPECT_EQ(window->ProgressBar()->value(), 30);
    EXPECT_FALSE(main.isEnabled());
    SetProgress(60);
    EXPECT_EQ(window->ProgressBar()->value(), 60);

    HideProgress();
    ExpectAllGivenBack(main, *edit);
}

// A widget that counts its paints.
class TPaintCounter : public QWidget {
public:
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

// A shown main window whose content counts its paints, painted once.
TPaintCounter* ShowPainted(QMainWindow& main) {
    auto* content = new TPaintCounter;
    main.setCentralWidget(content);
    main.resize(400, 300);
    main.show();
    for (int i = 0; i < 100 && content->Paints == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return content;
}

// The disabled windows keep their look under the window: none of them is painted again (in its
// disabled look) while the work runs, and each is painted as it is once the window closes.
TEST_F(ProgressWindowTest, TheWindowsUnderItArePaintedOnlyOnceItCloses) {
    QMainWindow main;
    TPaintCounter* content = ShowPainted(main);
    const int before = content->Paints;
    ASSERT_GT(before, 0);

    ShowProgress(QStringLiteral("Opening"));
    ASSERT_NE(ProgressWindow(), nullptr);
    EXPECT_FALSE(main.isEnabled());
    EXPECT_FALSE(content->isEnabled());
    content->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(content->Paints, before);

    HideProgress();
    EXPECT_TRUE(main.isEnabled());
    for (int i = 0; i < 100 && content->Paints == before; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GT(content->Paints, before);
}

// A wait shows what it waits for and Cancel; while it waits the windows under it stay disabled but
// are painted, Cancel is told through Answer, and the busy cursor of the work around it stays.
TEST_F(ProgressWindowTest, AWaitNamesWhatItWaitsForKeepsThePaintingAndCanBeCancelled) {
    QMainWindow main;
    TPaintCounter* content = ShowPainted(main);
    QApplication::setOverrideCursor(Qt::WaitCursor);  // the work around the wait
    {
        TScopedWaitProgress wait(QStringLiteral("Server"), QStringLiteral("Waiting for the server at host:1..."));
        TfrmProgress* window = ProgressWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->WaitingText()->text(), QStringLiteral("Waiting for the server at host:1..."));
        EXPECT_TRUE(window->CancelButton()->isVisible());
        EXPECT_FALSE(main.isEnabled());
        const int before = content->Paints;
        content->update();
        EXPECT_TRUE(wait.Answer(0, 0));
        EXPECT_GT(content->Paints, before);
        EXPECT_EQ(window->ProgressBar()->maximum(), 0);  // busy while nothing is known
        EXPECT_TRUE(wait.Answer(50, 200));
        EXPECT_EQ(window->ProgressBar()->value(), 25);
        window->CancelButton()->click();
        EXPECT_FALSE(wait.Answer(50, 200));
    }
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Within a running operation the wait lends its window and gives it back as it was.
    ShowProgress(QStringLiteral("Publishing"));
    TfrmProgress* outer = ProgressWindow();
    {
        TScopedWaitProgress wait(QStringLiteral("Server"), QStringLiteral("Waiting..."));
        EXPECT_EQ(ProgressWindow(), outer);
        EXPECT_TRUE(outer->CancelButton()->isVisible());
    }
    EXPECT_EQ(ProgressWindow(), outer);
    EXPECT_FALSE(outer->CancelButton()->isVisible());
    EXPECT_FALSE(outer->WaitingText()->isVisible());
    HideProgress();
}

TEST_F(ProgressWindowTest, HideWithoutShowOnlyResetsTheCursor) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SetProgress(10);
    HideProgress();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ProgressWindow(), nullptr);
}

TEST_F(ProgressWindowTest, MissingPictureLeavesItEmpty) {
    QFile::remove(SystemArchiveName());
    QImage image;
    EXPECT_ANY_THROW(LoadSystemBitmap(image, QStringLiteral("busy.bmp")));
    ShowProgress(QStringLiteral("x"));
    ASSERT_NE(ProgressWindow(), nullptr);
    EXPECT_TRUE(ProgressWindow()->Image1()->pixmap().isNull());
    EXPECT_TRUE(ProgressWindow()->isVisible());
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
