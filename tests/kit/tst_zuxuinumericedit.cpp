/*
 * Tests the kit's numeric edit, which reads its text as a distance, accepts or refuses it by the
 * field's type, and rewrites an accepted text in the current units. Each row runs over a fresh
 * host whose LUNITS and LUPREC set those units, so a test that needs other units plants them
 * before it makes its field. validate() only judges, convert() judges and rewrites, and the last
 * tests tie the rewrite to the signals and the undo history of QLineEdit.
 */
#include <ZuxUiNumericEdit.h>

#include "../support/TestHost.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class tst_ZuxUiNumericEdit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void validateAcceptsTheDistancesOfItsType_data();
    void validateAcceptsTheDistancesOfItsType();
    void convertRewritesAcceptedTextsInCurrentUnits_data();
    void convertRewritesAcceptedTextsInCurrentUnits();
    void rewriteIsNoUserEdit();
    void undoAfterRefusedTypingBringsBackTheLastText_data();
    void undoAfterRefusedTypingBringsBackTheLastText();

private:
    std::unique_ptr<zutest::TestHost> m_host;
};

void tst_ZuxUiNumericEdit::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    m_host = std::make_unique<zutest::TestHost>();
    // With these two, 0.5 is written 0.5000; under LUNITS 4 or 5 the same LUPREC gives sixteenths,
    // such as 5/16".
    m_host->plant("LUNITS", 2);
    m_host->plant("LUPREC", 4);
}

void tst_ZuxUiNumericEdit::cleanup()
{
    m_host.reset();
}

void tst_ZuxUiNumericEdit::validateAcceptsTheDistancesOfItsType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lunits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // Whether zero and negative distances pass is all that sets the types apart here: 73 and 105
    // take only positive ones, 9 also takes zero, 0 takes either sign.
    const struct {
        int type;
        const char* name;
        bool zero;
        bool negative;
    } types[] = { { 73, "grid", false, false }, { 105, "snap", false, false },
        { 9, "polar", true, false }, { 0, "any", true, true } };
    for (const auto& t : types) {
        // Starts a row with the first two columns, the type and LUNITS 2; the caller streams the
        // other two, in the order the columns were added.
        const auto row = [&](const char* what) -> QTestData& {
            return QTest::addRow("%s %s", t.name, what) << t.type << 2;
        };
        row("0.5") << "0.5" << true;
        row("0") << "0" << t.zero;
        row("-1") << "-1" << t.negative;
        row("abc") << "abc" << false;
        row("empty") << "" << false;
        row("trailing characters") << "2x" << false;
    }
    QTest::newRow("snap architectural") << 105 << 4 << "1'-3 1/2\"" << true;
    QTest::newRow("polar architectural negative") << 9 << 4 << "-1'" << false;
    // A distance above zero will do for a type that refuses 0, however small; no tolerance may
    // round this one down to it.
    QTest::newRow("grid tiny") << 73 << 2 << "1e-9" << true;
}

void tst_ZuxUiNumericEdit::validateAcceptsTheDistancesOfItsType()
{
    QFETCH(int, type);
    QFETCH(int, lunits);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    m_host->plant("LUNITS", lunits);
    ZuxUiNumericEdit field;
    field.setType(type);
    QCOMPARE(field.type(), type);
    // validate() takes its text by reference and could change it, so a copy goes in and is
    // compared afterwards.
    QString copy = text;
    QCOMPARE(field.validate(copy), accepted);
    QCOMPARE(copy, text);
}

