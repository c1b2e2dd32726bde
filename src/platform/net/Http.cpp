#include "platform/net/Http.h"

#include "platform/Log.h"
#include "platform/net/WebAddress.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace zelmora {
namespace {

using State = HttpResult::State;

/// Scheme, host and port: an address's query may carry a secret, and a log line must not.
QString originOf(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

/// Watches one reply, breaks it off when it passes a limit, and tells how it ended. It is a child of the reply.
class Transfer : public QObject {
public:
    Transfer(QNetworkReply* reply, const HttpLimits& limits) : QObject(reply), m_reply(reply)
    {
        m_deadline.setSingleShot(true);
        m_deadline.start(limits.connecting);
        connect(reply, &QNetworkReply::requestSent, this, [this, limits] {
            m_isSent = true;
            m_deadline.start(limits.answering);
        });
        connect(&m_deadline, &QTimer::timeout, this,
                [this] { breakOff(m_isSent ? State::TimedOut : State::ConnectionTimedOut); });
        connect(reply, &QNetworkReply::readyRead, this, [this, limits] {
            if (m_reply->bytesAvailable() > limits.answerBytes)
                breakOff(State::Error);
        });
    }

    HttpResult outcome() const
    {
        if (m_brokenOffAs)
            return {.state = *m_brokenOffAs, .error = m_brokenOffAs == State::Error ? "The answer is too large" : ""};
        if (m_reply->error() == QNetworkReply::OperationCanceledError)
            return {.state = State::Aborted};
        if (m_reply->error() == QNetworkReply::TimeoutError)
            return {.state = State::ConnectionTimedOut};
        if (m_reply->error() == QNetworkReply::InsecureRedirectError) {
            const QUrl target = m_reply->url().resolved(QUrl::fromEncoded(m_reply->rawHeader("Location")));
            logWarning("Refused the redirect of ", originOf(m_reply->url()), " to ", originOf(target),
                       ": it leaves the origin");
            return {.state = State::Error, .error = m_reply->errorString()};
        }

        // Qt calls an error status an error too; here it is an answer like any other.
        constexpr int kFirstErrorStatus = 400;
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (m_reply->error() != QNetworkReply::NoError && status < kFirstErrorStatus)
            return {.state = State::Error, .error = m_reply->errorString()};
        return {.state = State::Finished,
                .status = status,
                .statusMessage = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                .body = m_reply->readAll()};
    }

private:
    void breakOff(State state)
    {
        m_brokenOffAs = state;
        m_reply->abort();
    }

    QNetworkReply* m_reply;
    QTimer m_deadline;
    bool m_isSent = false;
    std::optional<State> m_brokenOffAs;
};

} // namespace

Http::~Http()
{
    for (const QNetworkReply* reply : findChildren<QNetworkReply*>())
        reply->disconnect(this);
}

void Http::get(const QUrl& url, Completion completion)
{
    send(url, std::nullopt, std::move(completion));
}

void Http::postJson(const QUrl& url, const QByteArray& body, Completion completion)
{
    send(url, body, std::move(completion));
}

void Http::drain(std::chrono::milliseconds patience)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(patience);
    while (m_pending > 0 && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

void Http::send(const QUrl& url, const std::optional<QByteArray>& body, Completion completion)
{
    ++m_pending;
    auto finish = [this, url, body, completion = std::move(completion)](HttpResult result) {
        result.url = url;
        result.requestBody = body.value_or(QByteArray());
        complete(completion, result);
    };
    if (!isWebAddress(url)) {
        QTimer::singleShot(0, this, [finish] { finish({.error = "The address is unset or not a web address"}); });
        return;
    }

    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        // What the settings allow for an address (HTTPS, or HTTP on loopback) must hold for where it redirects too,
        // and a request's body is meant for its own server alone. A refused redirect ends in the error state.
        m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (body)
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json; charset=UTF-8");
    QNetworkReply* reply = body ? m_network->post(request, *body) : m_network->get(request);
    const auto* transfer = new Transfer(reply, m_limits);
    connect(reply, &QNetworkReply::finished, this, [reply, transfer, finish] {
        reply->deleteLater();
        finish(transfer->outcome());
    });
}

void Http::complete(const Completion& completion, const HttpResult& result)
{
    --m_pending;
    if (completion)
        guarded([&] { completion(result); });
}

} // namespace zelmora
