#pragma once

#include <QList>
#include <QQuaternion>
#include <QStringList>
#include <QVector3D>

namespace zelmora {

/// One exercise of the catalogue, or an alias that lists an exercise under a second body part.
struct Exercise {
    /// `originalExerciseID` of a record that is no alias.
    static constexpr int kNoSource = -1;
    /// `reps` of a set that goes on for as long as one can. Anything lower is a hold of minus that many seconds.
    static constexpr int kToExhaustion = -1;
    static constexpr int kNoWeight = -1;

    /// Seven digits, which also name the clip and the icon. An alias appends a 1 to its source's id.
    int ExerciseID = 0;
    QString bodyPart;
    QString originalBodyPart;
    int originalExerciseID = kNoSource;
    /// "L" or "R" when only that side's muscles light up.
    QString side;

    QString NameCN;
    QString NameEN;
    /// Further search words in both languages, joined by commas.
    QString SearchKey;
    QString KeyPointsCN;
    QString KeyPointsEN;

    QStringList MainMuscles;
    /// May hold a single empty entry.
    QStringList DetailedMuscles;
    /// Empty, or the one entry "None", when the exercise needs no equipment.
    QStringList Equipments;
    int Difficulty = 0;
    QString MuscleTexture;
    bool Featured = false;

    QStringList StartPosCN;
    QStringList HowToCN;
    QStringList TipsCN;
    QStringList MistakesCN;
    QStringList BenefitsCN;
    QStringList StartPosEN;
    QStringList HowToEN;
    QStringList TipsEN;
    QStringList MistakesEN;
    QStringList BenefitsEN;
    QStringList MuscleExplanationCN;
    QStringList MuscleExplanationEN;
    QStringList analyzeCN;
    QStringList analyzeEN;

    /// Links go by the country, not by the language.
    QString BlogCN;
    QString BlogEN;
    QString VideoCN;
    QString VideoEN;

    int reps = 10;
    int sets = 4;
    /// In kilograms.
    int weight = 10;

    bool isStatic = false;
    bool old = false;
    bool Home = false;
    bool warmUp = false;
    bool stretch = false;
    /// 0 when `MuscleTexture` was painted for the old figure.
    int modelVersion = 0;

    /// Below 0 for an exercise done on the floor, which the camera watches from its low anchors.
    float CameraOffsetY = 0;
    /// The exercise's own camera pose, in left-handed space; all zero when it has none.
    QQuaternion cameraRotate{0, 0, 0, 0};
    QVector3D cameraPos;

    qint64 likeCount = 0;
    qint64 dislikeCount = 0;
    qint64 favoriteCount = 0;

    bool isAlias() const { return originalExerciseID != kNoSource; }

    /// The name in the current language.
    QString GetName() const;
    /// Whether either name, the search words or the body part's name contains the text, whatever its case.
    bool hasKey(const QString& key) const;
};

/// Whether `reps` stands for a hold of minus that many seconds.
constexpr bool isTimedHold(int reps)
{
    return reps < Exercise::kToExhaustion;
}

/// Records of the exercise index, which outlives every list.
using ExerciseList = QList<const Exercise*>;

} // namespace zelmora
