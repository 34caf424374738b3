#include "ZuxUiCueTip.h"

#include "ZuxUiDialog.h"
#include "ZuxUiWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <array>

namespace {

// The wrapped hint. A layout asks it for the height at the same few widths again and
// again, and QLabel lays the text out anew for each answer: the answers are kept
// for as long as what they depend on stays the same.
class HintText : public QLabel {
public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override
    {
        const Shape now = shape();
        if (!m_shaped || !(now == m_shape)) {
            m_shape = now;
            m_shaped = true;
            m_known.fill({ -1, 0 });
        }
        for (const Known& known : m_known) {
            if (known.width == width)
                return known.height;
        }
        const int height = QLabel::heightForWidth(width);
        m_known[m_next] = { width, height };
        m_next = (m_next + 1) % int(m_known.size());
        return height;
    }

private:
    struct Shape {
        QString text;
        QFont font;
        QMargins contents;
        int margin = 0;
        int indent = -1;
        int alignment = 0;
        int format = 0;
        int dpi = 0; // of the screen the text is measured for
        bool wordWrap = false;
        bool operator==(const Shape& other) const
        {
            return text == other.text && font == other.font && contents == other.contents
                && margin == other.margin && indent == other.indent
                && alignment == other.alignment && format == other.format && dpi == other.dpi
                && wordWrap == other.wordWrap;
        }
    };
    struct Known {
        int width;
        int height;
    };

    Shape shape() const
    {
        return { text(), font(), contentsMargins(), margin(), indent(), int(alignment()),
            int(textFormat()), logicalDpiY(), wordWrap() };
    }

    mutable Shape m_shape;
    mutable bool m_shaped = false;
    mutable std::array<Known, 4> m_known {};
    mutable int m_next = 0;
};

QPixmap drawnLightBulb()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(176, 132, 0));
    painter.setBrush(QColor(255, 221, 51));
    painter.drawEllipse(QRectF(3.5, 0.5, 9.0, 9.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(128, 128, 128));
    painter.drawRect(QRectF(6.0, 10.0, 4.0, 3.0));
    painter.setBrush(QColor(96, 96, 96));
    painter.drawRect(QRectF(6.5, 13.0, 3.0, 2.0));
    return picture;
}

// Every tip shows the same picture: drawn once while Qt's cache keeps it.
QPixmap lightBulb()
{
    const QString key = QStringLiteral("ZuxUiCueTip/lightBulb");
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = drawnLightBulb();
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

} // namespace

ZuxUiCueTip::ZuxUiCueTip(const QString& hint, ZuxUiWidget* parent)
    : ZuxUiCueTip(hint, static_cast<QWidget*>(parent))
{
}

ZuxUiCueTip::ZuxUiCueTip(const QString& hint, ZuxUiDialog* parent)
    : ZuxUiCueTip(hint, static_cast<QWidget*>(parent))
{
}

ZuxUiCueTip::ZuxUiCueTip(const QString& hint, QWidget* parent)
    : QWidget(parent)
{
    build(hint);
}

void ZuxUiCueTip::build(const QString& hint)
{
    auto* bulb = new QLabel(this);
    bulb->setPixmap(lightBulb());
    m_text = new HintText(hint, this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    // Beside the bulb, however tall the layout makes the tip.
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(bulb, 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
}

QString ZuxUiCueTip::hint() const
{
    return m_text->text();
}

// The tracking size is the least the tip is given: a layout may still widen it, and
// make it taller where the wrapped hint needs more lines.
QSize ZuxUiCueTip::trackingSize() const
{
    return minimumSize();
}

void ZuxUiCueTip::setTrackingSize(const QSize& size)
{
    setMinimumSize(size);
    resize(size);
}
