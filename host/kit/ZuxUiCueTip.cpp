#include "ZuxUiCueTip.h"

#include "ZuxUiDialog.h"
#include "ZuxUiWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap lightBulb()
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
    m_text = new QLabel(hint, this);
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
