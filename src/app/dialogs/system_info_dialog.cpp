/*
 * Collects the system name, colour depth and library versions, and shows what CheckSystem makes of
 * them as a tree. The constructor leaves the tree empty, so AnalyzeSystem has to run before there
 * is anything to see. It takes the facts as a parameter, so it can show a given set as well as the
 * one GatherSystemFacts reads from this computer.
 */
#include "app/dialogs/system_info_dialog.h"

#include "app/help/html_help.h"
#include "archive/zlib_streams.h"
#include "online/net/http_transport.h"
#include "platform/sqlite_database.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <QSysInfo>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace orvane {

TSystemFacts GatherSystemFacts() {
    TSystemFacts facts;
    facts.OSName = QSysInfo::prettyProductName();
    // Without a primary screen ColorDepth keeps the value TSystemFacts starts with.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        facts.ColorDepth = screen->depth();
    // qVersion reports the Qt library loaded at run time, which can differ from the one compiled
    // against.
    facts.QtVersion = QString::fromLatin1(qVersion());
    facts.SqliteVersion = SqliteLibraryVersion();
    facts.ZlibVersion = ZlibLibraryVersion();
    const TCurlLibraryInfo curl = CurlLibraryInfo();
    facts.CurlVersion = curl.Version;
    facts.CurlTls = curl.Tls;
    return facts;
}

TFormSystemInfo::TFormSystemInfo(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("System Info"));
    setObjectName(QStringLiteral("FormSystemInfo"));
    THTMLHelp::InstallF1(this);
    tvInfo = new QTreeWidget;
    tvInfo->setHeaderHidden(true);
    tvInfo->setColumnCount(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tvInfo);
    layout->addWidget(buttons);
    resize(520, 420);
}

bool TFormSystemInfo::AnalyzeSystem(const TSystemFacts& facts) {
    // Clearing first lets a second call replace the earlier result instead of adding to it.
    tvInfo->clear();
    const std::vector<TSystemCheckItem> items = CheckSystem(facts);
    const QIcon pass = style()->standardIcon(QStyle::SP_DialogApplyButton);
    const QIcon fail = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    for (const TSystemCheckItem& item : items) {
        auto* top = new QTreeWidgetItem(tvInfo, {item.Name});
        QFont bold = top->font(0);
        bold.setBold(true);
        top->setFont(0, bold);
        top->setIcon(0, item.Passed ? pass : fail);
        // Keeps the outcome as data too, so it can be read without comparing icons.
        top->setData(0, Qt::UserRole, item.Passed);
        if (!item.Installed.isEmpty())
            new QTreeWidgetItem(top, {item.Installed});
        for (const QString& line : item.Requirement)
            new QTreeWidgetItem(top, {line});
        // Failed items open to show their details; passed ones stay folded.
        top->setExpanded(!item.Passed);
    }
    return RequiredItemsPass(items);
}

}  // namespace orvane
