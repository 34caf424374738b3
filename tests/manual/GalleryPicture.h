#pragma once

// Writes a widget's picture for the hand-run galleries into the folder, made when it is
// not there, saying on standard error when it cannot.

#include <QDir>
#include <QWidget>

#include <cstdio>

inline bool writePicture(
    QWidget* widget, const QDir& folder, const QString& name, const char* program)
{
    const QString path = folder.filePath(name);
    if (folder.mkpath(QStringLiteral(".")) && widget->grab().save(path))
        return true;
    std::fprintf(stderr, "%s: cannot write %s\n", program, qPrintable(path));
    return false;
}
