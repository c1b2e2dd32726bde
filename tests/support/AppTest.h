#pragma once

#include "Driver.h"
#include "LocalServer.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"

#include <QImage>
#include <QTemporaryDir>

#include <gmock/gmock.h>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
QT_END_NAMESPACE

namespace zelmora {

enum class Language { English, Chinese };

/// A test of the real app: its window, a data folder of its own and the local server on a real socket. Choose the
/// language, the platform and any setting, then start(). A warning from QML, or a failure that the app had to catch,
/// fails the test. With ZELMORA_TEST_LOG set, the log is printed as well.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    void setLanguage(Language language);
    void setPlatform(Platform platform);

    /// Starts the app; one that is running is first ended without any warning, as a killed process is.
    void start(QSize windowSize = Scene::kPhoneWindow);
    /// Quits in the normal way and starts again.
    void restart();

    Driver& app() { return *m_driver; }
    LocalServer& server() { return *m_server; }
    QString dataFile(const QString& name) const { return m_dataDir.filePath(name); }

    bool sees(const QString& name) { return app().findByName(name).has_value(); }
    bool seesText(const QString& text) { return app().findByText(text).has_value(); }
    /// The text of the first control in sight with this name. Fails the test if there is none.
    QString textOf(const QString& name);
    /// The texts of all controls in sight with this name, from the top down.
    QStringList textsOf(const QString& name);
    /// What the window shows of the first control in sight with this name. Fails the test if there is none.
    QImage pictureOf(const QString& name);
    /// Reads the toast and lets it go.
    QString toast();

    /// The phrases of the usage events that the server has received.
    QStringList usageEvents() const;
    /// The addresses handed to the system's browser, which no test really opens.
    const QList<QUrl>& browsedAddresses() const { return m_browsedAddresses; }
    /// Every line logged so far, at every level.
    QStringList log() const;
    /// Lets the app catch failures from here on without failing the test.
    void allowFailures() { m_allowsFailures = true; }

private:
    QTemporaryDir m_dataDir;
    std::unique_ptr<LocalServer> m_server;
    std::unique_ptr<Driver> m_driver;
    SystemBrowser m_browser;
    QList<QUrl> m_browsedAddresses;
    bool m_allowsFailures = false;
};

/// Runs each of its tests once in each language; localized() then gives the text to expect.
/// Derive from it and add `IN_BOTH_LANGUAGES(TheDerivedClass);`.
class BilingualTest : public AppTest, public testing::WithParamInterface<Language> {
protected:
    BilingualTest() { setLanguage(GetParam()); }
};

void PrintTo(Language language, std::ostream* out);

#define IN_BOTH_LANGUAGES(Suite)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Language::English, Language::Chinese),                           \
                             testing::PrintToStringParamName())

} // namespace zelmora
