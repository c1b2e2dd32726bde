#pragma once

#include "catalogue/muscles/MuscleTable.h"
#include "platform/ui/View.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Group.h"
#include "platform/ui/controls/MySlider.h"

#include <QSet>

#include <optional>

namespace zelmora {

class StagePart;

/// The muscle page. It lies over the stage's muscle model, on which it isolates one muscle or pulls them all apart.
class Musculo : public View, public MuscleTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    /// Where the header's button leads.
    enum BackMode { kNoHeader = -1, kCloseOnly, kBackToMuscleList, kBackToExercise };

    explicit Musculo(QObject* parent);

    CONTROL(Group, headerGameObject)
    CONTROL(Label, headerTitle)
    CONTROL(Button, CloseButton)
    CONTROL(Button, BackToMuscleListViewButton)
    CONTROL(Button, BackToExercisePanelButton)

    /// The invitation to tap a muscle, while none is selected.
    CONTROL(Group, musculoPanelTitleImage)
    CONTROL(Label, musculoPanelTitleText)
    CONTROL(Label, musculoSliderTitle)
    CONTROL(MySlider, musculoSlider)

    /// The sheet of the selected muscle.
    CONTROL(View, musculoPanelBottomView)
    CONTROL(Button, muscleButtonViewText)
    CONTROL(Button, muscleExercisesButtonViewText)
    CONTROL(Button, backButtonView)
    CONTROL(Label, backButtonViewText)

    /// As it was selected, with its side if it had one; empty while nothing is.
    QString currentSelectMuscleObjName;

    /// A key isolates both sides of a muscle, an object's name only that side.
    void SelectAMuscle(const QString& muscleKey);
    /// Takes a BackMode.
    void UpdateBackButton(int backType);
    /// Comes from an exercise to the muscle page, with that muscle selected and a way back.
    void showMuscleOfExercise(const QString& muscleKey);

    void onMuscleBlogButton();
    void onMuscleVideoButton();

    // MusculoModel.cpp. These may be called before the model is loaded.

    void disableAllMuscles();
    void enableAllMuscles();
    void enableMuscle(const QString& muscleKey);

private:
    /// An object that the slider moves.
    struct PulledObject {
        StagePart* part;
        QVector3D originalPosition;
        QVector3D offset;
    };

    void Start() override;
    void UpdateUILanguage();
    void onBackButtonViewClick();
    void OnBackToMuscleListViewButton();
    void OnBackToExercisePanelButton();
    void onMuscleButtonViewClick();
    void OnMuscleExercisesButtonViewClick();

    // MusculoModel.cpp
    void Update() override;
    void takeModel();
    void showEnabledObjects() const;
    void musculoSliderValueChange() const;
    static void OnMusculoSliderBeginDrag();
    static void OnMusculoSliderEndDrag();

    /// The names of the only objects in sight; none while the whole model is.
    std::optional<QSet<QString>> m_enabledObjects;
    std::vector<PulledObject> m_pulledObjects;
};

} // namespace zelmora
