/*
 * Draws the report pages of one TQ5 from the model, as labelled rows in two columns. The
 * constructor fills the cover and fixes the page total; drawContent then starts each page and
 * calls the section methods in printing order. Sections place what they draw relative to y() and
 * call advance() between blocks, so moving or dropping an advance shifts all that follows on the
 * page. The mode flag decides which pages and rows appear.
 */
#include "tq5/TQ5Report.h"

#include "tq5/TQ5Model.h"

#include <QPainter>
#include <QSettings>

namespace {

// The right column is the left one shifted by 4862 (200 to 5062, 3620 to 8482), so label and value
// stand equally far apart in both. Move a column's label and value together.
constexpr int leftLabelX = 200;
constexpr int rightLabelX = 5062;
constexpr int leftColumnValueX = 3620;
constexpr int rightColumnValueX = 8482;
constexpr int pageOffset = 250;

// An index past the end counts as a cleared bit, since testBit must not be called out of range. A
// shorter array therefore prints as unchecked boxes. The index must not be negative.
bool bitOf(const QBitArray& bits, int index)
{
    return index < bits.size() && bits.testBit(index);
}

} // namespace

TQ5Report::TQ5Report(MetaDataModel* coverSheet, TQ5Model* model, bool intelligentMode)
    : TwoColumnsReport(coverSheet)
    , mModel(model)
    , mIntelligentMode(intelligentMode)
{
    // Name and version are taken here, but the sections read the model only when drawContent runs,
    // so the model has to outlive the report and stay unchanged until it is drawn.
    const TQ5Configuration& configuration = *model->configuration();
    // The cover names who made the report (the signed-in user of this program) and, under its own label, who
    // saved the configuration; a configuration loaded from a file may come from someone else.
    setSignedInUser(QSettings().value(QString::fromLatin1(userSetting)).toString());
    addCoverBlock(tr("#ConfigurationAuthor"), configuration.userName);
    setVersionText(configuration.programVersion);
    setTitle(QStringLiteral("Tevarin TQ5-Report"));
    // Cover, status and controls make 3 pages, the switchers page the fourth. The count has to
    // match the newPage calls in drawContent, which test the same flag.
    setPageTotal(intelligentMode ? 4 : 3);
}

TQ5Report::~TQ5Report() = default;

void TQ5Report::drawContent()
{
    // The page words are the keys themselves.
    newPage(project() + QStringLiteral(" - ") + QStringLiteral("#Status"), pageOffset);
    drawDeviceSection();
    drawLiveDataSection();
    newPage(project() + QStringLiteral(" - ") + QStringLiteral("#Controls"), pageOffset);
    drawDrivelineSection();
    if (mIntelligentMode) {
        newPage(project() + QStringLiteral(" - ") + QStringLiteral("#Switchers"), pageOffset);
        drawSwitcherSection();
    }
}

void TQ5Report::drawDeviceSection()
{
    const TQ5Info& info = *mModel->info();
    const QBitArray& core = mModel->configuration()->coreBits;
    drawColumnHeading(1, tr("#Firmware"), true);
    drawLeftRow(1, tr("#Product"), info.product);
    drawLeftRow(2, tr("#SerialNumber"), QString::number(info.serialNumber));
    drawLeftRow(3, tr("#Version"), info.version.toString());
    drawLeftRow(4, tr("#Date"), info.releaseDate.toString(Qt::ISODate));
    drawColumnHeading(2, tr("#CoreConfiguration"), true);
    // The operating mode is a word rather than a check box, so this row gets a larger share for
    // its value; 0.2 is set again before the check boxes below.
    setValueRatio(0.5f);
    drawRightRow(1, tr("#OperatingMode"), mIntelligentMode ? tr("#IntelligentMode") : tr("#StandardMode"));
    setValueRatio(0.2f);
    drawRightRow(3, tr("#LON"), checkBoxText(bitOf(core, 0)));
    drawRightRow(4, tr("#KNX"), checkBoxText(bitOf(core, 4)));
    // Makes room for the live data, which is drawn on the same page right after this section.
    advance(1500);
}

void TQ5Report::drawLiveDataSection()
{
    const TQ5Status& status = *mModel->status();
    drawColumnHeading(1, tr("#CoreStates"), true);
    drawLeftRow(1, tr("#Voltage"), valueText(QString::number(double(status.voltage), 'f', 1), mVoltUnit));
    drawLeftRow(3, tr("#CompositeError"), checkBoxText(status.compositeError));
    drawLeftRow(4, tr("#Undervoltage"), checkBoxText(status.undervoltage));
    drawLeftRow(5, tr("#BusError"), checkBoxText(status.busError));
    setValueRatio(0.25f);
    drawLeftRow(6, tr("#LK3Errors"), status.lk3ErrorText());
    setValueRatio(0.2f);
    drawColumnHeading(2, tr("#SwitcherStates"), true);
    // Row 1 is X7 and reads states[6]; row 13 is X19 and reads states[18], the last entry. The
    // lone %2 in the label works because arg() fills the lowest-numbered marker present.
    for (int row = 1; row <= 13; ++row) {
        drawRightRow(
            row, QStringLiteral("X%2").arg(6 + row), TQ5Model::stateName(status.states[static_cast<size_t>(5 + row)]));
    }
    // Only the six rows on the left have to be cleared: the drive-line states continue in the left
    // column, beside the longer switcher list on the right. They use states[0] to states[5], the
    // entries before the switch inputs.
    advance(2000);
    drawColumnHeading(1, tr("#DrivelineStates"), true);
    for (int row = 1; row <= 6; ++row) {
        drawLeftRow(row, QStringLiteral("%1 %2").arg(tr("#Driveline")).arg(row),
            TQ5Model::stateName(status.states[static_cast<size_t>(row - 1)]));
    }
}

