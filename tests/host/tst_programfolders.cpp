/*
 * Checks where the program finds its modules, translations and help, by asking ProgramFolders
 * about folder trees built for the purpose and by asking a Host for the options it settled on. The
 * table test makes each tree under a temporary prefix and resolves it from the prefix's bin
 * folder. The last test gives a Host its own module folder and compares the outcome before and
 * after that folder holds translations.
 */
#include "Host.h"
#include "ProgramFolders.h"

#include <QtTest>

// The installed tree is laid out as the install rules lay it, relative to a prefix.
class tst_ProgramFolders : public QObject {
    Q_OBJECT

private slots:
    // A failed connect otherwise just logs a warning. The setting lasts for one test function, so
    // it is made anew before each.
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }
    void theLayoutFollowsWhereTheProgramLies_data();
    void theLayoutFollowsWhereTheProgramLies();
    void aModuleFolderOfOnesOwnMayBringTranslations();
};

void tst_ProgramFolders::theLayoutFollowsWhereTheProgramLies_data()
{
    QTest::addColumn<QStringList>("folders"); // made under the prefix
    QTest::addColumn<QString>("modules");
    QTest::addColumn<QString>("translations");
    QTest::addColumn<QString>("help");

    const QString moduleDir = QStringLiteral(ZU_INSTALL_MODULEDIR);
    const QString dataDir = QStringLiteral(ZU_INSTALL_DATADIR);
    QTest::newRow("build tree") << QStringList { "bin" } << "bin"
                                << "bin/translations"
                                << "bin";
    // The translations and help subfolders are expected but not created, so the answer must not
    // depend on their existence.
    QTest::newRow("installed") << QStringList { "bin", moduleDir, dataDir } << moduleDir
                               << dataDir + "/translations" << dataDir + "/help";
    // The data folder alone is another program's, or a leftover: the modules decide.
    QTest::newRow("data folder without modules") << QStringList { "bin", dataDir } << "bin"
                                                 << "bin/translations"
                                                 << "bin";
}

void tst_ProgramFolders::theLayoutFollowsWhereTheProgramLies()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, modules);
    QFETCH(QString, translations);
    QFETCH(QString, help);
    QTemporaryDir prefix;
    for (const QString& folder : folders)
        QVERIFY(QDir(prefix.path()).mkpath(folder));

    const zu::ProgramFolders found = zu::ProgramFolders::of(prefix.filePath("bin"));

    QCOMPARE(found.modules, prefix.filePath(modules));
    QCOMPARE(found.translations, prefix.filePath(translations));
    QCOMPARE(found.help, prefix.filePath(help));
}

void tst_ProgramFolders::aModuleFolderOfOnesOwnMayBringTranslations()
{
    QTemporaryDir profile;
    QTemporaryDir modules;
    const zu::ProgramFolders program = zu::ProgramFolders::ofThisProgram();
    zu::HostOptions options;
    options.profileDir = profile.path();
    options.moduleDir = modules.path();
    {
        // The block destroys this host before the next one opens the same profile.
        const zu::Host host(options);
        QCOMPARE(host.options().translationDir, program.translations);
        QCOMPARE(host.options().helpDir, program.help);
    }
    // Made between the two hosts, so the folder is the one difference between them; help stays the
    // program's.
    QVERIFY(QDir(modules.path()).mkdir("translations"));
    const zu::Host host(options);
    QCOMPARE(host.options().translationDir, modules.filePath("translations"));
    QCOMPARE(host.options().helpDir, program.help);
}

QTEST_GUILESS_MAIN(tst_ProgramFolders)
#include "tst_programfolders.moc"
