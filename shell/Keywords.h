#pragma once

#include <QCoreApplication>
#include <QString>

// The keywords a prompt offers ("[Close/Undo]"). A reply names one by its first letter or
// in full, in any case: in English, as scripts type it, or in the language the prompt is
// shown in. Keywords are marked with QT_TRANSLATE_NOOP("Keywords", ...) where they are
// defined.
class Keywords {
    Q_DECLARE_TR_FUNCTIONS(Keywords)
public:
    static bool names(const QString& reply, const char* keyword);
};
