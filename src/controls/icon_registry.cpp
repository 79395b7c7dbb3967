#include "controls/icon_registry.h"

#include "archive/ui/system_bitmap.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QSvgRenderer>

// The program's icon is a resource of this library, which registers only when asked (a static
// library's unreferenced parts are not linked).
static void InitProgramIconResource() { Q_INIT_RESOURCE(program_icon); }

namespace orvane {

namespace {

const QHash<int, QString>& IconNames() {
    static const QHash<int, QString> names = {
        // Pages and navigation
        {48, QStringLiteral("go-home")},
        {68, QStringLiteral("system-users")},
        {172, QStringLiteral("avatar-default")},
        {51, QStringLiteral("preferences-desktop-personal")},
        {62, QStringLiteral("x-office-address-book")},
        {57, QStringLiteral("x-office-spreadsheet")},
        {58, QStringLiteral("x-office-spreadsheet")},
        {55, QStringLiteral("mail-message-new")},
        // List cells: a memo or note, a woman, a match on its court, a printed score sheet
        {104, QStringLiteral("accessories-text-editor")},
        {173, QStringLiteral("avatar-default")},
        {42, QStringLiteral("media-playback-start")},
        {100, QStringLiteral("document-print")},
        // Stages by type: other, main, qualifying, reserve (the excluded stage has 15, a sports picture)
        {11, QStringLiteral("folder")},
        {12, QStringLiteral("starred")},
        {13, QStringLiteral("go-next")},
        {14, QStringLiteral("appointment-soon")},
        // Event status: no roster, no draws, no entries in the draws, no schedule, partly scheduled,
        // scheduled, finished
        {2001, QStringLiteral("dialog-error")},
        {2002, QStringLiteral("dialog-warning")},
        {2003, QStringLiteral("dialog-question")},
        {2004, QStringLiteral("appointment-missed")},
        {2005, QStringLiteral("appointment-soon")},
        {2006, QStringLiteral("appointment-new")},
        {2007, QStringLiteral("emblem-default")},
        // Sports: matches, match, team matches and the court
        {15, QStringLiteral("applications-games")},
        {20, QStringLiteral("applications-games")},
        {21, QStringLiteral("applications-games")},
        {22, QStringLiteral("applications-games")},
        {25, QStringLiteral("applications-games")},
        {80, QStringLiteral("x-office-calendar")},
        {81, QStringLiteral("x-office-calendar")},
        {82, QStringLiteral("x-office-calendar")},
        {86, QStringLiteral("x-office-calendar")},
        {250, QStringLiteral("video-display")},
        {251, QStringLiteral("video-display")},
        {252, QStringLiteral("video-display")},
        {253, QStringLiteral("video-display")},
        // Actions
        {1001, QStringLiteral("document-new")},
        {1002, QStringLiteral("document-open")},
        {1003, QStringLiteral("window-close")},
        {1004, QStringLiteral("document-save")},
        {1005, QStringLiteral("document-revert")},
        {1006, QStringLiteral("document-save-as")},
        {1007, QStringLiteral("application-exit")},
        {1008, QStringLiteral("document-properties")},
        {1009, QStringLiteral("document-print")},
        {1010, QStringLiteral("list-add")},
        {1011, QStringLiteral("list-remove")},
        {1012, QStringLiteral("edit-find")},
        {1013, QStringLiteral("x-office-calendar")},
        {1014, QStringLiteral("document-open-recent")},
        {1015, QStringLiteral("document-send")},
        {1016, QStringLiteral("mail-message-new")},
        {1017, QStringLiteral("phone")},
        {1018, QStringLiteral("x-office-spreadsheet")},
        {1019, QStringLiteral("appointment-new")},
        {1020, QStringLiteral("edit-clear")},
        {1021, QStringLiteral("insert-link")},
        {1022, QStringLiteral("view-sort-descending")},
        {1023, QStringLiteral("format-justify-fill")},
        {1024, QStringLiteral("preferences-desktop")},
        {1025, QStringLiteral("accessories-calculator")},
        {1026, QStringLiteral("go-jump")},
        {1027, QStringLiteral("go-up")},
        {1028, QStringLiteral("go-down")},
        {1029, QStringLiteral("object-flip-horizontal")},
        {1030, QStringLiteral("network-transmit")},
        {1031, QStringLiteral("contact-new")},
        {1032, QStringLiteral("mail-send")},
        {1033, QStringLiteral("mail-send-receive")},
        {1034, QStringLiteral("preferences-system")},
        {1035, QStringLiteral("video-display")},
        {1036, QStringLiteral("help-contents")},
        {1037, QStringLiteral("web-browser")},
        {1038, QStringLiteral("dialog-information")},
        {1039, QStringLiteral("system-software-update")},
        {1040, QStringLiteral("applications-games")},
        {1041, QStringLiteral("help-about")},
        {1042, QStringLiteral("x-office-document")},
        {1043, QStringLiteral("video-display")},
    };
    return names;
}

}  // namespace

QString PictureIconName(int picture) { return IconNames().value(picture); }

QIcon PictureIcon(int picture) {
    // The lists' own pictures come from the system archive, so that a man, a woman and a team look
    // alike on every desktop; the others follow the desktop's theme.
    static QHash<int, QImage> archived;
    if (picture == 51 || picture == 68 || picture == 104 || picture == 172 || picture == 173) {
        auto found = archived.find(picture);
        if (found == archived.end()) {
            QImage image;
            try {
                LoadSystemBitmap(image, QStringLiteral("images\\list\\%1.png").arg(picture));
            } catch (...) {
                image = QImage();
            }
            found = archived.insert(picture, image);
        }
        if (!found->isNull())
            return QIcon(QPixmap::fromImage(*found));
    }
    const QString name = PictureIconName(picture);
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}

QIcon ProgramIcon() {
    static const QIcon icon = [] {
        InitProgramIconResource();
        // Rendered here at the sizes window managers and task bars ask for, rather than through the
        // SVG icon engine, which is a plug-in that a system may lack.
        QIcon drawn;
        QSvgRenderer drawing(QStringLiteral(":/icons/program.svg"));
        if (!drawing.isValid())
            return drawn;
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            drawing.render(&painter);
            painter.end();
            drawn.addPixmap(QPixmap::fromImage(image));
        }
        return drawn;
    }();
    return icon;
}

void InitIconTheme() {
    // Platforms without a desktop theme (offscreen, bare window managers) search no icon folders:
    // add the system's data folders.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = data + QStringLiteral("/icons");
        if (!paths.contains(icons) && QDir(icons).exists())
            paths << icons;
    }
    QIcon::setThemeSearchPaths(paths);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    if (QIcon::fallbackThemeName().isEmpty())
        QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
}

}  // namespace orvane
