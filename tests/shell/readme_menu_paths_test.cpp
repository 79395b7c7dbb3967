// The README's organiser half names the program's commands by their menu paths ("Tournament >
// Backup..."); each path it names is one the program's menus show, read from the same tables the
// main window builds its menus from, so that the text and the program cannot drift apart.
#include "model/core/enumerations.h"
#include "shell/action_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <memory>

using namespace orvane;

namespace {

// A menu as the user sees it: its sub-menus and the captions of its items.
struct TShownMenu {
    std::map<QString, std::unique_ptr<TShownMenu>> SubMenus;
    QStringList Items;
};

// Whether the action is shown in the menus in some sport and does something.
bool Shown(const TActionInfo& action) {
    if (!ActionHasCommand(QString::fromLatin1(action.Name)))
        return false;
    for (int sport = spTennis; sport <= spDarts; ++sport)
        if (ActionVisible(action, TActionState{true, true, sport}))
            return true;
    return false;
}

// The main menu's shown menus by caption; hidden menus, sub-menus and items are left out.
TShownMenu ShownMainMenu() {
    TShownMenu main;
    for (const TMenuInfo& info : MainMenuTable()) {
        auto top = std::make_unique<TShownMenu>();
        TShownMenu* current = top.get();  // none inside a hidden sub-menu
        for (const char* raw : info.Items) {
            const QString item = QString::fromLatin1(raw);
            if (item.isEmpty())
                continue;
            if (item == QLatin1String("<")) {
                current = top.get();
            } else if (item.startsWith(QLatin1String(">-"))) {
                current = nullptr;
            } else if (item.startsWith(QLatin1Char('>'))) {
                auto& sub = top->SubMenus[item.mid(1)];
                sub = std::make_unique<TShownMenu>();
                current = sub.get();
            } else if (current) {
                const TActionInfo* action = FindActionInfo(item);
                if (action && Shown(*action))
                    current->Items << QString::fromLatin1(action->Caption).remove(QLatin1Char('&'));
            }
        }
        if (!info.AlwaysHidden)
            main.SubMenus[QString::fromLatin1(info.Caption)] = std::move(top);
    }
    return main;
}

// The menu paths of the text ("Menu > Sub-menu > Item"), each as far as the text names it: a path
// starts at a word followed by " > " and ends with the longest caption of its menu that the text
// goes on with. Returns the paths the menus do not show, each with the text that follows it.
QStringList UnknownMenuPaths(const QString& text, int* found = nullptr) {
    const TShownMenu main = ShownMainMenu();
    const QString flat = text.simplified();
    static const QRegularExpression start(QStringLiteral("(?<!> )\\b([A-Z][A-Za-z]*) > "));
    QStringList unknown;
    int paths = 0;
    for (auto it = start.globalMatch(flat); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        ++paths;
        const QString shown = flat.mid(match.capturedStart(), 60);
        const TShownMenu* menu = &main;
        qsizetype at = match.capturedStart();
        bool resolved = false;
        while (menu) {
            const QString rest = flat.mid(at);
            // A sub-menu: its caption and " > ".
            const TShownMenu* next = nullptr;
            for (const auto& [caption, sub] : menu->SubMenus)
                if (rest.startsWith(caption + QStringLiteral(" > "))) {
                    next = sub.get();
                    at += caption.size() + 3;
                    break;
                }
            if (next) {
                menu = next;
                continue;
            }
            // An item: the longest caption the text goes on with, ending where a word ends.
            qsizetype longest = 0;
            for (const QString& caption : menu->Items)
                if (caption.size() > longest && rest.startsWith(caption) &&
                    (rest.size() == caption.size() || !rest.at(caption.size()).isLetterOrNumber()))
                    longest = caption.size();
            resolved = longest > 0 && menu != &main;
            break;
        }
        if (!resolved)
            unknown << shown;
    }
    if (found)
        *found = paths;
    return unknown;
}

// The organiser half of the README: from "# For organisers" to "# For developers".
QString OrganiserHalf() {
    QFile file(QStringLiteral(BKW_README_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype from = text.indexOf(QStringLiteral("\n# For organisers"));
    const qsizetype to = text.indexOf(QStringLiteral("\n# For developers"));
    if (from < 0 || to < from)
        return QString();
    return text.mid(from, to - from);
}

TEST(ReadmeMenuPaths, EveryMenuPathOfTheOrganiserHalfIsOneTheProgramShows) {
    const QString half = OrganiserHalf();
    ASSERT_FALSE(half.isEmpty()) << BKW_README_FILE << " has no organiser half";
    int found = 0;
    const QStringList unknown = UnknownMenuPaths(half, &found);
    EXPECT_TRUE(unknown.isEmpty()) << "not in the program's menus: " << unknown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(found, 0) << "no menu path read";
}

// What the reading catches: a menu of another program, an item without its dots, an item of a
// sub-menu named without it, a hidden menu and a hidden sub-menu, a path wrapped over two lines.
TEST(ReadmeMenuPaths, TheReadingTellsPathsTheMenusDoNotShow) {
    struct TCase {
        const char* Text;
        bool Shown;
    };
    const TCase cases[] = {
        {"Tournament > Backup... at the end of each day", true},
        {"copy it after Tournament > Close.", true},
        {"Report > Draws > Draws... prints", true},
        {"Report > Matches > Field\n  Schedule... prints", true},
        {"under Extra > Options, Internet", true},
        {"Help > System Info....", true},
        {"File > Backup... at the end of each day", false},
        {"Tournament > Backup at the end", false},
        {"Report > Draws... prints", false},
        {"Player > Add Player... one by one", false},
        {"Report > Players > Players...", false},
        {"Draw > Make Draw... fills", false},
    };
    for (const TCase& c : cases) {
        int found = 0;
        const QStringList unknown = UnknownMenuPaths(QString::fromUtf8(c.Text), &found);
        EXPECT_EQ(found, 1) << c.Text;
        EXPECT_EQ(unknown.isEmpty(), c.Shown) << c.Text;
    }
}

}  // namespace
