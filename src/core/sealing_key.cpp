/*
 * Makes, loads and uses the key that seals texts with libsodium's XChaCha20-Poly1305. A key object
 * comes only from `load`, which starts the library and checks the file first; `loadOrMake` ends
 * there too, so a new key passes the same checks as an old one. `seal` and `open` must agree on
 * one layout: nonce, encrypted text, tag.
 */
#include "core/sealing_key.h"

#include "platform/base/file.h"
#include "platform/base/paths.h"
#include "platform/base/tr.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <sodium.h>

namespace qn {
namespace {

struct SealingKeyTexts {
    Q_DECLARE_TR_FUNCTIONS(SealingKeyTexts)
};

constexpr int keySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr int nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr int tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* bytesOf(const char* data) {
    return reinterpret_cast<const unsigned char*>(data);
}

unsigned char* bytesOf(char* data) {
    return reinterpret_cast<unsigned char*>(data);
}

Result<> startLibrary() {
    // `sodium_init` gives 1 when it has already run, so only a negative result is a failure and
    // repeated calls do no harm.
    if (sodium_init() < 0)
        return fail(Error::Failed, SealingKeyTexts::tr("the encryption library cannot start"));
    return {};
}

// Written in place under a lock: a rename could replace the key that another station has just made and used.
Result<> makeKey(const QString& keyFile) {
    TRY(startLibrary());
    TRY(makeFolder(folderOf(keyFile)));
    File file = TRY(File::openOwnFile(keyFile, File::Create, 0600));
    // Stations that start together may all find no key; the lock lets one write while the others
    // wait up to ten seconds.
    if (!TRY(keepTrying(std::chrono::seconds{10}, [&] { return file.tryLockOpening(LockKind::Exclusive); })))
        return fail(Error::Busy,
                    SealingKeyTexts::tr("%1: in use by another program or station; try again later").arg(keyFile));
    // The size is read under the lock, since another station may have written its key meanwhile,
    // and that one must stay. A file of any other size is left alone too, for `load` to judge.
    if (TRY(file.status()).size == 0) {
        // An empty file that someone made for us may let others read it.
        TRY(file.setPermissions(0600));
        std::string key(keySize, '\0');
        randombytes_buf(key.data(), key.size());
        TRY(file.write(0, key));
    }
    // Also done for a key that another station wrote: it must be on disk before anything is sealed
    // with it, or a crash could lose the key and all that it sealed.
    TRY(file.sync());
    return syncFolder(folderOf(keyFile));
}

} // namespace

QString usualKeyFile() {
    // A relative path is taken from the current folder; a variable that is set but empty counts as
    // not set.
    if (const QString given = qEnvironmentVariable("QN_KEY_FILE"); !given.isEmpty())
        return QFileInfo{given}.absoluteFilePath();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/auturnrecp/secrets.key";
}

Result<SealingKey> SealingKey::load(const QString& keyFile) {
    TRY(startLibrary());
    const File file = TRY(File::openOwnFile(keyFile, File::Read));
    // The file holds the raw key bytes and nothing else, so even a line end added by an editor
    // makes it refused.
    if (TRY(file.status()).size != keySize)
        return fail(Error::Damaged, SealingKeyTexts::tr("%1: not a key file").arg(keyFile));
    // As for a private key of ssh: one that others could have read or replaced is no secret.
    if ((TRY(file.permissions()) & 077) != 0)
        return fail(Error::Invalid,
                    SealingKeyTexts::tr("%1: others may read or change the key file, and with it every password "
                                        "of the settings. Run \"chmod 600 %1\" and change the passwords if "
                                        "someone else may have read it.")
                        .arg(keyFile));
    std::string bytes = TRY(file.read(0, keySize));
    return SealingKey{std::move(bytes)};
}

Result<SealingKey> SealingKey::loadOrMake(const QString& keyFile) {
    // A missing file and an empty one both count as no key. Anything longer goes straight to
    // `load`, so a damaged file is reported and not overwritten.
    if (TRY(fileStatus(keyFile)).value_or(FileStatus{}).size == 0)
        TRY(makeKey(keyFile));
    return load(keyFile);
}

QString SealingKey::seal(const QString& name, const QString& secret) const {
    const QByteArray label = name.toUtf8();
    const QByteArray plain = secret.toUtf8();
    // The encrypted text is as long as the plain one. A secret of 5 bytes takes 24 + 5 + 16 = 45
    // bytes, or 60 characters of Base64.
    QByteArray box(nonceSize + plain.size() + tagSize, '\0');
    // A fresh nonce each time, as using one twice with the same key would break the encryption. So
    // the same secret gives a different text at each sealing.
    randombytes_buf(box.data(), nonceSize);
    // The name is authenticated but not stored: a sealed text moved to another name no longer
    // opens, and renaming a setting makes its old text unreadable.
    crypto_aead_xchacha20poly1305_ietf_encrypt(bytesOf(box.data() + nonceSize), nullptr, bytesOf(plain.data()),
                                               plain.size(), bytesOf(label.data()), label.size(), nullptr,
                                               bytesOf(box.constData()), bytesOf(bytes_.data()));
    return QString::fromLatin1(box.toBase64());
}

std::optional<QString> SealingKey::open(const QString& name, const QString& sealed) const {
    const QByteArray label = name.toUtf8();
    const QByteArray box = QByteArray::fromBase64(sealed.toLatin1());
    // Must come before the subtraction below, which would go negative. A sealed empty secret has
    // exactly 40 bytes and passes.
    if (box.size() < nonceSize + tagSize)
        return {};
    QByteArray plain(box.size() - nonceSize - tagSize, '\0');
    // Not zero when the tag does not fit the key, the name, the nonce or the text; the buffer is
    // then dropped unread.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            bytesOf(plain.data()), nullptr, nullptr, bytesOf(box.data() + nonceSize), box.size() - nonceSize,
            bytesOf(label.data()), label.size(), bytesOf(box.data()), bytesOf(bytes_.data())) != 0)
        return {};
    return QString::fromUtf8(plain);
}

} // namespace qn
