#include "app/server/Server.h"

#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/process/Services.h"

namespace zelmora::server {

namespace {

QUrl actionAddress(const QString& action)
{
    return address("/quarbit/" + action);
}

} // namespace

QUrl address(const QString& path)
{
    return Settings::current().serverUrl.toString() + path;
}

void get(const QString& action, Http::Completion completion)
{
    services().http.get(actionAddress(action), std::move(completion));
}

void post(const QString& action, const JsonFields& body, Http::Completion completion)
{
    services().http.postJson(actionAddress(action), toJsonBody(body), std::move(completion));
}

void report(const QString& action, const JsonFields& body)
{
    post(action, body, logExchange);
}

void logExchange(const HttpResult& result)
{
    const QString request = result.requestBody.isEmpty() ? QString() : ", request: " + QString(result.requestBody);
    logInfo(result.url, request, ", Finished!, response: ", result.body);
}

bool succeeded(const HttpResult& result, UrlInLog urlInLog)
{
    if (result.succeeded())
        return true;

    const QString address = concatenated(", url: ", result.url);
    const QString url = urlInLog == UrlInLog::Yes || urlInLog == UrlInLog::Always ? address : QString();
    const QString unansweredUrl = urlInLog == UrlInLog::WhenUnanswered ? address : QString();
    const QString timedOutUrl = urlInLog == UrlInLog::Always ? address : QString();
    switch (result.state) {
    case HttpResult::State::Finished:
        logWarning("Request finished Successfully, but the server sent an error. Status Code: ", result.status, "-",
                   result.statusMessage, " Message: ", result.body, url);
        break;
    case HttpResult::State::Error:
        logError("Request Finished with Error! ", result.error.isEmpty() ? "No Exception" + url : result.error,
                 unansweredUrl);
        break;
    case HttpResult::State::Aborted:
        logWarning("Request Aborted!", url, unansweredUrl);
        break;
    case HttpResult::State::ConnectionTimedOut:
        logError("Connection Timed Out!", unansweredUrl, timedOutUrl);
        break;
    case HttpResult::State::TimedOut:
        logError("Processing the request Timed Out!", url, unansweredUrl);
        break;
    }
    return false;
}

} // namespace zelmora::server
