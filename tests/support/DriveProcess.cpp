/*
 * Runs the `drive` program as a child process, feeds it a script through standard input and
 * collects its answers. begin() leaves the input open for send(), while start() closes it at once.
 * Standard error is read only in finish(), which kill() also calls, so writes() and
 * failuresLogged() mean something only after one of these.
 */
#include "support/DriveProcess.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace zelmora {
namespace {

// Five minutes for each wait by itself, not for the whole run.
constexpr int kLongestRunMilliseconds = 300'000;

} // namespace

void DriveProcess::start(const QByteArray& script, const Switches& switches)
{
    begin(script, switches);
    // Qt closes the channel only after the pending bytes are written, so the script is not cut
    // short.
    m_drive.closeWriteChannel();
}

void DriveProcess::send(const QByteArray& script)
{
    m_drive.write(script);
    if (script.endsWith("quit\n"))
        m_drive.closeWriteChannel();
}

void DriveProcess::begin(const QByteArray& script, const Switches& switches)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", QCoreApplication::applicationDirPath() + "/libkill-switch.so");
    for (const auto& [variable, value] : switches)
        environment.insert(variable, QString::number(value));
    // AddressSanitizer wants its runtime first among the loaded libraries, and the preloaded kill
    // switch would make that check stop the program.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    // Their writes would count too.
    for (const char* cacheSwitch :
         {"MESA_SHADER_CACHE_DISABLE", "QML_DISABLE_DISK_CACHE", "QT_DISABLE_SHADER_DISK_CACHE"})
        environment.insert(cacheSwitch, "1");

    m_answers.clear();
    m_output.clear();
    m_errors.clear();
    m_drive.setProcessEnvironment(environment);
    m_drive.start(QCoreApplication::applicationDirPath() + "/drive", {"--size", "135x240"});
    m_drive.write(script);
}

void DriveProcess::waitForAnswers(qsizetype count)
{
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The end of the program also ends the wait, so there may be fewer answers than asked
            // for.
            readAnswers();
            return m_answers.size() >= count || m_drive.state() == QProcess::NotRunning;
        },
        kLongestRunMilliseconds));
}

void DriveProcess::readAnswers()
{
    m_output += m_drive.readAllStandardOutput();
    // Decoding the whole output anew keeps a character intact that was split between two reads.
    // From "ok\nta" only "ok" counts until the rest of the second line arrives.
    m_answers = QString::fromUtf8(m_output).split(u'\n', Qt::SkipEmptyParts);
    // The last line may still be on its way.
    if (!m_output.endsWith('\n') && !m_answers.isEmpty())
        m_answers.removeLast();
}

void DriveProcess::finish()
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_drive.state() == QProcess::NotRunning; }, kLongestRunMilliseconds));
    readAnswers();
    m_errors = m_drive.readAllStandardError();
    Settings::reload();
}

void DriveProcess::kill()
{
    m_drive.kill();
    finish();
}

int DriveProcess::writes() const
{
    // Without such a line the capture is empty and the result is 0, the same as for a program that
    // wrote nothing.
    return QRegularExpression("writes: (\\d+)").match(m_errors).captured(1).toInt();
}

QStringList DriveProcess::failuresLogged() const
{
    QStringList failures = QString::fromUtf8(m_errors).split(u'\n');
    failures.removeIf([](const QString& line) { return !line.contains("Exception") && !line.contains(".qml:"); });
    return failures;
}

} // namespace zelmora
