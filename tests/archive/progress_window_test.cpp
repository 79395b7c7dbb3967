#include "archive/archive.h"
#include "archive/shell_services.h"
#include "archive/ui/progress_window.h"
#include "archive/ui/system_bitmap.h"
#include "test_helpers.h"

#include <QApplication>
#include <QBuffer>
#include <QMainWindow>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

class ProgressWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    void SetUp() override {
        SetProgramFolder(dir.path());
        QImage busy(320, 60, QImage::Format_RGB32);
        busy.fill(Qt::darkBlue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        busy.save(&buffer, "BMP");
        WriteFile(dir.filePath("busy.bmp"), png);
        TArchive a;
        a.New(SystemArchiveName());
        a.AddFile(dir.path(), QStringLiteral("busy.bmp"));
        a.ProcessChanges();
    }
    void TearDown() override {
        HideProgress();
        SetProgramFolder(QString());
    }
};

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
