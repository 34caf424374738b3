#include "DrawingView.h"

#include "Host.h"

#include <zuedapi.h>

#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <vector>

namespace {

// The host's model background, a colour word with red in the lowest byte.
QColor modelBackground()
{
    ZuColorSettings colors = {};
    if (zuedGetCurrentColors(&colors) != RTNORM)
        return Qt::black;
    const std::uint32_t word = colors.entries[0];
    return QColor(int(word & 0xff), int((word >> 8) & 0xff), int((word >> 16) & 0xff));
}

QColor towardContrast(const QColor& background, double amount)
{
    const QColor contrast = background.lightness() < 128 ? Qt::white : Qt::black;
    const auto mix = [amount](int from, int to) { return int(from + (to - from) * amount); };
    return QColor(mix(background.red(), contrast.red()), mix(background.green(), contrast.green()),
        mix(background.blue(), contrast.blue()));
}

// Grid positions along one axis, in pixels from the area's start, with whether each one
// is on a major line. Empty when even the major lines would be too close.
struct Step {
    double offset;
    bool major;
};

std::vector<Step> gridSteps(double spacing, int major, int length)
{
    std::vector<Step> steps;
    const double pixels = spacing * DrawingView::kPixelsPerUnit;
    if (!std::isfinite(pixels) || pixels <= 0.0)
        return steps;
    const bool minorShown = pixels >= DrawingView::kMinimumGap;
    if (!minorShown && pixels * major < DrawingView::kMinimumGap)
        return steps;
    const int every = minorShown ? 1 : major;
    for (long long i = 0; i * pixels <= length; i += every)
        steps.push_back({ i * pixels, i % major == 0 });
    return steps;
}

} // namespace

GridSettings GridSettings::fromVars(const zu::SysVars& vars)
{
    GridSettings grid;
    grid.on = vars.value(QStringLiteral("GRIDMODE")).toInt() != 0;
    grid.spacing = vars.value(QStringLiteral("GRIDUNIT")).toPointF();
    grid.major = std::max(1, vars.value(QStringLiteral("GRIDMAJOR")).toInt());
    grid.dots = (vars.value(QStringLiteral("GRIDSTYLE")).toInt() & 1) != 0;
    return grid;
}

DrawingView::DrawingView(const zu::SysVars& vars, QWidget* parent)
    : QWidget(parent)
    , m_vars(vars)
    , m_grid(GridSettings::fromVars(vars))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingView::refresh()
{
    m_grid = GridSettings::fromVars(m_vars);
    update();
}

QSize DrawingView::sizeHint() const
{
    return QSize(800, 500);
}

void DrawingView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paintGrid(&painter, rect(), m_grid, modelBackground());
}

QColor DrawingView::minorColor(const QColor& background)
{
    return towardContrast(background, 0.2);
}

QColor DrawingView::majorColor(const QColor& background)
{
    return towardContrast(background, 0.45);
}

void DrawingView::paintGrid(
    QPainter* painter, const QRect& area, const GridSettings& grid, const QColor& background)
{
    painter->fillRect(area, background);
    if (!grid.on)
        return;
    const std::vector<Step> columns = gridSteps(grid.spacing.x(), grid.major, area.width() - 1);
    const std::vector<Step> rows = gridSteps(grid.spacing.y(), grid.major, area.height() - 1);
    const auto x = [&area](const Step& step) { return area.left() + std::round(step.offset); };
    // The drawing's Y axis points up.
    const auto y = [&area](const Step& step) { return area.bottom() - std::round(step.offset); };

    painter->save();
    if (grid.dots) {
        QPolygonF dots;
        for (const Step& column : columns) {
            for (const Step& row : rows)
                dots << QPointF(x(column), y(row));
        }
        painter->setPen(QPen(majorColor(background), 1));
        painter->drawPoints(dots);
    } else {
        const QPen minor(minorColor(background), 1);
        const QPen major(majorColor(background), 1);
        for (const Step& column : columns) {
            painter->setPen(column.major ? major : minor);
            painter->drawLine(QPointF(x(column), area.top()), QPointF(x(column), area.bottom()));
        }
        for (const Step& row : rows) {
            painter->setPen(row.major ? major : minor);
            painter->drawLine(QPointF(area.left(), y(row)), QPointF(area.right(), y(row)));
        }
    }
    painter->restore();
}
