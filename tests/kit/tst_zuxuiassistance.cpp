#include <ZuxUiAssistance.h>

#include <QTest>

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
};

void tst_ZuxUiAssistance::cleanup()
{
    ZuxUiAssistance::setEnabled(false);
}

void tst_ZuxUiAssistance::existsOnlyWhileEnabled()
{
    QVERIFY(!ZuxUiAssistance::getInstance());
    ZuxUiAssistance::setEnabled(true);
    ZuxUiAssistance* service = ZuxUiAssistance::getInstance();
    QVERIFY(service);
    service->addTooltip(record("Snap", "Snap mode"));

    ZuxUiAssistance::setEnabled(true);
    QCOMPARE(ZuxUiAssistance::getInstance(), service);
    QVERIFY(service->getTooltip("Snap"));

    ZuxUiAssistance::setEnabled(false);
    QVERIFY(!ZuxUiAssistance::getInstance());
    ZuxUiAssistance::setEnabled(true);
    QVERIFY(!ZuxUiAssistance::getInstance()->getTooltip("Snap"));
}

void tst_ZuxUiAssistance::recordsAreFoundByKeyAndReplacedByKey()
{
    ZuxUiAssistance::setEnabled(true);
    ZuxUiAssistance* service = ZuxUiAssistance::getInstance();
    service->addTooltip(record("Snap", "Snap mode"));
    service->addTooltip(record("Grid", "Grid display"));
    service->addTooltip(record("Snap", "Snap spacing"));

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

    for (int i = 0; i < 1000; ++i)
        service->addTooltip(record(QString::number(i), "filler"));

    QCOMPARE(service->getTooltip("Snap"), snap);
    QCOMPARE(snap->firstText, QString("Snap mode"));
}

QTEST_APPLESS_MAIN(tst_ZuxUiAssistance)
#include "tst_zuxuiassistance.moc"
