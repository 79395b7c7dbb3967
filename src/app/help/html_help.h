// Context help: every window, tab and wizard page carries a numeric help context; F1, the Help
// buttons and Help > Contents ask THTMLHelp to show one. The pages are short HTML pages of ours
// from the system archive, shown in the program's own help window.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QTextBrowser>
#include <QWindow>

#include <functional>
#include <optional>
#include <vector>

namespace orvane {

// Shows help pages from the system archive only: links to other pages of the archive are
// followed, anything else (remote addresses, files) is neither loaded nor opened.
class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit THelpBrowser(QWidget* parent = nullptr);
    // Shows the member's page; false (and an empty page) when the archive or the page is missing.
    bool ShowMember(const QString& memberName);
    const QString& CurrentMember() const { return FCurrentMember; }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void FollowLink(const QUrl& link);
    QString FCurrentMember;
};

class THTMLHelp {
public:
    // The help window is created on first use and kept for the run; shown from a modal dialog it
    // stands in front of the dialog, takes input beside it and closes with it. A window that was
    // not in view opens beside the window it helps with, whole on a screen, leaving that window's
    // buttons and the field in use in sight; one in view keeps its place unless it covers them or
    // leaves the screen. The window asked from (F1 in it) is the one helped with when no dialog runs.
    void ShowContext(int context, QWidget* askedFrom = nullptr);
    int LastContext() const { return FLastContext; }
    THelpBrowser* Window() const { return FWindow; }
    // Frees the help window (the main window calls it when it goes).
    void Shutdown();
    // The screens' available areas the help window is placed on; unset, the window system's.
    void SetScreenAreas(std::function<std::vector<QRect>()> areas) { FScreenAreas = std::move(areas); }
    // The title bar and border the window system has put around a window, none while it has not
    // framed the window yet; unset, what the window system reports.
    using TFrameMargins = std::function<std::optional<QMargins>(const QWidget*)>;
    void SetFrameMargins(TFrameMargins margins) { FFrameMargins = std::move(margins); }
    // Taken for a window not framed yet: a title bar and border no smaller than the usual ones, so
    // that the frame the window system adds stays inside the place given.
    static constexpr QMargins kAssumedFrameMargins{6, 36, 6, 6};
    // The frames on screen of what the help must leave in sight in a window: its push buttons, the
    // field in use and what is marked with KeepInSightOfHelp.
    static std::vector<QRect> InSightOf(const QWidget* window);

    // F1 on the widget (or anything inside it) shows the nearest help context set with
    // SetHelpContext on it or its parents.
    static void SetHelpContext(QWidget* widget, int context);
    static int HelpContextOf(const QWidget* widget);
    static void InstallF1(QWidget* window);

private:
    // Sees the owning dialog close.
    class TOwnerWatch : public QObject {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override;
    };
    // Sees the help window and the window it was placed beside get framed (or moved by the window
    // system) while the place was worked out on assumed frames.
    class TFrameWatch : public QObject {
    public:
        bool eventFilter(QObject* watched, QEvent* event) override;
    };
    // Makes the help window a window of owner's (none: a window of its own), keeping its place.
    void SetOwner(QWidget* owner);
    // Places the help window beside owner (none: in the middle of the screen).
    void PlaceBeside(QWidget* owner);
    std::vector<QRect> ScreenAreas() const;
    bool CoversInSight(const QWidget* owner) const;
    bool WholeOnAScreen() const;
    std::optional<QMargins> FramedMargins(const QWidget* window) const;
    // The margins the help window's frame has or, not framed yet, will most likely get.
    QMargins HelpMargins() const;
    // A window's frame on the screen: its own margins once framed, else the assumed ones.
    QRect FrameOf(const QWidget* window) const;
    // Once the help window and its owner are framed, places the help again on the real frames when
    // they differ from the ones it was placed on.
    void PlaceAgainWhenFramed();
    void WatchFrames();
    void StopWatchingFrames();

    QPointer<THelpBrowser> FWindow;
    QPointer<QWidget> FOwner;
    TOwnerWatch FOwnerWatch;
    TFrameWatch FFrameWatch;
    int FLastContext = 0;
    // What the last placement took for the frames, while one of them was only assumed.
    QPointer<QWidget> FPlacedBeside;
    QPointer<QWindow> FHelpHandle;
    QPointer<QWindow> FOwnerHandle;
    QRect FPlacedOwnerFrame;
    QMargins FPlacedMargins;
    bool FPlacedWithOwner = false;
    bool FAwaitingFrames = false;
    bool FCheckQueued = false;
    // The help window's margins when it was last seen framed.
    std::optional<QMargins> FKnownMargins;
    // The size the help window is to have, and the size it was last given: a window the user
    // resized since keeps the user's size as the one wished.
    QSize FWished;
    QSize FPlacedSize;
    std::function<std::vector<QRect>()> FScreenAreas;
    TFrameMargins FFrameMargins;
};

THTMLHelp& HTMLHelp();

}  // namespace orvane
