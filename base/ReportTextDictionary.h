#pragma once

#include <QHash>
#include <QString>

// The vocabulary of the configuration report and of the controller's event log: fixed ASCII keys to texts in the
// language installed when the dictionary is built. Build a fresh one per report or log rendering so it follows the
// language of the moment.
class ReportTextDictionary
{
public:
    ReportTextDictionary();
    ReportTextDictionary(const ReportTextDictionary&) = delete;
    ReportTextDictionary& operator=(const ReportTextDictionary&) = delete;

    // The text stored under exactly this key; empty for a key the dictionary does not hold.
    QString text(const QString& key) const;

private:
    QHash<QString, QString> map;
    QString localeName;
};
