#pragma once

#include "Scene.h"

#include <QElapsedTimer>
#include <QRectF>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zelmora {

/// A control that a person can see now. Its rectangle is in canvas units from the top left.
struct SeenControl {
    QString name;
    QString text;
    QRectF rect;
    /// Where a finger reaches it.
    QPointF touchPoint;
    bool isTappable = false;
};

/// Runs the real app with its clock in the caller's hands, and works it with real pointer and key events. After each
/// operation it lets slides, loads and requests settle. An operation that cannot be done throws a Failure.
class Driver {
public:
    /// What must be set before the application exists.
    static void prepareProcess();

    /// Makes and starts what is driven: the loop, the canvas and the services, with the window shown.
    using SceneFactory = std::function<std::shared_ptr<void>(QSize windowSize)>;

    explicit Driver(QSize windowSize = Scene::kPhoneWindow);
    /// Drives something smaller than the app, such as a bare stage to compare the app with.
    Driver(QSize windowSize, const SceneFactory& makeScene);
    ~Driver();

    /// From the top of the screen down.
    std::vector<SeenControl> screen();
    /// The first control in sight with this name, or with this text; one that can be tapped comes before a label.
    std::optional<SeenControl> findByName(const QString& name);
    std::optional<SeenControl> findByText(const QString& text);

    void tap(const QString& name);
    void tapText(const QString& text);
    void tap(QPointF point);

    /// Without a hold it is a quick swipe that flings a list. With one the finger rests that long first, then moves
    /// slowly and stops before it lifts.
    void drag(QPointF from, QPointF to, double holdSeconds = 0);
    /// A factor above 1 spreads two fingers about the middle of the stage.
    void pinch(double factor);

    void type(const QString& text);
    void pressKey(Qt::Key key);

    /// Advances the app's clock, frame by frame for the first ten minutes and while anything moves, in longer steps
    /// beyond. A wait longer than a century is refused.
    void wait(double seconds);
    void setFocus(bool hasFocus);
    QImage screenshot();
    void quit();

    /// Lets what the last operation set going come to rest; for callers that have called into the app directly.
    void settle();

    /// For very long runs: from here on it lays the screen out after each operation but draws it only a few times a
    /// second, and hardly waits for a server that stalls.
    void hurry() { m_isHurried = true; }

    /// For measuring: from here on every frame is drawn, and the time for which the app kept the main thread busy
    /// until each frame had been drawn is kept, from the input or answers that came before it to its draw. Time spent
    /// waiting for a server, a page or work off the main thread is not the app's.
    void measureFrames() { m_isMeasuring = true; }
    /// The busy seconds of each frame since the last call; it starts the next frame's time afresh.
    std::vector<double> takeFrameTimes();

private:
    class Animations;

    void frames(qint64 count);
    /// One turn of the frame loop, that many seconds after the last.
    void tick(double seconds);
    void draw();
    void drawFrame();
    bool awaitBackgroundWork();
    bool isMoving() const;
    void sendMouse(QEvent::Type type, QPointF point);
    QPointF toWindow(QPointF canvasPoint) const;
    void tap(const std::optional<SeenControl>& control, const QString& wanted);

    std::unique_ptr<Animations> m_animations;
    std::shared_ptr<void> m_scene;
    /// Calls off any drag and drop that a web page begins, which the driver's own pointer could never finish.
    QTimer m_dragBreaker;
    /// Requests that a stalling server has already kept waiting once, and that are not waited for again.
    int m_stalledRequests = 0;
    bool m_isHurried = false;
    bool m_isMeasuring = false;
    std::vector<double> m_frameTimes;
    /// Since the end of the last frame, and the part of that spent waiting.
    QElapsedTimer m_sinceFrame;
    qint64 m_waitedNs = 0;
};

} // namespace zelmora
