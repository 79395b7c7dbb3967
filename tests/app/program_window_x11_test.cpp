// The program's main window as an X server holds it: the icon task bars and window lists show of it
// (_NET_WM_ICON) and the class a desktop matches it to its menu entry by (WM_CLASS against the entry's
// StartupWMClass). The program runs from the build on an X server of the test's own (Xvfb, on a free
// display), under the xcb platform; without either the test is skipped and says why. The windows'
// icon in this offscreen process is checked beside it (main_window_test).
#include "controls/icon_registry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

using namespace orvane;

namespace {

// Ends a process the test started, at once: what it would do on ending is no part of the test.
struct TStartedProcess {
    QProcess Process;
    ~TStartedProcess() {
        if (Process.state() != QProcess::NotRunning) {
            Process.kill();
            Process.waitForFinished(10000);
        }
    }
};

struct TXcbConnection {
    xcb_connection_t* Connection = nullptr;
    ~TXcbConnection() {
        if (Connection)
            xcb_disconnect(Connection);
    }
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The bytes of a window's property (any type), empty when it has none.
QByteArray Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 20);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    // The value's length comes in bytes already, whatever the property's format.
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

struct TShownWindow {
    xcb_window_t Window = 0;
    QByteArray Class;  // WM_CLASS: the instance and the class, each ended by a zero
    QByteArray Icon;   // _NET_WM_ICON: width, height and ARGB pixels of each size, as 32-bit numbers
};

// The program's main window once it is on the screen: a viewable top-level window of the normal
// type (the splash is one of the splash type).
std::optional<TShownWindow> ShownMainWindow(xcb_connection_t* c, xcb_window_t root) {
    const xcb_atom_t type = Atom(c, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t normal = Atom(c, "_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_atom_t icon = Atom(c, "_NET_WM_ICON");
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
    if (!tree)
        return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const xcb_window_t w = children[i];
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        const QByteArray types = Property(c, w, type);
        if (types.size() < 4 || *reinterpret_cast<const uint32_t*>(types.constData()) != normal)
            continue;
        return TShownWindow{w, Property(c, w, XCB_ATOM_WM_CLASS), Property(c, w, icon)};
    }
    return std::nullopt;
}

// The sizes of an _NET_WM_ICON property, each as an image.
std::map<int, QImage> IconImages(const QByteArray& property) {
    std::map<int, QImage> images;
    const auto* words = reinterpret_cast<const uint32_t*>(property.constData());
    const qsizetype count = property.size() / 4;
    for (qsizetype at = 0; at + 2 <= count;) {
        const int width = int(words[at]), height = int(words[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + qsizetype(width) * height > count)
            break;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, words[at + qsizetype(y) * width + x]);
        at += qsizetype(width) * height;
        images[width] = image;
    }
    return images;
}

// The largest difference of a channel between two images of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                largest = std::max(largest, std::abs(d));
        }
    return largest;
}

// The value of a key of the desktop entry's group.
QString DesktopEntryValue(const QString& key) {
    QFile entry(QStringLiteral(BKW_DESKTOP_SOURCE_DIR BKW_DESKTOP_ID ".desktop"));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    for (const QByteArray& line : entry.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
    return {};
}

// The sizes side by side on a task bar's grey, largest first: the picture of what the server holds.
QImage IconSheet(const std::map<int, QImage>& images) {
    int width = 8, height = 0;
    for (const auto& [size, image] : images) {
        width += size + 8;
        height = std::max(height, size);
    }
    QImage sheet(width, height + 16, QImage::Format_ARGB32);
    sheet.fill(QColor(0x30, 0x30, 0x38));
    QPainter painter(&sheet);
    int x = 8;
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        painter.drawImage(x, 8 + height - it->first, it->second);
        x += it->first + 8;
    }
    return sheet;
}

