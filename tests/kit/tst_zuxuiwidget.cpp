/*
 * Tests how the kit's widget answers help requests: a tooltip comes from the assistance service or
 * the widget's own text, and a What's This request is swallowed. Events are mostly sent straight
 * to the widget, and plain QWidget rows show what Qt does by itself and that the probes would
 * notice it. The service, the tooltip and the What's This popup are shared by the whole process,
 * so cleanup() puts them back and waits until the tooltip has gone. The last test checks that
 * mouse and change events still reach the widget's virtual handlers.
 */
#include <ZuxUiAssistance.h>
#include <ZuxUiWidget.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>
#include <QWhatsThis>

namespace {

// Sends a help request as the application does when the pointer rests on the widget.
bool sendHelpEvent(QWidget* widget, QEvent::Type type)
{
    const QPoint pos(5, 5);
    QHelpEvent event(type, pos, widget->mapToGlobal(pos));
    return QApplication::sendEvent(widget, &event);
}

// The popup's class is private to Qt, so its class name is what tells it from the other top-level
// windows.
bool whatsThisPopupShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->inherits("QWhatsThat");
    });
}

std::unique_ptr<QWidget> makeWidget(bool kit)
{
    if (kit)
        return std::make_unique<ZuxUiWidget>();
    return std::make_unique<QWidget>();
}

// The overrides count and do not call the base, so a count rises only when ZuxUiWidget lets the
// event through to the usual QWidget handlers.
class CountingWidget : public ZuxUiWidget {
public:
    int presses = 0;
    int changes = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void changeEvent(QEvent*) override { ++changes; }
};

} // namespace

class tst_ZuxUiWidget : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tooltipFollowsTheAssistanceService_data();
    void tooltipFollowsTheAssistanceService();
    void emptyTextWithoutRecordHidesTheShownTooltip();
    void tooltipRequestWithoutPositionShowsAtThePointer();
    void whatsThisIsSwallowedAndStaysReadable_data();
    void whatsThisIsSwallowedAndStaysReadable();
    void otherEventsReachTheWidgetsHandlers();
};

