#include "WeChat.h"

#include "LocalServer.h"
#include "Secrets.h"
#include "Topics.h"
#include "platform/net/LocalProof.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace zelmora {
namespace {

constexpr auto kAvatarPath = "/sns/avatar.png";

QString valueOf(const QUrlQuery& query, const QString& name)
{
    return query.queryItemValue(name, QUrl::FullyDecoded);
}

QJsonObject exchangeCode(const QUrlQuery& query)
{
    if (valueOf(query, "appid") != weChatAppId() || valueOf(query, "secret") != weChatSecret())
        return {{"errcode", 40125}, {"errmsg", "invalid appsecret"}};
    const auto openId = LocalProof{LocalProof::kWeChatCode, weChatSecret()}.subjectOf(valueOf(query, "code"));
    if (!openId)
        return {{"errcode", 40029}, {"errmsg", "invalid code"}};
    return {{"openid", *openId},
            {"access_token", LocalProof{LocalProof::kWeChatToken, weChatSecret()}.issueFor(*openId)}};
}

QJsonObject profile(const QUrl& base, const QUrlQuery& query)
{
    const QString openId = valueOf(query, "openid");
    if (LocalProof{LocalProof::kWeChatToken, weChatSecret()}.subjectOf(valueOf(query, "access_token")) != openId)
        return {{"errcode", 40001}, {"errmsg", "invalid credential"}};
    return {{"openid", openId},
            {"unionid", unionIdOf(openId)},
            {"nickname", "本地微信用户"},
            {"sex", 0},
            {"headimgurl", base.toString() + kAvatarPath}};
}

/// A head and shoulders on green.
QByteArray avatar()
{
    QImage image(132, 132, QImage::Format_RGB32);
    image.fill(0x07C160);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(66, 52), 23, 23);
    painter.drawEllipse(QPoint(66, 130), 46, 46);
    painter.end();

    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

} // namespace

void registerWeChat(LocalServer& server)
{
    server.onGet("/sns/oauth2/access_token", exchangeCode);
    server.onGet("/sns/userinfo", [&server](const QUrlQuery& query) { return profile(server.address(), query); });
    server.onGet(kAvatarPath, [](const QUrlQuery&) { return QHttpServerResponse("image/png", avatar()); });
}

} // namespace zelmora
