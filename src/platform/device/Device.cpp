#include "platform/device/Device.h"

#include "platform/Settings.h"
#include "platform/storage/SaveFile.h"

#include <QHash>
#include <QJsonValue>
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
    // Where the file cannot be used, or the new identifier cannot be kept, the run still signs in as one device.
    static QHash<QString, QString> identifiersOfThisRun;
    SaveFile device(Settings::current().dataFile("device.json"));
    const QJsonValue kept = device.load(key);
    if (kept.isString() && !kept.toString().isEmpty())
        return kept.toString();
    // Any other value is not one the app wrote, nor one it may guess from: the server knows the device by the text it
    // was given. The file is kept as damaged and told, so that the old identifier can still be found, before a new
    // one is begun.
    if (!kept.isUndefined())
        device.setAsideAsDamaged("its identifier is not a text");
    QString& identifier = identifiersOfThisRun[device.path()];
    if (identifier.isEmpty())
        identifier = QUuid::createUuid().toString(QUuid::Id128);
    device.save(key, identifier);
    return identifier;
}

bool Device::isNetworkReachable()
{
    return std::ranges::any_of(QNetworkInterface::allAddresses(), &QHostAddress::isGlobal);
}

} // namespace zelmora
