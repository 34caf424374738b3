#include "StatusAids.h"

#include <TestHost.h>

#include <QLabel>
#include <QtTest>

class tst_StatusAids : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }
    void eachAidFollowsItsVariable_data();
    void eachAidFollowsItsVariable();
};

void tst_StatusAids::eachAidFollowsItsVariable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("aid");
    QTest::addColumn<bool>("on");

    QTest::newRow("snap on") << "SNAPMODE" << 1 << "SNAP" << true;
    QTest::newRow("snap off") << "SNAPMODE" << 0 << "SNAP" << false;
    QTest::newRow("grid on") << "GRIDMODE" << 1 << "GRID" << true;
    QTest::newRow("grid off") << "GRIDMODE" << 0 << "GRID" << false;
    QTest::newRow("polar: bit 8") << "AUTOSNAP" << 8 << "POLAR" << true;
    QTest::newRow("polar: other bits") << "AUTOSNAP" << 63 - 8 << "POLAR" << false;
    QTest::newRow("tracking: bit 16") << "AUTOSNAP" << 16 << "OTRACK" << true;
    QTest::newRow("tracking: other bits") << "AUTOSNAP" << 63 - 16 << "OTRACK" << false;
    // 0x4000 is the switch that suppresses the running modes.
    QTest::newRow("osnap: modes, switch clear") << "OSMODE" << 4133 << "OSNAP" << true;
    QTest::newRow("osnap: switch set") << "OSMODE" << (4133 | 0x4000) << "OSNAP" << false;
    QTest::newRow("osnap: top bit alone") << "OSMODE" << int(short(0x8000)) << "OSNAP" << true;
    QTest::newRow("osnap: top bit and switch")
        << "OSMODE" << int(short(0xC000)) << "OSNAP" << false;
    QTest::newRow("dyn: positive") << "DYNMODE" << 1 << "DYN" << true;
    QTest::newRow("dyn: negative") << "DYNMODE" << -3 << "DYN" << true;
    QTest::newRow("dyn: zero") << "DYNMODE" << 0 << "DYN" << false;
}

void tst_StatusAids::eachAidFollowsItsVariable()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(QString, aid);
    QFETCH(bool, on);
    zutest::TestHost host;
    StatusAids aids(host.host().vars());
    auto* label = aids.findChild<QLabel*>(aid);
    QVERIFY(label);

    host.plant(name, value);
    aids.refresh();

    QCOMPARE(label->isEnabled(), on);
}

QTEST_MAIN(tst_StatusAids)
#include "tst_statusaids.moc"
