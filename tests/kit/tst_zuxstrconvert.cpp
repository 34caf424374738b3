/*
 * Converts text between QString and wide strings with Zux::StrConvert in both directions,
 * expecting one wide character per code point, which needs a wchar_t of 32 bits.
 */
#include <Zux.h>

#include <QTest>

class tst_ZuxStrConvert : public QObject {
    Q_OBJECT

private slots:
    void convertsBothWaysByCodePoint_data();
    void convertsBothWaysByCodePoint();
    void nullReadsAsEmpty();
};

void tst_ZuxStrConvert::convertsBothWaysByCodePoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::size_t>("length"); // in wide characters

    QTest::newRow("empty") << QString() << std::size_t(0);
    QTest::newRow("variable name") << QString("SNAPUNIT") << std::size_t(8);
    QTest::newRow("degree sign") << QString::fromUtf8("45\u00b0") << std::size_t(3);
    // Outside the basic plane: two UTF-16 units, one wide character.
    QTest::newRow("emoji") << QString::fromUtf8("a\U0001F4A1b") << std::size_t(3);
}

void tst_ZuxStrConvert::convertsBothWaysByCodePoint()
{
    QFETCH(QString, text);
    QFETCH(std::size_t, length);

    const std::wstring wide = Zux::StrConvert(text);
    QCOMPARE(wide.size(), length);
    // The way back must restore the same text, so the emoji has to become a surrogate pair again.
    QCOMPARE(Zux::StrConvert(wide.c_str()), text);
}

void tst_ZuxStrConvert::nullReadsAsEmpty()
{
    // The typed variable makes the null pointer go to the conversion from const wchar_t*.
    const wchar_t* none = nullptr;
    QVERIFY(Zux::StrConvert(none).isEmpty());
    QCOMPARE(Zux::StrConvert(L"\U0001F4A1").size(), 2);
}

QTEST_APPLESS_MAIN(tst_ZuxStrConvert)
#include "tst_zuxstrconvert.moc"
