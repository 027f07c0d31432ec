#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// What the plug-in knows of the passwords of the installation on the link: per CAN id whether the unit holds one
// and its digest (as read from the unit or as the program wrote it), and the digests the user has shown to know in
// this session, by entering the password or by having the program write it. A unit is open when it holds no
// password or one of those. The passwords themselves are never kept, only the digests the units store.
class InstallationPasswords
{
public:
    // Another installation, or the same one after its link was lost, is about to be probed: what was read from the
    // units before goes. An entered password stays entered only for a unit whose read gives its digest back.
    void newInstallation();
    // The CAN id of the unit the link reaches, once its identification told it, after the password file of every
    // unit of the installation was read. That unit is read as CAN id 0 before its own id is known and written under
    // its own id in an installation of several units: both name one unit, kept under its own id, so that a digest
    // read first can never outlive one written since.
    void connectedUnitIs(char canId);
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
    // A unit holds a password the user has not entered.
    bool isLocked() const;

    QHash<char, bool> secured() const { return passwordSecured; }
    QHash<char, QString> hashes() const { return passwordHashes; }

    // The lower-case hexadecimal Keccak-512 digest of the bytes the hexadecimal digits of the input spell, as the
    // units store it.
    static QString digestOf(const QString& input);

private:
    // The key the unit of this CAN id is kept under.
    char unitKey(char canId) const;

    char connectedCanId = 0;
    QHash<char, bool> passwordSecured;
    QHash<char, QString> passwordHashes;
    QSet<QString> enteredDigests;
    // Entered for the installation probed before, until the reads of its units show whether it is still the same.
    QSet<QString> enteredBefore;
    QSet<QString> writtenDigests;
};
