/*
 * Turns a shot into something that can be rendered: a scene, the points that the camera must take
 * in, the yaws to choose from and a pitch. Subject::of performs the motion, picks one frame and
 * derives all of these from it, while a shot of a piece of equipment needs no motion. cameraFor
 * then tries the yaws in small renderings and settles on one by the lit muscle it shows.
 * fingerprint hashes the same data, so that a caller can tell whether a picture would change.
 */
#include "images/Subject.h"

#include "BakeError.h"
#include "Files.h"
#include "Folders.h"
#include "anatomy/BodyPainter.h"
#include "anatomy/MuscleModel.h"
#include "equipment/Equipment.h"
#include "motion/Performer.h"

#include <QCryptographicHash>

namespace zelmora::bake {

namespace {

constexpr float kUprightPitch = 8;
constexpr float kLyingPitch = 24;
// In degrees, as are the pitches above.
constexpr float kLeastFromSide = 30;

/// The sine of the flattest trunk that counts as upright.
constexpr float kUprightSlope = 0.8f;

/// How much of a prop around a hand belongs in the picture: a dumbbell, but not both ends of a barbell.
constexpr float kHeldReach = 0.2f;
constexpr float kRoomBelowCrop = 0.12f;
constexpr std::size_t kFocusStride = 7;

/// How many times more lit muscle another side must show than the preferred one, to be chosen instead.
constexpr float kPreference = 1.7f;

const Performer& performerOf(const Shot& shot)
{
    if (!shot.isFemale)
        return Performer::male();
    // Built at the first request and then kept. The initialisation of a static is guarded, so
    // pictures made in parallel share one performer.
    static const Performer female(Figure::female());
    return female;
}

/// A blank record when the shot shows no exercise.
Exercise exerciseOf(const Shot& shot)
{
    static const std::vector<Exercise> exercises = performedExercises();
    // The name of a family is no number and becomes 0 here, so it finds nothing unless an exercise
    // has that ID.
    const auto found = std::ranges::find(exercises, shot.motion.toInt(), &Exercise::ExerciseID);
    return found == exercises.end() ? Exercise() : *found;
}

QImage textureOf(const Shot& shot, const Exercise& exercise)
{
    // The textures are painted for the man, and would take her top for skin.
    if (shot.isFemale)
        return {};
    // The exercise's ready-made texture serves only when the shot does not name its own lit parts.
    if (shot.lit.isEmpty() && !exercise.MuscleTexture.isEmpty())
        return readImage(assetPath("QuarbitManMuscleTexture/" + exercise.MuscleTexture + ".png"));

    // The first name decides: with the prefix below it stands for a whole body part and any
    // further names are ignored; otherwise the shot's names are taken as muscles.
    const QString first = shot.lit.value(0, exercise.bodyPart);
    if (first.isEmpty())
        return {};
    const BodyPainter& painter = BodyPainter::standard();
    return first.startsWith("Body_Parts_") ? painter.paintBodyPart(first) : painter.paint({{.muscles = shot.lit}});
}

// The first yaw is the preferred one, which cameraFor favours. A yaw given in the shot leaves no
// choice.
std::vector<float> yawsOf(const Shot& shot, const Clip& clip)
{
    if (shot.yaw)
        return {*shot.yaw};

    // Seen square from the side, a lying figure is a thin line across a square picture.
    const float side = std::copysign(90.0f, std::remainder(clip.view(), 360.0f));
    // `side` is whichever of 90 and -90 lies on the view's side. A view of 80 is 10 from it, less
    // than 30, and becomes 60; a view of 20 is 70 away and stays 20; a view of -100 becomes -60.
    const float fromSide = std::remainder(clip.view() - side, 360.0f);
    const float view =
        std::abs(fromSide) < kLeastFromSide ? side - std::copysign(kLeastFromSide, side) : side + fromSide;
    // For a view of 60 these are 60, -60, 120 and -120: the view, its mirror image and both again
    // from the other end.
    if (shot.mayTurnRound)
        return {view, -view, 180 - view, view - 180};
    return {view, -view};
}

const Clip::Frame& frameOf(const Shot& shot, const Clip& clip)
{
    if (shot.key.isEmpty())
        return clip.iconFrame();
    const auto key = std::ranges::find(clip.motion.keys, shot.key, &Key::name);
    if (key == clip.motion.keys.end())
        throw BakeError(QString("the motion %1 has no key named %2").arg(shot.motion, shot.key));
    // The key times run parallel to the motion's keys, so a key's position finds its time. The
    // frame belongs to the clip, which has to outlive the reference.
    return clip.frameAt(clip.keyTimes[key - clip.motion.keys.begin()]);
}

/// The points of a posed body, by name.
class BodyPoints {
public:
    // Keeps references, so the performer and the posture must outlive this object.
    BodyPoints(const Performer& performer, const Posture& posture) : m_performer(performer), m_posture(posture) {}

    QVector3D operator[](const QString& name) const
    {
        if (const auto frame = m_performer.landmarks().find(name, m_posture))
            return frame->translation;
        throw BakeError("the body has no point named " + name);
    }

