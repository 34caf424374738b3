#include "TooltipPreview.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <ZuxUiDialog.h>

namespace {

const int kCaptionHeight = 20;
const int kBaseFontSize = 11;
const int kSmallestIncrement = -3;
const int kLargestIncrement = 6;

// Weight 0 of the old scale asks for the family's lightest face, which for this
// family is its regular one. A substitute may have hairline faces that the
// tooltips never show and that are hard to read at 8 points: it gets its regular.
QFont sampleFont(int increment)
{
    QFont font(QStringLiteral("Lucida Grande"), kBaseFontSize + increment, QFont::Thin, false);
    if (QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) != 0)
        font.setWeight(QFont::Normal);
    return font;
}

QColor colorOfWord(unsigned long color)
{
    return QColor(redColor(color), greenColor(color), blueColor(color));
}

// The outline on the rectangle's own edge pixels, inside what its fill covers.
void drawOutline(QPainter* painter, const QRect& rect, const QColor& color)
{
    painter->setPen(color);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace

int redColor(unsigned long color)
{
    return int(color & 0xFF);
}

int greenColor(unsigned long color)
{
    return int((color >> 8) & 0xFF);
}

int blueColor(unsigned long color)
{
    return int((color >> 16) & 0xFF);
}

TooltipPreview::TooltipPreview(ZuxUiDialog* parent, int size, bool model, const QString& title)
    : TooltipPreview(parent, size, model, title, false)
{
}

TooltipPreview::TooltipPreview(ZuxUiWidget* parent, int size, bool model, const QString& title)
    : TooltipPreview(parent, size, model, title, true)
{
}

TooltipPreview::TooltipPreview(
    QWidget* parent, int size, bool model, const QString& title, bool withFont)
    : ZuxUiWidget(parent)
    , m_model(model)
    , m_title(title)
{
    setFixedHeight(size);
    setFixedWidth(2 * size);
    if (withFont)
        initFont();
}

TooltipPreview::~TooltipPreview() = default;

void TooltipPreview::initFont()
{
    m_font = std::make_unique<QFont>(sampleFont(m_fontIncrement));
}

bool TooltipPreview::setFontIncrement(int increment)
{
    if (increment < kSmallestIncrement || increment > kLargestIncrement)
        return false;
    m_fontIncrement = increment;
    initFont();
    update();
    return true;
}

bool TooltipPreview::setTransparency(float transparency)
{
    // Written so that NaN is refused too.
    if (!(transparency >= 0.0f && transparency <= 1.0f))
        return false;
    m_fillAlpha = 255 - int(double(transparency) * 255.0);
    update();
    return true;
}

void TooltipPreview::setPreviewTitle(const QString& title)
{
    m_title = title;
}

void TooltipPreview::setBackgroundColor(unsigned long color)
{
    m_backgroundColor = colorOfWord(color);
}

void TooltipPreview::setTooltipColor(unsigned long color)
{
    m_tooltipColor = colorOfWord(color);
}

void TooltipPreview::setTooltipTextColor(unsigned long color)
{
    m_tooltipTextColor = colorOfWord(color);
}

void TooltipPreview::setTooltipBorderColor(unsigned long color)
{
    m_tooltipBorderColor = colorOfWord(color);
}

TooltipPreview::Tooltips TooltipPreview::placeTooltips(
    const QSize& size, const QSize& sampleBounds, int valueWidth)
{
    const int w = size.width();
    const int h = size.height();
    const int dx = (w - 2 * sampleBounds.width()) / 2;
    const int dy = (h - kCaptionHeight - sampleBounds.height()) / 2 - 2;
    const int left = dx;
    const int right = left + (w - 2 * dx) / 2 - 3;
    const int top = kCaptionHeight + dy;
    const int bottom = h - 1 - dy;

    const int ex = ((right - left) - (valueWidth - 1)) / 2 - 2;
    const int secondLeft = w / 2 + 2;
    return { QRect(QPoint(left, top), QPoint(right, bottom)),
        QRect(QPoint(left + ex, top + 2), QPoint(right - ex, bottom - 2)),
        QRect(QPoint(secondLeft, top), QPoint(secondLeft + (right - left), bottom)) };
}

// Sized by its longest text with one more digit, so the value has room to spare.
TooltipPreview::Tooltips TooltipPreview::placeFor(const QFont& font, const QString& value) const
{
    const QFontMetrics metrics(font);
    return placeTooltips(size(), metrics.boundingRect(QStringLiteral("< 4.655")).size(),
        metrics.boundingRect(value).width());
}

void TooltipPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawPreview(&painter);
}

void TooltipPreview::drawPreview(QPainter* painter)
{
    const int w = width();
    const int h = height();
    painter->fillRect(QRect(0, 0, w, h), QColor(156, 181, 214));
    // The caption follows the kind of preview, not the kept title.
    painter->drawText(QRect(QPoint(0, 0), QPoint(w - 1, kCaptionHeight - 1)), Qt::AlignCenter,
        m_model ? tr("Model Preview") : tr("Layout Preview"));
    const QRect area(QPoint(0, kCaptionHeight), QPoint(w - 1, h - 1));
    painter->fillRect(area, m_model ? QColor(33, 40, 48) : QColor(255, 255, 255));

    // Painted before any font was made, it shows what the first one will be.
    QFont font = m_font ? *m_font : sampleFont(m_fontIncrement);
    const QString value = tr("2.34");
    // The largest sizes do not fit the picture: there the sample steps down to the
    // largest point size at which both tooltips are whole.
    Tooltips tips = placeFor(font, value);
    while (!area.contains(tips.first | tips.second) && font.pointSize() > 1) {
        font.setPointSize(font.pointSize() - 1);
        tips = placeFor(font, value);
    }
    const QColor outline = m_model ? QColor(0, 0, 0) : QColor(146, 146, 146);

    painter->fillRect(tips.first, QColor(255, 255, 255, m_fillAlpha));
    drawOutline(painter, tips.first, outline);
    painter->fillRect(tips.highlight, QColor(49, 157, 255, m_fillAlpha));
    painter->setFont(font);
    painter->setPen(QColor(0, 0, 0));
    painter->drawText(tips.first, Qt::AlignCenter, value);

    painter->fillRect(tips.second, QColor(192, 192, 192, m_fillAlpha));
    drawOutline(painter, tips.second, outline);
    painter->setPen(QColor(0, 0, 0));
    painter->drawText(tips.second, Qt::AlignCenter, tr("< 4.65"));
}
