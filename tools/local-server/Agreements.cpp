#include "LocalServer.h"
#include "Topics.h"

#include <QFile>

namespace zelmora {

void registerAgreements(LocalServer& server)
{
    for (const QString name : {"PrivacyPolicyCN.html", "PrivacyPolicyEN.html"}) {
        server.onGet("/Agreements/" + name, [name](const QUrlQuery&) {
            QFile page(":/agreements/" + name);
            page.open(QIODevice::ReadOnly);
            return QHttpServerResponse("text/html; charset=UTF-8", page.readAll());
        });
    }
}

} // namespace zelmora
