#include "app/help/html_help.h"

#include "archive/system_files.h"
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
    if (!FWindow)
        FWindow = new THelpBrowser();
    FWindow->setAttribute(Qt::WA_QuitOnClose, false);
    FWindow->ShowMember(HelpPageMember(Context));
    FWindow->show();
    FWindow->raise();
}

void THTMLHelp::Shutdown() { delete FWindow.data(); }

void THTMLHelp::SetHelpContext(QWidget* Widget, int Context) { Widget->setProperty(kHelpContextProperty, Context); }

int THTMLHelp::HelpContextOf(const QWidget* Widget) {
    for (const QWidget* w = Widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kHelpContextProperty);
        if (v.isValid() && v.toInt() != 0)
            return v.toInt();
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
    return help;
}

}  // namespace orvane
