#pragma once

#include "training/records/WorkoutPlanActionSetResult.h"

#include <QStringList>

#include <span>
#include <vector>

namespace zelmora {

/// One exercise of a workout's summary, with its sets counted by kind.
struct ExerciseResultItem {
    struct Kind {
        QString label;
        int sets = 0;
    };

    /// A row has this many lines, each of which names up to three kinds.
    static constexpr int kLines = 3;

    int exerciseID = 0;
    /// That of its first set.
    QString bodyPartKey;
    /// In the order in which the kinds were first met.
    std::vector<Kind> weight_reps_sets;

    /// The first nine kinds, such as "20kg 12 reps x 3 sets", dealt out in turn to the row's lines.
    QStringList lines() const;
};

/// What kind of set it was, in the current language: "20kg 12 reps", "45 seconds".
QString setLabel(const WorkoutPlanActionSetResult& set);

/// One item for each exercise among the sets, in the order in which they are first met.
std::vector<ExerciseResultItem> summarise(std::span<const WorkoutPlanActionSetResult> sets);

} // namespace zelmora
