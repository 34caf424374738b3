/*
 * Checks the helper's lookup of texts by id and its filling of a placeholder. The lookup rows run
 * without a translator. The formatting rows install one that swaps the text of id 102 for the
 * row's own, which lets arbitrary format strings reach formatString through the normal translation
 * path.
 */
#include "RerAvurResourceHelper.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

namespace {

// Translates the +DSETTINGS prompt into a given text, as a translation file could.
class PromptTranslator : public QTranslator {
public:
    explicit PromptTranslator(const QString& text)
        : m_text(text)
    {
    }
    // A QTranslator with no loaded file calls itself empty; this one answers from code, so it must
    // say otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "RerAvurResourceHelper") == 0
            && qstrcmp(source, "Tab Index <0>:") == 0)
            return m_text;
        // A null string tells Qt there is no translation here, so other texts keep their source
        // wording.
        return QString();
    }

private:
    QString m_text;
};

} // namespace

class tst_RerAvurResourceHelper : public QObject {
    Q_OBJECT

private slots:
    void init();

    void loadStringReturnsTheTableText_data();
    void loadStringReturnsTheTableText();
    void formatStringReplacesOnlyTheOnePlaceholder_data();
    void formatStringReplacesOnlyTheOnePlaceholder();
};

void tst_RerAvurResourceHelper::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_RerAvurResourceHelper::loadStringReturnsTheTableText_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("100") << 100 << "DSETTINGS";
    QTest::newRow("101") << 101 << "+DSETTINGS";
    QTest::newRow("102") << 102 << "Tab Index <0>:";
    // Ids 103 and 0 both expect an empty text rather than an error.
    QTest::newRow("103") << 103 << "";
    QTest::newRow("0") << 0 << "";
}

void tst_RerAvurResourceHelper::loadStringReturnsTheTableText()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    const QString loaded = RerAvurResourceHelper().loadString(id);
    QCOMPARE(loaded, text);
    // None of the table texts holds a placeholder, so formatting must return them unchanged and
    // ignore the "x".
    QCOMPARE(RerAvurResourceHelper().formatString(id, "x"), text);
}

void tst_RerAvurResourceHelper::formatStringReplacesOnlyTheOnePlaceholder_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("one placeholder") << "Page %s:"
                                     << "Page 3:";
    // Only the first %s takes the argument; a later one stays as literal text.
    QTest::newRow("second placeholder kept") << "%s and %s"
                                             << "3 and %s";
    QTest::newRow("other directives kept") << "%d %n %s %x"
                                           << "%d %n 3 %x";
    // Beside a placeholder, %% shrinks to a single percent sign. The row without a placeholder
    // further down keeps both, so "%d%%" comes back as it went in.
    QTest::newRow("doubled percent") << "100%% %s"
                                     << "100% 3";
    // A lone percent sign with nothing after it is kept.
    QTest::newRow("percent at the end") << "%s%"
                                        << "3%";
    QTest::newRow("no placeholder") << "%d%%"
                                    << "%d%%";
}

void tst_RerAvurResourceHelper::formatStringReplacesOnlyTheOnePlaceholder()
{
    QFETCH(QString, translation);
    QFETCH(QString, formatted);
    PromptTranslator translator(translation);
    QCoreApplication::installTranslator(&translator);
    // Id 102 is the one whose source text the translator answers for.
    const QString result = RerAvurResourceHelper().formatString(102, "3");
    // Taken out before the comparison, because a failing QCOMPARE returns from the function at
    // once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(result, formatted);
}

QTEST_MAIN(tst_RerAvurResourceHelper)
#include "tst_reravurresourcehelper.moc"
