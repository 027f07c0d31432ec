#pragma once

#include <QObject>

class QFileDialog;

// Gives each of Qt's own save dialogs the extension of its chosen name filter as its default suffix. The dialog adds
// it to a name typed without one before it looks whether the file exists, so its question about replacing a file
// comes for the file that will be written ("site" when "site.Q7" is there). The QML file dialog's own default suffix
// reaches only the native dialogs, not Qt's own. Installed on the application while it lives.
class SaveDialogSuffix : public QObject
{
    Q_OBJECT

public:
    explicit SaveDialogSuffix(QObject* parent = nullptr);
    ~SaveDialogSuffix() override;

    // "pdf" for "PDF (*.pdf)": the extension of a filter's first pattern; empty where it names none.
    static QString suffixOfFilter(const QString& nameFilter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void follow(QFileDialog* dialog);
};
