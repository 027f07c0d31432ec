/*
 * Lists each set LK3 error bit by its one-based number, trimming the last blank.
 */
#include "tq5/TQ5Status.h"

#include <QStringList>

QString TQ5Status::lk3ErrorText() const
{
    QString text;
    for (int k = 0; k < lk3Errors.size(); ++k) {
        if (lk3Errors.testBit(k)) {
            text += QStringLiteral("L%1 ").arg(k + 1);
        }
    }
    return text.trimmed();
}
