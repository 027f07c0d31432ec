/*
 * Watches all events of the application for file dialogs being shown and keeps the default suffix
 * of each in step with its name filter. The suffix is set at every showing and again whenever the
 * user picks another filter.
 */
#include "app/SaveDialogSuffix.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QRegularExpression>

namespace {
const char* const followedProperty = "peltoSuffixFollowed";
} // namespace

SaveDialogSuffix::SaveDialogSuffix(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

SaveDialogSuffix::~SaveDialogSuffix()
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

QString SaveDialogSuffix::suffixOfFilter(const QString& nameFilter)
{
    // "Images (*.png *.jpg)" gives "png"; "All files (*)" has no match and gives an empty string.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(nameFilter).captured(1);
}

bool SaveDialogSuffix::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            follow(dialog);
        }
    }
    return QObject::eventFilter(watched, event);
}

void SaveDialogSuffix::follow(QFileDialog* dialog)
{
    const auto apply = [dialog](const QString& filter) {
        const bool savesAFile = dialog->acceptMode() == QFileDialog::AcceptSave
            && dialog->fileMode() != QFileDialog::Directory && !dialog->testOption(QFileDialog::ShowDirsOnly);
        // The modes are read at each call, as one dialog may save first and open later; the empty
        // suffix clears what an earlier use left.
        dialog->setDefaultSuffix(savesAFile ? suffixOfFilter(filter) : QString());
    };
    apply(dialog->selectedNameFilter());
    // A dialog is shown again with its next use; it is followed once.
    if (!dialog->property(followedProperty).toBool()) {
        dialog->setProperty(followedProperty, true);
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog, apply);
    }
}
