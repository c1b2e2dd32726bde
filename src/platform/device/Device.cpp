#include "platform/device/Device.h"

#include "platform/Settings.h"
#include "platform/storage/Preferences.h"

#include <QNetworkInterface>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>

namespace zelmora {

QString Device::model()
{
    static const QString model = QSysInfo::prettyProductName() + u' ' + QSysInfo::currentCpuArchitecture();
    return model;
}

QString Device::name()
{
    return QSysInfo::machineHostName();
}

QString Device::type()
{
    return Settings::current().platform == Platform::OSXEditor ? "Desktop" : "Handheld";
}

QString Device::uniqueIdentifier()
{
    const QString key = "uniqueIdentifier";
    Preferences device(Settings::current().dataFile("device.json"));
    QString identifier = device.getString(key);
    if (identifier.isEmpty()) {
        identifier = QUuid::createUuid().toString(QUuid::Id128);
        device.setString(key, identifier);
    }
    return identifier;
}

bool Device::isNetworkReachable()
{
    return std::ranges::any_of(QNetworkInterface::allAddresses(), &QHostAddress::isGlobal);
}

} // namespace zelmora
