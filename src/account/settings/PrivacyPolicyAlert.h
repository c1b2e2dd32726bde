#pragma once

#include "platform/ui/SheetView.h"

#include <functional>

namespace zelmora {

/// Asks the user to agree to the privacy policy, in one language.
class PrivacyPolicyAlert : public SheetView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit PrivacyPolicyAlert(QObject* parent);

    CONTROL(Label, alertTitle)
    CONTROL(Label, alertText)
    CONTROL(Button, policyLink)
    CONTROL(Button, agreeButton)
    CONTROL(Button, disagreeButton)

    void writeInChinese();
    void writeInEnglish();

    /// Slides in; either answer slides it out and runs that answer's action alone, which may be none.
    void ask(std::function<void()> onAgree, std::function<void()> onDisagree);
};

} // namespace zelmora
