#pragma once

#include "platform/Language.h"

#include <QObject>
#include <QQmlEngine>

namespace zelmora {

/// Lets a layout name a wordless control for screen readers. Texts that people see are set by the screen's C++.
class Words : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    Q_INVOKABLE QString localized(const QString& chinese, const QString& english) const
    {
        return zelmora::localized(chinese, english);
    }
};

} // namespace zelmora
