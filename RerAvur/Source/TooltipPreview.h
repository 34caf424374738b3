#pragma once

// A picture of two drafting tooltips over a drawing area, for model space or a
// layout, at a chosen font size and fill transparency.

#include <ZuxUiWidget.h>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;
class QPaintEvent;
class ZuxUiDialog;

// The bytes of a colour word: red in the lowest byte, then green, then blue.
int redColor(unsigned long color);
int greenColor(unsigned long color);
int blueColor(unsigned long color);

class TooltipPreview : public ZuxUiWidget {
    Q_OBJECT
public:
    // Makes no font: the first successful setFontIncrement() does.
    TooltipPreview(ZuxUiDialog* parent, int size, bool model, const QString& title);
    TooltipPreview(ZuxUiWidget* parent, int size, bool model, const QString& title);
    ~TooltipPreview() override;

    struct Tooltips {
        QRect first;
        QRect highlight; // inside the first, behind its value
        QRect second;
    };
    // Where the tooltips go in a preview of `size`, from the bounds of the sample
    // "< 4.655" and the width of the value "2.34" in the preview's font.
    static Tooltips placeTooltips(const QSize& size, const QSize& sampleBounds, int valueWidth);

    void initFont();
    bool setFontIncrement(int increment);
    bool setTransparency(float transparency);
    // Kept, not drawn: the caption names the kind of preview.
    void setPreviewTitle(const QString& title);

    // Kept, not painted: the preview shows its fixed colours.
    void setBackgroundColor(unsigned long color);
    void setTooltipColor(unsigned long color);
    void setTooltipTextColor(unsigned long color);
    void setTooltipBorderColor(unsigned long color);

    int fontIncrement() const { return m_fontIncrement; }
    int fillAlpha() const { return m_fillAlpha; }
    // Null until the font is made.
    const QFont* tooltipFont() const { return m_font.get(); }
    QString previewTitle() const { return m_title; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor tooltipColor() const { return m_tooltipColor; }
    QColor tooltipTextColor() const { return m_tooltipTextColor; }
    QColor tooltipBorderColor() const { return m_tooltipBorderColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The whole picture, over the painter's current font and pen for the caption.
    void drawPreview(QPainter* painter);
    Tooltips placeFor(const QFont& font, const QString& value) const;
    TooltipPreview(QWidget* parent, int size, bool model, const QString& title, bool withFont);

    bool m_model;
    QString m_title;
    int m_fontIncrement = 0;
    int m_fillAlpha = 255;
    std::unique_ptr<QFont> m_font;
    QColor m_backgroundColor = Qt::black;
    QColor m_tooltipColor = Qt::white;
    QColor m_tooltipTextColor = Qt::black;
    QColor m_tooltipBorderColor = Qt::white;
};
