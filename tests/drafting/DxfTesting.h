#pragma once

// Helpers for the drawing-file tests: exact comparison of shapes, fixture files, and the
// independent reader (python3-ezdxf) run as a process.

#include "Drawing.h"
#include "FileTesting.h"
#include "Geometry.h"
#include "SameShape.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cstring>
#include <optional>
#include <vector>

namespace dxftest {

// Bit for bit: a round trip must give back the very same doubles.
inline bool same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool same(const QPointF& a, const QPointF& b)
{
    return same(a.x(), b.x()) && same(a.y(), b.y());
}

inline bool same(const zu::drafting::Shape& a, const zu::drafting::Shape& b)
{
    const auto bits = [](double x, double y) { return same(x, y); };
    return sameShape(a, b, bits, bits);
}

// A shape's numbers, to show where two differ.
inline QString numbersOf(const zu::drafting::Shape& shape)
{
    Numbers numbers;
    zu::drafting::visitNumbers(shape, numbers);
    QStringList out;
    for (const auto& [value, plain] : numbers.values)
        out << QString::number(value, 'g', 17);
    return out.join(' ');
}

// What a read appended to the drawing's loader, as a list to index.
inline std::vector<zu::drafting::Entity> modelOf(const zu::drafting::Drawing::Loader& model)
{
    std::vector<zu::drafting::Entity> entities;
    for (const auto& [id, entity] : model.entities())
        entities.push_back(entity);
    return entities;
}

using zutest::readFile;
using zutest::writeFile;

// Runs a python3-ezdxf script with the arguments; its standard output, or none (with the
// reason in `failure`) when it could not run or failed.
inline std::optional<QString> runEzdxf(
    const QString& script, const QStringList& arguments, QString& failure)
{
    QProcess python;
    python.start(QStringLiteral(ZU_PYTHON3), QStringList { "-c", script } + arguments);
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit
        || python.exitCode() != 0) {
        failure = QStringLiteral("python3-ezdxf failed: ")
            + QString::fromUtf8(python.readAllStandardError()) + python.errorString();
        return {};
    }
    return QString::fromUtf8(python.readAllStandardOutput());
}

#ifdef ZU_DXF_SCRIPTS
// A python3-ezdxf script of the tests' own, by its file name.
inline QString script(const char* name)
{
    return QString::fromUtf8(readFile(QStringLiteral(ZU_DXF_SCRIPTS "/") + QLatin1String(name)));
}
#endif

} // namespace dxftest
