/*
 * Checks the German side of the program from three angles. One test walks the host in English and
 * again in German and fails on any line of text the two walks share, unless it is made up of
 * names. Another reads the translation sources and holds each message to a glossary, and a third
 * compares a menu entry with the title of the dialog it opens. The tests that open windows set the
 * process-wide default locale before they create translations, host and window; cleanup() puts it
 * back.
 */
#include "CommandInterpreter.h"
#include "HelpLibrary.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "ShellTranslations.h"

#include <TestHost.h>
#include <ZuxUiAssistance.h>
#include <zuedapi.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Texts the host shows the same in every language, on purpose: the module's message-box
// title, the program's name, and words German spells as English does.
const QStringList kSameInEveryLanguage { "Drafting Settings", "zuhost", "Format", "Index",
    "Parallel", "Quadrant", "Ellipse" };

// Names stay as they are: command and variable names (capitals, digits, + and ?),
// options and file names.
bool onlyNames(QString text)
{
    // Deliberately case-sensitive: "GRIDMAJOR <5>: 0" loses its variable name and keeps no
    // letters, so it counts as names only, while "Polar format" keeps both words. A lone capital
    // is not matched here, but passes below, where two letters in a row are needed to make a word.
    static const QRegularExpression names(
        "(\\b[A-Z0-9_]*[A-Z][A-Z0-9_]+\\b|[+?]DSETTINGS|--[a-z-]+|\\b\\w+\\.(bundle|qch|json)\\b)");
    // Whole phrases go first, so "Drafting Settings" is excused but "Drafting" by itself is not.
    // The space put in their place keeps the neighbouring words apart.
    for (const QString& same : kSameInEveryLanguage)
        text.replace(QRegularExpression("\\b" + QRegularExpression::escape(same) + "\\b"), " ");
    text.remove(names);
    return !text.contains(QRegularExpression("[A-Za-z]{2,}"));
}

QString withoutMnemonic(QString text)
{
    // Drops each & that no other & follows. "&Snap && Grid" loses the first one and the second of
    // the pair, which gives "Snap & Grid".
    text.replace(QRegularExpression("&(?!&)"), QString());
    // A plain pair is already a single & by now; only a run of three or more still holds a double
    // one.
    return text.replace("&&", "&");
}

// Every text a person can read in a window: titles, labels, buttons, tabs, menus,
// lists and pages, tooltips (a page's tooltip through the record it is the key of).
class TextCollector {
public:
    void add(const QString& text)
    {
        // Split into lines, so that a long text such as a transcript is compared line by line and
        // one untranslated line in it is found by itself.
        for (const QString& line : withoutMnemonic(text).split('\n')) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty())
                texts.insert(trimmed);
        }
    }

    void addWindow(QWidget* window)
    {
        add(window->windowTitle());
        addWidget(window);
        // The search is recursive and takes hidden children too, so pages and menus that are not
        // on screen are read as well.
        for (QWidget* widget : window->findChildren<QWidget*>())
            addWidget(widget);
    }

    void addModel(const QAbstractItemModel* model, const QModelIndex& parent = {})
    {
        // Reads the display text of the first column, going down into the children of each row. A
        // null model, as a view without one has, ends the loop at once.
        for (int row = 0; model && row < model->rowCount(parent); ++row) {
            const QModelIndex index = model->index(row, 0, parent);
            add(index.data().toString());
            addModel(model, index);
        }
    }

    QSet<QString> texts;

