/*
 * Checks that a ZuxTranslatorRegisterer makes a German translation active for as long as the
 * object lives, and that a translation it cannot find is passed over quietly. Where a host takes
 * part, the fixture is copied into a temporary folder and a zu::Host is started on it. The tests
 * then look up one text while the registerer exists and again after it is destroyed. The default
 * QLocale decides the language, so it has to be set before the registerer is constructed.
 */
#include <ZuxTranslatorRegisterer.h>

#include "../../host/src/Host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Released from translations/kitfixture_de.ts into the test's own translations folder,
// where a process without a host looks.
const QString fixtureQm = QStringLiteral(KIT_FIXTURE_QM);

// The lookup happens at each call, so the answer follows the translators installed at that moment;
// without a match Qt returns the source text.
QString gridOn()
{
    return QCoreApplication::translate("tst_ZuxTranslatorRegisterer", "&Grid On");
}

enum class Where { TranslationFolder, ModuleFolder, NoHost };

} // namespace

Q_DECLARE_METATYPE(Where)

class tst_ZuxTranslatorRegisterer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void installsWhileItLives_data();
    void installsWhileItLives();
    void missingTranslationIsNoError_data();
    void missingTranslationIsNoError();

private:
    std::unique_ptr<zu::Host> startHost(const QString& translationDir);

    std::unique_ptr<QTemporaryDir> m_profile;
    std::unique_ptr<QTemporaryDir> m_modules;
    std::unique_ptr<QTemporaryDir> m_translations;
    // Declared last and so destroyed first, before the folders whose paths it was given; cleanup()
    // keeps the same order.
    std::unique_ptr<zu::Host> m_host;
};

void tst_ZuxTranslatorRegisterer::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_profile = std::make_unique<QTemporaryDir>();
    m_modules = std::make_unique<QTemporaryDir>();
    m_translations = std::make_unique<QTemporaryDir>();
}

void tst_ZuxTranslatorRegisterer::cleanup()
{
    m_host.reset();
    m_translations.reset();
    m_modules.reset();
    m_profile.reset();
    // The default locale is global to the process, so it is put back after a test has set German
    // or French.
    QLocale::setDefault(QLocale::system());
}

std::unique_ptr<zu::Host> tst_ZuxTranslatorRegisterer::startHost(const QString& translationDir)
{
    zu::HostOptions options;
    options.profileDir = m_profile->path();
    options.moduleDir = m_modules->path();
    options.translationDir = translationDir;
    return std::make_unique<zu::Host>(options);
}

void tst_ZuxTranslatorRegisterer::installsWhileItLives_data()
{
    QTest::addColumn<Where>("where");

    QTest::newRow("host's translation folder") << Where::TranslationFolder;
    QTest::newRow("host's module folder") << Where::ModuleFolder;
    QTest::newRow("no host") << Where::NoHost;
}

void tst_ZuxTranslatorRegisterer::installsWhileItLives()
{
    QFETCH(Where, where);
    QVERIFY(QFile::exists(fixtureQm));

    // The host's folders get the file under a name of their own, so that finding it
    // beside the test program cannot pass for finding it there.
    QString name = QStringLiteral("kitfixture");
    if (where == Where::TranslationFolder) {
        name = QStringLiteral("kithost");
        QVERIFY(QFile::copy(fixtureQm, m_translations->filePath("kithost_de.qm")));
        m_host = startHost(m_translations->path());
    } else if (where == Where::ModuleFolder) {
        // The file goes into the translations subfolder of the module folder. The host gets no
        // translation folder here, so a hit cannot come from there.
        name = QStringLiteral("kitmodule");
        QVERIFY(QDir(m_modules->path()).mkdir("translations"));
        QVERIFY(QFile::copy(fixtureQm, m_modules->filePath("translations/kitmodule_de.qm")));
        m_host = startHost(QString());
    }

    auto registerer = std::make_unique<ZuxTranslatorRegisterer>(name);
    QVERIFY(registerer->isInstalled());
    QCOMPARE(gridOn(), QString("&Raster ein"));

    registerer.reset();
    QCOMPARE(gridOn(), QString("&Grid On"));
}

void tst_ZuxTranslatorRegisterer::missingTranslationIsNoError_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QLocale>("locale");

    QTest::newRow("no file of that name") << "nothing" << QLocale(QLocale::German);
    // A German file does exist under this name, so this row covers the missing language and not a
    // missing name.
    QTest::newRow("no file in that language") << "kithost" << QLocale(QLocale::French);
}

void tst_ZuxTranslatorRegisterer::missingTranslationIsNoError()
{
    QFETCH(QString, name);
    QFETCH(QLocale, locale);

    QVERIFY(QFile::copy(fixtureQm, m_translations->filePath("kithost_de.qm")));
    m_host = startHost(m_translations->path());
    QLocale::setDefault(locale);
    // The pattern matches any message that is not empty, so even a warning about the missing file
    // fails the test.
    QTest::failOnWarning(QRegularExpression("."));

    {
        const ZuxTranslatorRegisterer registerer(name);
        QVERIFY(!registerer.isInstalled());
        QCOMPARE(gridOn(), QString("&Grid On"));
    }
    // Destroying a registerer that installed nothing must change nothing either.
    QCOMPARE(gridOn(), QString("&Grid On"));
}

QTEST_MAIN(tst_ZuxTranslatorRegisterer)
#include "tst_zuxtranslatorregisterer.moc"
