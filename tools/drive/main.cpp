/*
 * Runs a script from standard input against one Driver, a line at a time, and writes a line of
 * JSON for each command until the input ends or the app quits. Commands and the app's events share
 * one thread, so waiting for input happens in an event loop and not in a blocking read. The
 * environment is prepared before the Process exists, and the instance lock is held before the
 * Driver starts the app.
 */
#include "Commands.h"
#include "Driver.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/process/InstanceLock.h"
#include "platform/process/Process.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QSocketNotifier>

#include <iostream>

#include <unistd.h>

namespace {

using namespace zelmora;

void answer(QJsonObject members)
{
    // QJsonObject sorts its keys, and "ok" comes first.
    const QByteArray ok = members.take("ok").toBool() ? "{\"ok\":true" : "{\"ok\":false";
    // Drops the opening brace, which the hand-written start already has: {"ok":true,"x":1}. With
    // no other members only the closing brace is left, and no comma is needed.
    const QByteArray rest = QJsonDocument(members).toJson(QJsonDocument::Compact).mid(1);
    std::cout << (ok + (members.isEmpty() ? "" : ",") + rest).toStdString() << std::endl;
}

/// The next line of the script; none at its end or once the app has quit. The app handles its events while it waits.
std::optional<QString> nextLine(QByteArray& unread)
{
    // One read may bring several lines, so what is left in `unread` is used up before waiting
    // again.
    while (!unread.contains('\n') && !services().lifecycle.hasQuit()) {
        QEventLoop idle;
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &idle, &QEventLoop::quit);
        QObject::connect(&services().lifecycle, &Lifecycle::finished, &idle, &QEventLoop::quit);
        idle.exec();
        if (services().lifecycle.hasQuit())
            break;

        char chunk[4096];
        const ssize_t length = read(STDIN_FILENO, chunk, sizeof chunk);
        if (length <= 0 && unread.isEmpty())
            return {};
        // At the end of the input a last line without a line break gets one here and still runs;
        // the next call finds nothing unread and ends the script.
        unread += length > 0 ? QByteArray(chunk, length) : QByteArray("\n");
    }
    if (services().lifecycle.hasQuit())
        return {};
    const QByteArray line = unread.left(unread.indexOf('\n'));
    unread.remove(0, line.size() + 1);
    return QString::fromUtf8(line).remove('\r');
}

} // namespace

int main(int argc, char** argv)
{
    Driver::prepareProcess();
    Process process(argc, argv);

    const QCommandLineOption sizeOption("size", "The window's size in pixels.", "WxH", "540x960");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Runs Zelmora from commands on standard input, and answers each in JSON.");
    arguments.addHelpOption();
    arguments.addOption(sizeOption);
    arguments.process(process);

    const QString sizeText = arguments.value(sizeOption);
    const QSize size(sizeText.section('x', 0, 0).toInt(), sizeText.section('x', 1).toInt());
    // Text that is not a number becomes 0, so "540" or "540x960x2" ends up here too.
    if (size.isEmpty()) {
        logError("--size takes a width and a height, such as 540x1200");
        return EXIT_FAILURE;
    }

    const InstanceLock instance(Settings::preparedDataDir());
    if (!instance.mayRun()) {
        instance.giveWay();
        return EXIT_FAILURE;
    }
    Driver driver(size);
    // Comes after the driver, whose scene brings the services into being.
    quitOnTerminationSignals(services().lifecycle);
    QByteArray unread;
    while (const auto line = nextLine(unread)) {
        // A blank line gets no answer, which matters to a caller that pairs answers with lines.
        if (!line->trimmed().isEmpty())
            answer(runCommand(driver, *line));
    }
    driver.quit();
    return EXIT_SUCCESS;
}
