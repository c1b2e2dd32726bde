#pragma once

#include "training/records/RoutineCodes.h"

#include <QSizeF>
#include <QStringList>

#include <vector>

namespace zelmora {

/// One exercise of a recommended program.
struct RecommendProgramExercise {
    int ExerciseID = 0;
    /// As `Exercise::reps`.
    int Reps = 0;
    int Sets = 0;
    /// The training day, from 1.
    int Time = 0;
};

/// A built-in training program. Its getters answer in the current language.
struct RecommendProgram {
    static constexpr int kSimple = 1;
    static constexpr int kMedium = 2;
    static constexpr int kHard = 3;
    static constexpr qint64 kUnknownCount = -1;

    int RoutineID = 0;
    int level = 0;
    QString NameEN;
    QString NameCN;
    QString ShortDescriptionCN;
    QString ShortDescriptionEN;
    /// Paragraphs of HTML.
    QStringList DescriptionEN;
    QStringList DescriptionCN;
    QString DescriptionWebFileCN;
    QString DescriptionWebFileEN;
    /// Also the number of its days.
    int RatePerWeek = 0;
    QString RateCN;
    QString RateEN;
    int Goal = 0;
    int SceneVersion = kGym;
    /// Day 1 first.
    std::vector<RecommendProgramExercise> Exercises;
    QStringList KeywordsCN;
    QStringList KeywordsEN;
    qint64 trainedPeopleCount = kUnknownCount;

    std::vector<RecommendProgramExercise> exercisesOfDay(int day) const;
    /// The keys of the main body parts of the day's exercises, each once, in order of appearance.
    QStringList bodyPartsOfDay(int day) const;

    /// Canvas units: a program's picture fills a card across the page, and is drawn no larger.
    static constexpr QSizeF kPictureSize{1000, 420};

    QString pictureAddress() const { return "ProgramImages/RecommendProgram" + QString::number(RoutineID); }
    QString GetName(bool prefix) const;
    QString GetShortDescription() const;
    QStringList GetDescription() const;

    // The closing lines of the description page, as rich text.
    QString GetRate() const;
    /// Of the first day.
    QString GetTime() const;
    QString GetLevel() const;
    QString GetBodypartNames() const;
    QString GetEquipments() const;

    QString GetDescriptionHTML() const;
};

} // namespace zelmora
