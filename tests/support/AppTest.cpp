/*
 * Runs the real app against a local server, with the environment as the channel for its settings.
 * The constructor starts the server and sets the variables, a test may then change them, and
 * start() reloads the settings and builds the driver. Log lines are gathered for the whole process
 * behind a mutex, and the destructor searches them for QML warnings and caught exceptions. The
 * remaining methods look up controls on the screen or requests on the server.
 */
#include "support/AppTest.h"

#include "app/GlobalDataManager.h"
#include "platform/ui/Canvas.h"

#include <QDesktopServices>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutex>

#include <iostream>

// GoogleTest finds a printer through the namespace of the argument's type, so this one must be in
// Qt's, which the macros open if Qt was built with one.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace zelmora {

namespace {

// Lines can be logged from any thread, so the list is used under this lock.
QMutex logMutex;
QStringList loggedLines;

void keepLine(QtMsgType, const QMessageLogContext&, const QString& line)
{
    const QMutexLocker lock(&logMutex);
    loggedLines.append(line);
    if (qEnvironmentVariableIsSet("ZELMORA_TEST_LOG"))
        std::cerr << line.toStdString() << std::endl;
}

} // namespace

void PrintTo(Language language, std::ostream* out)
{
    *out << (language == Language::Chinese ? "Chinese" : "English");
}

// The server's folder lies in the data folder, whose member is declared earlier and so exists by
// now.
AppTest::AppTest() : m_server(std::make_unique<LocalServer>(m_dataDir.filePath("server")))
{
    loggedLines.clear();
    // The app keeps what it decoded for the whole process; each test starts as a fresh process would.
    GlobalDataManager::exerciseImageDict.clear();
    GlobalDataManager::bodyPartTexturesDict.clear();
    GlobalDataManager::quarbitManMuscleTextureDict.clear();
    qInstallMessageHandler(keepLine);
    QLoggingCategory::setFilterRules("zelmora=true");

    QDesktopServices::setUrlHandler("https", &m_browser, "opened");
    QObject::connect(&m_browser, &SystemBrowser::opened, [this](const QUrl& url) { m_browsedAddresses.append(url); });

    // The server has to listen first, since its address goes into the variables below.
    const QByteArray address = m_server->listen().toEncoded();
    qputenv("ZELMORA_DATA_DIR", m_dataDir.path().toUtf8());
    qputenv("ZELMORA_SERVER_URL", address);
    qputenv("ZELMORA_GEOIP_URL", address + "/geoip");
    qputenv("ZELMORA_WECHAT_URL", address);
    qputenv("ZELMORA_API_KEY", "api-key-of-the-tests");
    qputenv("ZELMORA_WECHAT_APP_ID", "wx-app-of-the-tests");
    // The characters &, = and + have a meaning in a query, so a secret sent without encoding would
    // arrive changed.
    qputenv("ZELMORA_WECHAT_SECRET", "wechat-secret&of=the+tests");
    setLanguage(Language::English);
    setPlatform(Platform::OSXEditor);
}

AppTest::~AppTest()
{
    // The app ends while the handler is still installed, so what it logs on its way out is checked
    // too.
    m_driver.reset();
    QDesktopServices::unsetUrlHandler("https");
    qInstallMessageHandler(nullptr);
    for (const QString& line : log()) {
        // allowFailures() excuses the caught exceptions but not the lines that name a QML file.
        if (line.contains(".qml:") || (line.startsWith("Exception") && !m_allowsFailures))
            ADD_FAILURE() << line.toStdString();
    }
}

void AppTest::setLanguage(Language language)
{
    // These three take precedence over LANG, so one left from the user's environment would hide
    // the language chosen here.
    qunsetenv("LANGUAGE");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", language == Language::Chinese ? "zh_CN.UTF-8" : "en_US.UTF-8");
}

void AppTest::setPlatform(Platform platform)
{
    qputenv("ZELMORA_PLATFORM", platformName(platform).toUtf8());
}

void AppTest::start(QSize windowSize)
{
    // The old app must be gone before the settings are reloaded. Assigning the new driver alone
    // would build it while the old one still lived.
    m_driver.reset();
    Settings::reload();
    m_driver = std::make_unique<Driver>(windowSize);
}

void AppTest::restart()
{
    app().quit();
    // The new window has the default size, whatever size the test began with.
    start();
}

QString AppTest::textOf(const QString& name)
{
    const auto control = app().findByName(name);
    EXPECT_TRUE(control) << name.toStdString() << " is not in sight";
    // An expectation lets the function go on, so a missing control fails the test and gives an
    // empty text.
    return control ? control->text : QString();
}

QImage AppTest::pictureOf(const QString& name)
{
    const auto control = app().findByName(name);
    EXPECT_TRUE(control) << name.toStdString() << " is not in sight";
    if (!control)
        return {};
    const QImage window = app().screenshot();
    // Controls are placed in canvas units and the screenshot in pixels; one factor taken from the
    // width serves both axes.
    const double scale = window.width() / Canvas::kWidth;
    return window.copy(QRectF(control->rect.topLeft() * scale, control->rect.size() * scale).toRect());
}

QStringList AppTest::textsOf(const QString& name)
{
    QStringList texts;
    for (const SeenControl& control : app().screen()) {
        if (control.name == name)
            texts.append(control.text);
    }
    return texts;
}

QString AppTest::toast()
{
    const QString text = textOf("toastText");
    // The text is read first, then the wait lets the toast disappear so that it cannot be taken
    // for the next one.
    app().wait(3);
    return text;
}

QStringList AppTest::usageEvents() const
{
    QStringList phrases;
    for (const auto& request : m_server->requests("log_event"))
        phrases.append(request.json().value("event_name").toString());
    return phrases;
}

QStringList AppTest::log() const
{
    // The copy is made under the lock, so callers can go through it while the app keeps logging.
    const QMutexLocker lock(&logMutex);
    return loggedLines;
}

} // namespace zelmora
