/*
 * Logs what is asked of it and answers initialisation from a flag.
 */
#include "platform/device/Analytics.h"

#include "platform/Log.h"

#include <QTimer>

namespace zelmora {

void Analytics::initialise(const QString& environment, std::function<void(bool ok)> completion)
{
    logInfo("Analytics environment: ", environment);
    // The flag is read when the timer fires, so a setReachable() made just after this call still
    // counts.
    QTimer::singleShot(0, this,
                       [this, completion = std::move(completion)] { guarded([&] { completion(m_isReachable); }); });
}

void Analytics::startDataCollection()
{
    m_isCollecting = true;
    logInfo("Analytics data collection started");
}

} // namespace zelmora
