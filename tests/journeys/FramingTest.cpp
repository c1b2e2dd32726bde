#include "app/navigation/ListViewManager.h"
#include "catalogue/exercises/ExerciseManager.h"
#include "explore/human/AnimationManager.h"
#include "explore/lists/columns/ExerciseRightListView.h"
#include "platform/stage/Stage.h"
#include "support/AppTest.h"

#include <QtMath>

#include <iostream>
#include <map>

namespace zelmora {
namespace {

/// Canvas units, so two of them to a pixel of the narrow window.
constexpr double kFewPoints = 6;

/// Where the figure and his props stand on the screen, in canvas units from its top left, at the start of his clip:
/// the same moment however long the way onto the exercise took. The animator moves him on at the next frame.
QRectF figureBox()
{
    const Stage& stage = *App::gameObjectManager->modelsRoot;
    Figure& figure = *stage.figure;
    figure.setClipTime(0);
    figure.prepareFrame();

    const StageCamera& camera = *stage.camera;
    const QSizeF screen = stage.size();
    const double focalLength = screen.height() / 2 / std::tan(qDegreesToRadians(camera.fieldOfView() / 2));
    const QVector3D lift(0, stage.floorHeight, 0);
    double left = qInf(), top = qInf(), right = -qInf(), bottom = -qInf();
    for (const QVector3D& point : figure.shadowCasters()) {
        const QVector3D seen = camera.rotation().conjugated().rotatedVector(point + lift - camera.position());
        if (seen.z() >= 0) // Behind the camera.
            continue;
        const double x = screen.width() / 2 + focalLength * seen.x() / -seen.z();
        const double y = screen.height() / 2 - focalLength * seen.y() / -seen.z();
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

/// How far the worst of the four edges has moved.
double difference(const QRectF& box, const QRectF& other)
{
    return std::max({std::abs(box.left() - other.left()), std::abs(box.top() - other.top()),
                     std::abs(box.right() - other.right()), std::abs(box.bottom() - other.bottom())});
}

class Framing : public AppTest, public testing::WithParamInterface<QSize> {
protected:
    const ExerciseRightListView& column() const { return *App::listViewManager->exerciseRightListView; }

    /// As a person opens it: by its row of the two-column page, scrolled to the top of the column.
    void openByItsRow(int exerciseID)
    {
        const auto& rows = column().rows();
        const auto row = std::ranges::find(rows, exerciseID, &ExerciseListItemModel::actionID);
        ASSERT_NE(row, rows.end());
        column().exerciseColumn->scrollTo(int(row - rows.begin()));
        app().settle();
        const QString name = ExerciseManager::getExerciseName(exerciseID);
        for (const SeenControl& control : app().screen()) {
            if (control.name == "exerciseColumnRow" && control.text == name) {
                app().tap(control.touchPoint);
                ASSERT_EQ(App::animationManager->currentExerciseID, exerciseID) << name.toStdString();
                return;
            }
        }
        FAIL() << "no row shows " << name.toStdString();
    }

    void backToTheColumns() { app().tap("BackToBodyPartAndExerciseListViewButton"); }

    /// Compares the exercise on the figure with its framing when opened by itself.
    void expectFramedAsAlone(const char* way)
    {
        const int exerciseID = App::animationManager->currentExerciseID;
        ASSERT_TRUE(m_alone.contains(exerciseID)) << exerciseID;
        const QRectF box = figureBox();
        const double moved = difference(box, m_alone[exerciseID]);
        EXPECT_LE(moved, kFewPoints) << way << ' ' << ExerciseManager::getExerciseName(exerciseID).toStdString();
        m_largest = std::max(m_largest, moved);
        ++m_walked;
    }

    std::map<int, QRectF> m_alone;
    double m_largest = 0;
    int m_walked = 0;
};

// Each exercise leaves the camera as its own framing set it, and the next must not inherit it: a pull-up seen from
// behind once left a lying figure filmed from beside his feet.
TEST_P(Framing, OfEachExerciseIsTheSameWhicheverExerciseCameBefore)
{
    start(GetParam());
    app().hurry();
    app().tap("exerciseButtonNew");

    QStringList bodyParts;
    for (const ExerciseListItemModel& row : column().rows()) {
        if (!bodyParts.contains(row.mainBodyPartKey))
            bodyParts << row.mainBodyPartKey;
    }
    for (const QString& bodyPart : bodyParts) {
        SCOPED_TRACE(bodyPart.toStdString());
        const QList<int> walk = ExerciseManager::getBodyPartsExerciseIDs(bodyPart);
        for (const int exerciseID : walk) {
            openByItsRow(exerciseID);
            m_alone[exerciseID] = figureBox();
            backToTheColumns();
        }

        openByItsRow(walk.first());
        for (qsizetype step = 1; step < walk.size(); ++step) {
            app().tap("NextExerciseButton");
            expectFramedAsAlone("by Next");
        }
        for (qsizetype step = 1; step < walk.size(); ++step) {
            app().tap("PreExerciseButton");
            expectFramedAsAlone("by Previous");
        }
        backToTheColumns();
    }
    std::cout << m_alone.size() << " exercises opened alone, " << m_walked
              << " reached by Next or Previous; the largest difference from the framing alone was " << m_largest
              << " canvas units\n";
}

INSTANTIATE_TEST_SUITE_P(, Framing, testing::Values(QSize(540, 960), QSize(540, 1170)),
                         [](const auto& info) { return std::to_string(info.param.height()); });

} // namespace
} // namespace zelmora
