#include "platform/process/Process.h"

#include <QFont>
#include <QQuickWindow>

#include <unistd.h>

namespace zelmora {

namespace {

/// What Qt only accepts before the application exists.
int& afterEarlySetUp(int& argc)
{
    // All that the web engine asks for in advance. Its library, the largest by far, then loads with the first page.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // It refuses to start as root otherwise.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu"); // Pages of text gain nothing from it, and drivers vary.

    qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
    QCoreApplication::setApplicationName("Zelmora");
    QCoreApplication::setApplicationVersion(ZELMORA_VERSION);
    return argc;
}

} // namespace

Process::Process(int& argc, char** argv) : QApplication(afterEarlySetUp(argc), argv)
{
    setQuitOnLastWindowClosed(false);
    // Left to itself, Qt would take Chinese characters from the Japanese cut of the same family.
    QFont::insertSubstitution("Inter", "Noto Sans CJK SC");
}

} // namespace zelmora
