#include "LocalServer.h"

#include "Topics.h"
#include "platform/Failure.h"
#include "platform/Log.h"

#include <QDir>
#include <QHttpServer>
#include <QJsonDocument>
#include <QMetaEnum>

namespace zelmora {
namespace {

using Status = QHttpServerResponse::StatusCode;

constexpr qsizetype kRequestsKept = 1000;

QString actionPath(const QString& action)
{
    return "/quarbit/" + action;
}

QString databasePath(const QString& dataDir)
{
    QDir().mkpath(dataDir);
    return dataDir + "/local-server.db";
}

QHttpServerResponse refusal(Status status, const QString& message)
{
    return {QJsonObject{{"success", false}, {"message", message}}, status};
}

} // namespace

QJsonObject LocalServer::Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

LocalServer::LocalServer(const QString& dataDir, QObject* parent)
    : QObject(parent), m_database(databasePath(dataDir)), m_http(std::make_unique<QHttpServer>())
{
    // Nothing here is worth waiting for the disk, least of all on the thread of a test's frame loop.
    m_database.run("PRAGMA synchronous = OFF");
    registerTopics(*this);

    // Every request comes this one way, so that the mood and the record of requests cover them all.
    m_http->setMissingHandler([this](const QHttpServerRequest& incoming, QHttpServerResponder&& responder) {
        if (const std::optional<QHttpServerResponse> response = answer(incoming))
            responder.write(response->data(), response->mimeType(), response->statusCode());
    });
}

LocalServer::~LocalServer() = default;

QUrl LocalServer::listen(quint16 port)
{
    const quint16 boundPort = m_http->listen(QHostAddress::LocalHost, port);
    if (boundPort == 0)
        throw Failure(concatenated("Cannot listen on port ", port));
    m_address = concatenated("http://127.0.0.1:", boundPort);
    return m_address;
}

QList<LocalServer::Request> LocalServer::requests(const QString& action) const
{
    QList<Request> matching = m_requests;
    matching.removeIf([path = actionPath(action)](const Request& request) { return request.path != path; });
    return matching;
}

void LocalServer::onAction(const QString& action, std::function<QJsonObject(const QJsonObject& body)> handler)
{
    m_handlers["POST " + actionPath(action)] = [handler = std::move(handler)](const Request& request) {
        const QJsonDocument body = QJsonDocument::fromJson(request.body);
        return body.isObject() ? QHttpServerResponse(handler(body.object()))
                               : refusal(Status::BadRequest, "The body is not a JSON object");
    };
}

void LocalServer::onGet(const QString& path, std::function<QHttpServerResponse(const QUrlQuery& query)> handler)
{
    m_handlers["GET " + path] = [handler = std::move(handler)](const Request& request) {
        return handler(request.query);
    };
}

void LocalServer::keepReports(const QString& action, const QStringList& members)
{
    m_database.run(QString("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(action, members.join(u',')));
    const QString insert =
        QString("INSERT INTO %1 VALUES (%2)").arg(action, QStringList(members.size(), "?").join(u','));
    onAction(action, [this, insert, members](const QJsonObject& body) {
        QVariantList values;
        for (const QString& member : members)
            values += body[member].toVariant();
        m_database.run(insert, values);
        return QJsonObject{{"success", true}};
    });
}

std::optional<QHttpServerResponse> LocalServer::answer(const QHttpServerRequest& incoming)
{
    const Request request{.path = incoming.url().path(),
                          .body = incoming.body(),
                          .contentType = incoming.value("Content-Type"),
                          .query = incoming.query()};
    const QString route = QVariant::fromValue(incoming.method()).toString().toUpper() + u' ' + request.path;
    if (route == "POST /mood")
        return changeMood(request);

    m_requests += request;
    if (m_requests.size() > kRequestsKept)
        m_requests.removeFirst();

    switch (m_mood) {
    case Mood::Working:
        return work(route, request);
    case Mood::Failing:
        return refusal(Status::InternalServerError, "Failing on request");
    case Mood::Nonsense:
        return QHttpServerResponse("text/html", "<html>{\"success\": tr\xff");
    case Mood::Empty:
        return QHttpServerResponse("application/json", QByteArray());
    case Mood::Stalling:
        break;
    }
    return std::nullopt;
}

QHttpServerResponse LocalServer::work(const QString& route, const Request& request)
{
    const auto handler = m_handlers.find(route);
    if (handler == m_handlers.end())
        return refusal(Status::NotFound, "Nothing answers " + route);
    try {
        return handler->second(request);
    } catch (const std::exception& failure) {
        logError(route, ": ", failure.what());
        return refusal(Status::InternalServerError, failure.what());
    }
}

QHttpServerResponse LocalServer::changeMood(const Request& request)
{
    bool isKnown = false;
    const int mood =
        QMetaEnum::fromType<Mood>().keyToValue(qUtf8Printable(request.json()["mood"].toString()), &isKnown);
    if (!isKnown)
        return refusal(Status::BadRequest, "The mood is Working, Failing, Stalling, Nonsense or Empty");
    setMood(Mood(mood));
    return QJsonObject{{"success", true}};
}

} // namespace zelmora
