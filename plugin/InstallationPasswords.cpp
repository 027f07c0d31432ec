#include "plugin/InstallationPasswords.h"

#include <QCryptographicHash>

void InstallationPasswords::newInstallation()
{
    enteredBefore.unite(enteredDigests);
    enteredDigests.clear();
    writtenDigests.clear();
    passwordSecured.clear();
    passwordHashes.clear();
    readUnits.clear();
    connectedCanId = 0;
    probed = true;
    unitsKnown = false;
    installationUnits.clear();
}

void InstallationPasswords::connectedUnitIs(char canId, const QList<char>& units)
{
    // Every unit's file was read by now: a unit that came back with a digest entered before took it over, what is
    // left was entered for another installation.
    enteredBefore.clear();
    unitsKnown = true;
    installationUnits = units;
    if (canId == connectedCanId) {
        return;
    }
    connectedCanId = canId;
    if (readUnits.remove(0)) {
        readUnits.insert(canId);
    }
    // What was kept for the connected unit as CAN id 0 is what was last read or written to it.
    if (passwordSecured.contains(0)) {
        passwordSecured[canId] = passwordSecured.take(0);
    }
    if (passwordHashes.contains(0)) {
        passwordHashes[canId] = passwordHashes.take(0);
    } else if (passwordSecured.contains(canId) && !passwordSecured.value(canId)) {
        passwordHashes.remove(canId);
    }
}

void InstallationPasswords::unitsUntold(const QList<char>& units)
{
    if (!probed || unitsKnown) {
        return;
    }
    unitsKnown = true;
    installationUnits = units;
}

char InstallationPasswords::unitKey(char canId) const
{
    return canId == 0 ? connectedCanId : canId;
}

void InstallationPasswords::unitRead(char rawCanId, const QString& digest)
{
    const char canId = unitKey(rawCanId);
    const QString stored = digest.toLower();
    readUnits.insert(canId);
    passwordSecured[canId] = !stored.isEmpty();
    if (!stored.isEmpty()) {
        passwordHashes[canId] = stored;
    } else {
        passwordHashes.remove(canId);
    }
    // A unit back with the digest the user entered for it stays open (a short loss of the link locks no one out);
    // what no unit gives back is forgotten once every unit was read (connectedUnitIs).
    if (enteredBefore.contains(stored)) {
        enteredDigests.insert(stored);
    }
}

void InstallationPasswords::unitWritten(char rawCanId, const QString& digest)
{
    const char canId = unitKey(rawCanId);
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
    // Every unit read is open now; one never read stays as it is.
    passwordSecured.clear();
    passwordHashes.clear();
}

bool InstallationPasswords::check(const QString& input)
{
    // The units of one installation may hold different passwords (a write that reached some of them): each password
    // opens the units that hold it, and the user enters them one after the other. A password is entered only while
    // a unit holds it; a wrong one leaves what was entered before, so the order of the entries does not matter.
    const QString hash = digestOf(input);
    for (auto it = passwordHashes.cbegin(); it != passwordHashes.cend(); ++it) {
        if (passwordSecured.value(it.key()) && hash.compare(it.value(), Qt::CaseInsensitive) == 0) {
            enteredDigests.insert(hash);
            return true;
        }
    }
    return false;
}

InstallationPasswords::UnitLock InstallationPasswords::unitLock(char canId) const
{
    const char key = unitKey(canId);
    if (!readUnits.contains(key) && !passwordSecured.contains(key)) {
        // Nothing probed yet (the offline variant) leaves nothing to lock.
        return probed ? UnitLock::NotRead : UnitLock::Open;
    }
    if (!passwordSecured.value(key)) {
        return UnitLock::Open;
    }
    return enteredDigests.contains(passwordHashes.value(key)) ? UnitLock::Entered : UnitLock::Secured;
}

bool InstallationPasswords::isLocked() const
{
    // Until the identification told the installation's units, any of them may be one not read.
    if (probed && !unitsKnown) {
        return true;
    }
    for (char canId : installationUnits) {
        const UnitLock lock = unitLock(canId);
        if (lock == UnitLock::NotRead || lock == UnitLock::Secured) {
            return true;
        }
    }
    // A unit written or read beside the installation's list (a password written to units the user named) counts too.
    for (auto it = passwordSecured.cbegin(); it != passwordSecured.cend(); ++it) {
        if (unitLock(it.key()) == UnitLock::Secured) {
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
