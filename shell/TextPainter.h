#pragma once

// Texts and paragraph texts drawn where the drawing places them: at their insertion
// point, height (that of a capital), rotation, width factor, slant and alignment, in the
// style's font where the machine has it and a sans-serif font otherwise.

#include "Properties.h"
#include "Shapes.h"

#include <QColor>
#include <QFont>
#include <QTransform>

#include <QLineF>
#include <QRectF>

#include <functional>
#include <optional>

class QPainter;

namespace TextPainter {

// A text whose capitals are fewer pixels high than this cannot be read: it is drawn as
// the line it covers, through its middle.
constexpr double kTinyPixels = 3.0;

// The height of the text's capitals in drawing units, the style's where it has none.
double heightOf(const zu::drafting::Text& text, const zu::drafting::TextStyle* style);
double heightOf(const zu::drafting::MText& text, const zu::drafting::TextStyle* style);
// A box in drawing units that holds all the text draws, measured without shaping it (so
// it may be larger): none where the text draws nothing.
std::optional<QRectF> textBox(const zu::drafting::Text& text, const zu::drafting::TextStyle* style);
// The line through the middle of its capitals, from the first to the last letter as the
// font's average letter lays them, in drawing units: what a tiny text covers.
std::optional<QLineF> midline(const zu::drafting::Text& text, const zu::drafting::TextStyle* style);
std::optional<QLineF> midline(
    const zu::drafting::MText& text, const zu::drafting::TextStyle* style);

// The font a style names (a font file's name or a family), if the machine has it.
QFont fontOf(const QString& name);

// `toScreen` maps drawing units to pixels; `style` may be null.
void paintText(QPainter* painter, const QTransform& toScreen, const zu::drafting::Text& text,
    const zu::drafting::TextStyle* style, const QColor& colour);

// `colourOf` gives the colour of a run that names its own.
void paintMText(QPainter* painter, const QTransform& toScreen, const zu::drafting::MText& text,
    const zu::drafting::TextStyle* style, const QColor& colour,
    const std::function<QColor(const zu::drafting::Colour&)>& colourOf);

} // namespace TextPainter
