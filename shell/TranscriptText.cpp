/*
 * Cuts first and then replaces characters one for one, so only the ellipsis adds length: a cut
 * text ends up maxLength + 1 UTF-16 units long.
 */
#include "TranscriptText.h"

namespace {

bool isHidden(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

} // namespace

QString transcriptText(const QString& text, qsizetype maxLength)
{
    const bool cut = text.size() > maxLength;
    QString shown = cut ? text.left(maxLength) : text;
    // A cut through a surrogate pair leaves its high half last, and that half becomes U+FFFD here.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        if (c.isHighSurrogate() && i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate())
            ++i; // a whole pair stays
        else if (c.isSurrogate() || isHidden(c))
            shown[i] = QChar::ReplacementCharacter;
    }
    if (cut)
        shown += QChar(0x2026);
    return shown;
}
