#include "Driver.h"

#include "ScreenReader.h"
#include "app/FitnessApplication.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/loop/BackgroundWork.h"
#include "platform/web/WebView.h"

#include <QAnimationDriver>
#include <QDeadlineTimer>
#include <QDrag>
#include <QQuickItem>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace zelmora {

namespace {

using namespace std::chrono_literals;

constexpr double kFrameSeconds = 1.0 / FrameLoop::kTicksPerSecond;
constexpr int kStartUpFrames = 10;
constexpr int kLongestSettleFrames = 10 * FrameLoop::kTicksPerSecond;
constexpr int kGestureSteps = 12;
constexpr std::chrono::milliseconds kPatienceWithServer = 3s;
constexpr std::chrono::milliseconds kHurriedPatienceWithServer = 30ms;
constexpr std::chrono::milliseconds kHurriedPatienceWithPage = 2s;
constexpr std::chrono::milliseconds kPatienceWithPage = 20s;
constexpr std::chrono::milliseconds kLongestDragAndDrop = 500ms;
/// A wait runs frame by frame for this long, as the app would live it.
constexpr double kFrameByFrameWait = 600;
/// Beyond that, while nothing moves, the rest of a wait passes in at most this many steps, so that years of it still
/// take a moment.
constexpr int kMostStillSteps = 10'000;
/// A century: the dates of the app's records stay well within what they can hold.
constexpr double kLongestWait = 100 * 365.25 * 24 * 60 * 60;
/// A finger held still before it moves: long enough for any press-and-hold, short enough to be a gesture.
constexpr double kLongestHold = 60;

/// Handles what is due without waiting for more.
void handleEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Real time spent asleep while waiting, which a measured frame leaves out.
qint64 g_sleptNs = 0;

/// Waits in real time, with the app's clock standing still. False if the patience ran out.
bool awaitUntil(const std::function<bool()>& isDone, QDeadlineTimer deadline)
{
    while (!isDone()) {
        if (deadline.hasExpired())
            return false;
        QElapsedTimer asleep;
        asleep.start();
        QThread::usleep(500);
        g_sleptNs += asleep.nsecsElapsed();
        handleEvents();
    }
    return true;
}

void layOut(QQuickItem& item)
{
    if (!item.isVisible())
        return;
    item.ensurePolished();
    // By index, since laying a list out makes and drops its rows.
    for (qsizetype child = 0; child < item.childItems().size(); ++child)
        layOut(*item.childItems().at(child));
    item.ensurePolished();
}

bool isPageLoading()
{
    const auto pages = canvas().findChildren<WebView*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(pages, [](const WebView* page) { return page->inSight() && page->loading(); });
}

} // namespace

/// Puts QML's own animations, such as a list's fling, on the app's clock too.
class Driver::Animations : public QAnimationDriver {
public:
    Animations() { install(); }
    qint64 elapsed() const override { return qRound64((Clock::elapsed() - m_startedAt) * 1000); }

protected:
    void start() override
    {
        m_startedAt = Clock::elapsed();
        QAnimationDriver::start();
    }

private:
    double m_startedAt = 0;
};

void Driver::prepareProcess()
{
    // Frames are then drawn on this thread, when the driver asks for one.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "250");
}

Driver::Driver(QSize windowSize)
    : Driver(windowSize, [](QSize size) {
          auto scene = std::make_shared<Scene>(size);
          scene->start();
          return scene;
      })
{
}

Driver::Driver(QSize windowSize, const SceneFactory& makeScene)
{
    Clock::takeOver();
    m_animations = std::make_unique<Animations>();
    m_scene = makeScene(windowSize);
    // A page answers a drag over a picture or a link with the system's drag and drop, whose loop then waits for the
    // pointer to move; but the driver moves it only once that loop has ended.
    m_dragBreaker.callOnTimeout([] { QDrag::cancel(); });
    m_dragBreaker.start(kLongestDragAndDrop);
    if (!QTest::qWaitForWindowExposed(&canvas().window()))
        throw Failure("The window did not open");
    frames(kStartUpFrames);
    settle();
}

