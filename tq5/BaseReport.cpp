/*
 * Lays out a report page by page and writes it as a PDF. create() replaces the old file, draws the
 * cover page, leaves the rest to drawContent() and reports the outcome by two signals, finished()
 * first. The drawing methods share one vertical position, mY, which advance() and drawBlock() move
 * down and newPage() sets anew. They need the painter, which exists only from create() on, and the
 * texts and the page total must be set before that call.
 */
#include "tq5/BaseReport.h"

#include "base/Clock.h"
#include "base/ThreadHandOff.h"
#include "report/MetaDataModel.h"

#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr int leftX = 200;
constexpr int blockWidth = 9924;
constexpr int lineHeight = 250;

QFont timesNewRoman(int pointSize, bool italic)
{
    QFont font(QStringLiteral("Times New Roman"), pointSize, QFont::Normal, italic);
    return font;
}

} // namespace

// The project name, the creation time and its footer text are fixed here, while the other
// cover-sheet fields are read during create(): a cover sheet that is not null must live until
// then.
BaseReport::BaseReport(MetaDataModel* coverSheet)
    : mTextFont(timesNewRoman(8, false))
    , mTitleFont(timesNewRoman(15, true))
    , mHeadingFont(timesNewRoman(10, true))
    , mCreationTime(Clock::now())
    , mProject(coverSheet ? coverSheet->project() : QString())
    , mCoverSheet(coverSheet)
    , mLogo(QImage(QString::fromLatin1(logoPath)).scaled(1904, 700, Qt::IgnoreAspectRatio, Qt::FastTransformation))
{
    const QLocale locale;
    mCreatedOnText = QStringLiteral("%1: %2 %3")
                         .arg(tr("#createdOn"), locale.toString(mCreationTime.date(), QLocale::ShortFormat),
                             locale.toString(mCreationTime.time(), QLocale::ShortFormat));
}

BaseReport::~BaseReport()
{
    // A report that ran on a pool thread is deleted in its own thread once the run has ended.
    ThreadHandOff::takeOver();
    // The painter finishes on the writer before the writer goes.
    mPainter.reset();
    mWriter.reset();
}

// Sets the length of the rules under headings and block titles, so an override changes those;
// wrapped text follows wrapWidth() instead.
int BaseReport::contentWidth() const
{
    return 5400;
}

void BaseReport::advance(int dy)
{
    mY += dy;
}

QString BaseReport::checkBoxText(bool checked) const
{
    return checked ? mCheckedText : mUncheckedText;
}

QString BaseReport::valueText(const QString& number, const QString& unit)
{
    return unit.isEmpty() ? number : QStringLiteral("%1 %2").arg(number, unit);
}

int BaseReport::y() const
{
    return mY;
}

int BaseReport::currentPage() const
{
    return mCurrentPage;
}

void BaseReport::setTitle(const QString& title)
{
    mTitle = title;
}

void BaseReport::setSignedInUser(const QString& user)
{
    mSignedInUser = user;
}

void BaseReport::setVersionText(const QString& version)
{
    mVersionText = version;
}

void BaseReport::setPageTotal(int total)
{
    mPageTotal = total;
}

void BaseReport::addCoverBlock(const QString& title, const QString& text)
{
    mCoverBlocks.append({ title, text });
}

QString BaseReport::project() const
{
    return mProject;
}

QPainter* BaseReport::painter() const
{
    return mPainter.get();
}

// Use one object per file: mY and mCurrentPage go on from where the last run left them and are not
// reset here.
void BaseReport::create(QString fileName)
{
    if (QFile::exists(fileName) && !QFile::remove(fileName)) {
        emit finished(false, fileName);
        emit newStatusMessage(tr("#DeleteFileError"));
        return;
    }
    mWriter = std::make_unique<QPdfWriter>(fileName);
    mWriter->setTitle(mTitle);
    mWriter->setPageSize(QPageSize(QPageSize::A4));
    mPainter = std::make_unique<QPainter>();
    if (!mPainter->begin(mWriter.get())) {
        emit finished(false, fileName);
        emit newStatusMessage(tr("#OpenFileError"));
        return;
    }
    drawFirstPage();
    drawContent();
    // Ends the document before success is announced, so that a receiver of finished() finds a
    // complete file.
    mPainter->end();
    emit finished(true, fileName);
    emit newStatusMessage(tr("#ReportFinished"));
}

