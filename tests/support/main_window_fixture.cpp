/*
 * Helpers behind the window fixture: they read the script's choosers, open a file with checks,
 * find a team and save pictures.
 */
#include "main_window_fixture.h"

#include <QDir>
#include <QImage>
#include <QWidget>

namespace orvane::test_support {

QStringList TScriptedDialogs::Of(QString TFileChoice::*part) const {
    QStringList parts;
    for (const TFileChoice& choice : Script.Choosers)
        parts << choice.*part;
    return parts;
}

// The messages are counted before the open, so earlier ones do not fail a test that wants none. A
// failed ASSERT leaves only this function; the caller goes on.
void ExpectOpened(TfrmMain& window, const TScriptedDialogs& dialogs, const QString& fileName, TOpenNotes notes) {
    const qsizetype said = dialogs.Messages.size();
    window.OpenFile(fileName);
    ASSERT_TRUE(window.Tournament().Active()) << dialogs.Messages.join(QLatin1Char('\n')).toStdString();
    if (notes == TOpenNotes::None) {
        ASSERT_EQ(dialogs.Messages.size(), said) << dialogs.Messages.join(QLatin1Char('\n')).toStdString();
    }
}

// The first match wins when two teams share the name; the comparison is case-sensitive.
TPlayer* TeamNamed(TTournament& t, const QString& name) {
    for (TPlayer* team : t.Teams())
        if (team->Name() == name)
            return team;
    return nullptr;
}

void SaveScreenshot(const QImage& picture, const QString& name) {
    QDir().mkpath(QStringLiteral(BKW_SCREENSHOT_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(BKW_SCREENSHOT_DIR) + name + QStringLiteral(".png"))) << name.toStdString();
}

// grab renders the widget itself, so a hidden window can be pictured too.
void SaveScreenshot(QWidget& widget, const QString& name) { SaveScreenshot(widget.grab().toImage(), name); }

}  // namespace orvane::test_support
