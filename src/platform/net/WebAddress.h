#pragma once

#include <QHostAddress>
#include <QUrl>

namespace zelmora {

/// Whether `url` is a complete HTTP or HTTPS address.
inline bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http");
}

inline bool isLoopback(const QUrl& url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

} // namespace zelmora
