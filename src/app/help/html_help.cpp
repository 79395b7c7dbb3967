#include "app/help/html_help.h"

#include "archive/system_files.h"
#include "controls/help_request.h"
#include "shell/help_contexts.h"

#include <QApplication>
#include <QShortcut>
#include <QUrl>

#include <exception>

namespace orvane {

namespace {

const char* const kHelpContextProperty = "orvaneHelpContext";

// The member of a page link: a bare page name such as "1000.htm" inside the help folder.
QString MemberOfLink(const QUrl& Link) {
    if (!Link.isRelative() || Link.hasQuery() || !Link.host().isEmpty())
        return QString();
    const QString path = Link.path();
    if (path.isEmpty() || path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\')) ||
        path.contains(QLatin1String("..")))
        return QString();
    return QStringLiteral("help\\") + path;
}

QByteArray MemberBytes(const QString& Member) {
    QByteArray bytes;
    try {
        LoadSystemBitmap(bytes, Member);
    } catch (const std::exception&) {
        // No system archive: the help shows nothing and reports nothing.
        bytes.clear();
    }
    return bytes;
}

}  // namespace

THelpBrowser::THelpBrowser(QWidget* Parent) : QTextBrowser(Parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setWindowTitle(QStringLiteral("Help"));
    resize(640, 480);
    connect(this, &QTextBrowser::anchorClicked, this, &THelpBrowser::FollowLink);
}

bool THelpBrowser::ShowMember(const QString& MemberName) {
    const QByteArray bytes = MemberBytes(MemberName);
    FCurrentMember = bytes.isEmpty() ? QString() : MemberName;
    setHtml(QString::fromUtf8(bytes));
    return !bytes.isEmpty();
}

QVariant THelpBrowser::loadResource(int Type, const QUrl& Name) {
    const QString member = MemberOfLink(Name);
    if (member.isEmpty())
        return QVariant();
    const QByteArray bytes = MemberBytes(member);
    if (Type == QTextDocument::ImageResource)
        return bytes;
    return QString::fromUtf8(bytes);
}

void THelpBrowser::FollowLink(const QUrl& Link) {
    const QString member = MemberOfLink(Link);
    if (!member.isEmpty())
        ShowMember(member);
}

void THTMLHelp::ShowContext(int Context) {
    FLastContext = Context;
    if (!FWindow) {
        FWindow = new THelpBrowser();
        FWindow->setAttribute(Qt::WA_QuitOnClose, false);
    }
    // While a modal dialog runs, every other window is blocked: the help window then becomes a
    // window of the dialog's own, in front of it and usable beside it, and goes back to being a
    // window of its own when the dialog closes.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == FWindow.data())
        modal = nullptr;
    if (FWindow->parentWidget() != modal)
        SetOwner(modal);
    FWindow->ShowMember(HelpPageMember(Context));
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
}

void THTMLHelp::SetOwner(QWidget* Owner) {
    const QRect geometry = FWindow->geometry();
    const bool visible = FWindow->isVisible();
    if (FOwner)
        FOwner->removeEventFilter(&FOwnerWatch);
    FWindow->setParent(Owner, Qt::Window);
    FOwner = Owner;
    if (Owner)
        Owner->installEventFilter(&FOwnerWatch);
    FWindow->setGeometry(geometry);
    if (visible)
        FWindow->show();
}

bool THTMLHelp::TOwnerWatch::eventFilter(QObject* Watched, QEvent* Event) {
    THTMLHelp& help = HTMLHelp();
    if (Event->type() == QEvent::Hide && Watched == help.FOwner.data() && help.FWindow)
        help.SetOwner(nullptr);
    return false;
}

void THTMLHelp::Shutdown() {
    if (FOwner)
        FOwner->removeEventFilter(&FOwnerWatch);
    FOwner = nullptr;
    delete FWindow.data();
}

void THTMLHelp::SetHelpContext(QWidget* Widget, int Context) { Widget->setProperty(kHelpContextProperty, Context); }

int THTMLHelp::HelpContextOf(const QWidget* Widget) {
    for (const QWidget* w = Widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kHelpContextProperty);
        if (v.isValid() && v.toInt() != 0)
            return v.toInt();
        // A dialog of the libraries below the program carries its context in the table of dialogs.
        if (const int context = DialogHelpContext(w->objectName()))
            return context;
    }
    return kHelpContentsContext;
}

void THTMLHelp::InstallF1(QWidget* Window) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), Window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, Window, [Window] {
        HTMLHelp().ShowContext(HelpContextOf(QApplication::focusWidget() && Window->isAncestorOf(QApplication::focusWidget())
                                                 ? QApplication::focusWidget()
                                                 : Window));
    });
}

THTMLHelp& HTMLHelp() {
    static THTMLHelp help;
    // The wizards and dialogs below the program ask through the help request hook.
    static const bool plugged = [] {
        SetHelpViewer([](int Context) { HTMLHelp().ShowContext(Context); });
        return true;
    }();
    (void)plugged;
    return help;
}

}  // namespace orvane
