#include "app/help/html_help.h"

#include "app/help/help_placement.h"
#include "archive/system_files.h"
#include "controls/help_request.h"
#include "shell/help_contexts.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <exception>
#include <initializer_list>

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

void THTMLHelp::ShowContext(int context, QWidget* askedFrom) {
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
    if (const auto margins = FramedMargins(FWindow))
        FKnownMargins = margins;
    if (FWindow->parentWidget() != modal)
        SetOwner(modal);
    FWindow->ShowMember(HelpPageMember(context));
    // A window the user already sees keeps the place the user gave it, unless it hides the buttons or
    // the field of the window it helps with or leaves the screen; a new one opens beside that window.
    // The window asked from is known even before the window system has made it the active one.
    QWidget* owner = modal ? modal : askedFrom ? askedFrom->window() : QApplication::activeWindow();
    if (owner == FWindow.data())
        owner = nullptr;
    if (!wasVisible || CoversInSight(owner) || !WholeOnAScreen())
        PlaceBeside(owner);
    FWindow->show();
    // Shown, the help has its window in the window system, whose framing is to be seen.
    if (FAwaitingFrames)
        WatchFrames();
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
    const QRect frame = FrameOf(FWindow);
    const std::vector<QRect> kept = InSightOf(owner);
    return std::any_of(kept.begin(), kept.end(), [&](const QRect& r) { return frame.intersects(r); });
}

bool THTMLHelp::WholeOnAScreen() const {
    const QRect frame = FrameOf(FWindow);
    const std::vector<QRect> screens = ScreenAreas();
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& s) { return s.contains(frame); });
}

std::optional<QMargins> THTMLHelp::FramedMargins(const QWidget* window) const {
    if (!window)
        return std::nullopt;
    if (FFrameMargins)
        return FFrameMargins(window);
    // A window the window system has exposed is framed; before, its frame reads empty.
    if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
        return std::nullopt;
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

QMargins THTMLHelp::HelpMargins() const {
    if (const auto margins = FramedMargins(FWindow))
        return *margins;
    return FKnownMargins.value_or(kAssumedFrameMargins);
}

QRect THTMLHelp::FrameOf(const QWidget* window) const {
    if (window == FWindow.data())
        return window->geometry().marginsAdded(HelpMargins());
    return window->geometry().marginsAdded(FramedMargins(window).value_or(kAssumedFrameMargins));
}

void THTMLHelp::PlaceBeside(QWidget* owner) {
    // The size the user gave the window since it was last placed is the one to keep.
    if (FWindow->size() != FPlacedSize)
        FWished = FWindow->size();
    StopWatchingFrames();
    const std::vector<QRect> screens = ScreenAreas();
    if (screens.empty())
        return;
    // The window system adds the title bar and border around the window it frames; until it has,
    // the usual ones stand in for them, so that the whole frame lands on the screen and beside the
    // owner's frame.
    const QMargins border = HelpMargins();
    QRect frame;
    const bool beside = owner && owner->isVisible();
    if (beside) {
        FPlacedOwnerFrame = FrameOf(owner);
        frame = HelpFrameFor({FPlacedOwnerFrame, InSightOf(owner), FWished.grownBy(border), screens});
    } else {
        const QScreen* primary = QGuiApplication::primaryScreen();
        const QRect area = FScreenAreas || !primary ? screens.front() : primary->availableGeometry();
        frame = QRect(QPoint(), FWished.grownBy(border).boundedTo(area.size()));
        frame.moveCenter(area.center());
        FPlacedOwnerFrame = QRect();
    }
    FPlacedSize = frame.size().shrunkBy(border);
    // The window's own area: the window system puts its frame around it.
    FWindow->setGeometry(frame.marginsRemoved(border));
    FPlacedMargins = border;
    FPlacedBeside = beside ? owner : nullptr;
    FPlacedWithOwner = beside;
    if (!FramedMargins(FWindow) || (beside && !FramedMargins(owner))) {
        FAwaitingFrames = true;
        WatchFrames();
    }
}

void THTMLHelp::WatchFrames() {
    // The widgets see their moves, the window system's windows their exposure once framed.
    for (QObject* watched : std::initializer_list<QObject*>{FWindow, FPlacedBeside}) {
        if (!watched)
            continue;
        watched->removeEventFilter(&FFrameWatch);
        watched->installEventFilter(&FFrameWatch);
    }
    const auto watchHandle = [this](QPointer<QWindow>& kept, QWidget* w) {
        if (kept)
            kept->removeEventFilter(&FFrameWatch);
        kept = w ? w->windowHandle() : nullptr;
        if (kept)
            kept->installEventFilter(&FFrameWatch);
    };
    watchHandle(FHelpHandle, FWindow);
    watchHandle(FOwnerHandle, FPlacedBeside);
}

void THTMLHelp::StopWatchingFrames() {
    FAwaitingFrames = false;
    for (QObject* watched : std::initializer_list<QObject*>{FWindow, FPlacedBeside, FHelpHandle, FOwnerHandle})
        if (watched)
            watched->removeEventFilter(&FFrameWatch);
    FHelpHandle = nullptr;
    FOwnerHandle = nullptr;
}

void THTMLHelp::PlaceAgainWhenFramed() {
    FCheckQueued = false;
    if (!FAwaitingFrames || !FWindow)
        return;
    if (!FWindow->isVisible()) {
        StopWatchingFrames();
        return;
    }
    // The window it was placed beside is gone: nothing to place it beside any more.
    if (FPlacedWithOwner && !FPlacedBeside) {
        StopWatchingFrames();
        return;
    }
    const std::optional<QMargins> margins = FramedMargins(FWindow);
    if (!margins || (FPlacedBeside && !FramedMargins(FPlacedBeside)))
        return;
    FKnownMargins = margins;
    const bool ownerMoved = FPlacedBeside && FrameOf(FPlacedBeside) != FPlacedOwnerFrame;
    if (*margins != FPlacedMargins || ownerMoved) {
        // The user has not had the window to resize yet: a size the window system gave it is not
        // the user's wish.
        FPlacedSize = FWindow->size();
        PlaceBeside(FPlacedBeside);
    }
    StopWatchingFrames();
}

bool THTMLHelp::TFrameWatch::eventFilter(QObject*, QEvent* event) {
    THTMLHelp& help = HTMLHelp();
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        // The help's frame, once there, stands for it while the help is hidden.
        if (help.FAwaitingFrames)
            if (const auto margins = help.FramedMargins(help.FWindow))
                help.FKnownMargins = margins;
        // Placed again after the event, not inside a paint.
        if (help.FAwaitingFrames && !help.FCheckQueued) {
            help.FCheckQueued = true;
            QTimer::singleShot(0, qApp, [] { HTMLHelp().PlaceAgainWhenFramed(); });
        }
        break;
    default:
        break;
    }
    return false;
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
    StopWatchingFrames();
    if (FOwner)
        FOwner->removeEventFilter(&FOwnerWatch);
    FOwner = nullptr;
    delete FWindow.data();
    FPlacedSize = QSize();
    FKnownMargins.reset();
    FCheckQueued = false;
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
                                                 : window),
                               window);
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