private:
    // The tooltip and accessible name are taken from every widget; after that the first matching
    // type decides which text is read. A menu may be met both as a child of the window and through
    // its action, which does no harm because the texts are a set.
    void addWidget(QWidget* widget)
    {
        addTooltip(widget);
        add(widget->accessibleName()); // what a screen reader says
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button->text());
        else if (auto* label = qobject_cast<QLabel*>(widget))
            add(label->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group->title());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            add(edit->placeholderText());
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            add(plain->toPlainText());
            add(plain->placeholderText());
        } else if (auto* browser = qobject_cast<QTextBrowser*>(widget))
            add(browser->toPlainText());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            addModel(combo->model());
        else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            addModel(view->model());
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        else if (auto* menu = qobject_cast<QMenu*>(widget))
            add(menu->title());
        for (QAction* action : widget->actions()) {
            add(action->text());
            // Follows submenus down to any depth.
            if (action->menu())
                addWidget(action->menu());
        }
    }

    void addTooltip(QWidget* widget)
    {
        const QString tip = widget->toolTip();
        const ZuxUiAssistance* assistance = ZuxUiAssistance::getInstance();
        // The title as the help writes it: shown in capitals, it would pass for a name.
        if (const ZuxUiTooltipRecord* record = assistance ? assistance->getTooltip(tip) : nullptr) {
            add(record->firstText);
            add(record->secondText);
            add(record->thirdText);
        } else if (!tip.isEmpty()) {
            // With no record for it, or no assistance at all, the tooltip is itself the text a
            // person reads.
            add(tip);
        }
    }
};

} // namespace

class tst_German : public QObject {
    Q_OBJECT

private slots:
    // Turns the warning Qt prints for a failed connect into a test failure. It is set before each
    // test because QTest forgets the pattern when a test function ends.
    void init() { QTest::failOnWarning(QRegularExpression("QObject::connect")); }
    void cleanup();

    void theGermanHostShowsNoEnglishText();
    void theProgramsTermsAreTheGlossarys();
    void theMenuEntryNamesTheDialogItOpens_data();
    void theMenuEntryNamesTheDialogItOpens();

private:
    // Leaves the default locale set to the one passed in.
    QSet<QString> walkTheHost(const QLocale& locale);
};

void tst_German::cleanup()
{
    QLocale::setDefault(QLocale::c());
    // Runs the event loop while it waits, so that windows whose deletion is deferred are gone
    // before the next test starts.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Starts the host in the language, opens every window a person can open and collects
// what they show.
QSet<QString> tst_German::walkTheHost(const QLocale& locale)
{
    QLocale::setDefault(locale);
    const ShellTranslations translations(ZU_BIN_DIR "/translations");
    zutest::TestHost host;
    CommandInterpreter interpreter(host.host(), CommandInterpreter::Mode::Interactive);
    MainWindow window(host.host(), interpreter);
    host.host().setHelpHandler(
        [&window](const QString& file, const QString& topic) { window.showHelp(file, topic); });
    window.helpWindow()->library()->enableTooltips();
    window.show();
    TextCollector collector;
    zutest::ModalWatcher watcher;

    // Much of this input is refused on purpose: an unknown command, a PDMODE out of range, a
    // device in place of a drawing. The answers are picked up when the main window is collected at
    // the end.
    interpreter.enter("FOO\nGRIDMAJOR 0\nPDMODE 5\nGRIDUNIT 0,0\nOPEN /dev/zero\nDIASTAT\n"
                      "LOADMODULE ../x.bundle\nHELP");
    collector.addWindow(window.helpWindow());
    for (const char* topic : { "DrawingSettingsDialog", "DraftingSettingsDialog_SnapAndGridTab",
             "DraftingSettingsDialog_PolarTrackingTab", "DraftingSettingsDialog_ObjectSnapTab",
             "DraftingSettingsDialog_3DObjectSnapTab", "DraftingSettingsDialog_DynamicInputTab",
             "PointerInputSettingsDialog", "DimensionInputSettingsDialog",
             "TooltipAppearanceDialog", "PreferencesDialog", "CommandLine", "OSMODE", "NoTopic" }) {
        // Every topic appears in the same help window, so each has to be collected before the next
        // call replaces it.
        zuedHelp(nullptr, QString(topic).toStdWString().c_str(), 0);
        collector.addWindow(window.helpWindow());
    }

    // Set before the command runs: a modal dialog keeps its own event loop going until it is
    // closed, so only a handler already in place can read and close it.
    watcher.onNextDialog([&](QWidget* dialog) {
        collector.addWindow(dialog);
        dialog->close();
    });
    interpreter.enter("PREFERENCES");

    host.host().loadModule("RerAvur.bundle");
    host.failWrite("OSMODE"); // so that OK says why it cannot apply
    // Clicks the buttons one after another, with a fresh handler for each, since a handler serves
    // only the next dialog. It runs while the settings dialog is still open, so these dialogs nest
    // inside it.
    const auto openEach = [&](const QList<QPushButton*>& buttons) {
        for (QPushButton* button : buttons) {
            watcher.onNextDialog([&](QWidget* dialog) {
                collector.addWindow(dialog);
                dialog->close();
            });
            button->click();
        }
    };
    watcher.onNextDialog([&](QWidget* dialog) {
        auto* tabs = dialog->findChild<QTabWidget*>();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            collector.addWindow(dialog);
        }
        // Relies on the order of the tabs: the second page must have a push button, and on the
        // last page every push button is expected to open a dialog.
        openEach({ tabs->widget(1)->findChildren<QPushButton*>().value(0) }); // New
        openEach(tabs->widget(tabs->count() - 1)->findChildren<QPushButton*>());
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // Closes the dialog even if the failed write made OK leave it open, so that enter() can
        // return.
        dialog->close();
    });
    interpreter.enter("DSETTINGS");

    // Message boxes are kept by the watcher as title and text, and do not pass through the dialog
    // handlers above.
    for (const zutest::ModalWatcher::Box& box : watcher.boxes()) {
        collector.add(box.title);
        collector.add(box.text);
    }
    // Collected last, when the command line holds the answers to everything entered above.
    collector.addWindow(&window);
    // The assistance is one instance for the whole process, so it is switched off here and not
    // left on for the next walk.
    ZuxUiAssistance::setEnabled(false);
    return collector.texts;
}

