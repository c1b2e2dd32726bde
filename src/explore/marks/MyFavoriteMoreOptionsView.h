#pragma once

#include "platform/ui/SheetView.h"

namespace zelmora {

/// The sheet of options for one of the user's favourites.
class MyFavoriteMoreOptionsView : public SheetView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit MyFavoriteMoreOptionsView(QObject* parent);

    CONTROL(Label, exerciseName)
    CONTROL(Button, cancelFavoriteButton)
    CONTROL(Button, closeButton)

    void open(int favoriteID);

private:
    static constexpr int kNoExercise = -1;

    void Start() override;
    void OnCancelFavorite();
    void CloseView();

    int exerciseID = kNoExercise;
};

} // namespace zelmora
