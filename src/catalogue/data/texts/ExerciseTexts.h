#pragma once

#include <QStringList>

#include <vector>

namespace zelmora {

/// The coaching texts of one exercise. They live apart from its record so that the tables stay scannable.
struct ExerciseTexts {
    int ExerciseID = 0;

    QString KeyPointsCN;
    QStringList StartPosCN;
    QStringList HowToCN;
    QStringList TipsCN;
    QStringList MistakesCN;
    QStringList BenefitsCN;
    QStringList MuscleExplanationCN;
    QStringList analyzeCN;

    QString KeyPointsEN;
    QStringList StartPosEN;
    QStringList HowToEN;
    QStringList TipsEN;
    QStringList MistakesEN;
    QStringList BenefitsEN;
    QStringList MuscleExplanationEN;
    QStringList analyzeEN;
};

std::vector<ExerciseTexts> absTexts();
std::vector<ExerciseTexts> backTexts();
std::vector<ExerciseTexts> bicepsTexts();
std::vector<ExerciseTexts> buttTexts();
std::vector<ExerciseTexts> chestTexts();
std::vector<ExerciseTexts> forearmTexts();
std::vector<ExerciseTexts> lowLegTexts();
std::vector<ExerciseTexts> neckTexts();
std::vector<ExerciseTexts> shoulderTexts();
std::vector<ExerciseTexts> tricepsTexts();
std::vector<ExerciseTexts> upperLegTexts();

} // namespace zelmora