void tst_German::theGermanHostShowsNoEnglishText()
{
    const QSet<QString> english = walkTheHost(QLocale(QLocale::English, QLocale::UnitedStates));
    const QSet<QString> german = walkTheHost(QLocale(QLocale::German, QLocale::Germany));

    // The walk reached every window: menus, the command line, the help, the Preferences,
    // the module's pages, secondary dialogs and message boxes, the page tooltips.
    for (const char* seen :
        { "Exit", "Unknown command \"FOO\".", "Enter new value for GRIDMAJOR <5>: 0", "Look for",
            "Value out of range: 0 to 4, plus 32, 64 or 96.",
            "Cannot open /dev/zero: it is a device or another special file, not a drawing file.",
            "Decimal Degrees", "Snap Y Spacing:", "Transparency", "Polar format", "Arc Radius",
            "Angle:", "Error: Unable to set system variable: OSMODE.", "Snap and Grid",
            "Object snap (F3)", "List of additional angles", "Command history" })
        QVERIFY2(english.contains(seen), seen);
    // Proves that the second walk really ran in German and reached the command line; an empty set
    // would give the loop below nothing to find.
    QVERIFY(german.contains("Unbekannter Befehl „FOO“."));
    QStringList untranslated;
    for (const QString& text : german) {
        if (english.contains(text) && !onlyNames(text))
            untranslated << text;
    }
    // A QSet has no fixed order, so sorting keeps the failure message the same from run to run.
    untranslated.sort();
    QVERIFY2(untranslated.isEmpty(), qPrintable("\n" + untranslated.join('\n')));
}

