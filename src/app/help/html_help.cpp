#include "app/help/html_help.h"

#include "app/help/help_placement.h"
#include "archive/system_files.h"
#include "controls/help_request.h"
#include "shell/help_contexts.h"

#include <QApplication>
#include <QPushButton>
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

QRect FrameOnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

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
    // A window the user already sees keeps the place the user gave it, unless it hides the buttons or
    // the field of the window it helps with; a new one opens beside that window.
    QWidget* owner = modal ? modal : QApplication::activeWindow();
    if (owner == FWindow.data())
        owner = nullptr;
    if (!wasVisible || CoversInSight(owner))
        PlaceBeside(owner);
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
}

std::vector<QRect> THTMLHelp::ScreenAreas() const {
    if (FScreenAreas)
        return FScreenAreas();
    std::vector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.push_back(screen->availableGeometry());
    return areas;
}

std::vector<QRect> THTMLHelp::InSightOf(const QWidget* window) {
    std::vector<QRect> frames;
    if (!window)
        return frames;
    const auto add = [&](const QWidget* w) {
        if (w && w->isVisible() && w->window() == window)
            frames.push_back(FrameOnScreen(w));
    };
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        add(button);
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (KeptInSightOfHelp(w))
            add(w);
    // The window's own focus: it stays on the field while the help window is active.
    add(window->focusWidget());
    return frames;
}

bool THTMLHelp::CoversInSight(const QWidget* owner) const {
    if (!owner || !owner->isVisible())
        return false;
    const QRect frame = FWindow->frameGeometry();
    const std::vector<QRect> kept = InSightOf(owner);
    return std::any_of(kept.begin(), kept.end(), [&](const QRect& r) { return frame.intersects(r); });
}

void THTMLHelp::PlaceBeside(const QWidget* owner) {
    // The size the user gave the window since it was last placed is the one to keep.
    if (FWindow->size() != FPlacedSize)
        FWished = FWindow->size();
    const std::vector<QRect> screens = ScreenAreas();
    if (screens.empty())
        return;
    // The window system adds the title bar and border only once the window shows; the owner's,
    // a window of the same kind, stand in for them, so that the title bar lands on the screen.
    QMargins border;
    QRect frame;
    if (owner && owner->isVisible()) {
        const QRect outer = owner->frameGeometry(), inner = owner->geometry();
        border = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                          outer.bottom() - inner.bottom());
        frame = HelpFrameFor({outer, InSightOf(owner), FWished.grownBy(border), screens});
    } else {
        const QScreen* primary = QGuiApplication::primaryScreen();
        const QRect area = FScreenAreas || !primary ? screens.front() : primary->availableGeometry();
        frame = QRect(QPoint(), FWished.boundedTo(area.size()));
        frame.moveCenter(area.center());
    }
    FPlacedSize = frame.size().shrunkBy(border);
    FWindow->resize(FPlacedSize);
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
    FPlacedSize = QSize();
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
