/*
 * Shows the drafting settings dialog page by page, then four further dialogs, and fails when two
 * texts visible together claim the same access key. The test runs once for the English texts and
 * once for each translation file found, because a clash can arise in one language alone. The
 * translator is installed before the dialogs are built, so that they take their texts from it.
 * Clashes are collected as lines over a whole run and judged at the end, so one failure lists them
 * together.
 */
#include "AddAnglesDialog.h"
#include "DimensionInputDialog.h"
#include "PointerInputDialog.h"
#include "RerAvurDialog.h"
#include "TooltipAppearanceDialog.h"

#include "../support/TestHost.h"
#include "FrameTesting.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

const QString kTranslationDir = QStringLiteral(ZU_BIN_DIR "/translations");

// The texts whose marked letter the user can press: buttons and boxes, labels
// that lead to a field, frame titles and tabs.
QStringList accessTexts(QWidget* window)
{
    QStringList texts;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // findChildren descends into child windows too, so widgets of another window are dropped.
        // Controls on a tab page that is not current are not visible, so two pages may use the
        // same letter.
        if (widget->window() != window || !widget->isVisible())
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            texts << label->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            texts << frame->title();
        else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                texts << bar->tabText(i);
        }
    }
    return texts;
}

// One line for each access key that two or more of the visible texts share.
QStringList clashesIn(QWidget* window, const QString& where)
{
    QMap<QString, QStringList> byKey;
    for (const QString& text : accessTexts(window)) {
        // mnemonic gives an empty sequence for a text without a marked letter. A text such as
        // "&New" is filed under Alt+N.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            byKey[key.toString()] << text;
    }
    QStringList clashes;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            clashes << where + ", " + it.key() + ": " + it.value().join(" / ");
    }
    return clashes;
}

QStringList clashesInDialog(QDialog& dialog)
{
    // Showing comes first: until then isVisible is false for its children and no text would be
    // gathered.
    dialog.show();
    return clashesIn(&dialog, dialog.windowTitle());
}

} // namespace

class tst_RerAvurAccessKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noTwoVisibleControlsShareAnAccessKey_data();
    void noTwoVisibleControlsShareAnAccessKey();
};

void tst_RerAvurAccessKeys::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
}

void tst_RerAvurAccessKeys::cleanup()
{
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_RerAvurAccessKeys::noTwoVisibleControlsShareAnAccessKey_data()
{
    QTest::addColumn<QString>("translation"); // empty: the English source texts
    QTest::newRow("English") << QString();
    const QStringList shipped
        = QDir(kTranslationDir).entryList({ QStringLiteral("RerAvur_*.qm") }, QDir::Files);
    for (const QString& file : shipped)
        QTest::newRow(qPrintable(file)) << kTranslationDir + '/' + file;
}

void tst_RerAvurAccessKeys::noTwoVisibleControlsShareAnAccessKey()
{
    QFETCH(QString, translation);
    // The German one at least is shipped: without it this would check English only.
    QVERIFY2(QFile::exists(kTranslationDir + "/RerAvur_de.qm"), "build RerAvur first");
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // On leaving, locals go in reverse order: the dialogs and the host first, then this guard,
    // then the translator it takes out of the application. In the English run nothing was
    // installed and the removal has no effect.
    auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    zutest::TestHost host;
    QStringList clashes;
    {
        RerAvurDialog dialog(0, nullptr);
        dialog.show();
        QTabWidget* tabs = frametest::tabsOf(&dialog);
        for (int page = 0; page < tabs->count(); ++page) {
            // Only the current page is visible, so each page has to be brought to the front before
            // its texts are compared with those of the frame around it.
            tabs->setCurrentIndex(page);
            QCOMPARE(tabs->currentIndex(), page);
            clashes << clashesIn(&dialog, tabs->tabText(page));
        }
    }
    AddAnglesDialog addAngle(nullptr);
    PointerInputDialog pointerInput(nullptr);
    DimensionInputDialog dimensionInput(nullptr);
    TooltipAppearanceDialog tooltipAppearance(nullptr);
    for (QDialog* dialog : std::initializer_list<QDialog*> {
             &addAngle, &pointerInput, &dimensionInput, &tooltipAppearance })
        clashes << clashesInDialog(*dialog);
    QVERIFY2(clashes.isEmpty(), qPrintable("\n" + clashes.join('\n')));
}

QTEST_MAIN(tst_RerAvurAccessKeys)
#include "tst_reravuraccesskeys.moc"
