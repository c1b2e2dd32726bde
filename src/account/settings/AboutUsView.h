#pragma once

#include "platform/ui/PageView.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// What the app is, and the two ways to share it on WeChat.
class AboutUsView : public PageView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit AboutUsView(QObject* parent);

    CONTROL(Label, titleText)
    CONTROL(Button, closeButton)
    CONTROL(Picture, logo)
    CONTROL(Label, appName)
    CONTROL(Label, aboutText)
    CONTROL(Label, versionText)
    CONTROL(Button, shareToSessionButton)
    CONTROL(Button, shareToTimelineButton)

private:
    void Start() override;
    void CloseAboutus();
};

} // namespace zelmora
