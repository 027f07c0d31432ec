/*
 * Draws label and value rows in two columns, with labels left-aligned and values right-aligned.
 * The value ratio sets widths and value positions that later left and right rows read, so it must
 * be set before drawing them.
 */
#include "tq5/TwoColumnsReport.h"

#include <QDebug>
#include <QPainter>

namespace {

constexpr int columnWidth = 4462;
constexpr int leftLabelX = 200;
constexpr int rightLabelX = 5062;
constexpr int rowHeight = 250;

} // namespace

TwoColumnsReport::TwoColumnsReport(MetaDataModel* coverSheet)
    : BaseReport(coverSheet)
{
    logColumns();
}

int TwoColumnsReport::contentWidth() const
{
    // Spans one column, from label start to value end: 4512 - 200, or 9374 - 5062.
    return 4312;
}

void TwoColumnsReport::logColumns() const
{
    qDebug("vW [%i], lW [%i], c1vX [%i], c2vX [%i]", mValueWidth, mLabelWidth, mLeftValueX, mRightValueX);
}

void TwoColumnsReport::setValueRatio(float ratio)
{
    // The cast truncates: ratio 0.2 gives 892, leaving 3570 for the label.
    mValueWidth = static_cast<int>(ratio * columnWidth);
    mLabelWidth = columnWidth - mValueWidth;
    // Subtracting the width keeps the value's right edge fixed at 4512, so a wider value grows
    // leftwards.
    mLeftValueX = 4512 - mValueWidth;
    mRightValueX = 9374 - mValueWidth;
    logColumns();
}

void TwoColumnsReport::drawRow(int labelX, int valueX, int y, int row, QString label, QString value)
{
    // Row 0 starts 150 above y, row 1 at y + 100.
    const int top = y + rowHeight * row - 150;
    painter()->drawText(QRect(labelX, top, mLabelWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, label);
    painter()->drawText(QRect(valueX, top, mValueWidth, rowHeight), Qt::AlignRight | Qt::AlignVCenter, value);
}

void TwoColumnsReport::drawLeftRow(int row, QString label, QString value)
{
    drawRow(leftLabelX, mLeftValueX, y(), row, label, value);
}

void TwoColumnsReport::drawRightRow(int row, QString label, QString value)
{
    drawRow(rightLabelX, mRightValueX, y(), row, label, value);
}

void TwoColumnsReport::drawColumnHeading(int column, QString text, bool besideRows)
{
    // Any column number other than 2 selects the left column.
    const int x = column == 2 ? rightLabelX : leftLabelX;
    if (besideRows) {
        drawHeading(text, x, y() - 50, 0);
    } else {
        drawHeading(text, x, y(), 50);
    }
}

int TwoColumnsReport::labelWidth() const
{
    return mLabelWidth;
}

int TwoColumnsReport::valueWidth() const
{
    return mValueWidth;
}

int TwoColumnsReport::leftValueX() const
{
    return mLeftValueX;
}

int TwoColumnsReport::rightValueX() const
{
    return mRightValueX;
}