void tst_ZuxUiWidget::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_ZuxUiWidget::cleanup()
{
    // Switching off must also drop the records: the row with no record has the tooltip "Snap"
    // right after a row that recorded that very key, and expects the plain text.
    ZuxUiAssistance::setEnabled(false);
    QWhatsThis::hideText();
    // Qt hides a tooltip after a short delay; each test starts with none up.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

void tst_ZuxUiWidget::tooltipFollowsTheAssistanceService_data()
{
    QTest::addColumn<bool>("kit");
    QTest::addColumn<bool>("service");
    QTest::addColumn<QString>("recordKey");
    QTest::addColumn<QStringList>("recordTexts"); // first, second, third
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shown"); // empty: no tooltip up

    const QStringList none;
    const QStringList snap { "Snap mode", "snap", "Restricts the cursor to intervals." };
    // A plain widget shows its tooltip: proves that the probe sees a shown tooltip.
    QTest::newRow("plain widget") << false << false << "" << none << "Snap"
                                  << "Snap";
    QTest::newRow("no service, kit widget") << true << false << "" << none << "Snap"
                                            << "";
    QTest::newRow("service switched off after a record")
        << true << false << "Snap" << snap << "Snap"
        << "";
    QTest::newRow("no record: own text") << true << true << "" << none << "Snap"
                                         << "Snap";
    // Records are looked up by the widget's tooltip text, so one under "Grid" does not apply to a
    // widget that says "Snap".
    QTest::newRow("record of another key") << true << true << "Grid" << snap << "Snap"
                                           << "Snap";
    // The second text comes first, in capitals, then the first and the third, each in its own
    // paragraph: snap becomes SNAP, above Snap mode.
    QTest::newRow("record") << true << true << "Snap" << snap << "Snap"
                            << "<p><b>SNAP</b></p><p><b>Snap mode</b></p>"
                               "<p>Restricts the cursor to intervals.</p>";
    QTest::newRow("empty record under the empty key")
        << true << true << "" << QStringList { "", "", "" } << ""
        << "<p><b></b></p><p><b></b></p><p></p>";
}

void tst_ZuxUiWidget::tooltipFollowsTheAssistanceService()
{
    QFETCH(bool, kit);
    QFETCH(bool, service);
    QFETCH(QString, recordKey);
    QFETCH(QStringList, recordTexts);
    QFETCH(QString, toolTip);
    QFETCH(QString, shown);

    // The service is on while the record is added, also in the rows that then run without it.
    // Switching it on a second time must keep the record.
    ZuxUiAssistance::setEnabled(true);
    if (!recordTexts.isEmpty()) {
        ZuxUiTooltipRecord record;
        record.key = recordKey;
        record.firstText = recordTexts.at(0);
        record.secondText = recordTexts.at(1);
        record.thirdText = recordTexts.at(2);
        ZuxUiAssistance::getInstance()->addTooltip(record);
    }
    ZuxUiAssistance::setEnabled(service);
    const std::unique_ptr<QWidget> widget = makeWidget(kit);
    widget->setToolTip(toolTip);
    widget->show();

    // The request counts as handled even when no tooltip comes up.
    QVERIFY(sendHelpEvent(widget.get(), QEvent::ToolTip));
    QCOMPARE(QToolTip::isVisible(), !shown.isEmpty());
    QCOMPARE(QToolTip::text(), shown);
}

void tst_ZuxUiWidget::emptyTextWithoutRecordHidesTheShownTooltip()
{
    ZuxUiAssistance::setEnabled(true);
    ZuxUiWidget widget;
    widget.show();
    // Puts a tooltip up first, since the test is about taking one down: the widget has neither
    // text nor record.
    QToolTip::showText(widget.mapToGlobal(QPoint(5, 5)), "Stale");
    QVERIFY(QToolTip::isVisible());

    QVERIFY(sendHelpEvent(&widget, QEvent::ToolTip));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void tst_ZuxUiWidget::tooltipRequestWithoutPositionShowsAtThePointer()
{
    ZuxUiAssistance::setEnabled(true);
    ZuxUiWidget widget;
    widget.setToolTip("Snap");
    widget.show();
    // A plain QEvent has the tooltip type but none of QHelpEvent's positions, so the widget must
    // tell the two apart before it reads one.
    QEvent bare(QEvent::ToolTip);
    QVERIFY(QApplication::sendEvent(&widget, &bare));
    QCOMPARE(QToolTip::text(), QString("Snap"));
}

void tst_ZuxUiWidget::whatsThisIsSwallowedAndStaysReadable_data()
{
    QTest::addColumn<bool>("kit");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("popup");

    QTest::newRow("plain widget shows it") << false << false << true;
    QTest::newRow("kit widget swallows it") << true << false << false;
    // Qt shows the text from an unhandled Shift+F1 without a What's This event.
    QTest::newRow("plain widget shows it on Shift+F1 in a child") << false << true << true;
    QTest::newRow("kit widget swallows Shift+F1 in a child") << true << true << false;
}

void tst_ZuxUiWidget::whatsThisIsSwallowedAndStaysReadable()
{
    QFETCH(bool, kit);
    QFETCH(bool, byKey);
    QFETCH(bool, popup);

    ZuxUiAssistance::setEnabled(true);
    const std::unique_ptr<QWidget> page = makeWidget(kit);
    page->setWhatsThis("DraftingSettingsDialog_SnapAndGridTab");
    // The field has no What's This text, so the key press has to pass up to the page, which has
    // one.
    auto* field = new QLineEdit(page.get());
    page->show();

    if (byKey)
        QTest::keyClick(field, Qt::Key_F1, Qt::ShiftModifier);
    else
        QVERIFY(sendHelpEvent(page.get(), QEvent::WhatsThis));
    QCOMPARE(whatsThisPopupShown(), popup);
    QCOMPARE(page->whatsThis(), QString("DraftingSettingsDialog_SnapAndGridTab"));
}

void tst_ZuxUiWidget::otherEventsReachTheWidgetsHandlers()
{
    CountingWidget widget;
    widget.show();
    QTest::mouseClick(&widget, Qt::LeftButton);
    // Comes after the click because a disabled widget gets no mouse presses. It causes a change
    // event, which the second counter is there to see.
    widget.setEnabled(false);

    QCOMPARE(widget.presses, 1);
    QVERIFY(widget.changes > 0);
}

QTEST_MAIN(tst_ZuxUiWidget)
#include "tst_zuxuiwidget.moc"