// One German term for each thing, in every text the program has, as the help has them
// too: an English term's message says it with its German term, and no other word for it
// appears anywhere.
void tst_German::theProgramsTermsAreTheGlossarys()
{
    struct Term {
        const char* english; // a whole word or phrase of the source, any case, & left out
        const char* german; // in the translation, any case
    };
    // Both columns are regular expressions, and every entry that matches a source applies, not
    // just the longest. "Object snap tracking" also matches "object snap" and "snaps?", and
    // "Objektfangspur" satisfies all three because it contains "Objektfang" and "fang". A new
    // phrase needs a German term that fits the shorter entries inside it too.
    static const Term glossary[] = {
        { "drafting settings", "Zeichnungshilfen" },
        { "drawing aids", "Zeichnungshilfen" },
        { "drafting tooltips", "Zeichnungshilfen" },
        { "polar tracking", "Polarspur" },
        { "object snap tracking", "Objektfangspur" },
        { "object snap", "Objektfang" },
        { "polar snap", "Polarfang" },
        { "snap and grid", "Fang und Raster" },
        { "snap && grid", "Fang und Raster" },
        { "dynamic input", "Dynamische(n)? Eingabe" },
        { "grid", "raster" },
        { "snaps?", "f[aä]ng" },
    };
    // Looked for in every translation whatever its source says, and without word boundaries, so
    // that compounds such as "Gitterabstand" are caught.
    static const QRegularExpression otherWords(
        "Zeichenhilfe|Polarverfolgung|Objektverfolgung|Gitter|Einrast|Fangen und",
        QRegularExpression::CaseInsensitiveOption);
    QStringList faults;
    int messages = 0;
    for (const char* file : { "host/translations/ZuHost_de.ts", "shell/translations/zuhost_de.ts",
             "preferences/translations/ZuPreferencesUi_de.ts",
             "RerAvur/translations/RerAvur_de.ts" }) {
        QFile ts(QStringLiteral(ZU_SOURCE_DIR "/") + file);
        QVERIFY2(ts.open(QIODevice::ReadOnly), file);
        QXmlStreamReader xml(&ts);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                // Kept until the translation of the same message is read, which follows its source
                // in a .ts file. Without the mnemonic, "S&nap" can match as a word.
                source = xml.readElementText().remove(QRegularExpression("&(?!&)"));
                continue;
            }
            if (xml.name() != QLatin1String("translation"))
                continue;
            // A text with a count holds its forms as child elements.
            const QString german = xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                       .remove(QRegularExpression("&(?!&)"));
            ++messages;
            if (german.contains(otherWords))
                faults << file + QString(": ") + german;
            for (const Term& term : glossary) {
                // The word boundaries keep "grid" from matching inside GRIDMAJOR, whose name stays
                // as it is in German. The German pattern has none, so "raster" is also found
                // within "Rasterfang".
                const QRegularExpression english(QString("\\b%1\\b").arg(term.english),
                    QRegularExpression::CaseInsensitiveOption);
                const QRegularExpression wanted(
                    term.german, QRegularExpression::CaseInsensitiveOption);
                if (source.contains(english) && !german.contains(wanted))
                    faults << file + QString(": ") + source + " => " + german + " (not "
                            + term.german + ')';
            }
        }
        // A parse error ends the loop just as the end of the file does, so without this check a
        // broken file would pass with its remaining messages unread.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }
    // Guards against a pass that has checked next to nothing.
    QVERIFY(messages > 300);
    QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
}

void tst_German::theMenuEntryNamesTheDialogItOpens_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

// A person looks for the window by the name the menu gave it.
void tst_German::theMenuEntryNamesTheDialogItOpens()
{
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    const ShellTranslations translations(ZU_BIN_DIR "/translations");
    zutest::TestHost host;
    CommandInterpreter interpreter(host.host(), CommandInterpreter::Mode::Interactive);
    MainWindow window(host.host(), interpreter);
    QVERIFY(host.host().loadModule("RerAvur.bundle"));
    zutest::ModalWatcher watcher;
    QString title;
    watcher.onNextDialog([&](QWidget* dialog) {
        title = dialog->windowTitle();
        dialog->close();
    });
    // Found by position, the second entry of the second menu, because its text changes with the
    // language. Reordering the menus means changing these indexes.
    QAction* entry = window.menuBar()->actions().value(1)->menu()->actions().value(1);
    QVERIFY(entry);

    entry->trigger();

    QString name = entry->text();
    // The dots only announce a dialog and are not part of its name: "&Drafting Settings..."
    // becomes "Drafting Settings".
    name.remove(u'&').remove(QStringLiteral("..."));
    // Retries for a while, as the title stays empty until the handler has seen the dialog.
    QTRY_COMPARE(title, name);
}

QTEST_MAIN(tst_German)
#include "tst_german.moc"
