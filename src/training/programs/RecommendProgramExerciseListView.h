#pragma once

#include "platform/ui/controls/RecyclingList.h"
#include "training/programs/ProgramRowViewsHolder.h"
#include "training/programs/data/RecommendProgram.h"

#include <variant>

namespace zelmora {

/// The row that introduces a program.
struct RecommendProgramExplanation {
    QString pictureAddress;
    QString name;
    QString content;
};

/// The row that opens a training day.
struct RecommendProgramExerciseBodypartsAndCount {
    QString bodypartsTitle;
    QString countTitle;
};

/// The body of a program's page: its description, then each day as a header and its exercises.
class RecommendProgramExerciseListView : public RecyclingList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using Row =
        std::variant<RecommendProgramExplanation, RecommendProgramExerciseBodypartsAndCount, RecommendProgramExercise>;

    using RecyclingList::RecyclingList;

    void RetrieveDataAndUpdate(const RecommendProgram& recommendProgram);

    /// Such as "2nd time".
    static QString dayLabel(int day);

private:
    static void UpdateViewsHolder(ProgramRowViewsHolder& holder, const Row& row);

    ListData<Row, ProgramRowViewsHolder> Data{this, UpdateViewsHolder};
};

} // namespace zelmora
