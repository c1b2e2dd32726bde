#pragma once

#include <QProcess>

#include <map>

namespace zelmora {

/// The real program in a process of its own, on the data folder of the current settings, with the kill switch
/// preloaded: `drive` reading a script, as a person would use the app, for tests that end or starve it as the world
/// does.
class DriveProcess {
public:
    /// The kill switch's variables, such as ZELMORA_KILL_AT_WRITE, with their values.
    using Switches = std::map<QString, int>;

    /// Starts the script; its last command should be `quit`.
    void start(const QByteArray& script, const Switches& switches = {});
    /// Starts the first part of a script, to which send() adds the rest.
    void begin(const QByteArray& script, const Switches& switches = {});
    /// The rest of the script, when its last command is `quit`.
    void send(const QByteArray& script);
    /// Waits until the program has answered so many commands, or has ended.
    void waitForAnswers(qsizetype count);
    /// Waits for the end, and reloads the settings, since the program may have changed them.
    void finish();
    /// Ends it as the system does, without a word of warning.
    void kill();

    QProcess& process() { return m_drive; }
    bool crashed() const { return m_drive.exitStatus() == QProcess::CrashExit; }
    /// One answer a line, as far as the program came.
    const QStringList& answers() const { return m_answers; }
    const QByteArray& standardError() const { return m_errors; }
    /// How many changes of the disk the kill switch counted in a program that survived.
    int writes() const;
    /// The lines of standard error that tell of a failure the app caught or of a fault in a screen.
    QStringList failuresLogged() const;

private:
    void readAnswers();

    QProcess m_drive;
    QByteArray m_output;
    QStringList m_answers;
    QByteArray m_errors;
};

} // namespace zelmora
