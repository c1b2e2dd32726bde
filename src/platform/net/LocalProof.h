#pragma once

#include <QString>

#include <optional>

namespace zelmora {

/// What the local stand-ins hand out in place of WeChat's code and Apple's identity token, and the local server
/// checks: a subject, signed for one purpose with a key that both know.
struct LocalProof {
    static constexpr auto kWeChatCode = "wechat-code";
    static constexpr auto kWeChatToken = "wechat-token";
    static constexpr auto kAppleToken = "apple-token";

    QString purpose;
    QString key;

    QString issueFor(const QString& subject) const;
    /// Nothing unless the proof was issued for this purpose with this key.
    std::optional<QString> subjectOf(const QString& proof) const;
};

} // namespace zelmora
