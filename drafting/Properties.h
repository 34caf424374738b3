#pragma once

// How objects look: their colour, linetype and lineweight, and the drawing's tables that
// name them (layers, linetypes, text styles). Names compare without case, as in the file.

#include <QRgb>
#include <QString>

#include <vector>

namespace zu::drafting {

// By layer, by block, one of the 255 indexed colours (7 follows the background), or a
// true colour. A true colour keeps its nearest index too, for readers that take only that.
struct Colour {
    static constexpr int kByBlock = 0;
    static constexpr int kByLayer = 256;

    int index = kByLayer;
    bool isTrue = false;
    QRgb rgb = 0; // of a true colour, alpha unused

    static Colour byLayer() { return {}; }
    static Colour byBlock() { return { kByBlock, false, 0 }; }
    static Colour indexed(int index) { return { index, false, 0 }; }
    static Colour trueColour(QRgb rgb, int nearestIndex) { return { nearestIndex, true, rgb }; }
    bool isByLayer() const { return !isTrue && index == kByLayer; }
    bool isByBlock() const { return !isTrue && index == kByBlock; }
    bool operator==(const Colour& o) const
    {
        return index == o.index && isTrue == o.isTrue
            && (!isTrue
                || qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb))
                    == qRgb(qRed(o.rgb), qGreen(o.rgb), qBlue(o.rgb)));
    }
    bool operator!=(const Colour& o) const { return !(*this == o); }
};

// Lineweights in hundredths of a millimetre, or one of these.
constexpr int kLineweightByLayer = -1;
constexpr int kLineweightByBlock = -2;
constexpr int kLineweightDefault = -3;

constexpr char kByLayerName[] = "BYLAYER";
constexpr char kByBlockName[] = "BYBLOCK";
constexpr char kContinuousName[] = "CONTINUOUS";

// What each object carries besides its shape and layer.
// Largest members first, so that nothing is padded: every object holds one.
struct EntityProperties {
    QString linetype = QStringLiteral("BYLAYER"); // kByLayerName, without an allocation
    double linetypeScale = 1.0;
    double thickness = 0.0; // extruded along Z
    Colour colour {};
    int lineweight = kLineweightByLayer;
};

struct Layer {
    QString name {};
    Colour colour = Colour::indexed(7); // never by layer or by block
    QString linetype = QLatin1String(kContinuousName);
    int lineweight = kLineweightDefault;
    bool on = true;
    bool frozen = false;
    bool locked = false;
    bool plotted = true;
};

// A dash pattern: positive lengths are dashes, negative gaps, 0 a dot; none is solid.
struct Linetype {
    QString name {};
    QString description {};
    std::vector<double> pattern {};
    double patternLength = 0.0;
    int flags = 0;
};

// Heights and angles as the file has them (an angle in radians); 0 as fixedHeight lets
// each text choose.
struct TextStyle {
    QString name {};
    QString font {}; // the font file named, or a family
    QString bigFont {};
    double fixedHeight = 0.0;
    double widthFactor = 1.0;
    double oblique = 0.0;
    double lastHeight = 2.5;
    int generation = 0;
    int flags = 0;
};

// DXF names are compared without case.
inline bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace zu::drafting
