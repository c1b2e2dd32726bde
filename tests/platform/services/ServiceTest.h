/*
 * Isolates each test from the machine and from the tests before it. The constructor clears the
 * environment, points the app at a temporary folder and starts collecting log lines in a static
 * list, which the test then compares. The destructor gives back the message handler and the clock,
 * so a derived fixture may take the clock over without returning it.
 */
#pragma once

#include "platform/Clock.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zelmora {

/// Gives a test an empty data folder, no settings, no language, and the warnings and errors it causes.
class ServiceTest : public testing::Test {
protected:
    ServiceTest()
    {
        // The names are copied before the loop, so unsetting variables does not disturb it.
        for (const QString& name : QProcessEnvironment::systemEnvironment().keys()) {
            if (name.startsWith("ZELMORA_") || name.startsWith("LC_") || name.startsWith("LANG"))
                qunsetenv(qPrintable(name));
        }
        qputenv("ZELMORA_DATA_DIR", folder.path().toUtf8());
        complaints.clear();
        // Qt takes a plain function here, which cannot capture the fixture; hence the list is
        // static and has to be emptied for each test.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& line) {
            if (qstrcmp(context.category, "zelmora") == 0)
                complaints.push_back(line.toStdString());
        });
    }

    ~ServiceTest() override
    {
        qInstallMessageHandler(nullptr);
        Clock::handBack();
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads the same as an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QString& path, const QByteArray& contents)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    static bool isPrivate(const QString& path)
    {
        return !(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    }

    QTemporaryDir folder;
    static inline std::vector<std::string> complaints;
};

} // namespace zelmora
