#include "app/help/html_help.h"

#include "archive/system_files.h"
#include "controls/help_request.h"
#include "shell/help_contexts.h"

#include <QApplication>
#include <QScreen>
#include <QShortcut>
#include <QUrl>

#include <algorithm>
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

// The frame of the help window beside the owner's frame: to its right, else to its left, at its
// top, and whole inside the screen's area.
QRect HelpFrameBeside(const QRect& owner, const QSize& frame, const QRect& area) {
    const QSize size = frame.boundedTo(area.size());
    int x = owner.right() + 1;
    if (x + size.width() > area.right() + 1)
        x = owner.left() - size.width();
    // No room on either side: against the screen's right edge, over the owner but whole.
    if (x < area.left())
        x = area.right() + 1 - size.width();
    const int y = std::clamp(owner.top(), area.top(), area.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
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
    // window of the dialog's own, in front of it and usable beside it, and closes with the dialog.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == FWindow.data())
        modal = nullptr;
    const bool wasVisible = FWindow->isVisible();
    if (FWindow->parentWidget() != modal)
        SetOwner(modal);
    FWindow->ShowMember(HelpPageMember(context));
    // A window the user already sees keeps the place the user gave it; a new one opens beside the
    // window it helps with.
    if (!wasVisible) {
        QWidget* owner = modal ? modal : QApplication::activeWindow();
        PlaceBeside(owner == FWindow.data() ? nullptr : owner);
    }
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
}

void THTMLHelp::PlaceBeside(const QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window system adds the title bar and border only once the window shows; the owner's,
    // a window of the same kind, stand in for them, so that the title bar lands on the screen.
    QMargins border;
    QRect frame;
    if (owner && owner->isVisible()) {
        const QRect outer = owner->frameGeometry(), inner = owner->geometry();
        border = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                          outer.bottom() - inner.bottom());
        frame = HelpFrameBeside(outer, FWindow->size().grownBy(border), area);
    } else {
        frame = QRect(QPoint(), FWindow->size().boundedTo(area.size()));
        frame.moveCenter(area.center());
    }
    FWindow->resize(frame.size().shrunkBy(border));
    // A window's position is that of its frame.
    FWindow->move(frame.topLeft());
}

void THTMLHelp::SetOwner(QWidget* owner) {
    const QPoint place = FWindow->pos();
    const bool visible = FWindow->isVisible();
    if (FOwner)
        FOwner->removeEventFilter(&FOwnerWatch);
    FWindow->setParent(owner, Qt::Window);
    FOwner = owner;
    if (owner)
        owner->installEventFilter(&FOwnerWatch);
    FWindow->move(place);
    if (visible)
        FWindow->show();
}

bool THTMLHelp::TOwnerWatch::eventFilter(QObject* watched, QEvent* event) {
    THTMLHelp& help = HTMLHelp();
    // The help of a dialog goes with it (a minimised dialog keeps it); as a window of its own again it
    // is not freed with the dialog.
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched == help.FOwner.data() && help.FWindow) {
        help.FWindow->hide();
        help.SetOwner(nullptr);
    }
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
