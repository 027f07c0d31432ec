#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// What the plug-in knows of the passwords of the installation on the link: per CAN id whether the unit holds one
// and its digest (as read from the unit or as the program wrote it), and the digests the user has shown to know in
// this session, by entering the password or by having the program write it. A unit is open when it holds no
// password or one of those. The passwords themselves are never kept, only the digests the units store.
//
// Each unit of the installation probed is in one lock state, and a unit whose password file was not read is locked
// as one whose password was not entered: from the start of the probe until its identification told the units and
// every one of them was read, and for good when the probe failed before that. Readers of the lock: the request
// rules (Configurator::refusedByUnitRequestTable, through isLocked), the reload that waits for the password, and the
// views' password boxes (Configurator::isLockedByPassword and passwordLockChanged).
class InstallationPasswords
{
public:
    enum class UnitLock
    {
        // The unit's password file was not read (the probe has not reached it, or failed before).
        NotRead,
        // It holds no password.
        Open,
        // It holds a password the user has not entered.
        Secured,
        // It holds a password the user entered (or had the program write).
        Entered,
    };

    // Another installation, or the same one after its link was lost, is about to be probed: what was read from the
    // units before goes, and every unit is locked until it is read. An entered password stays entered only for a
    // unit whose read gives its digest back.
    void newInstallation();
    // The CAN id of the unit the link reaches and the CAN ids of the installation's units (as they are read: 0 for a
    // lone unit), once its identification told them, after the password file of every unit was read. That unit is
    // read as CAN id 0 before its own id is known and written under its own id in an installation of several units:
    // both name one unit, kept under its own id, so that a digest read first can never outlive one written since.
    void connectedUnitIs(char canId, const QList<char>& units);
    // The probe ended without the installation's units told: a unit that answered from its bootloader serves no file
    // and takes nothing but a restart or its firmware (no unit is left to lock: the units are [] then), one that gave
    // no control-module information only its own files, read as CAN id 0 ([0]). Nothing changes outside a probe.
    void unitsUntold(const QList<char>& units);
    // The digest the unit stores, as read; empty when the unit holds no password.
    void unitRead(char canId, const QString& digest);
    // The digest written to the unit by the program; it counts as entered once the whole write succeeded.
    void unitWritten(char canId, const QString& digest);
    void writeEnded(bool isSuccessful);
    // Every unit confirmed the delete of its password.
    void allDeleted();
    // The password the user typed, compared with the digests of the units that hold a password: it matches when one
    // of them holds it, and then counts as entered for every unit that holds it. No stored digest means no match;
    // a mismatch takes nothing back of what was entered before.
    bool check(const QString& input);
    // The lock state of the unit of this CAN id (0: the connected unit before its id is known, or a lone unit).
    UnitLock unitLock(char canId) const;
    // A unit of the installation on the link is locked: not read, or holding a password the user has not entered.
    bool isLocked() const;
    // The installation is being probed: its units are not told yet.
    bool isProbing() const { return probed && !unitsKnown; }

    QHash<char, bool> secured() const { return passwordSecured; }
    QHash<char, QString> hashes() const { return passwordHashes; }

    // The lower-case hexadecimal Keccak-512 digest of the bytes the hexadecimal digits of the input spell, as the
    // units store it.
    static QString digestOf(const QString& input);

private:
    // The key the unit of this CAN id is kept under.
    char unitKey(char canId) const;

    char connectedCanId = 0;
    // An installation is being probed or was probed: its units are known once its identification told them.
    bool probed = false;
    bool unitsKnown = false;
    QList<char> installationUnits;
    QHash<char, bool> passwordSecured;
    QHash<char, QString> passwordHashes;
    // The units whose password file was read in this probe (the connected one under its own id once told).
    QSet<char> readUnits;
    QSet<QString> enteredDigests;
    // Entered for the installation probed before, until the reads of its units show whether it is still the same.
    QSet<QString> enteredBefore;
    QSet<QString> writtenDigests;
};