TEST(ProgramWindowOnX, TheMainWindowCarriesTheProgramsIconAndTheEntrysClass) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed (Debian: xvfb), so there is no X server to show the window on";

    // The server chooses a free display itself and names it on its output.
    TStartedProcess server;
    server.Process.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                QStringLiteral("tcp")});
    if (!server.Process.waitForStarted(20000))
        GTEST_SKIP() << "Xvfb did not start: " << server.Process.errorString().toStdString();
    QByteArray said;
    for (int i = 0; i < 60 && !said.contains('\n') && server.Process.state() == QProcess::Running; ++i) {
        server.Process.waitForReadyRead(500);
        said += server.Process.readAllStandardOutput();
    }
    bool numbered = false;
    const int display = said.trimmed().toInt(&numbered);
    if (!numbered)
        GTEST_SKIP() << "Xvfb named no display: " << server.Process.readAllStandardError().toStdString();
    const QByteArray displayName = ":" + QByteArray::number(display);

    TXcbConnection x;
    x.Connection = xcb_connect(displayName.constData(), nullptr);
    if (xcb_connection_has_error(x.Connection))
        GTEST_SKIP() << "the test could not connect to Xvfb on " << displayName.constData();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.Connection)).data->root;

    // The program as built, with a home of its own and the xcb platform.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString runtime = home.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(displayName));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.remove(QStringLiteral("BKW_STARTUP_MARK"));
    TStartedProcess program;
    program.Process.setProcessEnvironment(environment);
    program.Process.setProcessChannelMode(QProcess::MergedChannels);
    program.Process.start(QStringLiteral(BKW_PROGRAM), {});
    ASSERT_TRUE(program.Process.waitForStarted(20000)) << program.Process.errorString().toStdString();

    // The splash stays three seconds before the main window shows: a sanitizer build takes longer.
    std::optional<TShownWindow> shown;
    for (int i = 0; i < 1200 && !shown; ++i) {
        if (program.Process.state() != QProcess::Running) {
            const QString output = QString::fromLocal8Bit(program.Process.readAll());
            if (output.contains(QStringLiteral("platform plugin")))
                GTEST_SKIP() << "the program cannot run under xcb here: " << output.toStdString();
            FAIL() << "the program ended (status " << program.Process.exitCode() << "): " << output.toStdString();
        }
        shown = ShownMainWindow(x.Connection, root);
        if (!shown)
            QThread::msleep(100);
    }
    ASSERT_TRUE(shown) << "the main window did not come on the screen in two minutes";
    // The icon is set as the window is made; wait the little it may take to reach the server.
    for (int i = 0; i < 50 && shown->Icon.isEmpty(); ++i) {
        QThread::msleep(100);
        shown = ShownMainWindow(x.Connection, root);
        ASSERT_TRUE(shown);
    }

    // The class a desktop matches the window by is the one the entry names.
    const QList<QByteArray> wmClass = shown->Class.split('\0');
    ASSERT_GE(wmClass.size(), 2) << shown->Class.toStdString();
    EXPECT_EQ(wmClass[0], QByteArray("orvane"));
    EXPECT_EQ(QString::fromUtf8(wmClass[1]), DesktopEntryValue(QStringLiteral("StartupWMClass")));
    EXPECT_FALSE(DesktopEntryValue(QStringLiteral("StartupWMClass")).isEmpty());

    // The icon: the program's own drawing at the sizes task bars take, not a generic picture.
    const std::map<int, QImage> images = IconImages(shown->Icon);
    ASSERT_FALSE(images.empty()) << "the window has no _NET_WM_ICON";
    for (const int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(images.count(size));
        const QImage& image = images.at(size);
        EXPECT_EQ(image.height(), size);
        const QImage drawn = ProgramIcon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), image.size());
        EXPECT_LE(LargestDifference(image, drawn), 3);
    }
    int opaque = 0;
    const QImage& large = images.rbegin()->second;
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            opaque += qAlpha(large.pixel(x, y)) > 200;
    EXPECT_GT(opaque, large.width() * large.height() / 3) << "a drawing, not an empty square";

    const QString folder = QStringLiteral(BKW_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    EXPECT_TRUE(IconSheet(images).save(folder + QStringLiteral("taskbar-icon-from-x-server.png")));
}

}  // namespace
