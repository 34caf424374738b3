#pragma once

// Texts and paragraph texts drawn where the drawing places them: at their insertion
// point, height (that of a capital), rotation, width factor, slant and alignment, in the
// style's font where the machine has it and a sans-serif font otherwise.

#include "Properties.h"
#include "Shapes.h"

#include <QColor>
#include <QFont>
#include <QTransform>

#include <functional>

class QPainter;

namespace TextPainter {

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
