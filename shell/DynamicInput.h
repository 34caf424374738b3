#pragma once

#include <QCoreApplication>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

class QKeyEvent;
class UnitText;

namespace zu {
class SysVars;
}

// Dynamic input: the cursor's coordinates beside it (pointer input), the length and
// angle of the segment being drawn (dimension input), as two fields that typing fills and
// Tab moves between, and the command's prompt near the cursor.
class DynamicInput {
    Q_DECLARE_TR_FUNCTIONS(DynamicInput)
public:
    // DYNMODE (negative: off, keeping which parts come back), DYNPROMPT, DYNPIFORMAT,
    // DYNPICOORDS, DYNPIVIS, DYNDIVIS.
    struct Settings {
        bool pointer = false;
        bool dimension = false;
        bool prompt = false;
        bool cartesian = false; // DYNPIFORMAT 1; else polar
        bool absolute = false; // DYNPICOORDS 1; else relative to the last point
        int pointerShown = 1; // DYNPIVIS: 0 once typing starts, 1 at point prompts, 2 always
        bool bothFields = true; // DYNDIVIS 1 or 2; 0 shows only the field being typed in
        // Units whose texts hold blanks ("3 1/2", "N 45d E"): there a blank typed after a
        // number is part of it, elsewhere it ends the input.
        bool blankInDistance = false;
        bool blankInAngle = false;

        static Settings fromVars(const zu::SysVars& vars);
    };

    // The dimension input's length and angle, or the pointer input's X and Y.
    enum Field { Length, Angle, FieldCount, X = Length, Y = Angle };

    // The pointer input's text for the cursor at `point`, the last point being `base`.
    static QString pointerText(const Settings& settings, const UnitText& units,
        const QPointF& point, const std::optional<QPointF>& base);

    // The options a prompt offers in brackets ("[Close/Undo]"), as it shows them.
    static QStringList options(const QString& prompt);
    // Whether a text is a distance or an angle as typed, not yet a point.
    static bool isNumber(const QString& text);

    // Typing into the dimension fields. A key that is no part of a distance or an angle,
    // one that cannot begin one in an empty field (a keyword's letter, an apostrophe), or
    // any key while both fields are empty and it starts a typed point ('@', ','), is not
    // taken: it goes to the command line. A blank is taken only where the units
    // write numbers with blanks.
    bool takeKey(const QKeyEvent& event, const Settings& settings);
    // Text typed elsewhere, taken into the current field whole or not at all.
    bool takeText(const QString& text);
    // Enter: the point the fields give, relative to the last point, with the untyped field
    // as the cursor has it (texts in full precision); none when nothing was typed (Enter
    // then ends as usual). Blanks become what the command line reads as one input.
    std::optional<QString> entry(const QString& length, const QString& angle) const;
    // The same for the pointer input's fields: x,y, or @x,y relative to the last point.
    std::optional<QString> pointEntry(const QString& x, const QString& y, bool relative) const;
    void switchField();
    void clear();

    Field current() const { return m_current; }
    QString typed(Field field) const { return m_typed[field]; }
    // What a field shows: what was typed into it, else the cursor's value.
    QString text(Field field, const QString& shown) const;

private:
    QString m_typed[FieldCount];
    Field m_current = Length;
};
