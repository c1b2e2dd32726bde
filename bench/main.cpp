// Measures the real app against a window that holds only the figure, each run in a process of its own, and prints
// every figure beside its baseline and its goal. It asserts nothing: the figures are for people to read.

#include "Driver.h"
#include "Runs.h"
#include "platform/process/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <iostream>
#include <map>
#include <optional>

#include <time.h>

namespace {

using namespace zelmora;

using Figures = QMap<QString, double>;

// The parent passes this reading to the child as --since, and the child subtracts it from its own
// reading of the same clock, so a start time includes the launch of the process. That works
// because CLOCK_MONOTONIC is shared by the processes of a machine and is not moved when the wall
// clock is set.
qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The cast comes first so that the product is computed in 64 bits: 2 s and 500,000,000 ns give
    // 2,500,000,000, which is more than 32 bits can hold.
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The child's side of Bench::run. The exit code is that of the run, or 2 for an unknown name; the
// parent reports anything but 0 as a failure.
int runChild(const QString& run, qint64 since)
{
    // Must come before the Process is made. The idle and start-stalls runs go without it because
    // they measure the app on the real clock; endsWith covers locked-start-stalls too.
    if (run != "idle" && !run.endsWith("start-stalls"))
        Driver::prepareProcess();
    // The Process gets a program name alone, so --run and --since never reach it as options. These
    // locals outlive it, being declared before it.
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    Process process(argc, argv);
    if (run == "bare")
        return runBareStage(since);
    if (run == "start")
        return runStart(since);
    if (run == "app")
        return runApp();
    if (run == "history")
        return runHistory();
    if (run == "store-history")
        return storeHistory();
    // The last field after a hyphen is the title length: store-titled-history-500 gives 500.
    if (run.startsWith("store-titled-history-"))
        return storeTitledHistory(run.section('-', -1).toLongLong());
    if (run == "typing")
        return runTyping();
    if (run == "titled-history")
        return runTitledHistory();
    if (run == "idle")
        return runIdle();
    if (run == "start-stalls" || run == "locked-start-stalls")
        return runStartStalls(run == "locked-start-stalls");
    std::cerr << "no run named " << run.toStdString() << std::endl;
    return 2;
}

// Owns what the runs share: a temporary folder, the server and the environment that leads to it.
// Runs given the same data folder name see each other's files, which is how a storing run prepares
// the ground for a measured one.
class Bench {
public:
    /// Starts the local server that every run talks to.
    Bench()
    {
        const QString bin = QCoreApplication::applicationDirPath();
        m_server.setProgram(bin + "/local-server");
        m_server.setArguments({"--data", m_folder.filePath("server")});
        // The server's errors go straight to the terminal, while its standard output stays
        // readable here for the address.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start();
        // The first line the server prints is its address, so waiting for output also waits until
        // there is an address to hand on. After 10 s without any, no run can be made.
        if (!m_server.waitForReadyRead(10'000))
            throw std::runtime_error("The local server did not start");
        const QString address = QString::fromUtf8(m_server.readLine()).trimmed();
        m_environment.insert("ZELMORA_SERVER_URL", address);
        m_environment.insert("ZELMORA_GEOIP_URL", address + "/geoip");
        m_environment.insert("ZELMORA_WECHAT_URL", address);
        m_environment.insert("ZELMORA_API_KEY", "bench-api-key");
        m_environment.insert("ZELMORA_WECHAT_APP_ID", "bench-wechat-app");
        m_environment.insert("ZELMORA_WECHAT_SECRET", "bench-wechat-secret");
    }

    // The server keeps its data inside m_folder, so it is ended here, before the folder is removed
    // with the members.
    ~Bench()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

    /// One run in a process of its own, on the data folder of that name.
    Figures run(const QString& run, const QString& dataFolder)
    {
        // Progress goes to standard error, so that standard output can be redirected to hold the
        // table alone.
        std::cerr << "running " << run.toStdString() << " on " << dataFolder.toStdString() << std::endl;
        QProcessEnvironment environment = m_environment;
        environment.insert("ZELMORA_DATA_DIR", m_folder.filePath(dataFolder));
        QDir().mkpath(m_folder.filePath(dataFolder));

        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.setProgram(QCoreApplication::applicationFilePath());
        // The clock is read after the folder and the environment are ready, so that their cost
        // does not count towards the child's start.
        child.setArguments({"--run", run, "--since", QString::number(monotonicNs())});
        child.start();
        // Waits without a time limit, as some runs are long. It also keeps the runs one after
        // another, so that they do not slow each other down.
        child.waitForFinished(-1);
        const QByteArray errors = child.readAllStandardError();
        Figures figures;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            // A figure is a line of exactly two words, such as "readyMs 412.5". Other lines, and
            // the empty piece after the last line break, are passed over, so a run must not print
            // two-word lines of another kind to standard output.
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.size() == 2)
                figures.insert(QString::fromUtf8(words.at(0)), words.at(1).toDouble());
        }
        // Storing runs print no figures, so for them an empty result is no failure. After a
        // failure the figures that did arrive are still returned, and the rows that lack theirs
        // say "not measured".
        if (child.exitCode() != 0 || (figures.isEmpty() && !run.startsWith("store-"))) {
            std::cerr << "the run " << run.toStdString() << " failed:\n" << errors.toStdString() << std::endl;
        } else {
            // Of a successful run's errors only the notes on pages not visited are passed on,
            // because those pages are missing from the tap and memory figures.
            for (const QByteArray& line : errors.split('\n')) {
                if (line.startsWith("not visited"))
                    std::cerr << line.toStdString() << std::endl;
            }
        }
        return figures;
    }

private:
    // Declared first and so destroyed last, after the server process that writes into it.
    QTemporaryDir m_folder;
    QProcess m_server;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

// Negative because 0 is a real goal: the idle rows ask for no frames at all.
constexpr double kNoGoal = -1;

/// One line of the table. Without a baseline the goal is a bound on the value itself.
void row(const char* what, std::optional<double> value, const char* unit, std::optional<double> baseline,
         const char* goal, double goalValue, bool isBelow = false)
{
    // Both forms are 13 characters wide, 9 + 1 + 3 for a figure and a padded dash for none, to
    // stand under the %13s headings.
    const auto number = [&](std::optional<double> figure) {
        return figure ? QString::asprintf("%9.1f %-3s", *figure, unit) : QString("%1").arg("-", 13);
    };
    // The order of the cases matters: a missing value is ruled out before it is dereferenced, and
    // a row without a goal shows at most its ratio. With a baseline the ratio is judged: 18
    // against 12 is 1.50 x and meets "<= 1.5". Without one the value is judged: 40 meets "<= 50".
    QString verdict;
    if (!value) {
        verdict = "           not measured";
    } else if (goalValue == kNoGoal) {
        verdict = baseline && *baseline > 0 ? QString::asprintf("%6.2f x", *value / *baseline) : QString();
    } else if (baseline && *baseline > 0) {
        const double ratio = *value / *baseline;
        verdict = QString::asprintf("%6.2f x   goal %-8s %s", ratio, goal, ratio <= goalValue ? "met" : "MISSED");
    } else {
        // isBelow makes the bound strict, so exactly 2.0 misses "< 2", while 0 frames still meets
        // a goal of 0.
        const bool met = isBelow ? *value < goalValue : *value <= goalValue;
        verdict = QString::asprintf("           goal %-8s %s", goal, met ? "met" : "MISSED");
    }
    std::printf("%-62s %s %s  %s\n", what, qPrintable(number(value)), qPrintable(number(baseline)),
                qPrintable(verdict));
}

/// Other processes on the machine slow every figure down; this says how busy it was.
QByteArray loadAverage()
{
    QFile load("/proc/loadavg");
    return load.open(QIODevice::ReadOnly) ? load.readAll().trimmed() : "unknown";
}

// Keeps a figure that was never printed apart from a real 0, which would otherwise meet any upper
// bound.
std::optional<double> figure(const Figures& figures, const QString& name)
{
    return figures.contains(name) ? std::optional(figures.value(name)) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    // The program starts itself again with these five arguments, its own name included. This must
    // return before the QCoreApplication below is made, since the child creates its own Process.
    if (argc == 5 && QByteArray(argv[1]) == "--run")
        return runChild(argv[2], QByteArray(argv[4]).toLongLong());

    QCoreApplication process(argc, argv);
    const QByteArray loadAtStart = loadAverage();
    // Needs the QCoreApplication above, from which it learns where the server's executable lies.
    Bench bench;
    const Figures bare = bench.run("bare", "bare");
    const Figures start = bench.run("start", "empty");
    // Fills the "history" folder, so it must precede the three runs that measure on it: start,
    // history and start-stalls.
    bench.run("store-history", "history");
    const Figures startWithHistory = bench.run("start", "history");
    const Figures app = bench.run("app", "app");
    const Figures history = bench.run("history", "history");
    const Figures idle = bench.run("idle", "idle");
    const Figures emptyStart = bench.run("start-stalls", "empty");
    const Figures lockedStart = bench.run("locked-start-stalls", "locked");
    const Figures startStallsWithHistory = bench.run("start-stalls", "history");
    const Figures typing = bench.run("typing", "typing");
    std::map<int, Figures> titledHistory;
    // Each length has its own folder, so the stored histories do not mix. For 500,
    // store-titled-history-500 fills titles-500 and titled-history then opens it. The 5-character
    // titles serve as the baseline for the other two.
    for (const int length : {5, 500, 1'000'000}) {
        const QString folder = QString("titles-%1").arg(length);
        bench.run(QString("store-titled-history-%1").arg(length), folder);
        titledHistory[length] = bench.run("titled-history", folder);
    }

    std::printf("Load average of the machine (1, 5, 15 min, tasks), at the start: %s; at the end: %s\n",
                loadAtStart.constData(), loadAverage().constData());
    std::printf("%-62s %13s %13s\n", "", "app", "baseline");
    std::puts("Start");
    row("  first frame of the home page (baseline: the bare figure's)", figure(start, "firstFrameMs"), "ms",
        figure(bare, "firstFrameMs"), "<= 1.5", 1.5);
    row("  home page with everything loaded, empty data folder", figure(start, "readyMs"), "ms", {}, "-", kNoGoal);
    // The ready time on the empty folder, the value of the row above, is the baseline here, so the
    // ratio shows what the stored records add.
    row("  the same, 2,000 workouts and 50,000 sets (baseline: empty)", figure(startWithHistory, "readyMs"), "ms",
        figure(start, "readyMs"), "<= 1.25", 1.25);
    row("  longest stall in the first 2 s on the home page", figure(app, "homeRehearsalLongestMs"), "ms", {}, "-",
        kNoGoal);
    // The scene's own first frames stall as long on an empty folder.
    row("  longest stall, first 2 s, records held (baseline: empty)", figure(lockedStart, "startLongestStallMs"), "ms",
        figure(emptyStart, "startLongestStallMs"), "<= 1.25", 1.25);
    row("  the same, records free, 50,000 sets (baseline: empty)",
        figure(startStallsWithHistory, "startLongestStallMs"), "ms", figure(emptyStart, "startLongestStallMs"),
        "<= 1.25", 1.25);
    std::puts("Frame time (baseline: the bare figure playing the same clip, framed as above the panel)");
    row("  exercise playing, panel up", figure(app, "panelFrameMs"), "ms", figure(bare, "figureFrameMs"), "<= 1.25",
        1.25);
    row("  workout player up", figure(app, "playerFrameMs"), "ms", figure(bare, "figureFrameMs"), "<= 1.25", 1.25);
    row("  processor time of all threads, panel up (for reference)", figure(app, "panelFrameCpuMs"), "ms",
        figure(bare, "figureFrameCpuMs"), "-", kNoGoal);
    row("  processor time of all threads, player up (for reference)", figure(app, "playerFrameCpuMs"), "ms",
        figure(bare, "figureFrameCpuMs"), "-", kNoGoal);
    row("  muscle page, pull-apart slider moving", figure(app, "sliderFrameMs"), "ms", figure(bare, "figureFrameMs"),
        "<= 2", 2);
    row("  muscle list scrolling", figure(app, "muscleListFrameMs"), "ms", figure(bare, "figureFrameMs"), "<= 2", 2);
    std::puts("Longest main-thread stall");
    row("  exercise list flung end to end", figure(app, "exerciseFlingLongestMs"), "ms", {}, "<= 50", 50);
    row("  history list opens (2,000 workouts)", figure(history, "historyListLongestMs"), "ms", {}, "<= 100", 100);
    row("  a workout's summary opens", figure(history, "workoutSummaryLongestMs"), "ms", {}, "<= 100", 100);
    row("  trend of an exercise with 2,000 sets opens", figure(history, "exerciseTrendLongestMs"), "ms", {}, "<= 100",
        100);
    row("  the same trend opened again", figure(history, "exerciseTrendAgainLongestMs"), "ms", {}, "<= 100", 100);
    row("  trend of an exercise with 10,000 sets (for reference)", figure(history, "everyWorkoutTrendLongestMs"), "ms",
        {}, "-", kNoGoal);
    row("  tap to its first frame, longest of all taps", figure(app, "tapFirstFrameLongestMs"), "ms", {}, "<= 100",
        100);
    row("  tap until all it set going has settled (for reference)", figure(app, "tapSettleLongestMs"), "ms", {}, "-",
        kNoGoal);
    row("  Done of a set, which writes it down, to its first frame", figure(app, "doneFirstFrameLongestMs"), "ms", {},
        "<= 100", 100);
    row("  Done of a set until all has settled (for reference)", figure(app, "doneSettleLongestMs"), "ms", {}, "-",
        kNoGoal);
    // These plain lines read with value(), which gives 0 for a figure that is missing, where row()
    // would say "not measured".
    std::printf("Rows of the exercise list made: %g for %g rows, the last in sight at row %g\n",
                app.value("exerciseRowsMade"), app.value("exerciseRows"), app.value("exerciseFlingLastRow"));
    std::printf("Frames that the bare figure's window swapped while %g were timed: %g\n", bare.value("framesTimed"),
                bare.value("framesDrawn"));
    std::puts("Memory (baseline: the bare figure)");
    row("  resident on the home page after its first 2 s", figure(app, "residentAtHomeMB"), "MB",
        figure(bare, "residentMB"), "-", kNoGoal);
    row("  resident after visiting every page but the web view", figure(app, "residentMB"), "MB",
        figure(bare, "residentMB"), "<= 1.75", 1.75);
    const auto first = figure(app, "residentAfterFirstPassMB");
    const auto second = figure(app, "residentAfterSecondPassMB");
    std::printf("Entries of the exercise index played in each pass: %g\n", app.value("exercisesPlayed"));
    // Growth as a percentage of the first pass: from 400 MB to 404 MB is 1.0 %, within the goal.
    // Memory that shrinks gives a negative figure, which also meets it.
    row("  growth over a second pass through every exercise",
        first && second ? std::optional((*second - *first) / *first * 100) : std::nullopt, "%", {}, "<= 2", 2);
    std::puts("Text (baseline: the same at 5 characters, or 5 emoji)");
    // Builds the names that runTyping prints, so the two must change together: "Emoji" compares
    // typingEmojiAt500Ms with typingEmojiAt5Ms.
    const auto keystroke = [&](const char* what, const char* typed) {
        row(what, figure(typing, QString("typing%1At500Ms").arg(typed)), "ms",
            figure(typing, QString("typing%1At5Ms").arg(typed)), "<= 2", 2);
    };
    keystroke("  a keystroke into the feedback at 500 letters", "Letters");
    keystroke("  the same at 500 emoji", "Emoji");
    // The 500 in the figure's name counts code points, so at 4 each the field holds 500 / 4 = 125
    // symbols. The 5 of the baseline counts symbols.
    keystroke("  the same at 125 joined emoji, 4 code points each (5 of them)", "JoinedEmoji");
    const auto historyOpens = [&](int length) { return figure(titledHistory[length], "titledHistoryListLongestMs"); };
    row("  history list opens, titles of 500 characters, no space", historyOpens(500), "ms", historyOpens(5), "<= 2",
        2);
    row("  the same, titles of 1,000,000 characters", historyOpens(1'000'000), "ms", historyOpens(5), "<= 2", 2);
    std::puts("Idle, on the real clock");
    row("  frames drawn in 5 s on the home page", figure(idle, "homeIdleFrames"), "", {}, "0", 0);
    // Processor seconds over the 5 s measured, so 0.1 s comes to 2.0 % and just misses. All
    // threads count, so the share can pass 100 %.
    row("  CPU share of a core on the home page", figure(idle, "homeIdleCpuPercent"), "%", {}, "< 2", 2, true);
    row("  frames drawn in 5 s in the background", figure(idle, "backgroundFrames"), "", {}, "0", 0);
    row("  CPU share of a core in the background", figure(idle, "backgroundCpuPercent"), "%", {}, "< 2", 2, true);
    // Missed goals and failed runs end in 0 as well; they show only in what was printed.
    return 0;
}
