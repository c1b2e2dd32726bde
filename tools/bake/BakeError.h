#pragma once

#include <QString>

#include <stdexcept>

namespace zelmora::bake {

/// What stops a step of the bake. Its text is all that the author sees, so it names the file or the exercise.
class BakeError : public std::runtime_error {
public:
    explicit BakeError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace zelmora::bake
