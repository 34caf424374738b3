#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

namespace zu {
class SysVars;
struct VarInfo;
} // namespace zu

// How the command line shows and reads a system variable's value: distances in the
// drawing's linear units, angles in its angular kind as plain settings (not turned by
// ANGBASE and ANGDIR), points as "x,y", integers as signed decimals, strings as they are.
class SysVarText {
    Q_DECLARE_TR_FUNCTIONS(SysVarText)
public:
    explicit SysVarText(const zu::SysVars& vars);

    QString format(const zu::VarInfo& info, const QVariant& value) const;
    // False, with the reason in `why`, when the text is no value of the variable's kind.
    // A single "." stands for the empty string.
    bool parse(const zu::VarInfo& info, const QString& text, QVariant& value, QString& why) const;
    // Why the host refused a value, from the status of the write.
    static QString refusal(const zu::VarInfo& info, int status);

private:
    enum class Form { Integer, Real, Distance, Angle, Point, DistancePoint, Text };
    static Form formOf(const zu::VarInfo& info);

    QString formatReal(Form form, double value) const;
    bool parseReal(Form form, const QString& text, double& value) const;

    const zu::SysVars& m_vars;
};
