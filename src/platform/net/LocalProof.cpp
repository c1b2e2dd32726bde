/*
 * Appends a keyed hash to a subject, and checks a proof by issuing it afresh and comparing the
 * two.
 */
#include "platform/net/LocalProof.h"

#include <QMessageAuthenticationCode>

namespace zelmora {

QString LocalProof::issueFor(const QString& subject) const
{
    const QByteArray message = (purpose + '\n' + subject).toUtf8();
    return subject + '.'
           + QMessageAuthenticationCode::hash(message, key.toUtf8(), QCryptographicHash::Sha256).toBase64();
}

std::optional<QString> LocalProof::subjectOf(const QString& proof) const
{
    // Base64 has no dots, so the last one ends the subject, which may contain others.
    const QString subject = proof.section('.', 0, -2);
    return proof == issueFor(subject) ? std::optional(subject) : std::nullopt;
}

} // namespace zelmora
