#include "ZuxUiWidget.h"

#include "ZuxUiAssistance.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

namespace {

QString richTooltip(const ZuxUiTooltipRecord& record)
{
    return QStringLiteral("<p><b>") + record.secondText.toUpper() + QStringLiteral("</b></p>")
        + QStringLiteral("<p><b>") + record.firstText + QStringLiteral("</b></p><p>")
        + record.thirdText + QStringLiteral("</p>");
}

// The widget's tooltip text is the key; without a record it is shown as it is.
// An empty text hides whatever tooltip is up.
void showAssistedTooltip(
    const ZuxUiAssistance& assistance, QWidget* widget, const QHelpEvent* event)
{
    const QString key = widget->toolTip();
    const ZuxUiTooltipRecord* record = assistance.getTooltip(key);
    QToolTip::showText(event->globalPos(), record ? richTooltip(*record) : key);
}

} // namespace

namespace ZuxUiDetail {

bool handleHelpEvent(QWidget* widget, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // Without the service no tooltip is shown at all, not even the plain text.
        if (const ZuxUiAssistance* assistance = ZuxUiAssistance::getInstance())
            showAssistedTooltip(*assistance, widget, static_cast<QHelpEvent*>(event));
        return true;
    case QEvent::WhatsThis:
        // Pages keep their help topic in the What's This text; it must never pop up.
        return true;
    default:
        return false;
    }
}

} // namespace ZuxUiDetail

ZuxUiWidget::ZuxUiWidget(QWidget* parent, Qt::WindowFlags flags)
    : TZuxUiWidget<QWidget>(parent, flags)
{
}

ZuxUiWidget::~ZuxUiWidget() = default;
