/*
 * Writes finished lines to the app's logging category without quotes, and formats the app clock's
 * time as local time.
 */
#include "platform/Log.h"

#include "platform/Clock.h"

namespace zelmora {

Q_LOGGING_CATEGORY(appLog, "zelmora", QtWarningMsg)

void writeLogLine(QtMsgType level, const QString& line)
{
    // Levels other than information and warning come out as critical.
    if (level == QtInfoMsg)
        qCInfo(appLog).noquote() << line;
    else if (level == QtWarningMsg)
        qCWarning(appLog).noquote() << line;
    else
        qCCritical(appLog).noquote() << line;
}

QString logTimestamp()
{
    return Clock::now().toLocalTime().toString(u"MM/dd/yyyy HH:mm:ss:ms");
}

} // namespace zelmora
