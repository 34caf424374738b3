#include "TextPainter.h"

#include "Geometry.h"
#include "MTextRuns.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace dr = zu::drafting;

namespace {

// Fonts are measured at this size and scaled to the text's height.
constexpr int kReferencePixels = 100;
// A text smaller than this many pixels high cannot be read: it is left out.
constexpr double kSmallestPixels = 1.0;

double pixelsPerUnit(const QTransform& t)
{
    return std::sqrt(std::fabs(t.determinant()));
}

struct Measured {
    QFont font;
    double capHeight; // font pixels
    double descent;
};

Measured measured(const QString& family, bool bold = false, bool italic = false)
{
    QFont font = TextPainter::fontOf(family);
    font.setPixelSize(kReferencePixels);
    font.setBold(bold);
    font.setItalic(italic);
    const QFontMetricsF metrics(font);
    const double cap = metrics.capHeight() > 0.0 ? metrics.capHeight() : metrics.ascent() * 0.7;
    return { font, cap, metrics.descent() };
}

QString styleFont(const dr::TextStyle* style)
{
    return style ? style->font : QString();
}

} // namespace

QFont TextPainter::fontOf(const QString& name)
{
    // "arial.ttf" names the family Arial; a shape font ("txt.shx") is seldom a family.
    QString family = name.section(u'/', -1).section(u'\\', -1);
    if (family.contains(u'.'))
        family = family.section(u'.', 0, -2);
    // The machine's families by their upper-case names, looked up for every text drawn.
    static const QHash<QString, QString> families = [] {
        QHash<QString, QString> byName;
        for (const QString& known : QFontDatabase::families())
            byName.insert(known.toUpper(), known);
        return byName;
    }();
    const auto known = families.constFind(family.toUpper());
    if (!family.isEmpty() && known != families.constEnd())
        return QFont(*known);
    QFont sans(QStringLiteral("Sans Serif"));
    sans.setStyleHint(QFont::SansSerif);
    return sans;
}

void TextPainter::paintText(QPainter* painter, const QTransform& toScreen, const dr::Text& text,
    const dr::TextStyle* style, const QColor& colour)
{
    const double height = text.height > 0.0 ? text.height : style ? style->lastHeight : 0.0;
    if (!(height * pixelsPerUnit(toScreen) >= kSmallestPixels) || text.text.isEmpty())
        return;
    const QString shown = dr::expandSpecialCharacters(text.text);
    const Measured m = measured(styleFont(style));
    const double advance = QFontMetricsF(m.font).horizontalAdvance(shown);
    const double widthFactor = text.widthFactor > 0.0 ? text.widthFactor : 1.0;
    double unitsPerPixel = height / m.capHeight;
    double xScale = unitsPerPixel * widthFactor;
    double rotation = text.rotation;
    const bool plain = text.horizontalAlignment == 0 && text.verticalAlignment == 0;
    QPointF anchor = plain ? text.position : text.alignPoint;
    double x = 0.0;
    double baseline = 0.0; // font pixels, down
    switch (text.horizontalAlignment) {
    case 1:
    case 4:
        x = -advance / 2.0;
        break;
    case 2:
        x = -advance;
        break;
    case 3: // aligned and fit: from the insertion point to the alignment point
    case 5: {
        const double length = dr::distance(text.position, text.alignPoint);
        if (length > 0.0 && advance > 0.0) {
            rotation = dr::angleOf(text.position, text.alignPoint);
            xScale = length / advance;
            if (text.horizontalAlignment == 3)
                unitsPerPixel = xScale; // the height follows the width
        }
        anchor = text.position;
        break;
    }
    default:
        break;
    }
    if (text.horizontalAlignment == 4)
        baseline = m.capHeight / 2.0;
    else if (text.verticalAlignment == 1)
        baseline = -m.descent;
    else if (text.verticalAlignment == 2)
        baseline = m.capHeight / 2.0;
    else if (text.verticalAlignment == 3)
        baseline = m.capHeight;
    QTransform local;
    local.translate(anchor.x(), anchor.y());
    local.rotateRadians(rotation);
    local.shear(std::tan(text.oblique), 0.0);
    local.scale(xScale * ((text.generation & 2) ? -1.0 : 1.0),
        -unitsPerPixel * ((text.generation & 4) ? -1.0 : 1.0));
    painter->save();
    painter->setTransform(local * toScreen);
    painter->setFont(m.font);
    painter->setPen(colour);
    painter->drawText(QPointF(x, baseline), shown);
    painter->restore();
}

