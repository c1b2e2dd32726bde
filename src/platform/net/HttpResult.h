#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <optional>

namespace zelmora {

/// How a request ended. The status and the body are those of the answer, when it is Finished.
struct HttpResult {
    enum class State { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

    State state = State::Error;
    QUrl url;
    QByteArray requestBody;
    int status = 0;
    QString statusMessage;
    QByteArray body;
    /// What went wrong, in the Error state.
    QString error;

    bool succeeded() const { return state == State::Finished && status >= 200 && status < 300; }

    /// The body, if it is a JSON object.
    std::optional<QJsonObject> json() const
    {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        return document.isObject() ? std::optional(document.object()) : std::nullopt;
    }
};

} // namespace zelmora
