/*
 * Connects the about page's buttons to closing and to WeChat sharing when it is built, and writes
 * its texts in the app's language when it starts.
 */
#include "account/settings/AboutUsView.h"

#include "account/Logo.h"
#include "account/login/WeChatManager.h"
#include "app/FitnessApplication.h"
#include "app/GameObjectManager.h"
#include "platform/Language.h"

#include <QCoreApplication>

namespace zelmora {

AboutUsView::AboutUsView(QObject* parent) : PageView(parent)
{
    closeButton->onClick([this] { CloseAboutus(); });
    // The manager is looked up at the press and not here, because the registry is filled only
    // after the components have been made.
    shareToSessionButton->onClick([] { App::gameObjectManager->weChatManager->WXShareToSession(); });
    shareToTimelineButton->onClick([] { App::gameObjectManager->weChatManager->WXShareToTimeline(); });
}

void AboutUsView::Start()
{
    showLogo(logo);
    titleText->setText(localized("关于我们", "About us"));
    appName->setText(localized("泽岚健身", "Zelmora"));
    // Both prefixes end in a space, so version 2.1 reads "Version 2.1".
    versionText->setText(localized("版本 ", "Version ") + QCoreApplication::applicationVersion());
    aboutText->setText(localized(
        "泽岚健身用 3D 人体演示每个动作怎么做、练到哪块肌肉，并一组一组地陪你完成训练。\n\n"
        "应用内容不构成医疗建议。如有伤病或训练时感到疼痛，请停止并咨询医生。",
        "Zelmora shows on a 3D figure how each exercise is done and which muscles it works, and takes you through your "
        "workout set by set.\n\nNothing in it is medical advice. If you are injured, or a movement hurts, stop and ask "
        "a doctor."));
    shareToSessionButton->setText(localized("分享给微信好友", "Share to a WeChat chat"));
    shareToTimelineButton->setText(localized("分享到朋友圈", "Share to WeChat Moments"));
}

void AboutUsView::CloseAboutus()
{
    // The target is left at 0, which stands for off the canvas when hiding.
    App::hideViewToRight(this);
}

} // namespace zelmora

#include "moc_AboutUsView.cpp"
