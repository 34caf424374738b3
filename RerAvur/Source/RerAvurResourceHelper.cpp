/*
 * Looks up a numeric id in a fixed table, translates the text it finds, and can put one argument
 * into it by scanning the characters itself. Formatting starts from the plain lookup, so an
 * unknown id gives an empty text on both paths.
 */
#include "RerAvurResourceHelper.h"

namespace {

struct StringResource {
    int id;
    const char* text;
};

// QT_TRANSLATE_NOOP only marks a text for extraction; its context must stay equal to the class
// name, under which tr() looks it up.
const StringResource kStrings[] = {
    { 100, QT_TRANSLATE_NOOP("RerAvurResourceHelper", "DSETTINGS") },
    { 101, QT_TRANSLATE_NOOP("RerAvurResourceHelper", "+DSETTINGS") },
    { 102, QT_TRANSLATE_NOOP("RerAvurResourceHelper", "Tab Index <0>:") },
};

// printf's reading of "%s" and "%%" with exactly one argument; any other '%' stays.
QString substituteOnce(const QString& format, const QString& arg)
{
    QString result;
    result.reserve(format.size() + arg.size());
    bool substituted = false;
    // With arg "7", "%% %s %s" becomes "% 7 %s". The argument is appended unscanned, so a "%s"
    // inside it stays literal.
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        const QChar next = i + 1 < format.size() ? format.at(i + 1) : QChar();
        if (c == QLatin1Char('%') && next == QLatin1Char('%')) {
            result += c;
            ++i;
        } else if (c == QLatin1Char('%') && next == QLatin1Char('s') && !substituted) {
            result += arg;
            substituted = true;
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

QString RerAvurResourceHelper::loadString(int id) const
{
    for (const StringResource& entry : kStrings) {
        if (entry.id == id)
            return tr(entry.text);
    }
    return QString();
}

QString RerAvurResourceHelper::formatString(int id, const QString& arg) const
{
    const QString text = loadString(id);
    if (!text.contains(QLatin1String("%s")))
        return text;
    return substituteOnce(text, arg);
}
