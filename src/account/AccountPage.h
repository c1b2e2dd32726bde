#pragma once

#include "platform/ui/PageView.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// What the two layouts of the dock's fourth page share: the ways to the favourites, the history and the feedback.
class AccountPage : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit AccountPage(QObject* parent);

    CONTROL(Picture, headPhoto)
    CONTROL(Button, starButton)
    CONTROL(Label, starButtonText)
    CONTROL(Button, routineHistoryButton)
    CONTROL(Label, routineHistoryButtonText)
    CONTROL(Button, FeedbackButton)
    CONTROL(Label, FeedbackButtonText)

    static void OnMyFavorite();
    static void OnRoutineHistoryButton();
    static void onFeedback();

protected:
    virtual void UpdateUILanguage();

private:
    void Start() override;
};

} // namespace zelmora
