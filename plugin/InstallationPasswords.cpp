#include "plugin/InstallationPasswords.h"

#include <QCryptographicHash>

void InstallationPasswords::newInstallation()
{
    enteredBefore.unite(enteredDigests);
    enteredDigests.clear();
    writtenDigests.clear();
    passwordSecured.clear();
    passwordHashes.clear();
}

void InstallationPasswords::unitRead(char canId, const QString& digest)
{
    const QString stored = digest.toLower();
    passwordSecured[canId] = !stored.isEmpty();
    if (!stored.isEmpty()) {
        passwordHashes[canId] = stored;
    } else {
        passwordHashes.remove(canId);
    }
    // A unit back with the digest the user entered for it stays open (a short loss of the link locks no one out);
    // with another digest, or none, it is another installation, and what was entered before is forgotten.
    if (enteredBefore.contains(stored)) {
        enteredDigests.insert(stored);
    }
    enteredBefore.clear();
}

void InstallationPasswords::unitWritten(char canId, const QString& digest)
{
    const QString stored = digest.toLower();
    passwordSecured[canId] = !stored.isEmpty();
    if (stored.isEmpty()) {
        return;
    }
    passwordHashes[canId] = stored;
    writtenDigests.insert(stored);
}

void InstallationPasswords::writeEnded(bool isSuccessful)
{
    if (isSuccessful) {
        enteredDigests.unite(writtenDigests);
    }
    writtenDigests.clear();
}

void InstallationPasswords::allDeleted()
{
    passwordSecured.clear();
    passwordHashes.clear();
}

bool InstallationPasswords::check(const QString& input)
{
    const QString hash = digestOf(input);
    bool isCorrect = false;
    for (auto it = passwordHashes.cbegin(); it != passwordHashes.cend(); ++it) {
        isCorrect = hash.compare(it.value(), Qt::CaseInsensitive) == 0;
    }
    if (isCorrect) {
        enteredDigests.insert(hash);
    } else {
        enteredDigests.clear();
    }
    return isCorrect;
}

bool InstallationPasswords::isLocked() const
{
    for (auto it = passwordSecured.cbegin(); it != passwordSecured.cend(); ++it) {
        if (it.value() && !enteredDigests.contains(passwordHashes.value(it.key()))) {
            return true;
        }
    }
    return false;
}

QString InstallationPasswords::digestOf(const QString& input)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromHex(input.toUtf8()), QCryptographicHash::Keccak_512).toHex());
}
