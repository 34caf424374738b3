/*
 * Keeps one pixmap, which setImage replaces and each paint event draws through drawBackground.
 */
#include "DynamicPreview.h"

#include <QPainter>

DynamicPreview::DynamicPreview(QWidget*)
    : ZuxUiWidget(nullptr)
{
}

QSize DynamicPreview::setImage(const QString& path)
{
    // Dropping the old picture first leaves a null pixmap after a failed load.
    m_picture = QPixmap();
    if (m_picture.load(path))
        return m_picture.size();
    return QSize(0, 0);
}

void DynamicPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawBackground(&painter);
}

void DynamicPreview::drawBackground(QPainter* painter)
{
    if (!m_picture.isNull())
        painter->drawPixmap(0, 0, m_picture);
    else
        painter->fillRect(rect(), Qt::black);
}