void TQ5Report::drawDrivelineSection()
{
    // Standard mode prints a fifth row, the drive-off time, for each control, hence the extra 250
    // per pair.
    const int pairAdvance = mIntelligentMode ? 1500 : 1750;
    const auto& controls = mModel->configuration()->controls;
    for (int k = 0; k < 6; ++k) {
        const TQ5Control& control = controls[static_cast<size_t>(k)];
        const bool left = k % 2 == 0;
        // Controls are drawn in pairs, 0 and 1, 2 and 3, 4 and 5. The position moves on only
        // before a new left control, so that the right one stands beside its partner; the last
        // pair is followed by the advance after the loop.
        if (k == 2 || k == 4) {
            advance(pairAdvance);
        }
        const QString heading = QStringLiteral("%1 %2").arg(tr("#Control")).arg(control.identifier);
        if (left) {
            drawHeading(heading, leftLabelX, y(), 50);
        } else {
            // The 50 taken off y() here belongs to the 50 given to the left heading; change them
            // together or the two headings of a pair no longer line up.
            drawHeading(heading, rightLabelX, y() - 50, 0);
        }
        const int labelX = left ? leftLabelX : rightLabelX;
        const int valueX = left ? leftColumnValueX : rightColumnValueX;
        drawRow(labelX, valueX, y(), 1, tr("#DriveStopTime"),
            valueText(QString::number(control.drivelineStopSeconds()), mSecondUnit));
        drawRow(labelX, valueX, y(), 2, tr("#AutoCloseTime"),
            valueText(QString::number(control.autoCloseTime), mSecondUnit));
        drawRow(labelX, valueX, y(), 3, tr("#VentilationDisabled"), checkBoxText(control.ventilationDisabled));
        drawRow(labelX, valueX, y(), 4, tr("#StartStop"), checkBoxText(control.startStop));
        if (!mIntelligentMode) {
            drawRow(labelX, valueX, y(), 5, tr("#DriveOffTime"),
                valueText(QString::number(control.drivelineOffTime), mSecondUnit));
        }
    }
    advance(pairAdvance);
}

void TQ5Report::drawSwitcherSection()
{
    drawHeading(tr("#Switchers"), leftLabelX, y(), 250);
    // These column titles use the same start (2440) and step (240) as the marks below, so each box
    // stands under its drive line: X3 and bit 2 are both at 2920.
    for (int k = 1; k <= 6; ++k) {
        painter()->drawText(
            QRect(2440 + 240 * (k - 1), y() - 75, 175, 250), Qt::AlignCenter, QStringLiteral("X%1").arg(k));
    }
    advance(125);
    const auto& switchers = mModel->configuration()->switchers;
    // Draws one row of six boxes, bit k under column X(k + 1). The caller gives the top because
    // each terminal has two such rows.
    auto marks = [this](const TQ5Switcher& switcher, int top) {
        for (int k = 0; k < 6; ++k) {
            painter()->drawText(
                QRect(2440 + 240 * k, top, 175, 250), Qt::AlignCenter, checkBoxText(bitOf(switcher.bits, k)));
        }
    };
    // Twelve pairs cover 24 entries: pair 0 takes entries 0 and 1, pair 11 takes 22 and 23. The
    // two entries of a terminal must therefore be neighbours in the array.
    for (int pair = 0; pair < 12; ++pair) {
        if (pair > 0) {
            advance(625);
        }
        const TQ5Switcher& first = switchers[static_cast<size_t>(2 * pair)];
        const TQ5Switcher& second = switchers[static_cast<size_t>(2 * pair + 1)];
        // Only the low seven bits are the percentage; a stored 0xE4 prints as 100. The terminal's
        // name comes from the first entry alone, and the second row gets an empty label.
        drawRow(leftLabelX, leftColumnValueX, y(), 1, QStringLiteral("X%1").arg(first.pin),
            valueText(QString::number(first.percent & 0x7F), mPercentUnit));
        painter()->drawText(QRect(600, y() + 100, 125, 250), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("32"));
        // The tops y() + 100 and y() + 350 set the marks beside rows 1 and 2; they have to follow
        // any change of the row spacing.
        marks(first, y() + 100);
        drawRow(leftLabelX, leftColumnValueX, y(), 2, QString(),
            valueText(QString::number(second.percent & 0x7F), mPercentUnit));
        painter()->drawText(QRect(600, y() + 350, 125, 250), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("33"));
        marks(second, y() + 350);
    }
}
