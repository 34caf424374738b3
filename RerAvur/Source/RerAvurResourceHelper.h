#pragma once

// The module's string resources: command names and the +DSETTINGS prompt, looked
// up by id and translated in this class's context.

#include <QObject>
#include <QString>

class RerAvurResourceHelper : public QObject {
    Q_OBJECT
public:
    RerAvurResourceHelper() = default;

    // The translated text of `id`; empty for an id the table does not hold.
    QString loadString(int id) const;
    // The text of `id` with its first "%s" replaced by `arg` and "%%" read as "%".
    // The text never reaches a printf-family call: a translation that carries other
    // directives ("%d", a second "%s") keeps them as literal text instead of making
    // the call read arguments that were never passed.
    QString formatString(int id, const QString& arg) const;
};