    // The height of the unit vector from hips to shoulders is the sine of the trunk's slope, so
    // 0.8 means about 53 degrees above the horizontal.
    bool isUpright() const { return ((*this)["shoulders"] - (*this)["hips"]).normalized().y() > kUprightSlope; }

private:
    const Performer& m_performer;
    const Posture& m_posture;
};

std::vector<QVector3D> pointsAround(const Shot::CloseUp& closeUp, const BodyPoints& body)
{
    const QVector3D centre = body[closeUp.landmark] + closeUp.offset;
    // Two points, one above and one below the centre, are enough to set the frame: a size of 0.4
    // puts them 0.2 away each.
    const QVector3D half(0, closeUp.size / 2, 0);
    return {centre - half, centre + half};
}

/// The figure and what he holds, less the legs where the shot crops them and he is upright.
std::vector<QVector3D> figurePoints(const Shot& shot, const Clip::Frame& frame, const BodyPoints& body)
{
    const QVector3D left = body["hand.L"];
    const QVector3D right = body["hand.R"];
    std::vector<QVector3D> points = skinOf(frame, kFocusStride);
    for (const PlacedPart& placed : frame.parts) {
        for (const QVector3D& vertex : placed.part->mesh.positions) {
            const QVector3D point = placed.transform.map(vertex);
            if (placed.isCarried && std::min(point.distanceToPoint(left), point.distanceToPoint(right)) < kHeldReach)
                points.push_back(point);
        }
    }
    // Dropping points changes what the camera is framed on, not the scene: the legs are still
    // there and run out of the picture. A lying body is left whole, since a cut by height would
    // not separate its legs.
    if (!shot.cropBelow.isEmpty() && body.isUpright()) {
        float lowest = body[shot.cropBelow].y() - kRoomBelowCrop;
        // With something in the hands the cut moves down to include them. A crop point at 0.9 cuts
        // at 0.78, but a lower hand at 0.7 moves that to 0.58.
        if (std::ranges::any_of(frame.parts, &PlacedPart::isCarried))
            lowest = std::min(lowest, std::min(left.y(), right.y()) - kRoomBelowCrop);
        std::erase_if(points, [&](const QVector3D& point) { return point.y() < lowest; });
    }
    return points;
}

Scene muscleModelScene()
{
    Scene scene;
    for (const MuscleObject& object : buildMuscleModel(Anatomy::standard()))
        scene.push_back({object.mesh, muscleMaterial()});
    return scene;
}

Subject stillLifeOf(const Shot& shot)
{
    const Piece* piece = Equipment::standard().findPiece(shot.piece);
    if (!piece)
        throw BakeError("there is no piece named " + shot.piece);
    const Scene scene = sceneOf(*piece);
    return {.scene = scene,
            .focus = pointsOf(scene),
            .yaws = {shot.yaw.value_or(0)},
            .pitch = shot.pitch.value_or(kLyingPitch)};
}

/// Lit muscle is the only red thing in a picture; amber has far less blue than green.
int litPixels(const QImage& image)
{
    // Reads the image as one run of 32-bit pixels, so it must be in such a format; its rows then
    // have no padding between them.
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::count_if(pixels, pixels + image.width() * image.height(), [](QRgb pixel) {
        // A pixel of (200, 60, 50) counts, as 200 > 78 and 50 > 33. An amber one of (230, 150, 30)
        // passes the first test but not the second, as 30 < 82.5.
        return qRed(pixel) > 1.3 * qGreen(pixel) && qBlue(pixel) > 0.55 * qGreen(pixel);
    });
}

// Hashes the bytes as they lie in memory, so T must be a plain value without pointers or padding.
template <typename T>
void addTo(QCryptographicHash& hash, const std::vector<T>& values)
{
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)));
}

} // namespace

Subject Subject::of(const Shot& shot, const MotionBook& book)
{
    // A piece takes precedence over any motion that the shot names.
    if (!shot.piece.isEmpty())
        return stillLifeOf(shot);

    const Performer& performer = performerOf(shot);
    const Exercise exercise = exerciseOf(shot);
    const Clip clip = performer.perform(book.motion(shot.motion), exercise);
    // The frame and the body points refer to the clip and the performer, so both are held here
    // until the subject is put together.
    const Clip::Frame& frame = frameOf(shot, clip);
    const BodyPoints body(performer, frame.posture);

    return {.scene = shot.isMuscleModel ? muscleModelScene() : sceneOf(frame, textureOf(shot, exercise)),
            .focus = shot.closeUp ? pointsAround(*shot.closeUp, body) : figurePoints(shot, frame, body),
            .yaws = yawsOf(shot, clip),
            .pitch = shot.pitch.value_or(body.isUpright() ? kUprightPitch : kLyingPitch)};
}

Camera Subject::cameraFor(QSize size, float fill) const
{
    // Small and without shadows, as one of these is rendered for each yaw just to count pixels.
    constexpr RenderOptions kGlance{.size{64, 64}, .supersampling = 1, .shadows = false, .floorShadow = false};
    constexpr int kStrayPixels = 12;
    float bestYaw = yaws.front();
    float bestScore = 0;
    for (const float yaw : yaws) {
        const int lit = litPixels(render(scene, Camera::framing(focus, yaw, pitch, kGlance.size), kGlance));
        // The added pixels keep a handful of stray ones from deciding. If the first yaw shows no
        // lit muscle it scores 12 × 1.7 = 20.4, so another with 8 lit pixels loses at 20 and one
        // with 9 wins at 21. On a tie the earlier yaw stays.
        const float score = (lit + kStrayPixels) * (yaw == yaws.front() ? kPreference : 1);
        if (score > bestScore)
            std::tie(bestYaw, bestScore) = std::pair(yaw, score);
    }
    return Camera::framing(focus, bestYaw, pitch, size, fill);
}

// Whatever else comes to affect a picture through its subject has to be hashed here too, or an
// outdated picture counts as current. All the yaws go in instead of the chosen one, which would
// take trial renderings to find.
QByteArray Subject::fingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const SceneObject& object : scene) {
        addTo(hash, object.mesh.positions);
        addTo(hash, object.mesh.colours);
        hash.addData(QByteArrayView(object.material.texture.constBits(), object.material.texture.sizeInBytes()));
    }
    addTo(hash, focus);
    addTo(hash, yaws);
    addTo(hash, std::vector{pitch});
    return hash.result();
}

} // namespace zelmora::bake
