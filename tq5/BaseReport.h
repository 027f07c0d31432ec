#pragma once

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QString>

#include <memory>

class MetaDataModel;
class QPainter;
class QPdfWriter;

// A paginated A4 PDF report: fonts, the page frame (header with title and logo, footer with creation time,
// version and page numbers), the cover page from the cover-sheet data, text blocks and headings, and the run
// that writes the file and reports the outcome. Positions are the PDF writer's device units (1200 dpi).
class BaseReport : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* logoPath = ":/Images/logo/pelto_logo.png";

    explicit BaseReport(MetaDataModel* coverSheet);
    ~BaseReport() override;

    // Writes the whole report into fileName; the outcome comes as finished() and a status message.
    void create(QString fileName);

    virtual int contentWidth() const;
    virtual void drawContent() = 0;
    virtual void advance(int dy);
    virtual QString checkBoxText(bool checked) const;

    void newPage(QString title, int yOffset);
    void drawHeader(QString title);
    void drawFooter();
    void drawHeading(QString text, int x, int y, int dy);
    void drawBlock(QString title, QString text);
    void drawFirstPage();

    // "12 s": a number and its unit, or the number alone without a unit.
    static QString valueText(const QString& number, const QString& unit = QString());

    int y() const;
    int currentPage() const;

signals:
    void newStatusMessage(QString message);
    void finished(bool result, QString fileName);

protected:
    void setTitle(const QString& title);
    void setSignedInUser(const QString& user);
    void setVersionText(const QString& version);
    void setPageTotal(int total);
    // A further block of the cover page, drawn after the signed-in user when its text is not empty.
    void addCoverBlock(const QString& title, const QString& text);
    QPainter* painter() const;
    QString project() const;

    QFont mTextFont;
    QFont mTitleFont;
    QFont mHeadingFont;
    const QRect mFooterTextBox { 200, 13500, 9174, 250 };
    const QRect mFooterRule { 200, 13400, 9174, 16 };
    const QRect mHeaderRule { 200, 360, 5400, 16 };
    const QDateTime mCreationTime;
    const QString mCheckedText = QStringLiteral("[x]");
    const QString mUncheckedText = QStringLiteral("[  ]");
    QString mCreatedOnText;
    const QString mPercentUnit = QStringLiteral("%");
    const QString mMinuteUnit = QStringLiteral("min");
    const QString mSecondUnit = QStringLiteral("s");
    const QString mVoltUnit = QStringLiteral("V");

private:
    // The width text may take from x 200 on: the block width, but never past the printable area.
    int wrapWidth() const;

    std::unique_ptr<QPdfWriter> mWriter;
    std::unique_ptr<QPainter> mPainter;
    QString mProject;
    QString mTitle;
    QString mSignedInUser;
    QString mVersionText;
    QList<QPair<QString, QString>> mCoverBlocks;
    int mY = 600;
    int mPageTotal = 1;
    MetaDataModel* mCoverSheet;
    QImage mLogo;
    int mCurrentPage = 1;
};