void tst_ZuxUiNumericEdit::convertRewritesAcceptedTextsInCurrentUnits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lunits");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QString>("result");

    QTest::newRow("decimal") << 105 << 2 << "0.5" << true << "0.5000";
    QTest::newRow("already in form") << 105 << 2 << "0.5000" << true << "0.5000";
    QTest::newRow("blanks around") << 73 << 2 << " 2 " << true << "2.0000";
    QTest::newRow("high precision") << 73 << 2 << "17.32050808" << true << "17.32050808";
    // A form that would read back as another distance is never written over the text.
    QTest::newRow("finer than eight places stays")
        << 73 << 2 << "17.320508075688772" << true << "17.320508075688772";
    QTest::newRow("nine places stay") << 105 << 2 << "0.123456789" << true << "0.123456789";
    // In sixteenths 0.1 is 1.6/16, which rounds to 1/8" and would read back as 0.125, so the text
    // is left alone.
    QTest::newRow("architectural tenth stays") << 105 << 4 << "0.1" << true << "0.1";
    QTest::newRow("fractional 0.3 stays") << 105 << 5 << "0.3" << true << "0.3";
    QTest::newRow("exact sixteenth to architectural") << 105 << 4 << "0.3125" << true << "5/16\"";
    QTest::newRow("exact quarter to fractional") << 73 << 5 << "2.25" << true << "2 1/4";
    QTest::newRow("zero polar") << 9 << 2 << "0" << true << "0.0000";
    // A refused text keeps its form as well: convert() returns false and the field still holds
    // what it was given.
    QTest::newRow("zero grid refused") << 73 << 2 << "0" << false << "0";
    QTest::newRow("negative snap refused") << 105 << 2 << "-1" << false << "-1";
    QTest::newRow("unreadable") << 0 << 2 << "abc" << false << "abc";
    QTest::newRow("empty") << 9 << 2 << "" << false << "";
    // Four decimal places would show 0.0000, a value this type refuses, so the text stays though
    // convert() succeeds.
    QTest::newRow("too fine to show stays") << 73 << 2 << "1e-9" << true << "1e-9";
    QTest::newRow("decimal to architectural") << 105 << 4 << "15.5" << true << "1'-3 1/2\"";
}

void tst_ZuxUiNumericEdit::convertRewritesAcceptedTextsInCurrentUnits()
{
    QFETCH(int, type);
    QFETCH(int, lunits);
    QFETCH(QString, text);
    QFETCH(bool, converted);
    QFETCH(QString, result);

    m_host->plant("LUNITS", lunits);
    ZuxUiNumericEdit field(text);
    field.setType(type);
    QCOMPARE(field.convert(), converted);
    QCOMPARE(field.text(), result);
}

void tst_ZuxUiNumericEdit::rewriteIsNoUserEdit()
{
    ZuxUiNumericEdit field;
    field.setType(105);
    field.setText("0.5");
    // Made after setText(), so the fill is not counted and the one change seen is the rewrite.
    QSignalSpy edited(&field, &QLineEdit::textEdited);
    QSignalSpy changed(&field, &QLineEdit::textChanged);

    QVERIFY(field.convert());
    QCOMPARE(edited.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QString("0.5000"));
    QVERIFY(!field.isModified());

    QVERIFY(field.convert()); // nothing left to rewrite
    QCOMPARE(changed.count(), 1);
}

// The page takes back a refused edit with undo(). setText drops the history, so the
// filled text is where undo stops; a rewrite by convert() is one undoable step of its own.
void tst_ZuxUiNumericEdit::undoAfterRefusedTypingBringsBackTheLastText_data()
{
    QTest::addColumn<QString>("typedFirst"); // empty: filled with setText("0.5")
    QTest::addColumn<QString>("typedThen"); // empty: nothing more typed
    QTest::addColumn<QString>("afterUndo");

    QTest::newRow("filled, then bad text") << ""
                                           << "abc"
                                           << "0.5000";
    QTest::newRow("typed, converted, then bad text") << "2"
                                                     << "abc"
                                                     << "2.0000";
    QTest::newRow("filled, undo at once takes back the rewrite") << ""
                                                                 << ""
                                                                 << "0.5";
}

void tst_ZuxUiNumericEdit::undoAfterRefusedTypingBringsBackTheLastText()
{
    QFETCH(QString, typedFirst);
    QFETCH(QString, typedThen);
    QFETCH(QString, afterUndo);

    ZuxUiNumericEdit field;
    field.setType(105);
    field.show();
    field.setFocus();
    // Selects the whole text first, so the first key typed replaces it. The rows count on the
    // replacement and the typing being taken back by one undo().
    const auto typeOver = [&](const QString& text) {
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field, text);
    };
    if (typedFirst.isEmpty())
        field.setText("0.5");
    else
        typeOver(typedFirst);
    QVERIFY(field.convert());
    if (!typedThen.isEmpty()) {
        typeOver(typedThen);
        // The refused text stays in the field; it is undo() that takes it out.
        QString text = field.text();
        QVERIFY(!field.validate(text));
    }

    field.undo();
    QCOMPARE(field.text(), afterUndo);
}

QTEST_MAIN(tst_ZuxUiNumericEdit)
#include "tst_zuxuinumericedit.moc"
