/*
 * Seals and opens messages with OpenSSL, in the layout salt, nonce, ciphertext, tag. Both
 * directions go through useSalt, which derives the key for a salt and caches the pair. The const
 * methods change that cache, so one object must not be used by two threads at once.
 */
#include "platform/storage/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace zelmora {
namespace {

constexpr int kKeySize = 32;
constexpr int kSaltSize = 16;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// The password is a long random setting, not one a person remembers, so stretching it may stay within a frame.
constexpr int kDerivationRounds = 4096;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

unsigned char* bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

const unsigned char* bytes(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

bool randomise(QByteArray& array)
{
    return RAND_bytes(bytes(array), array.size()) == 1;
}

} // namespace

std::optional<QByteArray> Cipher::seal(const QByteArray& plain) const
{
    if (m_password.isEmpty())
        return std::nullopt;
    QByteArray freshSalt(kSaltSize, 0);
    QByteArray nonce(kNonceSize, 0);
    // A salt already in use, from an earlier seal or open, is kept to spare a derivation. The
    // nonce is fresh each time, as GCM must not repeat one under the same key.
    if (!randomise(freshSalt) || !randomise(nonce) || !useSalt(m_salt.isEmpty() ? freshSalt : m_salt))
        return std::nullopt;

    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray encrypted(plain.size(), 0);
    QByteArray tag(kTagSize, 0);
    int size = 0;
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(m_key), bytes(nonce)) != 1
        || EVP_EncryptUpdate(context.get(), bytes(encrypted), &size, bytes(plain), plain.size()) != 1
        || EVP_EncryptFinal_ex(context.get(), bytes(encrypted) + size, &size) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, bytes(tag)) != 1)
        return std::nullopt;
    return m_salt + nonce + encrypted + tag;
}

std::optional<QByteArray> Cipher::open(const QByteArray& sealed) const
{
    // The fixed parts take 16 + 12 + 16 = 44 bytes: a message of 50 holds 6, one of 44 an empty
    // text, and one of 43 gives -1 and is refused before it is sliced.
    const qsizetype plainSize = sealed.size() - kSaltSize - kNonceSize - kTagSize;
    if (m_password.isEmpty() || plainSize < 0 || !useSalt(sealed.first(kSaltSize)))
        return std::nullopt;
    const QByteArray nonce = sealed.sliced(kSaltSize, kNonceSize);
    const QByteArray encrypted = sealed.sliced(kSaltSize + kNonceSize, plainSize);
    QByteArray tag = sealed.last(kTagSize);

    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Decrypted bytes stay in here until the final step has checked the tag; on a mismatch they
    // are dropped.
    QByteArray plain(plainSize, 0);
    int size = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(m_key), bytes(nonce)) != 1
        || EVP_DecryptUpdate(context.get(), bytes(plain), &size, bytes(encrypted), encrypted.size()) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, bytes(tag)) != 1
        || EVP_DecryptFinal_ex(context.get(), bytes(plain) + size, &size) != 1)
        return std::nullopt;
    return plain;
}

bool Cipher::useSalt(const QByteArray& salt) const
{
    if (salt == m_salt)
        return true;
    QByteArray key(kKeySize, 0);
    if (!PKCS5_PBKDF2_HMAC(m_password.constData(), m_password.size(), bytes(salt), salt.size(), kDerivationRounds,
                           EVP_sha256(), kKeySize, bytes(key)))
        return false;
    // Stored only once the derivation has succeeded, so that the salt and the key always belong
    // together.
    m_salt = salt;
    m_key = key;
    return true;
}

} // namespace zelmora