void BaseReport::newPage(QString title, int yOffset)
{
    mY = yOffset + 600;
    mWriter->newPage();
    ++mCurrentPage;
    drawHeader(title);
    drawFooter();
}

void BaseReport::drawHeader(QString title)
{
    mPainter->setFont(mTitleFont);
    mPainter->drawText(QPoint(leftX, 260), title);
    mPainter->drawImage(QPoint(7700, -104), mLogo);
    mPainter->fillRect(mHeaderRule, Qt::black);
    mPainter->setFont(mTextFont);
}

void BaseReport::drawFooter()
{
    mPainter->setFont(mHeadingFont);
    mPainter->fillRect(mFooterRule, Qt::black);
    mPainter->drawText(mFooterTextBox, Qt::AlignLeft | Qt::AlignVCenter, mCreatedOnText);
    mPainter->drawText(mFooterTextBox, Qt::AlignHCenter | Qt::AlignVCenter,
        QStringLiteral("%1: %2").arg(tr("#versionNo"), mVersionText));
    mPainter->drawText(mFooterTextBox, Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("%1 %2 %3 %4").arg(tr("#page")).arg(mCurrentPage).arg(tr("#from")).arg(mPageTotal));
    mPainter->setFont(mTextFont);
}

void BaseReport::drawHeading(QString text, int x, int y, int dy)
{
    mPainter->setFont(mHeadingFont);
    mPainter->drawText(QPoint(x, y), text);
    mPainter->fillRect(QRect(x, y + 50, contentWidth(), 8), Qt::black);
    advance(dy);
    mPainter->setFont(mTextFont);
}

int BaseReport::wrapWidth() const
{
    // A4 at 1200 dpi is about 9921 units wide, less than blockWidth alone, so the writer's own
    // width sets the limit once create() has made the writer.
    const int printable = mWriter ? mWriter->width() - leftX : blockWidth;
    return std::min(blockWidth, printable);
}

// From mY 850 the title stands at 850, its rule at 900 and the text begins at 1100; a text 300
// high leaves mY at 1100 + 300 + 500 = 1900. No page is started here, so the caller must call
// newPage() before the space runs out.
void BaseReport::drawBlock(QString title, QString text)
{
    const int y0 = mY;
    mPainter->setFont(mHeadingFont);
    mPainter->drawText(QPoint(leftX, y0), title);
    mPainter->fillRect(QRect(leftX, y0 + 50, contentWidth(), 8), Qt::black);
    advance(lineHeight);
    mPainter->setFont(mTextFont);
    const QRect box(leftX, mY, wrapWidth(), lineHeight);
    // Measured with the font just set, so the order matters; the result may be taller than the
    // one-line box, and its height gives the wrapped lines their room.
    const QRect bounds = mPainter->boundingRect(box, Qt::TextWordWrap, text);
    mPainter->drawText(QRect(leftX, mY, box.width(), bounds.height()), Qt::TextWordWrap, text);
    mY += bounds.height() + 500;
}

void BaseReport::drawFirstPage()
{
    drawHeader(mProject);
    drawFooter();
    mY += 250;
    // Drawn even when the name is empty, unlike the blocks after it.
    drawBlock(tr("#userSignedIn"), mSignedInUser);
    for (const auto& block : qAsConst(mCoverBlocks)) {
        if (!block.second.isEmpty()) {
            drawBlock(block.first, block.second);
        }
    }
    // Without a cover sheet the page ends with the signed-in user and the added blocks.
    if (!mCoverSheet) {
        return;
    }
    const QList<QPair<QString, QString>> blocks {
        { tr("#customer"), mCoverSheet->customer() },
        { tr("#constructor"), mCoverSheet->constructor() },
        { tr("#object"), mCoverSheet->object() },
        { tr("#serviceDate"), mCoverSheet->serviceDate() },
        { tr("#serviceRepresentative"), mCoverSheet->serviceRepresentative() },
    };
    for (const auto& block : blocks) {
        if (!block.second.isEmpty()) {
            drawBlock(block.first, block.second);
        }
    }
}
