#include "LocalServer.h"
#include "Topics.h"
#include "platform/Language.h"

#include <QLocale>

namespace zelmora {

void registerGeoIp(LocalServer& server)
{
    // A loopback address lies in no country, so the locale says where the caller is.
    server.onGet("/geoip", [](const QUrlQuery&) {
        const QString country = QLocale::territoryToCode(QLocale(systemLocaleName()).territory());
        return QJsonObject{{"status", "success"}, {"countryCode", country.isEmpty() ? "US" : country}};
    });
}

} // namespace zelmora
