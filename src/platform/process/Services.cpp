/*
 * Publishes one Services object through a pointer that is set once its members are built and
 * cleared before they are destroyed, so services() may be called only between the two.
 */
#include "platform/process/Services.h"

#include "platform/Settings.h"

#include <QWindow>

namespace zelmora {

namespace {

Services* theServices = nullptr;

} // namespace

Services& services()
{
    return *theServices;
}

Services::Services(QWindow& window)
    : lifecycle(window),
      keyboard(window),
      preferences(Settings::current().dataFile("Preferences.json")),
      defaultSaveFile(Settings::current().dataFile("SaveFile.json"))
{
    theServices = this;
}

Services::~Services()
{
    theServices = nullptr;
}

} // namespace zelmora
