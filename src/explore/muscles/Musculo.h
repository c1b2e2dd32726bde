#pragma once

#include "catalogue/MuscleTable.h"
#include "platform/ui/View.h"

namespace zelmora {

// JOIN(muscles): a seed holding only what the shell uses.
class Musculo : public View, public MuscleTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    using View::View;

    QString currentSelectMuscleObjName;

    void SelectAMuscle(const QString& muscleKey) { currentSelectMuscleObjName = muscleKey; }
    void UpdateBackButton(int) {}
};

} // namespace zelmora
