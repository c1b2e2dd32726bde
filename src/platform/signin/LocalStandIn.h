#pragma once

#include "platform/signin/AndroidBridge.h"
#include "platform/signin/AppleAuthManager.h"
#include "platform/ui/SheetView.h"

namespace zelmora {

/// Answers for WeChat and for Apple on the desktop, through a sheet that says so. Its proofs convince only the local
/// server, so it is of no use with any other.
class LocalStandIn : public SheetView, public AndroidBridge, public AppleAuthManager {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    using SheetView::SheetView;

    CONTROL(Label, standInTitle)
    CONTROL(Label, standInRequest)
    CONTROL(Label, standInNote)
    CONTROL(Button, allowButton)
    CONTROL(Button, denyButton)

    void call(const QString& method) override;

    void loginWithAppleId(OnCredential onCredential, OnError onError) override;
    void quickLogin(OnCredential onCredential, OnError onError) override;
    void credentialState(const QString& user, std::function<void(bool)> onState, OnError onError) override;

private:
    void Start() override;
    void ask(const QString& request, std::function<void(bool isAllowed)> answer);
    void later(std::function<void()> answer);
};

} // namespace zelmora
