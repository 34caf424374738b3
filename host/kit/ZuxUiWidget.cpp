#include "ZuxUiWidget.h"

#include "ZuxUiAssistance.h"

#include <QCursor>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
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
void showAssistedTooltip(const ZuxUiAssistance& assistance, QWidget* widget, const QEvent* event)
{
    const QString key = widget->toolTip();
    const ZuxUiTooltipRecord* record = assistance.getTooltip(key);
    // A tooltip request posted without a position (not a QHelpEvent) shows at the pointer.
    const auto* help = dynamic_cast<const QHelpEvent*>(event);
    QToolTip::showText(
        help ? help->globalPos() : QCursor::pos(), record ? richTooltip(*record) : key);
}

} // namespace

namespace ZuxUiDetail {

bool isWhatsThisRequest(const QEvent* event)
{
    if (event->type() == QEvent::WhatsThis)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    // The test QWidget::event makes before it shows the text.
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && (key->modifiers() & Qt::ShiftModifier);
}

bool handleHelpEvent(QWidget* widget, QEvent* event)
{
    if (isWhatsThisRequest(event)) {
        // Pages keep their help topic in the What's This text; it must never pop up.
        event->accept();
        return true;
    }
    switch (event->type()) {
    case QEvent::ToolTip:
        // Without the service no tooltip is shown at all, not even the plain text.
        if (const ZuxUiAssistance* assistance = ZuxUiAssistance::getInstance())
            showAssistedTooltip(*assistance, widget, event);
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
