#pragma once

#include "platform/net/HttpResult.h"

#include <QObject>

#include <chrono>
#include <functional>

class QNetworkAccessManager;

namespace zelmora {

/// What an Http puts up with from a server.
struct HttpLimits {
    std::chrono::milliseconds connecting = std::chrono::seconds(20);
    std::chrono::milliseconds answering = std::chrono::seconds(60);
    qint64 answerBytes = 8 << 20;
};

/// The HTTP client. A completion runs once, on the main thread, never before the call that made the request has
/// returned, and whatever it throws is logged. Destroying the client drops the completions still pending. It follows a
/// redirect only to the same scheme, host and port.
class Http : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const HttpResult&)>;

    explicit Http(QObject* parent = nullptr) : QObject(parent) {}
    ~Http() override;

    void setLimits(const HttpLimits& limits) { m_limits = limits; }

    void get(const QUrl& url, Completion completion);
    void postJson(const QUrl& url, const QByteArray& body, Completion completion);

    /// The number of requests whose completion has not run yet.
    int pending() const { return m_pending; }
    /// Runs the event loop until nothing is pending or the time is up, so that the last requests of a run get out.
    void drain(std::chrono::milliseconds patience);
    void drain(int milliseconds) { drain(std::chrono::milliseconds(milliseconds)); }

private:
    void send(const QUrl& url, const std::optional<QByteArray>& body, Completion completion);
    void complete(const Completion& completion, const HttpResult& result);

    HttpLimits m_limits;
    /// Made for the first request, since it loads the TLS library.
    QNetworkAccessManager* m_network = nullptr;
    int m_pending = 0;
};

} // namespace zelmora
