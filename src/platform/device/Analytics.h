#pragma once

#include <QObject>

#include <functional>

namespace zelmora {

/// Stands in for the cloud analytics service: it keeps the service's states and sends nothing anywhere.
class Analytics : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The completion runs later, on the main thread.
    void initialise(const QString& environment, std::function<void(bool ok)> completion);
    void startDataCollection();
    bool isCollecting() const { return m_isCollecting; }

    /// Makes initialisation fail, as the service's does when it cannot be reached.
    void setReachable(bool reachable) { m_isReachable = reachable; }

private:
    bool m_isReachable = true;
    bool m_isCollecting = false;
};

} // namespace zelmora
