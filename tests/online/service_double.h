// The web service as the tests play it: a server on 127.0.0.1 that answers each action with the
// document set for it (a result group "OK" when none is set) and keeps the requests it got.
#pragma once

#include "local_server.h"
#include "online/xbk_sync.h"
#include "online/net/http_transport.h"

#include <QHash>
#include <QStringList>

#include <mutex>

namespace orvane {

class TServiceDouble {
public:
    TServiceDouble() {
        FServer.ReplyWith([this](const std::string& body) {
            TZaradaDod doc;
            doc.LoadFromString(QString::fromStdString(body));
            const TXMLNode* action = doc.XmlDoc().SelectSingleNode("ZARADADOD/GROUP[@ID=\"Action\"]");
            const QString name = TZaradaDod::GetItemAsString(action, "ID");
            std::lock_guard<std::mutex> lock(FMutex);
            FActions << name;
            FRequests << QString::fromStdString(body);
            return FAnswers.value(name, std::string("<ZARADADOD><GROUP ID=\"OK\" /></ZARADADOD>"));
        });
    }

    // The answer to an action: a whole document.
    void Answer(const QString& action, const QString& document) {
        std::lock_guard<std::mutex> lock(FMutex);
        FAnswers[action] = document.toStdString();
    }
    // An Error group with the id and message.
    void Refuse(const QString& action, int id, const QString& message) {
        Answer(action, QStringLiteral("<ZARADADOD><GROUP ID=\"Error\"><ITEM ID=\"ID\" TYPE=\"Integer\">%1</ITEM>"
                                      "<ITEM ID=\"Message\" TYPE=\"String\">%2</ITEM></GROUP></ZARADADOD>")
                           .arg(id)
                           .arg(message));
    }

    TWebServiceEndpoint Endpoint() const {
        TWebServiceEndpoint e;
        e.BaseAddress = QStringLiteral("http://127.0.0.1:%1").arg(FServer.Port());
        e.Timeout = 20000;
        return e;
    }
    QStringList Actions() {
        std::lock_guard<std::mutex> lock(FMutex);
        return FActions;
    }
    // The last request of the action, parsed.
    QString Request(const QString& action) {
        std::lock_guard<std::mutex> lock(FMutex);
        for (qsizetype i = FActions.size() - 1; i >= 0; --i)
            if (FActions[i] == action) return FRequests[i];
        return QString();
    }

    TCurlWebServiceTransport Transport;

private:
    std::mutex FMutex;
    QHash<QString, std::string> FAnswers;
    QStringList FActions, FRequests;
    TLocalServer FServer;  // last: stopped before what it answers from goes
};

}  // namespace orvane
