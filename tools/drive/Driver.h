#pragma once

#include "Scene.h"

#include <QRectF>
#include <QString>
#include <QTimer>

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

    explicit Driver(QSize windowSize = Scene::kPhoneWindow);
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

    void wait(double seconds);
    void setFocus(bool hasFocus);
    QImage screenshot();
    void quit();

    /// Lets what the last operation set going come to rest; for callers that have called into the app directly.
    void settle();

    /// For very long runs: from here on it lays the screen out after each operation but draws it only a few times a
    /// second, and hardly waits for a server that stalls.
    void hurry() { m_isHurried = true; }

private:
    class Animations;

    void frames(int count);
    void draw();
    bool awaitBackgroundWork();
    bool isMoving() const;
    void sendMouse(QEvent::Type type, QPointF point);
    QPointF toWindow(QPointF canvasPoint) const;
    void tap(const std::optional<SeenControl>& control, const QString& wanted);

    std::unique_ptr<Animations> m_animations;
    std::unique_ptr<Scene> m_scene;
    /// Calls off any drag and drop that a web page begins, which the driver's own pointer could never finish.
    QTimer m_dragBreaker;
    /// Requests that a stalling server has already kept waiting once, and that are not waited for again.
    int m_stalledRequests = 0;
    bool m_isHurried = false;
};

} // namespace zelmora
