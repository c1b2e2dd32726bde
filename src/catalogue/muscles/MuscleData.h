#pragma once

#include "catalogue/KeyedTable.h"
#include "catalogue/muscles/Muscle.h"

#include <QStringList>

namespace zelmora {

/// The article on one of the ten muscles whose page is built in code.
struct MuscleData {
    QString MuscleKey;
    /// The two objects of the muscle model; both empty for a single muscle.
    QString MuscleKeyL;
    QString MuscleKeyR;
    QString NameCN;
    QString NameEN;
    QStringList IntroductionCN;
    QStringList IntroductionEN;
    /// Each paragraph begins with the function's name and a colon.
    QStringList KeyFunctionCN;
    QStringList KeyFunctionEN;
    QStringList ExerciseMethodCN;
    QStringList ExerciseMethodEN;

    static const KeyedTable<MuscleData, &MuscleData::MuscleKey> Data;

    /// The row that stands for this article in the muscle table.
    Muscle toMuscle() const
    {
        return {.key = MuscleKey,
                .NameCN = NameCN,
                .NameEN = NameEN,
                .Left = MuscleKeyL,
                .Right = MuscleKeyR,
                .hasInfoEN = MusclePage::Packaged,
                .hasInfoCN = MusclePage::Packaged};
    }

    /// The name in the current language.
    QString GetName() const;
    /// The article as a page in the current language.
    QString GetHtml() const;
    static QString _buildHtml(const QStringList& paragraphs);
};

} // namespace zelmora
