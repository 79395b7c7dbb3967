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
QString MemberOfLink(const QUrl& link) {
    if (!link.isRelative() || link.hasQuery() || !link.host().isEmpty())
        return QString();
    const QString path = link.path();
    if (path.isEmpty() || path.contains(QLatin1Char('/')) || path.contains(QLatin1Char('\\')) ||
        path.contains(QLatin1String("..")))
        return QString();
    return QStringLiteral("help\\") + path;
}

QByteArray MemberBytes(const QString& member) {
    QByteArray bytes;
    try {
        LoadSystemBitmap(bytes, member);
    } catch (const std::exception&) {
        // No system archive: the help shows nothing and reports nothing.
        bytes.clear();
    }
    return bytes;
}

}  // namespace

THelpBrowser::THelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setWindowTitle(QStringLiteral("Help"));
    resize(640, 480);
    connect(this, &QTextBrowser::anchorClicked, this, &THelpBrowser::FollowLink);
}

bool THelpBrowser::ShowMember(const QString& memberName) {
    const QByteArray bytes = MemberBytes(memberName);
    FCurrentMember = bytes.isEmpty() ? QString() : memberName;
    setHtml(QString::fromUtf8(bytes));
    return !bytes.isEmpty();
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
    const QString member = MemberOfLink(name);
    if (member.isEmpty())
        return QVariant();
    const QByteArray bytes = MemberBytes(member);
    if (type == QTextDocument::ImageResource)
        return bytes;
    return QString::fromUtf8(bytes);
}

void THelpBrowser::FollowLink(const QUrl& link) {
    const QString member = MemberOfLink(link);
    if (!member.isEmpty())
        ShowMember(member);
}

void THTMLHelp::ShowContext(int context) {
    FLastContext = context;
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
    FWindow->ShowMember(HelpPageMember(context));
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
}

void THTMLHelp::SetOwner(QWidget* owner) {
    const QRect geometry = FWindow->geometry();
    const bool visible = FWindow->isVisible();
    if (FOwner)
        FOwner->removeEventFilter(&FOwnerWatch);
    FWindow->setParent(owner, Qt::Window);
    FOwner = owner;
    if (owner)
        owner->installEventFilter(&FOwnerWatch);
    FWindow->setGeometry(geometry);
    if (visible)
        FWindow->show();
}

bool THTMLHelp::TOwnerWatch::eventFilter(QObject* watched, QEvent* event) {
    THTMLHelp& help = HTMLHelp();
    if (event->type() == QEvent::Hide && watched == help.FOwner.data() && help.FWindow)
        help.SetOwner(nullptr);
    return false;
}

void THTMLHelp::Shutdown() {
    if (FOwner)
        FOwner->removeEventFilter(&FOwnerWatch);
    FOwner = nullptr;
    delete FWindow.data();
}

void THTMLHelp::SetHelpContext(QWidget* widget, int context) { widget->setProperty(kHelpContextProperty, context); }

int THTMLHelp::HelpContextOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kHelpContextProperty);
        if (v.isValid() && v.toInt() != 0)
            return v.toInt();
        // A dialog of the libraries below the program carries its context in the table of dialogs.
        if (const int context = DialogHelpContext(w->objectName()))
            return context;
    }
    return kHelpContentsContext;
}

void THTMLHelp::InstallF1(QWidget* window) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [window] {
        HTMLHelp().ShowContext(HelpContextOf(QApplication::focusWidget() && window->isAncestorOf(QApplication::focusWidget())
                                                 ? QApplication::focusWidget()
                                                 : window));
    });
}

THTMLHelp& HTMLHelp() {
    static THTMLHelp help;
    // The wizards and dialogs below the program ask through the help request hook.
    static const bool plugged = [] {
        SetHelpViewer([](int context) { HTMLHelp().ShowContext(context); });
        return true;
    }();
    (void)plugged;
    return help;
}

}  // namespace orvane