namespace {

struct Fragment {
    QString text;
    const dr::MTextRun* run;
    double x = 0.0; // drawing units from the line's start
    double width = 0.0;
};

struct Line {
    std::vector<Fragment> fragments;
    double width = 0.0;
};

// The runs' words laid in lines no wider than `width` (none when 0).
std::vector<Line> layOut(
    const std::vector<dr::MTextRun>& runs, const QString& styleFamily, double width)
{
    std::vector<Line> lines(1);
    for (const dr::MTextRun& run : runs) {
        if (run.paragraph)
            lines.emplace_back();
        const Measured m = measured(run.format.font.isEmpty() ? styleFamily : run.format.font,
            run.format.bold, run.format.italic);
        const QFontMetricsF metrics(m.font);
        const double scale = run.format.height / m.capHeight * run.format.widthFactor;
        // Words with the spaces that follow them, so that a line may break after each.
        const QStringList words = run.text.split(QRegularExpression(QStringLiteral("(?<= )")));
        for (const QString& word : words) {
            if (word.isEmpty())
                continue;
            const double w = metrics.horizontalAdvance(word) * scale * run.format.tracking;
            Line* line = &lines.back();
            if (width > 0.0 && line->width > 0.0 && line->width + w > width) {
                lines.emplace_back();
                line = &lines.back();
            }
            if (!line->fragments.empty() && line->fragments.back().run == &run) {
                line->fragments.back().text += word;
                line->fragments.back().width += w;
            } else {
                line->fragments.push_back(Fragment { word, &run, line->width, w });
            }
            line->width += w;
        }
    }
    return lines;
}

} // namespace

void TextPainter::paintMText(QPainter* painter, const QTransform& toScreen, const dr::MText& text,
    const dr::TextStyle* style, const QColor& colour,
    const std::function<QColor(const dr::Colour&)>& colourOf)
{
    const double height = text.height > 0.0 ? text.height : style ? style->lastHeight : 0.0;
    if (!(height * pixelsPerUnit(toScreen) >= kSmallestPixels) || text.text.isEmpty())
        return;
    const std::vector<dr::MTextRun> runs = dr::mtextRuns(text.text, height);
    const std::vector<Line> lines = layOut(runs, styleFont(style), text.width);
    const double spacing
        = height * 5.0 / 3.0 * (text.lineSpacingFactor > 0.0 ? text.lineSpacingFactor : 1.0);
    const int attachment = std::clamp(text.attachment, 1, 9);
    const int column = (attachment - 1) % 3;
    const int row = (attachment - 1) / 3;
    const double total = double(lines.size() - 1) * spacing + height;
    const double top = row == 0 ? 0.0 : row == 1 ? total / 2.0 : total;
    QTransform place;
    place.translate(text.position.x(), text.position.y());
    place.rotateRadians(text.rotation);
    painter->save();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const double baseline = top - height - double(i) * spacing;
        const double start = column == 0 ? 0.0 : column == 1 ? -line.width / 2.0 : -line.width;
        for (const Fragment& fragment : line.fragments) {
            const dr::MTextFormat& format = fragment.run->format;
            Measured m = measured(
                format.font.isEmpty() ? styleFont(style) : format.font, format.bold, format.italic);
            m.font.setUnderline(format.underline);
            m.font.setOverline(format.overline);
            m.font.setStrikeOut(format.strikeOut);
            if (format.tracking != 1.0)
                m.font.setLetterSpacing(QFont::PercentageSpacing, format.tracking * 100.0);
            const double unitsPerPixel = format.height / m.capHeight;
            QTransform local;
            local.translate(start + fragment.x, baseline);
            local.shear(std::tan(format.oblique * dr::kPi / 180.0), 0.0);
            local.scale(unitsPerPixel * format.widthFactor, -unitsPerPixel);
            painter->setTransform(local * place * toScreen);
            painter->setFont(m.font);
            painter->setPen(format.colour ? colourOf(*format.colour) : colour);
            painter->drawText(QPointF(0.0, 0.0), fragment.text);
        }
    }
    painter->restore();
}
