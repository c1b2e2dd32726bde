#pragma once

#include "platform/storage/SqlDatabase.h"

#include <QHttpServerResponse>
#include <QJsonObject>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <map>
#include <memory>

class QHttpServer;
class QHttpServerRequest;

namespace zelmora {

/// Stands in for the app's server and the other outside services, on loopback only. Its topics are in Topics.h.
class LocalServer : public QObject {
    Q_OBJECT
public:
    /// How it answers: properly, with status 500, not at all, or with status 200 and a body that is not JSON or empty.
    enum class Mood { Working, Failing, Stalling, Nonsense, Empty };
    Q_ENUM(Mood)

    struct Request {
        QString path;
        QByteArray body;
        QByteArray contentType;
        QUrlQuery query;

        QJsonObject json() const;
    };

    /// Throws a Failure when its database cannot be made in `dataDir`.
    explicit LocalServer(const QString& dataDir, QObject* parent = nullptr);
    ~LocalServer() override;

    /// Returns the base address. Port 0 picks a free one; a port that is taken throws a Failure.
    QUrl listen(quint16 port = 0);
    const QUrl& address() const { return m_address; }
    /// Also set by POST /mood with a body such as {"mood":"Failing"}.
    void setMood(Mood mood) { m_mood = mood; }

    /// The latest requests, oldest first.
    const QList<Request>& requests() const { return m_requests; }
    /// Those among them that went to /quarbit/<action>.
    QList<Request> requests(const QString& action) const;

    // For the topics. A handler that throws gives status 500.

    /// Answers POST /quarbit/<action>, whose body is a JSON object.
    void onAction(const QString& action, std::function<QJsonObject(const QJsonObject& body)> handler);
    /// Answers GET <path>. A QJsonObject converts to a response.
    void onGet(const QString& path, std::function<QHttpServerResponse(const QUrlQuery& query)> handler);
    /// Answers an action that only reports something, by keeping these members of its body in a table of its name.
    void keepReports(const QString& action, const QStringList& members);
    SqlDatabase& database() { return m_database; }

private:
    using Handler = std::function<QHttpServerResponse(const Request&)>;

    std::optional<QHttpServerResponse> answer(const QHttpServerRequest& incoming);
    QHttpServerResponse work(const QString& route, const Request& request);
    QHttpServerResponse changeMood(const Request& request);

    SqlDatabase m_database;
    /// By route, such as "GET /geoip".
    std::map<QString, Handler> m_handlers;
    QList<Request> m_requests;
    QUrl m_address;
    Mood m_mood = Mood::Working;
    std::unique_ptr<QHttpServer> m_http;
};

} // namespace zelmora
