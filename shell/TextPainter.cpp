#include "TextPainter.h"

#include "Geometry.h"
#include "MTextRuns.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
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
    double ascent;
    double average; // a letter's advance, on the average
    double widest; // the widest letter's
    // Texts' advances: shaping one costs more than drawing it, and a drawing repeats its
    // texts and repaints them at every zoom.
    mutable QHash<QString, double> advances;
};

// The most advances a font keeps; past them it measures afresh.
constexpr qsizetype kMostAdvances = 1 << 16;

double advanceOf(const Measured& m, const QString& text)
{
    const auto known = m.advances.constFind(text);
    if (known != m.advances.constEnd())
        return *known;
    if (m.advances.size() >= kMostAdvances)
        m.advances.clear();
    const double advance = QFontMetricsF(m.font).horizontalAdvance(text);
    m.advances.insert(text, advance);
    return advance;
}

// Measuring a font costs more than drawing a short text: each family is measured once,
// and kept where it stays (a map's nodes do not move).
const Measured& measured(const QString& family, bool bold = false, bool italic = false)
{
    // Most texts of a drawing share a font: the last one is at hand.
    static const QString* lastFamily = nullptr;
    static int lastFlags = -1;
    static const Measured* last = nullptr;
    const int flags = (bold ? 1 : 0) | (italic ? 2 : 0);
    if (last && flags == lastFlags && family == *lastFamily)
        return *last;
    static std::map<std::pair<QString, int>, Measured> known;
    auto it = known.find({ family, flags });
    if (it == known.end()) {
        QFont font = TextPainter::fontOf(family);
        font.setPixelSize(kReferencePixels);
        font.setBold(bold);
        font.setItalic(italic);
        const QFontMetricsF metrics(font);
        const double cap = metrics.capHeight() > 0.0 ? metrics.capHeight() : metrics.ascent() * 0.7;
        it = known
                 .emplace(std::make_pair(family, flags),
                     Measured { font, cap, metrics.descent(), metrics.ascent(),
                         metrics.averageCharWidth(),
                         std::max(metrics.maxWidth(), metrics.averageCharWidth()), {} })
                 .first;
    }
    lastFamily = &it->first.first;
    lastFlags = flags;
    last = &it->second;
    return it->second;
}

// A text's letters shaped at a size in whole pixels, the baseline's start at the origin.
struct Shaped {
    const Measured* measured;
    int pixels;
    QString text;
    bool operator==(const Shaped& other) const
    {
        return measured == other.measured && pixels == other.pixels && text == other.text;
    }
};

size_t qHash(const Shaped& key, size_t seed = 0)
{
    return qHashMulti(seed, key.measured, key.pixels, key.text);
}

// The most shaped texts kept; past them the keeping starts afresh.
constexpr qsizetype kMostShaped = 1 << 14;

