#include "DynamicPreview.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

DynamicPreview::DynamicPreview(QWidget*)
    : ZuxUiWidget(nullptr)
{
}

QSize DynamicPreview::setImage(const QString& path)
{
    m_picture = QPixmap();
    m_path.clear();
    // The pictures are the module's own and never change: their sizes are read once.
    static QHash<QString, QSize> sizes;
    auto known = sizes.find(path);
    if (known == sizes.end())
        known = sizes.insert(path, QImageReader(path).size());
    const QSize size = *known;
    if (!size.isValid())
        return QSize(0, 0);
    m_path = path;
    return size;
}

void DynamicPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawBackground(&painter);
}

void DynamicPreview::drawBackground(QPainter* painter)
{
    // A picture that cannot be decoded is not tried again.
    if (m_picture.isNull() && !m_path.isEmpty() && !m_picture.load(m_path))
        m_path.clear();
    if (!m_picture.isNull())
        painter->drawPixmap(0, 0, m_picture);
    else
        painter->fillRect(rect(), Qt::black);
}
