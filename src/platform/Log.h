#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QUrl>

#include <exception>
#include <type_traits>
#include <utility>

namespace zelmora {

/// The category "zelmora". Its information lines are off unless QT_LOGGING_RULES asks for them.
Q_DECLARE_LOGGING_CATEGORY(appLog)

/// A text, a number, a flag ("True" or "False") or an address as it is written in a line of text.
template <class Part>
QString toText(const Part& part)
{
    if constexpr (std::is_same_v<Part, bool>)
        return part ? QStringLiteral("True") : QStringLiteral("False");
    else if constexpr (std::is_enum_v<Part>)
        return QString::number(qToUnderlying(part));
    else if constexpr (std::is_same_v<Part, char>)
        return QChar::fromLatin1(part);
    else if constexpr (std::is_floating_point_v<Part>)
        return QString::number(part, 'g', std::numeric_limits<Part>::digits10);
    else if constexpr (std::is_integral_v<Part>)
        return QString::number(part);
    else if constexpr (std::is_same_v<Part, QUrl>)
        return part.toString();
    else if constexpr (std::is_same_v<Part, std::string>)
        return QString::fromStdString(part);
    else
        return QString(part);
}

/// The parts one after another, with nothing between them.
template <class... Parts>
QString concatenated(const Parts&... parts)
{
    QString text;
    ((text += toText(parts)), ...);
    return text;
}

void writeLogLine(QtMsgType level, const QString& line);

template <class... Parts>
void logInfo(const Parts&... parts)
{
    if (appLog().isInfoEnabled())
        writeLogLine(QtInfoMsg, concatenated(parts...));
}

template <class... Parts>
void logWarning(const Parts&... parts)
{
    writeLogLine(QtWarningMsg, concatenated(parts...));
}

template <class... Parts>
void logError(const Parts&... parts)
{
    writeLogLine(QtCriticalMsg, concatenated(parts...));
}

/// Runs `action` and logs whatever it throws, so that no failure unwinds into the event loop.
template <class F>
void guarded(F&& action)
{
    try {
        std::forward<F>(action)();
    } catch (const std::exception& failure) {
        logError("Exception: ", failure.what());
    } catch (...) {
        logError("Exception of an unknown type");
    }
}

/// The local time of the start-up lines: "MM/dd/yyyy HH:mm:ss:", then the minutes and seconds again, unpadded.
QString logTimestamp();

} // namespace zelmora
