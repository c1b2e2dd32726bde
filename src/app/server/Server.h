#pragma once

#include "platform/net/Http.h"
#include "platform/net/JsonBody.h"

/// The one form of every exchange with the app's server. Nothing is retried.
namespace zelmora::server {

/// A path on the server, such as "/Agreements/PrivacyPolicyEN.html".
QUrl address(const QString& path);

void get(const QString& action, Http::Completion completion);
void post(const QString& action, const JsonFields& body, Http::Completion completion);

/// Posts something whose answer nobody reads; the exchange is only logged.
void report(const QString& action, const JsonFields& body);

/// Logs the address, the request's body if it had one, and the answer. Not for exchanges that hold a credential.
void logExchange(const HttpResult& result);

/// Whether the log line of a failure ends with the address. `Yes` leaves it off a connection that timed out,
/// `WhenUnanswered` off an error status, and `Always` off none.
enum class UrlInLog { No, Yes, WhenUnanswered, Always };

/// Whether the request finished with a success status. Any other end is logged.
bool succeeded(const HttpResult& result, UrlInLog urlInLog = UrlInLog::No);

} // namespace zelmora::server
