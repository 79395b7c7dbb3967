// The program: one copy per user, the splash while the main window is built, then the main window.
#include "app/dialogs/user_dialogs.h"
#include "app/main/main_window.h"
#include "app/main/orvane_application.h"
#include "app/dialogs/system_info_dialog.h"
#include "app/main/single_copy.h"
#include "app/main/splash_window.h"
#include "platform/secret_store.h"
#include "platform/user_settings_store.h"
#include "shell/configuration.h"
#include "shell/single_instance.h"
#include "shell/tournament_file_store.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QThread>
#include <QTimer>

using namespace orvane;

int main(int argc, char** argv) {
    TOrvaneApplication app(argc, argv);
    // The program's display name, which the reports print, rather than the program file's. On X11 it
    // is the class of the program's windows too (WM_CLASS "orvane", "Marlenvik"), which the desktop
    // entry's StartupWMClass names, so that a desktop matches the windows to the entry.
    QCoreApplication::setApplicationName(ApplicationTitle());
    // The desktop entry the desktop matches the program's windows to (their icon and name in the
    // task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral(BKW_DESKTOP_ID));
    // Dates and numbers follow the user's regional settings.
    QLocale::setDefault(QLocale::system());

    // The lock is named after the program file, so that a renamed copy is not stopped.
    TSingleInstanceGuard guard(InstanceName(QCoreApplication::applicationFilePath()));
    TUserDialogs dialogs;
    if (!AcquireSingleCopy(guard, dialogs))
        return 0;

    // The requirements check shows itself only when something the program needs is missing; the
    // program then starts as usual.
    {
        TFormSystemInfo check;
        if (!check.AnalyzeSystem())
            check.exec();
    }

    QElapsedTimer shown;
    shown.start();
    TfrmSplash splash;
    splash.show();
    app.processEvents();

    TUserSettingsStore store(QStringLiteral("Orvane Kellith"), QStringLiteral("BKW"));
    TKeychainSecretStore secrets(ApplicationTitle());
    Configuration().SetStore(&store, &secrets);
    TTournamentFileStore files;
    TfrmMain main(Configuration(), dialogs, &files);
    dialogs.SetMainWindow(&main);
    // What a window's handler still lets out is told over the main window.
    app.SetMessages(&dialogs);

    // The splash stays at least three seconds, however fast the window was built.
    while (shown.elapsed() < 3000) {
        app.processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    // The main window is shown first: the splash waits until the window it hands over to is on the
    // screen, which a window not yet shown never is (a second lost to the wait's timeout).
    main.show();
    splash.finish(&main);
    main.FirstShow(app.arguments());
    // A start-up measurement (bench/startup_time.sh) names a file in BKW_STARTUP_MARK: the program
    // writes the wall clock into it once the main window takes input, and ends.
    if (const QString mark = qEnvironmentVariable("BKW_STARTUP_MARK"); !mark.isEmpty())
        QTimer::singleShot(0, &app, [mark] {
            QFile out(mark);
            if (out.open(QIODevice::WriteOnly))
                out.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
            QCoreApplication::exit(0);  // at once: quit() would ask the main window to close
        });
    const int result = app.exec();
    // The sink goes with the main window; what the teardown might still let out is logged.
    app.SetMessages(nullptr);
    return result;
}
