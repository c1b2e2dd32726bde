#pragma once

#include <QString>

#include <stdexcept>

namespace zelmora {

/// The one exception of the app: an operation could not do what it was asked.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace zelmora
