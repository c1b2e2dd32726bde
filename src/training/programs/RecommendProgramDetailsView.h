#pragma once

#include "platform/ui/PageView.h"
#include "platform/ui/controls/Dropdown.h"
#include "training/programs/RecommendProgramExerciseListView.h"

namespace zelmora {

/// The page of one recommended program, from which a day is started or the whole is copied into the user's routines.
class RecommendProgramDetailsView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit RecommendProgramDetailsView(QObject* parent);

    CONTROL(Label, Title)
    CONTROL(Button, closeButton)
    CONTROL(RecommendProgramExerciseListView, recommendProgramExerciseListView)
    CONTROL(Button, ReadMoreButton)
    CONTROL(Label, ReadMoreButtonText)
    CONTROL(Button, AddButton)
    CONTROL(Dropdown, programIndexDropdown)
    CONTROL(Button, startButton)
    CONTROL(Label, startButtonText)

    /// Fills the screen with one of `RecommendProgramData::Data`; the caller slides it in.
    void LoadData(const RecommendProgram& _recommendProgram);

private:
    void Start() override;
    void logEvent(const QString& phrase) const;
    void OnProgramIndexDropdownValueChanged(int newValue) const;
    void ShowExplanationWebView() const;
    void CloseView();

    void OnStartProgram();
    void OnAddToMyProgramComform();
    void CancelAddToMyProgram() const;
    void AddToMyProgram();

    const RecommendProgram* recommendProgram = nullptr;
};

} // namespace zelmora