// Shaping a text costs more than drawing its glyphs: a repaint draws the glyphs it shaped
// before, at that size, as the painter's drawText would have placed them.
const QList<QGlyphRun>& shapedRuns(const Measured& m, const QFont& font, const QString& text)
{
    static QHash<Shaped, QList<QGlyphRun>> known;
    Shaped key { &m, font.pixelSize(), text };
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    if (known.size() >= kMostShaped)
        known.clear();
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    line.setPosition(QPointF(0.0, -line.ascent()));
    return *known.insert(std::move(key), layout.glyphRuns());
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

namespace {

// Where a text's letters go: font pixels (y down, the baseline at `baseline`, the first
// letter at `x`) to drawing units, for an advance of `advance` font pixels.
struct Placement {
    QTransform local;
    double x = 0.0;
    double baseline = 0.0;
};

Placement placementOf(const dr::Text& text, double height, const Measured& m, double advance)
{
    const double widthFactor = text.widthFactor > 0.0 ? text.widthFactor : 1.0;
    double unitsPerPixel = height / m.capHeight;
    double xScale = unitsPerPixel * widthFactor;
    double rotation = text.rotation;
    const bool plain = text.horizontalAlignment == 0 && text.verticalAlignment == 0;
    QPointF anchor = plain ? text.position : text.alignPoint;
    Placement p;
    switch (text.horizontalAlignment) {
    case 1:
    case 4:
        p.x = -advance / 2.0;
        break;
    case 2:
        p.x = -advance;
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
        p.baseline = m.capHeight / 2.0;
    else if (text.verticalAlignment == 1)
        p.baseline = -m.descent;
    else if (text.verticalAlignment == 2)
        p.baseline = m.capHeight / 2.0;
    else if (text.verticalAlignment == 3)
        p.baseline = m.capHeight;
    p.local.translate(anchor.x(), anchor.y());
    if (rotation != 0.0) // most texts: no sine and cosine to take
        p.local.rotateRadians(rotation);
    if (text.oblique != 0.0)
        p.local.shear(std::tan(text.oblique), 0.0);
    p.local.scale(xScale * ((text.generation & 2) ? -1.0 : 1.0),
        -unitsPerPixel * ((text.generation & 4) ? -1.0 : 1.0));
    return p;
}

// Letters shown: each special character's code (%%c, %%d, %%p, %%nnn) stands for one.
int lettersOf(const QString& text)
{
    return int(text.size()) - 2 * int(text.count(QStringView(u"%%")));
}

} // namespace

double TextPainter::heightOf(const dr::Text& text, const dr::TextStyle* style)
{
    return text.height > 0.0 ? text.height : style ? style->lastHeight : 0.0;
}

double TextPainter::heightOf(const dr::MText& text, const dr::TextStyle* style)
{
    return text.height > 0.0 ? text.height : style ? style->lastHeight : 0.0;
}

std::optional<QRectF> TextPainter::textBox(const dr::Text& text, const dr::TextStyle* style)
{
    const double height = heightOf(text, style);
    if (!(height > 0.0) || text.text.isEmpty())
        return std::nullopt;
    const Measured& m = measured(styleFont(style));
    const double letters = double(text.text.size());
    // Every letter as wide as the widest, on either side of the anchor; an aligned text
    // as tall as a quarter of the average letters make it.
    const bool aligned = text.horizontalAlignment == 3;
    const double advance = letters * (aligned ? m.average / 4.0 : m.widest);
    const Placement p = placementOf(text, height, m, advance);
    const bool fitted = aligned || text.horizontalAlignment == 5;
    const QRectF reach(QPointF(fitted ? 0.0 : -advance, -m.ascent - m.capHeight),
        QPointF(advance, m.descent + m.capHeight));
    return p.local.mapRect(reach);
}

std::optional<QLineF> TextPainter::midline(const dr::Text& text, const dr::TextStyle* style)
{
    const double height = heightOf(text, style);
    if (!(height > 0.0) || text.text.isEmpty())
        return std::nullopt;
    const Measured& m = measured(styleFont(style));
    const double advance = lettersOf(text.text) * m.average;
    const Placement p = placementOf(text, height, m, advance);
    const double middle = p.baseline - m.capHeight / 2.0;
    return QLineF(p.local.map(QPointF(p.x, middle)), p.local.map(QPointF(p.x + advance, middle)));
}

std::optional<QLineF> TextPainter::midline(const dr::MText& text, const dr::TextStyle* style)
{
    const double height = heightOf(text, style);
    if (!(height > 0.0) || text.text.isEmpty())
        return std::nullopt;
    const Measured& m = measured(styleFont(style));
    // The codes count as letters: a paragraph text is seldom all codes.
    const double length
        = text.width > 0.0 ? text.width : lettersOf(text.text) * m.average / m.capHeight * height;
    const int column = (std::clamp(text.attachment, 1, 9) - 1) % 3;
    const double start = column == 0 ? 0.0 : column == 1 ? -length / 2.0 : -length;
    const QPointF along(std::cos(text.rotation), std::sin(text.rotation));
    const QPointF down(along.y(), -along.x());
    const int row = (std::clamp(text.attachment, 1, 9) - 1) / 3;
    const QPointF middle = text.position + down * (height * (1.0 - row) / 2.0);
    return QLineF(middle + along * start, middle + along * (start + length));
}

void TextPainter::paintText(QPainter* painter, const QTransform& toScreen, const dr::Text& text,
    const dr::TextStyle* style, const QColor& colour)
{
    const double height = heightOf(text, style);
    if (!(height * pixelsPerUnit(toScreen) >= kSmallestPixels) || text.text.isEmpty())
        return;
    const QString shown = dr::expandSpecialCharacters(text.text);
    const Measured& m = measured(styleFont(style));
    const double advance = advanceOf(m, shown);
    const Placement p = placementOf(text, height, m, advance);
    const QTransform full = p.local * toScreen;
    painter->save();
    painter->setPen(colour);
    // Upright, unstretched and unslanted, as most texts stand: the font at its size in
    // whole pixels, without a transform, so that the painter draws the glyphs it keeps
    // for that size instead of shaping each text's outlines anew.
    const double pixels = full.m11() * kReferencePixels;
    if (full.type() <= QTransform::TxScale && full.m11() > 0.0
        && std::fabs(full.m11() - full.m22()) <= 1e-9 * full.m11() && pixels < 4096.0) {
        QFont font = m.font;
        font.setPixelSize(std::max(1, int(std::lround(pixels))));
        painter->setTransform(QTransform());
        const QPointF at = full.map(QPointF(p.x, p.baseline));
        for (const QGlyphRun& run : shapedRuns(m, font, shown))
            painter->drawGlyphRun(at, run);
    } else {
        painter->setTransform(full);
        painter->setFont(m.font);
        painter->drawText(QPointF(p.x, p.baseline), shown);
    }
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
        const Measured& m = measured(run.format.font.isEmpty() ? styleFamily : run.format.font,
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
    const double height = heightOf(text, style);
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
