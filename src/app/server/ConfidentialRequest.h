#pragma once

#include "platform/net/Http.h"
#include "platform/net/JsonBody.h"

#include <QStringList>

namespace zelmora::server {

/// A request to the app's server some of whose members must never reach the log.
struct ConfidentialRequest {
    QString action;
    JsonFields body;
    /// The names of those members.
    QStringList credentials;

    void post(Http::Completion completion) const;

    QString bodyWithoutCredentials() const;
    /// The usual log line of an exchange, without the credentials.
    QString describe(const HttpResult& result) const;
};

} // namespace zelmora::server