Driver::~Driver() = default;

std::vector<SeenControl> Driver::screen()
{
    return readScreen(canvas());
}

std::optional<SeenControl> Driver::findByName(const QString& name)
{
    return firstWith(screen(), &SeenControl::name, name);
}

std::optional<SeenControl> Driver::findByText(const QString& text)
{
    return firstWith(screen(), &SeenControl::text, text);
}

void Driver::tap(const QString& name)
{
    tap(findByName(name), "named " + name);
}

void Driver::tapText(const QString& text)
{
    tap(findByText(text), "with the text \"" + text + '"');
}

void Driver::tap(const std::optional<SeenControl>& control, const QString& wanted)
{
    if (!control)
        throw Failure("No control " + wanted + " is in sight");
    tap(control->touchPoint);
}

void Driver::tap(QPointF point)
{
    const bool isOnPage = isOverWebPage(canvas(), point);
    sendMouse(QEvent::MouseButtonPress, point);
    frames(1);
    sendMouse(QEvent::MouseButtonRelease, point);
    if (isOnPage)
        letWebPagesReact(canvas());
    frames(1);
    settle();
}

void Driver::drag(QPointF from, QPointF to, double holdSeconds)
{
    constexpr int kFramesToStop = 15;
    if (!(holdSeconds >= 0 && holdSeconds <= kLongestHold))
        throw Failure(QString("A drag holds still from 0 to %1 seconds").arg(kLongestHold));
    const bool isSlow = holdSeconds > 0;

    sendMouse(QEvent::MouseButtonPress, from);
    frames(std::max<qint64>(1, std::llround(holdSeconds / kFrameSeconds)));
    for (int step = 1; step <= kGestureSteps; ++step) {
        sendMouse(QEvent::MouseMove, from + (to - from) * step / kGestureSteps);
        draw(); // Qt Quick holds a move back until the next frame is drawn.
        frames(isSlow ? 3 : 1);
    }
    if (isSlow)
        frames(kFramesToStop);
    sendMouse(QEvent::MouseButtonRelease, to);
    frames(1);
    settle();
}

void Driver::pinch(double factor)
{
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    constexpr double kStartRadius = 150;
    if (factor <= 0)
        throw Failure("A pinch needs a factor above 0");

    QWindow* window = &canvas().window();
    const QPointF middle(Canvas::kWidth / 2, canvas().size().height() / 3);
    const auto finger = [&](int side, int step) {
        const double radius = kStartRadius * (1 + (factor - 1) * step / kGestureSteps);
        return toWindow(middle + QPointF(side * radius, 0)).toPoint();
    };
    QTest::touchEvent(window, touchScreen).press(0, finger(-1, 0)).press(1, finger(1, 0));
    frames(1);
    for (int step = 1; step <= kGestureSteps; ++step) {
        QTest::touchEvent(window, touchScreen).move(0, finger(-1, step)).move(1, finger(1, step));
        draw();
        frames(1);
    }
    QTest::touchEvent(window, touchScreen).release(0, finger(-1, kGestureSteps)).release(1, finger(1, kGestureSteps));
    frames(1);
    settle();
}

void Driver::type(const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, typed);
            QCoreApplication::sendEvent(&canvas().window(), &event);
        }
    }
    frames(1);
    settle();
}

void Driver::pressKey(Qt::Key key)
{
    QTest::keyPress(&canvas().window(), key);
    // The release lands on a frame in which the app looks for one, so that a script always runs the same way.
    frames(App::UpdateInterval + App::UpdateInterval - 1 - int(frameLoop().frameCount() % App::UpdateInterval));
    QTest::keyRelease(&canvas().window(), key);
    frames(1);
    settle();
}

