/*
 * Checks the tooltip service ZuxUiAssistance, a single instance that exists while it is enabled
 * and holds records found by key. A test enables it, adds records and looks them up; switching it
 * off discards the instance together with its records. The last test goes through a widget: when a
 * ZuxUiWidget is polished and the service has a record for its What's This topic, the topic
 * becomes its tooltip, unless it already has one.
 */
#include <ZuxUiAssistance.h>
#include <ZuxUiWidget.h>

#include <QLabel>
#include <QTest>

#include <memory>

namespace {

ZuxUiTooltipRecord record(const QString& key, const QString& firstText)
{
    ZuxUiTooltipRecord result;
    result.key = key;
    result.firstText = firstText;
    return result;
}

} // namespace

class tst_ZuxUiAssistance : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void existsOnlyWhileEnabled();
    void recordsAreFoundByKeyAndReplacedByKey();
    void handedOutRecordsSurviveLaterAdditions();
    void aPageWithARecordForItsTopicTakesTheTopicAsTooltipKey_data();
    void aPageWithARecordForItsTopicTakesTheTopicAsTooltipKey();
};

void tst_ZuxUiAssistance::cleanup()
{
    // The service is shared by the whole process, so records left in it would reach the next test,
    // and existsOnlyWhileEnabled() could not start from a null instance.
    ZuxUiAssistance::setEnabled(false);
}

void tst_ZuxUiAssistance::existsOnlyWhileEnabled()
{
    QVERIFY(!ZuxUiAssistance::getInstance());
    ZuxUiAssistance::setEnabled(true);
    ZuxUiAssistance* service = ZuxUiAssistance::getInstance();
    QVERIFY(service);
    service->addTooltip(record("Snap", "Snap mode"));

    // Enabling twice must not build a new instance: the pointer stays the same and the record
    // added before is still found.
    ZuxUiAssistance::setEnabled(true);
    QCOMPARE(ZuxUiAssistance::getInstance(), service);
    QVERIFY(service->getTooltip("Snap"));

    ZuxUiAssistance::setEnabled(false);
    QVERIFY(!ZuxUiAssistance::getInstance());
    ZuxUiAssistance::setEnabled(true);
    // The service is new after being off, so the old record is gone. The pointer in service
    // belongs to the former instance and must not be used here.
    QVERIFY(!ZuxUiAssistance::getInstance()->getTooltip("Snap"));
}

void tst_ZuxUiAssistance::recordsAreFoundByKeyAndReplacedByKey()
{
    ZuxUiAssistance::setEnabled(true);
    ZuxUiAssistance* service = ZuxUiAssistance::getInstance();
    service->addTooltip(record("Snap", "Snap mode"));
    service->addTooltip(record("Grid", "Grid display"));
    service->addTooltip(record("Snap", "Snap spacing"));

    // Keys are compared with their case, so "snap" does not find "Snap".
    QVERIFY(!service->getTooltip("snap"));
    QVERIFY(!service->getTooltip(QString()));
    QCOMPARE(service->getTooltip("Grid")->firstText, QString("Grid display"));
    QCOMPARE(service->getTooltip("Snap")->firstText, QString("Snap spacing"));
}

void tst_ZuxUiAssistance::handedOutRecordsSurviveLaterAdditions()
{
    ZuxUiAssistance::setEnabled(true);
    ZuxUiAssistance* service = ZuxUiAssistance::getInstance();
    service->addTooltip(record("Snap", "Snap mode"));
    const ZuxUiTooltipRecord* snap = service->getTooltip("Snap");

    // A thousand additions would force a container that keeps its records in one growing block to
    // move them, and the pointer taken above would then be left dangling.
    for (int i = 0; i < 1000; ++i)
        service->addTooltip(record(QString::number(i), "filler"));

    QCOMPARE(service->getTooltip("Snap"), snap);
    QCOMPARE(snap->firstText, QString("Snap mode"));
}

void tst_ZuxUiAssistance::aPageWithARecordForItsTopicTakesTheTopicAsTooltipKey_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("ownTooltip");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<bool>("widgetIsAPage");
    // The tooltip expected after polishing; it is empty where the topic must not be taken over.
    QTest::addColumn<QString>("key");
    QTest::newRow("page with a record") << true << ""
                                        << "SnapTab" << true << "SnapTab";
    QTest::newRow("own tooltip kept") << true << "Mine"
                                      << "SnapTab" << true << "Mine";
    QTest::newRow("no record for the topic") << true << ""
                                             << "OtherTab" << true << "";
    QTest::newRow("service off") << false << ""
                                 << "SnapTab" << true << "";
    QTest::newRow("not a page") << true << ""
                                << "SnapTab" << false << "";
}

void tst_ZuxUiAssistance::aPageWithARecordForItsTopicTakesTheTopicAsTooltipKey()
{
    QFETCH(bool, enabled);
    QFETCH(QString, ownTooltip);
    QFETCH(QString, topic);
    QFETCH(bool, widgetIsAPage);
    QFETCH(QString, key);
    ZuxUiAssistance::setEnabled(enabled);
    // getInstance() returns null while the service is off, so the record can be added just in the
    // enabled rows.
    if (enabled)
        ZuxUiAssistance::getInstance()->addTooltip(record("SnapTab", "Snap and Grid"));
    // The cast gives both branches a common type, which the conditional operator needs for two
    // unrelated widget classes.
    std::unique_ptr<QWidget> page(
        widgetIsAPage ? static_cast<QWidget*>(new ZuxUiWidget) : new QLabel);
    page->setToolTip(ownTooltip);
    page->setWhatsThis(topic);

    // Sends the polish event without showing the widget. The tooltip and topic are set before it,
    // because a widget is polished once.
    page->ensurePolished();

    QCOMPARE(page->toolTip(), key);
    QCOMPARE(page->whatsThis(), topic);
}

QTEST_MAIN(tst_ZuxUiAssistance)
#include "tst_zuxuiassistance.moc"
