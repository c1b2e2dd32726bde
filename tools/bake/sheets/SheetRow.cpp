/*
 * Composes the pictures of a rehearsal. A row function picks times of the clip, builds a scene for
 * each, aims a camera at points around the figure and paints the renders side by side into a
 * Board. The Board shifts its painter below the caption once, so cells are placed as if the
 * caption were not there. Both row functions dereference the clip, so the rehearsal must have one.
 */
#include "sheets/SheetRow.h"

#include "BakeError.h"
#include "Files.h"
#include "Folders.h"
#include "motion/Staging.h"
#include "motion/solver/Rotations.h"
#include "render/Renderer.h"

#include <QFile>
#include <QPainter>

namespace zelmora::bake {
namespace {

constexpr QSize kCell{340, 300};
// As high as kCell, so that the phone fits at the end of the same row.
constexpr QSize kPhone{169, 300};
constexpr QSize kStudyCell{470, 470};
constexpr int kCaptionHeight = 24;
constexpr std::size_t kMoments = 4;
constexpr std::size_t kStudiedKeys = 4;
constexpr float kCloseUpRadius = 0.14f;
constexpr float kGhostOpacity = 0.35f;

constexpr QRgb kBackdrop = 0xff59606b;
constexpr QRgb kInk = 0xffffffff;
constexpr QRgb kAlarm = 0xffffb0a0;
// The alpha, 0xc0 or 192 of 255, counts only in shade(), which reads the colour with fromRgba. The
// caption bar uses fromRgb, which ignores alpha, and is opaque.
constexpr QRgb kPanel = 0xc0181a1f;

QImage textureOf(const Exercise& exercise)
{
    // An exercise without a texture file gets a null image instead of a failed read.
    const QString path = assetPath("QuarbitManMuscleTexture/" + exercise.MuscleTexture + ".png");
    return QFile::exists(path) ? readImage(path) : QImage();
}

// Adds up the angles between the rotations of matching joints. Positions do not count, so a figure
// that has merely moved elsewhere shows no difference. Both postures must have the same number of
// joints.
float differenceBetween(const Clip::Frame& a, const Clip::Frame& b)
{
    float sum = 0;
    for (std::size_t joint = 0; joint < a.posture.frames().size(); ++joint)
        sum += angleBetween(a.posture.frames()[joint].rotation, b.posture.frames()[joint].rotation);
    return sum;
}

/// The icon's key and those that differ most from it and from each other.
std::vector<float> distinctKeys(const Clip& clip)
{
    std::vector<float> chosen{clip.keyTimes[clip.motion.iconKey]};
    // The distance to the nearest of the times already chosen. A key that differs by 50 from one
    // and by 10 from another scores 10, so a near copy of a chosen key loses even if it is far
    // from the rest.
    const auto novelty = [&](float time) {
        float least = Bounds::kFar;
        for (const float other : chosen)
            least = std::min(least, differenceBetween(clip.frameAt(time), clip.frameAt(other)));
        return least;
    };
    while (chosen.size() < kMoments)
        chosen.push_back(std::ranges::max(clip.keyTimes, {}, novelty));
    // They were picked by novelty; the row shows them in order of time.
    std::ranges::sort(chosen);
    return chosen;
}

/// The keys, thinned out or filled in between until there are as many as a row shows.
std::vector<float> momentsOf(const Clip& clip)
{
    const std::vector<float>& keys = clip.keyTimes;
    if (keys.size() >= kMoments)
        return keys.size() == kMoments ? keys : distinctKeys(clip);

    // The time at a share of the way into a key, taking the key's seconds as the length of the
    // move that ends there. For a key at 2.0 s with 1.0 seconds, a share of 0.38 gives 2.0 - 0.62
    // = 1.38 s.
    const auto towards = [&](std::size_t key, float share) {
        return keys[key] - (1 - share) * clip.motion.keys[key].seconds;
    };
    if (keys.size() == 3)
        return {keys[0], towards(1, 0.5f), keys[1], keys[2]};
    if (keys.size() == 2)
        return {keys[0], towards(1, 0.38f), towards(1, 0.62f), keys[1]};
    // With a single key there is no move to divide, so the clip is sampled at even steps: 8
    // seconds give 0, 2, 4 and 6.
    return {0, clip.duration() / 4, clip.duration() / 2, 3 * clip.duration() / 4};
}

/// The figure and what lies close to it, at each of those times.
std::vector<QVector3D> whatMatters(const Clip& clip, std::span<const float> times)
{
    constexpr std::size_t kStride = 11;
    constexpr float kSurround = 0.07f;
    std::vector<QVector3D> points;
    for (const float time : times) {
        // Each point is replaced by one above and one below it, which leaves room over and under
        // the figure.
        for (const QVector3D& point : skinOf(clip.frameAt(time), kStride))
            points.insert(points.end(), {point + kSurround * kAxisY, point - kSurround * kAxisY});
    }
    return points;
}

/// The camera where it stands, turned and zoomed so that the points fill the picture.
Camera zoomedOn(const Camera& camera, std::span<const QVector3D> points, QSize size)
{
    constexpr float kFill = 0.96f;
    Camera zoomed = camera;
    // Turning the camera changes the perspective and with it the outline of the points, so the
    // second round measures again from the direction that the first one found.
    for (int round = 0; round < 2; ++round) {
        Bounds seen;
        // The view looks along negative z, so dividing by -z projects the point onto the plane at
        // distance one. The z of the result is -1, which makes the centre of the bounds a
        // direction to look in. Points must lie in front of the camera.
        for (const QVector3D& point : points)
            seen.include(zoomed.toView(point) / -zoomed.toView(point).z());
        // The angle of view is measured by height, so the width is converted first: in a cell of
        // 340 by 300, a width of 1 needs a height of 0.88. The larger of the two decides.
        const float height = std::max(seen.size().y(), seen.size().x() * float(size.height()) / float(size.width()));
        zoomed = Camera::lookingAt(camera.position + zoomed.rotation * seen.centre(), camera.position,
                                   2 * angleOf(height / 2, kFill));
    }
    return zoomed;
}

/// From the side, a barbell's plates would hide the body.
Scene withGhostWeights(Scene scene, const Clip::Frame& frame)
{
    // The scene holds one entry ahead of the parts, so part 0 is scene[1]. The scene is taken by
    // value, which leaves the caller's weights solid for the phone picture.
    for (std::size_t part = 0; part < frame.parts.size(); ++part) {
        if (frame.parts[part].name.startsWith("Barbell") || frame.parts[part].name.endsWith(".bar"))
            scene[part + 1].opacity = kGhostOpacity;
    }
    return scene;
}

/// A row of pictures under a caption.
class Board {
public:
    Board(QSize size, const QString& caption, bool isFaulty)
        : m_image(size + QSize(0, kCaptionHeight), QImage::Format_RGB32), m_painter(&m_image)
    {
        m_image.fill(kBackdrop);
        m_painter.fillRect(0, 0, size.width(), kCaptionHeight, QColor::fromRgb(kPanel));
        QFont font("Inter");
        font.setPixelSize(17);
        m_painter.setFont(font);
        m_painter.setPen(isFaulty ? kAlarm : kInk);
        m_painter.drawText(6, kCaptionHeight - 6, caption);
        // From here on, y = 0 is the upper edge of the pictures and no longer that of the caption.
        m_painter.translate(0, kCaptionHeight);
    }

