/*
 * Turns a text with inline codes into runs that each carry one look. A reader walks the string
 * once, keeping a current format that codes change and braces save and restore. Plain characters
 * join the last run or open a new one when the format differs or a paragraph break is pending. The
 * %% codes are expanded afterwards, run by run, through the function that also serves callers
 * directly.
 */
#include "MTextRuns.h"

#include <QStringList>

#include <cmath>

namespace zu::drafting {

QString expandSpecialCharacters(const QString& text)
{
    if (!text.contains(QLatin1String("%%")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 2 < text.size() && text[i + 1] == u'%') {
            const QChar code = text[i + 2].toLower();
            const QChar replaced = code == u'c' ? QChar(0x2300)
                : code == u'd'                  ? QChar(0x00B0)
                : code == u'p'                  ? QChar(0x00B1)
                : code == u'%'                  ? QChar(u'%')
                                                : QChar();
            // A null character means no match in the table above, so the later cases get their
            // turn. The loop's own step adds one to each skip: 2 here passes three characters.
            if (!replaced.isNull()) {
                out += replaced;
                i += 2;
                continue;
            }
            // Underline and overline switches: the text is drawn without their lines.
            if (code == u'u' || code == u'o') {
                i += 2;
                continue;
            }
            // %%nnn: the character of that code.
            bool digits = i + 4 < text.size();
            // All three places must be digits: "%%065" gives 65, an A. With fewer digits, or 000,
            // the text stays as written.
            for (int d = 2; digits && d < 5; ++d)
                digits = text[i + d].isDigit();
            const int character = digits ? text.mid(i + 2, 3).toInt() : 0;
            if (character > 0) {
                out += QChar(char16_t(character));
                i += 4;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

namespace {

class Reader {
public:
    Reader(const QString& text, double height)
        : m_text(text)
    {
        // The starting height matters to relative codes too, as they multiply the current one.
        m_format.height = height;
    }

    std::vector<MTextRun> read()
    {
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (c == u'{') {
                m_stack.push_back(m_format);
            } else if (c == u'}') {
                // A closing brace with no open one is dropped and leaves the format alone. A
                // pending paragraph break is not part of the format, so it outlives the brace.
                if (!m_stack.empty()) {
                    m_format = m_stack.back();
                    m_stack.pop_back();
                }
            } else if (c == u'\\' && m_at < m_text.size()) {
                code(m_text[m_at++]);
            } else {
                add(QString(c));
            }
        }
        // Expanded only now because characters arrive one at a time and a code needs its
        // neighbours. A code split by a change of format is therefore not recognised.
        for (MTextRun& run : m_runs)
            run.text = expandSpecialCharacters(run.text);
        return std::move(m_runs);
    }

private:
    // What follows a code up to its ';' (or the end).
    QString argument()
    {
        // Without a ';' the argument is the whole rest of the text, and reading ends there.
        const qsizetype end = m_text.indexOf(u';', m_at);
        const QString value = m_text.mid(m_at, end < 0 ? -1 : end - m_at);
        m_at = end < 0 ? m_text.size() : end + 1;
        return value;
    }
    // A number, or a factor of `base` when it ends in x.
    static double scaled(const QString& value, double base)
    {
        bool ok = false;
        // At a base of 10, "0.5x" gives 5 and "0.5" gives 0.5. Anything unreadable, zero, negative
        // or infinite keeps the base.
        if (value.endsWith(u'x', Qt::CaseInsensitive)) {
            const double factor = value.chopped(1).toDouble(&ok);
            return ok && std::isfinite(factor) && factor > 0.0 ? base * factor : base;
        }
        const double number = value.toDouble(&ok);
        return ok && std::isfinite(number) && number > 0.0 ? number : base;
    }

    void code(QChar c)
    {
        switch (c.unicode()) {
        case u'P':
        case u'N':
            // "a\P\Pb" gives three runs: a, an empty one and b, the last two starting paragraphs.
            if (m_paragraph) // an empty paragraph before this one
                m_runs.push_back(MTextRun { QString(), m_format, true });
            m_paragraph = true;
            break;
        case u'~':
            add(QString(QChar(0x00A0)));
            break;
        case u'\\':
        case u'{':
        case u'}':
            add(QString(c));
            break;
        case u'L':
            m_format.underline = true;
            break;
        case u'l':
            m_format.underline = false;
            break;
        case u'O':
            m_format.overline = true;
            break;
        case u'o':
            m_format.overline = false;
            break;
        case u'K':
            m_format.strikeOut = true;
            break;
        case u'k':
            m_format.strikeOut = false;
            break;
        case u'H':
            m_format.height = scaled(argument(), m_format.height);
            break;
        case u'W':
            m_format.widthFactor = scaled(argument(), m_format.widthFactor);
            break;
        case u'T':
            m_format.tracking = scaled(argument(), m_format.tracking);
            break;
        case u'Q': {
            bool ok = false;
            const double angle = argument().toDouble(&ok);
            // Zero and negative angles are valid here, unlike the values scaled() accepts.
            if (ok && std::isfinite(angle))
                m_format.oblique = angle;
            break;
        }
        case u'C': {
            bool ok = false;
            const int index = argument().toInt(&ok);
            if (ok && index >= 0 && index <= 256)
                m_format.colour = Colour::indexed(index);
            break;
        }
        case u'c': {
            bool ok = false;
            const uint value = argument().toUInt(&ok);
            // Stored with blue in the lowest byte.
            if (ok)
                m_format.colour = Colour::trueColour(
                    qRgb(int(value >> 16) & 0xff, int(value >> 8) & 0xff, int(value) & 0xff), 7);
            break;
        }
        case u'f':
        case u'F': {
            const QStringList parts = argument().split(u'|');
            m_format.font = parts.value(0);
            // Each font code sets both flags afresh: "Name|b1|i0" is bold and upright, and a
            // missing b1 switches bold off.
            m_format.bold = parts.contains(QLatin1String("b1"));
            m_format.italic = parts.contains(QLatin1String("i1"));
            break;
        }
        case u'S': {
            QString stacked = argument();
            // a^b, a/b and a#b all read as a over b.
            stacked.replace(u'^', u'/').replace(u'#', u'/');
            add(stacked);
            break;
        }
        case u'A':
        case u'p':
            // Called only to move past the ';', or the argument would be read as text.
            argument(); // vertical alignment and paragraph indents: not drawn
            break;
        default:
            break; // an unknown code: dropped
        }
    }

    void add(const QString& text)
    {
        // A pending break forces a new run even in the same format, since only a run's start can
        // carry it.
        if (!m_runs.empty() && !m_paragraph && m_runs.back().format == m_format) {
            m_runs.back().text += text;
            return;
        }
        m_runs.push_back(MTextRun { text, m_format, m_paragraph });
        m_paragraph = false;
    }

    // Not a copy: the string must outlive the reader.
    const QString& m_text;
    qsizetype m_at = 0;
    MTextFormat m_format;
    std::vector<MTextFormat> m_stack;
    std::vector<MTextRun> m_runs;
    // A break has been read that no run carries yet; the next add() hands it over.
    bool m_paragraph = false;
};

} // namespace

std::vector<MTextRun> mtextRuns(const QString& text, double height)
{
    return Reader(text, height).read();
}

} // namespace zu::drafting
