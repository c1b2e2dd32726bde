#pragma once

#include "platform/loop/Component.h"

namespace zelmora {

class View;

/// On Android, slides the side view that was opened last out again when the back key is released.
class BackGestureCloseView : public Component {
public:
    using Component::Component;

    View* currentOpenedView = nullptr;
    bool canBackGestureCloseView = true;

private:
    void Update() override;
};

} // namespace zelmora
