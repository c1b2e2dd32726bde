#include "platform/process/Process.h"

#include <QFont>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>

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

QtMessageHandler otherHandler = nullptr;

/// Qt 6.4's web engine registers three of its value types with QML in a way that QML itself complains of as the first
/// page opens. The complaint is about Qt's own types, and harmless, so it is not passed on.
bool isWebEngineRegistrationComplaint(const QString& message)
{
    static const char* const kTypes[] = {"QWebEngineCertificateError", "QWebEngineFullScreenRequest",
                                         "QWebEngineLoadingInfo"};
    return message.endsWith(" is neither a QObject, nor default- and copy-constructible. You should not use it as a "
                            "QML type.")
           && std::ranges::any_of(kTypes, [&](const char* type) { return message.startsWith(type + QString(' ')); });
}

void passOnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isWebEngineRegistrationComplaint(message))
        return;
    if (otherHandler)
        otherHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

Process::Process(int& argc, char** argv) : QApplication(afterEarlySetUp(argc), argv)
{
    otherHandler = qInstallMessageHandler(passOnMessage);
    setQuitOnLastWindowClosed(false);
    // Left to itself, Qt would take Chinese characters from the Japanese cut of the same family, and many emoji from a
    // font that draws them in black outline. The emoji font comes before the Chinese one: it holds no Chinese
    // character, and the symbols that the two share (♀, ☁, ➡) are the ones that a phone's keyboard types as emoji and
    // that a joined emoji such as a woman lifting weights is made of.
    QFont::insertSubstitutions("Inter", {"Noto Color Emoji", "Noto Sans CJK SC"});
}

} // namespace zelmora
