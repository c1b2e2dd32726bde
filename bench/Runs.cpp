#include "Runs.h"

#include "BareStage.h"
#include "Driver.h"
#include "account/AppFeedbackView.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "app/home/MainPanel.h"
#include "app/navigation/ListViewManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/human/AnimationManager.h"
#include "explore/lists/columns/ExerciseRightListView.h"
#include "explore/muscles/MuscleListView.h"
#include "platform/Log.h"
#include "platform/process/Process.h"
#include "platform/storage/SqlDatabase.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/RecyclingList.h"
#include "support/SampleHistory.h"
#include "training/database/TrainingDatabase.h"
#include "training/records/WorkoutPlan.h"
#include "training/records/WorkoutPlanActionItemModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <numeric>
#include <optional>

#include <sys/resource.h>
#include <time.h>

namespace zelmora {

namespace {

/// A frame time is the best of a few runs of frames, which leaves out most of what other processes cost.
constexpr int kMeasuredFrames = 60;
constexpr int kMeasuredRuns = 5;
constexpr int kWorkouts = 2000;
/// 400 of the workouts have the bench press, five sets each.
constexpr int kWorkoutsPerBenchPress = kWorkouts * SampleHistory::kSetsPerExercise / 2000;
/// The incline dumbbell press, with 10,000 sets.
constexpr int kInEveryWorkout = 2017972;

void print(const char* name, double value)
{
    std::cout << name << ' ' << value << std::endl;
}

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double residentMegabytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return double(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double mean(const std::vector<double>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

/// The mean busy time of a frame while the app goes its own way, in milliseconds.
/// Prints the mean busy time of a frame while the app goes its own way, and the processor time that all the process's
/// threads (the software rasteriser's among them) spent on a frame, in milliseconds.
void printFrameTime(Driver& driver, const QString& name)
{
    double best = std::numeric_limits<double>::max();
    double bestCpu = best;
    for (int run = 0; run < kMeasuredRuns; ++run) {
        driver.takeFrameTimes();
        const double cpuAtStart = cpuSeconds();
        driver.wait(kMeasuredFrames / 60.0);
        const std::vector<double> frames = driver.takeFrameTimes();
        best = std::min(best, mean(frames));
        bestCpu = std::min(bestCpu, (cpuSeconds() - cpuAtStart) / double(std::max<size_t>(frames.size(), 1)));
    }
    print(qPrintable(name + "FrameMs"), best * 1000);
    print(qPrintable(name + "FrameCpuMs"), bestCpu * 1000);
}

double longest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::ranges::max_element(values);
}

/// Counts the frames that the window really swaps.
class SwapCounter : public QObject {
public:
    SwapCounter() { qApp->installEventFilter(this); }
    int swaps = 0;
    qint64 firstSwapNs = 0;
    std::function<bool()> isFirstFrameShown = [] { return true; };

protected:
    bool eventFilter(QObject* watched, QEvent*) override
    {
        if (auto* window = qobject_cast<QQuickWindow*>(watched); window && !m_window) {
            m_window = window;
            connect(window, &QQuickWindow::frameSwapped, this, [this] {
                ++swaps;
                if (!firstSwapNs && isFirstFrameShown())
                    firstSwapNs = monotonicNs();
            });
        }
        return false;
    }

private:
    QQuickWindow* m_window = nullptr;
};

/// Measures the frames of an operation through the driver.
class Measured {
public:
    Measured() : m_driver(Scene::kPhoneWindow) { m_driver.measureFrames(); }

    Driver& app() { return m_driver; }

    /// The busy seconds of every frame of the operation.
    std::vector<double> frames(const std::function<void()>& operation)
    {
        m_driver.takeFrameTimes();
        operation();
        return m_driver.takeFrameTimes();
    }

    /// A tap on a control in sight, found before the clock starts.
    std::vector<double> tap(const QString& name)
    {
        const auto control = m_driver.findByName(name);
        if (!control)
            throw Failure("No " + name + " in sight");
        return frames([&] { m_driver.tap(control->touchPoint); });
    }

    /// Back to the home page, as a person would: by the dock, or by the close and back buttons of what covers it.
    void home()
    {
        static const QStringList kWaysBack = {"cancelButton",
                                              "homeButton",
                                              "closeButton",
                                              "CloseButton",
                                              "bodyPartsWorkoutPlansCloseButton",
                                              "BackToBodyPartAndExerciseListViewButton",
                                              "BackToGymEquipmentExercisesListViewButton",
                                              "BackToBodyPartsWorkoutPlansViewButton",
                                              "BackToMuscleListViewButton",
                                              "backButtonView",
                                              "feedBackCancelButton"};
        for (int step = 0; step < 10; ++step) {
            if (FitnessApplication::PageIndex == kHomePage && m_driver.findByName("myProgramTitle"))
                return;
            const auto way = std::ranges::find_if(
                kWaysBack, [&](const QString& name) { return m_driver.findByName(name).has_value(); });
            if (way == kWaysBack.end())
                break;
            m_driver.tap(*way);
        }
        if (!(FitnessApplication::PageIndex == kHomePage && m_driver.findByName("myProgramTitle"))) {
            QStringList seen;
            for (const SeenControl& control : m_driver.screen())
                seen += control.name;
            throw Failure("No way back to the home page from " + seen.join(' '));
        }
    }

private:
    SwapCounter m_swaps;
    Driver m_driver;
};

/// The stall of the first frame after the finger lifts, and the longest of the rest until all is settled.
struct TapStalls {
    double first = 0;
    double longest = 0;

    void add(const std::vector<double>& frames)
    {
        if (frames.size() < 2)
            return;
        first = std::max(first, frames.at(1));
        longest = std::max(longest, zelmora::longest(frames));
    }
};

void flingToTheEnd(Measured& bench, RecyclingList& list, QPointF from, QPointF to, std::vector<double>& frames)
{
    for (int fling = 0; fling < 30; ++fling) {
        const int before = list.firstVisibleIndex();
        std::ranges::copy(bench.frames([&] { bench.app().drag(from, to); }), std::back_inserter(frames));
        if (list.firstVisibleIndex() == before)
            return;
    }
}

void playEveryExercise(Driver& app)
{
    for (const Exercise& exercise : ExerciseManager::exerciseDataList) {
        App::animationManager->playActionByID(exercise.ExerciseID, true, {});
        app.settle();
    }
}

} // namespace

int runBareStage(qint64 since)
{
    SwapCounter swaps;
    BareStage* bare = nullptr;
    swaps.isFirstFrameShown = [&] { return bare && bare->isFigureShown(); };
    Driver driver(Scene::kPhoneWindow, [&](QSize size) {
        auto stage = std::make_shared<BareStage>(size);
        bare = stage.get();
        return stage;
    });
    driver.measureFrames();
    for (int frame = 0; frame < 600 && !swaps.firstSwapNs; ++frame)
        driver.wait(1.0 / 60);
    print("firstFrameMs", double(swaps.firstSwapNs - since) / 1e6);

    const int swapsBefore = swaps.swaps;
    printFrameTime(driver, "figure");
    print("framesDrawn", swaps.swaps - swapsBefore);
    print("framesTimed", kMeasuredRuns * kMeasuredFrames);
    print("residentMB", residentMegabytes());
    return 0;
}

int runStart(qint64 since)
{
    SwapCounter swaps;
    Driver driver;
    print("firstFrameMs", double(swaps.firstSwapNs - since) / 1e6);
    driver.measureFrames();
    driver.wait(1.0 / 60); // The frame in which everything loaded at the start is shown.
    print("readyMs", double(monotonicNs() - since) / 1e6);
    return 0;
}

int runApp()
{
    Measured bench;
    Driver& app = bench.app();
    TapStalls taps;

    // Soon after the start the stage draws its scene once beneath the home page, so that no one waits for that later.
    print("homeRehearsalLongestMs", longest(bench.frames([&] { app.wait(2); })) * 1000);
    print("residentAtHomeMB", residentMegabytes());

    // The exercise list, flung from end to end.
    taps.add(bench.tap("exerciseButtonNew"));
    RecyclingList& exercises = *App::listViewManager->exerciseRightListView->exerciseColumn;
    std::vector<double> fling;
    flingToTheEnd(bench, exercises, {700, 1800}, {700, 300}, fling);
    print("exerciseFlingLongestMs", longest(fling) * 1000);
    print("exerciseFlingLastRow", exercises.firstVisibleIndex());
    print("exerciseRows", exercises.count());
    print("exerciseRowsMade", exercises.rowsMade());
    flingToTheEnd(bench, exercises, {700, 300}, {700, 1800}, fling);

    // An exercise playing with its panel up.
    taps.add(bench.tap("exerciseColumnRow"));
    app.wait(1);
    printFrameTime(app, "panel");
    bench.home();

    // The workout player.
    WorkoutPlan plan{.routineID = 20003, .routineBodyPartIndex = 1, .restingTime = 60};
    std::vector<WorkoutPlanActionItemModel> items;
    for (const int exerciseID : ExerciseManager::getBodyPartsExerciseIDs("Body_Parts_Chest").mid(0, 3)) {
        plan.bodyParts += ExerciseManager::getExerciseMainBodyPart(exerciseID);
        items.push_back(WorkoutPlanActionItemModel::fromCatalogue(exerciseID, plan.bodyParts.last()).value());
    }
    plan.bodyParts.removeDuplicates();
    App::mainPanel->showWorkoutPlan(plan, items);
    app.settle();
    app.wait(1);
    printFrameTime(app, "player");
    // Each set logged is written down at once, within the tap.
    TapStalls dones;
    for (int set = 0; set < 3; ++set) {
        dones.add(bench.tap("doneButton"));
        app.tap("skipButton");
    }
    print("doneFirstFrameLongestMs", dones.first * 1000);
    print("doneSettleLongestMs", dones.longest * 1000);
    app.tap("stopButton");
    app.tap("okButton");
    bench.home();

    // The muscle page while the pull-apart slider moves, there and back.
    taps.add(bench.tap("muscleButton"));
    const auto slider = app.findByName("musculoSlider");
    if (!slider)
        throw Failure("No slider on the muscle page");
    const QPointF start(slider->rect.left() + 60, slider->touchPoint.y());
    const QPointF end(slider->rect.right() - 40, slider->touchPoint.y());
    auto sliding = bench.frames([&] { app.drag(start, end, 0.2); });
    std::ranges::copy(bench.frames([&] { app.drag(end, start, 0.2); }), std::back_inserter(sliding));
    print("sliderFrameMs", mean(sliding) * 1000);
    bench.home();

    // The muscle list while it scrolls.
    taps.add(bench.tap("muscleButtonNew"));
    RecyclingList& muscles = *App::listViewManager->muscleListView->muscleList;
    std::vector<double> scrolling;
    flingToTheEnd(bench, muscles, {540, 1700}, {540, 500}, scrolling);
    print("muscleListFrameMs", mean(scrolling) * 1000);
    print("muscleListLongestMs", longest(scrolling) * 1000);
    bench.home();

    // Every other page that a person reaches from the home page, but the web view.
    const QStringList visits[] = {
        {"bodyPartButtonNew", "tileListRow"},
        {"equipmentsButtonNew", "equipmentListRow"},
        {"recommendProgramButton"},
        {"createProgramButton"},
        {"exerciseButton"},
        {"accountButton", "starButton"},
        {"accountButton", "FeedbackButton"},
        {"accountButton", "routineHistoryButton"},
    };
    for (const QStringList& visit : visits) {
        try {
            for (const QString& control : visit)
                taps.add(bench.tap(control));
        } catch (const Failure& failure) {
            std::cerr << "not visited: " << failure.what() << std::endl;
        }
        bench.home();
    }
    print("tapFirstFrameLongestMs", taps.first * 1000);
    print("tapSettleLongestMs", taps.longest * 1000);
    print("residentMB", residentMegabytes());

    // Two passes through every exercise; the second should cost no more memory.
    app.hurry();
    playEveryExercise(app);
    const double afterFirstPass = residentMegabytes();
    playEveryExercise(app);
    print("exercisesPlayed", double(ExerciseManager::exerciseDataList.size()));
    print("residentAfterFirstPassMB", afterFirstPass);
    print("residentAfterSecondPassMB", residentMegabytes());
    return 0;
}

int runHistory()
{
    Measured bench;
    Driver& app = bench.app();
    app.wait(2); // Past the drawing beneath the home page, as in the other run.
    bench.tap("accountButton");
    print("historyListLongestMs", longest(bench.tap("routineHistoryButton")) * 1000);
    print("workoutSummaryLongestMs", longest(bench.tap("historyListRow")) * 1000);

    // The summary lists the latest workout's exercises, each with a button to its trend.
    const auto trendOf = [&](int exerciseID) {
        const auto title = app.findByText(ExerciseManager::getExerciseName(exerciseID));
        for (const SeenControl& control : app.screen()) {
            if (title && control.name == "exerciseTrendButton" && control.rect.top() >= title->rect.top())
                return bench.frames([&] { app.tap(control.touchPoint); });
        }
        throw Failure("No trend button for " + QString::number(exerciseID));
    };
    print("exerciseTrendLongestMs", longest(trendOf(SampleHistory::kBenchPress)) * 1000);
    bench.tap("closeButton");
    print("exerciseTrendAgainLongestMs", longest(trendOf(SampleHistory::kBenchPress)) * 1000);
    bench.tap("closeButton");
    print("everyWorkoutTrendLongestMs", longest(trendOf(kInEveryWorkout)) * 1000);
    return 0;
}

int runTyping()
{
    // What a person types: letters, an emoji, and a joined one of four code points (a woman lifting weights).
    struct Typed {
        const char* name;
        QString symbol;
    };
    const Typed kTyped[] = {{"Letters", "a"}, {"Emoji", "\U0001F600"}, {"JoinedEmoji", "\U0001F3CB\u200D\u2640\uFE0F"}};
    // About 5 symbols, and about 500 code points (a joined emoji has four), within the field's limit.
    constexpr int kShort = 5;
    constexpr int kLong = 500;
    constexpr int kPasses = 4;
    constexpr int kKeystrokes = 5;

    Measured bench;
    Driver& app = bench.app();
    app.wait(2);
    bench.tap("accountButton");
    bench.tap("FeedbackButton");
    bench.tap("feedBackContentInputField");
    InputField& field = *App::gameObjectManager->appFeedbackView->feedBackContentInputField;
    for (const auto& [name, symbol] : kTyped) {
        for (const int length : {kShort, kLong}) {
            const int symbols = length == kShort ? kShort : kLong / int(symbol.toUcs4().size());
            // The median keystroke, each costed from the key to its frame.
            std::vector<double> keystrokes;
            for (int pass = 0; pass < kPasses; ++pass) {
                field.setText(symbol.repeated(symbols));
                app.settle();
                for (int key = 0; key < kKeystrokes; ++key) {
                    const std::vector<double> frames = bench.frames([&] { app.type(symbol); });
                    keystrokes.push_back(std::accumulate(frames.begin(), frames.end(), 0.0));
                }
            }
            std::ranges::nth_element(keystrokes, keystrokes.begin() + keystrokes.size() / 2);
            print(qPrintable(QString("typing%1At%2Ms").arg(name).arg(length)),
                  keystrokes.at(keystrokes.size() / 2) * 1000);
        }
    }
    field.setText({});
    return 0;
}

int runTitledHistory()
{
    Measured bench;
    Driver& app = bench.app();
    app.wait(2);
    bench.tap("accountButton");
    print("titledHistoryListLongestMs", longest(bench.tap("routineHistoryButton")) * 1000);
    return 0;
}

int storeTitledHistory(qsizetype titleLength)
{
    // A name with no space in it, such as a program imported from elsewhere might bear.
    const QString word = "Benchpress";
    QString title = word.repeated(titleLength / word.size() + 1);
    title.truncate(titleLength);
    return SampleHistory{.workouts = 40, .title = title}.store() ? 0 : 1;
}

int storeHistory()
{
    return SampleHistory{.workouts = kWorkouts, .workoutsPerBenchPress = kWorkoutsPerBenchPress}.store() ? 0 : 1;
}

int runStartStalls(bool isLocked)
{
    // Another program holds the file as the app starts, and longer than the app waits for it.
    std::optional<SqlDatabase> otherProgram;
    if (isLocked) {
        TrainingDatabase::inspectAndMend();
        otherProgram.emplace(TrainingDatabase::path());
        otherProgram->run("BEGIN EXCLUSIVE");
    }
    // The real app on the real clock, as it is run. A beat as often as the timers allow comes late by as much as the
    // main thread is kept from its loop.
    constexpr qint64 kMeasuredNs = 2'000'000'000;
    Scene scene;
    scene.start();
    QElapsedTimer clock;
    clock.start();
    qint64 lastBeat = 0;
    qint64 longestGap = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastBeat);
        lastBeat = now;
        if (now >= kMeasuredNs) {
            beat.stop();
            print("startLongestStallMs", double(longestGap) / 1e6);
            Process::exit();
        }
    });
    beat.start();
    return Process::exec();
}

int runIdle()
{
    // The real app on the real clock, as it is run.
    constexpr int kSettleMs = 4000;
    constexpr int kMeasureMs = 5000;
    SwapCounter swaps;
    Scene scene;
    scene.start();

    double cpuAtStart = 0;
    int swapsAtStart = 0;
    const auto begin = [&] {
        cpuAtStart = cpuSeconds();
        swapsAtStart = swaps.swaps;
    };
    const auto end = [&](const char* frames, const char* cpu) {
        print(frames, swaps.swaps - swapsAtStart);
        print(cpu, (cpuSeconds() - cpuAtStart) / (kMeasureMs / 1000.0) * 100);
    };
    QTimer::singleShot(kSettleMs, begin);
    QTimer::singleShot(kSettleMs + kMeasureMs, [&] {
        end("homeIdleFrames", "homeIdleCpuPercent");
        services().lifecycle.setInBackground(true);
        QTimer::singleShot(1000, begin);
    });
    QTimer::singleShot(kSettleMs + 2 * kMeasureMs + 1000, [&] {
        end("backgroundFrames", "backgroundCpuPercent");
        Process::exit();
    });
    return Process::exec();
}

} // namespace zelmora
