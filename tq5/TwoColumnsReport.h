#pragma once

#include "tq5/BaseReport.h"

// A report laid out in two columns of label and value rows, with an adjustable share of the value.
class TwoColumnsReport : public BaseReport
{
    Q_OBJECT

public:
    explicit TwoColumnsReport(MetaDataModel* coverSheet);

    int contentWidth() const override;

    void setValueRatio(float ratio);
    void drawRow(int labelX, int valueX, int y, int row, QString label, QString value);
    void drawLeftRow(int row, QString label, QString value);
    void drawRightRow(int row, QString label, QString value);
    void drawColumnHeading(int column, QString text, bool besideRows);

    int labelWidth() const;
    int valueWidth() const;
    int leftValueX() const;
    int rightValueX() const;

private:
    void logColumns() const;

    int mLabelWidth = 3570;
    int mValueWidth = 892;
    int mLeftValueX = 3620;
    int mRightValueX = 8482;
};
