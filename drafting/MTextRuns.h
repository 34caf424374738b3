#pragma once

// A paragraph text's inline codes read once into runs of text that share one look: the
// font, height, colour and lines each run is drawn with, and where paragraphs break.

#include "Properties.h"

#include <QString>

#include <optional>
#include <vector>

namespace zu::drafting {

struct MTextFormat {
    double height = 0.0; // drawing units
    double widthFactor = 1.0;
    double oblique = 0.0; // degrees, as the code gives it
    double tracking = 1.0;
    QString font; // empty: the text's style
    bool bold = false;
    bool italic = false;
    std::optional<Colour> colour; // none: the object's own
    bool underline = false;
    bool overline = false;
    bool strikeOut = false;
    bool operator==(const MTextFormat& o) const
    {
        return height == o.height && widthFactor == o.widthFactor && oblique == o.oblique
            && tracking == o.tracking && font == o.font && bold == o.bold && italic == o.italic
            && colour == o.colour && underline == o.underline && overline == o.overline
            && strikeOut == o.strikeOut;
    }
};

struct MTextRun {
    QString text;
    MTextFormat format;
    bool paragraph = false; // the run starts a new paragraph
};

// The runs of `text` for a text `height` units high. Codes it does not know are dropped
// with their arguments; stacked fractions read as "a/b". Runs of the same format that
// follow each other are one run.
std::vector<MTextRun> mtextRuns(const QString& text, double height);

// The %%c, %%d, %%p and %%nnn codes of a text as the characters they stand for; the
// switches %%u and %%o dropped.
QString expandSpecialCharacters(const QString& text);

} // namespace zu::drafting
