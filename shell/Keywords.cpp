/*
 * Matches a reply with the keyword as written, then as translated; "c" names "Close", "cl" does
 * not.
 */
#include "Keywords.h"

bool Keywords::names(const QString& reply, const char* keyword)
{
    const auto named = [&reply](const QString& name) {
        return reply.compare(name, Qt::CaseInsensitive) == 0
            || reply.compare(name.left(1), Qt::CaseInsensitive) == 0;
    };
    return named(QString::fromLatin1(keyword)) || named(tr(keyword));
}
