/*
 * Turns the shot list into PNG files in the asset folder and renders just those whose stored
 * fingerprint no longer matches. listPictures pairs each shot with an address and a layout
 * function; bringUpToDate builds the subject, compares fingerprints and draws if need be. The
 * pictures are worked on in parallel and share the motion book and an atomic counter.
 */
#include "images/ImageSteps.h"

#include "BakeError.h"
#include "Files.h"
#include "Folders.h"
#include "images/Layouts.h"
#include "images/ShotList.h"
#include "motion/Performer.h"

#include <QCryptographicHash>
#include <QImageReader>
#include <QtConcurrent>

#include <cstdio>

namespace zelmora::bake {

namespace {

using Layout = QImage (*)(const Subject&, const QColor&);

// One PNG to keep up to date. The address is its path among the assets without the extension.
struct Picture {
    QString address;
    Shot shot;
    Layout layout;
};

/// The text chunk in which a PNG remembers what it was rendered from.
constexpr char kFingerprintKey[] = "Fingerprint";

std::vector<Picture> listPictures(const ShotList& shots)
{
    const std::tuple<const char*, const char*, Layout> kinds[] = {
        {"card", "ProgramImages/", drawCard},
        {"tile", "BodyPartsTexture/", drawTile},
        {"shortcut", "HomeImages/", drawShortcut},
        {"logo", "", drawLogo},
    };
    std::vector<Picture> pictures;
    for (const auto& [kind, folder, layout] : kinds) {
        for (const auto& [name, shot] : shots.shotsOf(kind))
            pictures.push_back({folder + name, shot, layout});
    }
    // Icons come from the list of exercises, so an exercise gets one even if no block names it.
    // The file is named after the shot's motion, which starts out as the exercise's ID: 12 gives
    // AnimationIcons/12.png.
    for (const Exercise& exercise : performedExercises()) {
        const Shot shot = shots.iconShot(exercise.ExerciseID, exercise.bodyPart);
        pictures.push_back({"AnimationIcons/" + shot.motion, shot, drawIcon});
    }
    return pictures;
}

// The colour is added as text because the subject's own fingerprint does not cover it. The program
// is hashed once, by whichever thread comes first, while the others wait.
QString fingerprintOf(const Subject& subject, const QColor& colour)
{
    // Another bake may light or lay out the same subject differently.
    static const QByteArray program =
        QCryptographicHash::hash(readFile(QCoreApplication::applicationFilePath()), QCryptographicHash::Md5);
    return (program + subject.fingerprint()).toHex() + colour.name();
}

/// Whether the picture had to be rendered.
bool bringUpToDate(const Picture& picture, const MotionBook& book)
{
    const QString path = assetPath(picture.address + ".png");
    // The subject is built even for an unchanged picture, since the fingerprint is computed from
    // it; what is saved is the rendering.
    const Subject subject = Subject::of(picture.shot, book);
    const QString fingerprint = fingerprintOf(subject, picture.shot.colour);
    // A missing file yields an empty text, which matches no fingerprint, so the picture is
    // rendered.
    if (QImageReader(path).text(kFingerprintKey) == fingerprint)
        return false;

    QImage image = picture.layout(subject, picture.shot.colour);
    image.setText(kFingerprintKey, fingerprint);
    writePng(path, image);
    return true;
}

} // namespace

void bakeImages(const QStringList&)
{
    const MotionBook book = MotionBook::fromSources();
    std::vector<Picture> pictures = listPictures(ShotList::fromSources());

    std::atomic<int> rendered = 0;
    QtConcurrent::blockingMap(pictures, [&](const Picture& picture) {
        try {
            rendered += bringUpToDate(picture, book);
        } catch (const BakeError& error) {
            // The address is put in front so that the message tells which of the parallel pictures
            // failed.
            throw BakeError(picture.address + ": " + error.what());
        }
    });
    std::printf("%d of %zu pictures rendered\n", rendered.load(), pictures.size());
}

} // namespace zelmora::bake
