// Context help: every window, tab and wizard page carries a numeric help context; F1, the Help
// buttons and Help > Contents ask THTMLHelp to show one. The pages are short HTML pages of ours
// from the system archive, shown in the program's own help window.
#pragma once

#include <QPointer>
#include <QRect>
#include <QTextBrowser>

#include <functional>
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
    // buttons and the field in use in sight; one in view keeps its place unless it covers them.
    void ShowContext(int context);
    int LastContext() const { return FLastContext; }
    THelpBrowser* Window() const { return FWindow; }
    // Frees the help window (the main window calls it when it goes).
    void Shutdown();
    // The screens' available areas the help window is placed on; unset, the window system's.
    void SetScreenAreas(std::function<std::vector<QRect>()> areas) { FScreenAreas = std::move(areas); }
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
    // Makes the help window a window of owner's (none: a window of its own), keeping its place.
    void SetOwner(QWidget* owner);
    // Places the help window beside owner (none: in the middle of the screen).
    void PlaceBeside(const QWidget* owner);
    std::vector<QRect> ScreenAreas() const;
    bool CoversInSight(const QWidget* owner) const;

    QPointer<THelpBrowser> FWindow;
    QPointer<QWidget> FOwner;
    TOwnerWatch FOwnerWatch;
    int FLastContext = 0;
    // The size the help window is to have, and the size it was last given: a window the user
    // resized since keeps the user's size as the one wished.
    QSize FWished;
    QSize FPlacedSize;
    std::function<std::vector<QRect>()> FScreenAreas;
};

THTMLHelp& HTMLHelp();

}  // namespace orvane