    void draw(QPoint corner, const Scene& scene, const Camera& camera, QSize size)
    {
        m_painter.drawImage(corner, render(scene, camera, {.size = size}));
    }
    void shade(const QRectF& area) { m_painter.fillRect(area, QColor::fromRgba(kPanel)); }

    QImage finish()
    {
        // The painter has to let go of the image before it is handed out, so nothing can be drawn
        // on the board after this.
        m_painter.end();
        return m_image;
    }

private:
    // Must stay ahead of the painter, which is opened on this image during construction and has to
    // be destroyed before it.
    QImage m_image;
    QPainter m_painter;
};

void drawPhone(Board& board, int left, const Clip& clip, const Scene& scene)
{
    const Viewport& viewport = viewports().front();
    // Pixels of the picture per unit of the app's canvas: a canvas 800 high would give 300 / 800 =
    // 0.375. The edges of the free area are scaled by it to shade what the app covers.
    const double scale = double(kPhone.height()) / viewport.canvas.height();
    board.draw({left, 0}, scene, viewport.cameraFor(clip), kPhone);
    board.shade(QRectF(left, 0, kPhone.width(), viewport.freeArea().top() * scale));
    board.shade(QRectF(left, viewport.freeArea().bottom() * scale, kPhone.width(), viewport.panelHeight * scale));
}

} // namespace

QImage drawContactRow(const Rehearsal& rehearsal, const QString& caption)
{
    const Clip& clip = *rehearsal.clip;
    const QImage texture = textureOf(rehearsal.exercise);
    Board board({int(kMoments + 1) * kCell.width() + kPhone.width(), kCell.height()}, caption,
                !rehearsal.faults.isEmpty());

    const std::vector<float> times = momentsOf(clip);
    // One camera, fitted to all the moments together, serves all the cells, so the figure's
    // movement from cell to cell is real and not due to the framing.
    const Camera camera = zoomedOn(viewports().front().cameraFor(clip), whatMatters(clip, times), kCell);
    int left = 0;
    for (const float time : times) {
        board.draw({left, 0}, sceneOf(clip.frameAt(time), texture), camera, kCell);
        left += kCell.width();
    }

    // A clip that the app already shows from the side is seen from the front instead.
    const float sideways = std::sin(qDegreesToRadians(clip.view()));
    // 0.97 is the sine of about 76 degrees. A view of 80 gives 0.98 and so a yaw of 0; a view of
    // -30 gives -0.5 and a yaw of -90, on the side that the view already leans to.
    const float yaw = std::abs(sideways) > 0.97f ? 0 : std::copysign(90.0f, sideways);
    const Scene icon = sceneOf(clip.iconFrame(), texture);
    board.draw({left, 0}, withGhostWeights(icon, clip.iconFrame()),
               Camera::framing(whatMatters(clip, std::array{clip.iconFrame().time}), yaw, 4, kCell, 0.96f), kCell);
    drawPhone(board, left + kCell.width(), clip, icon);
    return board.finish();
}

QImage drawStudy(const Rehearsal& rehearsal, const QString& caption, const QString& point)
{
    constexpr QVector2D kViews[] = {{0, 8}, {90, 3}, {205, 15}, {-50, 45}};
    const Clip& clip = *rehearsal.clip;
    const QImage texture = textureOf(rehearsal.exercise);
    // A clip with fewer keys gets fewer rows, and the board's height follows. The span looks into
    // the clip's own vector.
    const std::span times(clip.keyTimes.data(), std::min(kStudiedKeys, clip.keyTimes.size()));
    Board board({int(std::size(kViews)) * kStudyCell.width(), int(times.size()) * kStudyCell.height()}, caption,
                !rehearsal.faults.isEmpty());

    for (int row = 0; row < int(times.size()); ++row) {
        const Clip::Frame& frame = clip.frameAt(times[row]);
        // Covers all the studied times, not just this row's, so that the rows share one framing
        // and can be compared.
        std::vector<QVector3D> points = whatMatters(clip, times);
        if (!point.isEmpty()) {
            const std::optional<Transform> centre = Performer::male().landmarks().find(point, frame.posture);
            if (!centre)
                throw BakeError(point + " is no point of the body");
            points.clear();
            // 0.14 around points whose names start with "hand", and 0.14 * 2.5 = 0.35 around
            // others. The six ends of the axes then stand in for the figure when the camera is
            // framed.
            const float radius = kCloseUpRadius * (point.startsWith("hand") ? 1 : 2.5f);
            for (const QVector3D& axis : {kAxisX, kAxisY, kAxisZ})
                points.insert(points.end(), {centre->translation + radius * axis, centre->translation - radius * axis});
        }
        const Scene scene = sceneOf(frame, texture);
        for (int column = 0; column < int(std::size(kViews)); ++column) {
            board.draw({column * kStudyCell.width(), row * kStudyCell.height()}, scene,
                       Camera::framing(points, kViews[column].x(), kViews[column].y(), kStudyCell, 0.96f), kStudyCell);
        }
    }
    return board.finish();
}

QImage stacked(std::span<const QImage> rows)
{
    int height = 0;
    for (const QImage& row : rows)
        height += row.height();
    // The first row sets the width, so there must be at least one row and the others should be no
    // wider.
    QImage sheet(rows.front().width(), height, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (const QImage& row : rows) {
        painter.drawImage(0, 0, row);
        painter.translate(0, row.height());
    }
    painter.end();
    return sheet;
}

} // namespace zelmora::bake