void Driver::wait(double seconds)
{
    if (!(seconds >= 0 && seconds <= kLongestWait))
        throw Failure(QString("A wait lasts from 0 to %1 seconds").arg(kLongestWait, 0, 'f', 0));
    frames(std::llround(std::min(seconds, kFrameByFrameWait) / kFrameSeconds));

    // Anything that moves still gets every frame; a countdown that runs out within a step ends with that step.
    double left = seconds - kFrameByFrameWait;
    const double stillStep = std::max(kFrameSeconds, left / kMostStillSteps);
    while (left >= kFrameSeconds / 2) {
        const double step = std::min(left, isMoving() ? kFrameSeconds : stillStep);
        tick(step);
        left -= step;
    }
    settle();
}

void Driver::setFocus(bool hasFocus)
{
    services().lifecycle.setInBackground(!hasFocus);
    frames(1);
    settle();
}

QImage Driver::screenshot()
{
    letWebPagesReact(canvas());
    return canvas().window().grabWindow();
}

void Driver::quit()
{
    services().lifecycle.requestQuit();
    handleEvents();
}

void Driver::settle()
{
    draw();
    for (int frame = 0; frame < kLongestSettleFrames; ++frame) {
        const bool hasAwaited = awaitBackgroundWork();
        if (!frameLoop().isRunning() || !(hasAwaited || isMoving()))
            break;
        frames(1);
    }
    draw();
    if (awaitBackgroundWork()) // Rows made for that frame load their pictures.
        draw();
}

std::vector<double> Driver::takeFrameTimes()
{
    m_sinceFrame.start();
    m_waitedNs = g_sleptNs;
    return std::exchange(m_frameTimes, {});
}

void Driver::frames(qint64 count)
{
    for (qint64 frame = 0; frame < count; ++frame)
        tick(kFrameSeconds);
}

void Driver::tick(double seconds)
{
    Clock::advance(seconds);
    services().notifications.poll();
    frameLoop().tick();
    if (m_animations->isRunning())
        m_animations->advance();
    QCoreApplication::sendPostedEvents();
    if (m_isMeasuring) {
        drawFrame();
        m_frameTimes.push_back(double(m_sinceFrame.nsecsElapsed() - (g_sleptNs - m_waitedNs)) / 1e9);
        m_sinceFrame.start();
        m_waitedNs = g_sleptNs;
    }
}

void Driver::draw()
{
    // While measuring, each frame draws itself.
    if (!m_isMeasuring)
        drawFrame();
}

void Driver::drawFrame()
{
    handleEvents();
    if (m_isHurried) {
        layOut(canvas().item());
        return;
    }
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&canvas().window(), &request);
}

bool Driver::awaitBackgroundWork()
{
    const Http& http = services().http;
    const auto hasAnswers = [&] {
        m_stalledRequests = std::min(m_stalledRequests, http.pending());
        return http.pending() == m_stalledRequests;
    };
    if (hasAnswers() && pendingBackgroundWork() == 0 && !isPageLoading())
        return false;

    if (!awaitUntil(hasAnswers, m_isHurried ? kHurriedPatienceWithServer : kPatienceWithServer))
        m_stalledRequests = http.pending();
    awaitUntil([] { return pendingBackgroundWork() == 0; }, QDeadlineTimer::Forever);
    if (!awaitUntil([] { return !isPageLoading(); }, m_isHurried ? kHurriedPatienceWithPage : kPatienceWithPage)) {
        for (WebView* page : canvas().findChildren<WebView*>(Qt::FindDirectChildrenOnly))
            page->setLoading(false);
    }
    return true;
}

bool Driver::isMoving() const
{
    return frameLoop().hasMovingTweens() || (m_animations->isRunning() && isAnythingFlung(canvas()));
}

void Driver::sendMouse(QEvent::Type type, QPointF point)
{
    QWindow* window = &canvas().window();
    const QPointF local = toWindow(point);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Stamped with the app's clock, from which a list works out the speed of a fling.
    qt_handleMouseEvent(window, local, window->mapToGlobal(local), held, changed, type, Qt::NoModifier,
                        int(qRound64(Clock::elapsed() * 1000) % std::numeric_limits<int>::max()));
}

QPointF Driver::toWindow(QPointF canvasPoint) const
{
    return canvas().item().mapToScene(canvasPoint);
}

} // namespace zelmora
