/*
 * Holds the compiled help files to what the host, its module and the windows offer, so that help
 * and program cannot drift apart unnoticed. Most tests open one .qch file through library() and
 * read its raw HTML, its index or its contents tree; two others open a HelpWindow and look at the
 * document as it is laid out. The data functions set the language or the cases, and library()
 * picks up the language of the current row by itself, so it can be called only from a test whose
 * data has that column. Lookups and loops are paired with checks that something was found at all,
 * since an empty list would otherwise pass.
 */
#include "CommandInterpreter.h"
#include "HelpLibrary.h"
#include "HelpWindow.h"
#include "MainWindow.h"

#include <TestHost.h>

#include <QAction>
#include <QBrush>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

// What the compiled help says, in each language, held against what the host has: every
// command, variable and key has its entry, and the pages are built so that the help
// window shows them as written.
class tst_HelpContent : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyCommandAndVariableHasItsOwnEntry_data();
    void everyCommandAndVariableHasItsOwnEntry();
    void theKeysPageNamesEveryShortcutOfTheMainWindow_data();
    void theKeysPageNamesEveryShortcutOfTheMainWindow();
    void contentsEntriesAreDistinct_data();
    void contentsEntriesAreDistinct();
    void pagesLinkTheStylesheetAndShowTheirTitleOnce_data();
    void pagesLinkTheStylesheetAndShowTheirTitleOnce();
    void picturesComeAtTheirOwnSizeAndAtTwiceIt_data();
    void picturesComeAtTheirOwnSizeAndAtTwiceIt();
    void theDraftingSettingsPageLeadsFirstToEachOfItsPages_data();
    void theDraftingSettingsPageLeadsFirstToEachOfItsPages();
    void theHelpWindowAppliesTheStylesheet_data();
    void theHelpWindowAppliesTheStylesheet();
    void picturesAreSharpAtTheScreensScale();
    void germanSearchFindsThePartsOfCompounds_data();
    void germanSearchFindsThePartsOfCompounds();

private:
    static void addLanguages();
    std::unique_ptr<HelpLibrary> library();
    QString page(HelpLibrary& library, const QUrl& url) const;
    QList<QUrl> pages(HelpLibrary& library) const;

    std::unique_ptr<zutest::TestHost> m_host;
};

// QtTest calls this before each data row as well, so the English and the German run each get a
// host of their own.
void tst_HelpContent::init()
{
    m_host = std::make_unique<zutest::TestHost>();
}

void tst_HelpContent::cleanup()
{
    // Destroys the host before the next init() builds one. Assigning over the old pointer would
    // construct the new host while the old one still lives.
    m_host.reset();
}

// The column name is a contract with library(), which fetches "language" by that text. The values
// are also the suffixes of the help files.
void tst_HelpContent::addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
}

// QFETCH works in a helper because QtTest keeps the current data row for the running test. The
// result is null when the file cannot be used, so callers verify it before they go on.
std::unique_ptr<HelpLibrary> tst_HelpContent::library()
{
    QFETCH(QString, language);
    // For the row "de" this opens zuhost_de.qch in ZU_BIN_DIR.
    auto help
        = std::make_unique<HelpLibrary>(QStringLiteral(ZU_BIN_DIR "/zuhost_%1.qch").arg(language));
    // The move is written out because an operand of a conditional is not moved by itself, as a
    // plainly returned local would be.
    return help->isValid() ? std::move(help) : nullptr;
}

// Gives a page's HTML source. A page that does not exist gives an empty string, which then fails
// the caller's search for text in it.
QString tst_HelpContent::page(HelpLibrary& library, const QUrl& url) const
{
    QUrl file = url;
    // The fragment names a section and not a file: for variables.html#OSMODE the data to read is
    // that of variables.html.
    file.setFragment(QString());
    return QString::fromUtf8(library.engine()->fileData(file));
}

// Lists the HTML files of the first registered documentation. The extension keeps pictures and the
// stylesheet out of the loops over pages.
QList<QUrl> tst_HelpContent::pages(HelpLibrary& library) const
{
    QHelpEngine* engine = library.engine();
    const QString space = engine->registeredDocumentations().value(0);
    return engine->files(space, QString(), QStringLiteral("html"));
}

// The interpreter's own commands, the module's, and every variable of the store: each
// has an index entry under its name, and its identifier leads to a section of a page.
void tst_HelpContent::everyCommandAndVariableHasItsOwnEntry_data()
{
    addLanguages();
}

// Follows each name two ways, as an identifier and as an index keyword, and demands that both end
// at the same section.
void tst_HelpContent::everyCommandAndVariableHasItsOwnEntry()
{
    const std::unique_ptr<HelpLibrary> help = library();
    QVERIFY(help);
    // The module has to be loaded before the names are gathered, or its commands would be absent
    // from the list and go unchecked.
    QVERIFY(m_host->host().loadModule(QStringLiteral("RerAvur.bundle")));
    QStringList names = CommandInterpreter::builtinCommands();
    names += m_host->host().commandNames();
    names += m_host->host().vars().names();
    // Three well-known names show that the list was really filled; the loop below would accept an
    // empty one.
    QVERIFY(names.contains("LINE") && names.contains("DSETTINGS") && names.contains("OSMODE"));
    for (const QString& name : names) {
        const QList<QHelpLink> byId = help->engine()->documentsForIdentifier(name);
        QVERIFY2(!byId.isEmpty(), qPrintable(name + ": no page"));
        const QUrl url = byId.first().url;
        // A link without a fragment would open a page at its top and leave the reader to look for
        // the entry.
        QVERIFY2(!url.fragment().isEmpty(), qPrintable(name + ": a whole page"));
        // Taken from the link and not from the name, because the two can differ: the section for
        // +DSETTINGS has the id PLUSDSETTINGS.
        const QString anchor = "id=\"" + url.fragment() + '"';
        QVERIFY2(page(*help, url).contains(anchor), qPrintable(name + ": no " + anchor));
        const QList<QHelpLink> byWord = help->engine()->documentsForKeyword(name);
        // A keyword may lead to several places, so it is enough that one of them is the section
        // found by identifier, fragment included.
        QVERIFY2(std::any_of(byWord.begin(), byWord.end(),
                     [&](const QHelpLink& link) { return link.url == url; }),
            qPrintable(name + ": no index entry"));
    }
}

// The toggles' F-keys, the menus' shortcuts, whatever action the window carries.
void tst_HelpContent::theKeysPageNamesEveryShortcutOfTheMainWindow_data()
{
    addLanguages();
}

// Builds a real main window and looks up the shortcuts of its actions on the keys page, so a new
// shortcut without a line in the help fails here.
void tst_HelpContent::theKeysPageNamesEveryShortcutOfTheMainWindow()
{
    QFETCH(QString, language);
    const std::unique_ptr<HelpLibrary> help = library();
    QVERIFY(help);
    const QUrl keys = help->pageFor(QStringLiteral("Keys"));
    QCOMPARE(keys.fileName(), QString("keys.html"));
    // Searched as plain text, so that tags between the parts of a key combination do not break it
    // up.
    const QString text = QTextDocumentFragment::fromHtml(page(*help, keys)).toPlainText();

    // Declared before the window, which is given a reference to it, and so destroyed after it.
    CommandInterpreter interpreter(m_host->host(), CommandInterpreter::Mode::Interactive);
    MainWindow window(m_host->host(), interpreter);
    int found = 0;
    // The search goes through children at any depth, so actions owned by inner widgets count too.
    // An action without a shortcut adds nothing.
    for (const QAction* action : window.findChildren<QAction*>()) {
        for (const QKeySequence& shortcut : action->shortcuts()) {
            // The portable form is the same under any locale, which gives the German page a fixed
            // text to translate from: Ctrl+Shift+S becomes Strg+Umschalt+S.
            QString name = shortcut.toString(QKeySequence::PortableText);
            if (language == "de")
                name.replace("Ctrl+", "Strg+").replace("Shift+", "Umschalt+");
            // Whole: F1 is not found in F10.
            const QRegularExpression whole(
                "(^|[^\\w+])" + QRegularExpression::escape(name) + "($|[^\\w+])");
            // The plus sign among the refused neighbours keeps F3 from being found inside Ctrl+F3.
            // The name is escaped because its own plus signs would otherwise be read as
            // repetition.
            QVERIFY2(text.contains(whole), qPrintable(name + " of " + action->text()));
            ++found;
        }
    }
    QVERIFY(found >= 6); // at least the status bar's toggles
}

void tst_HelpContent::contentsEntriesAreDistinct_data()
{
    addLanguages();
}

// Walks the contents tree and compares titles both whole and by their first 16 characters.
void tst_HelpContent::contentsEntriesAreDistinct()
{
    const std::unique_ptr<HelpLibrary> help = library();
    QVERIFY(help);
    QHelpContentModel* model = help->engine()->contentModel();
    // The contents are built in the background and announced by a signal, so the spy has to listen
    // before the work is started.
    QSignalSpy created(model, &QHelpContentModel::contentsCreated);
    model->createContents(QString());
    QVERIFY(created.wait(10000));
    QStringList titles;
    // A breadth-first walk: each entry taken from the front adds its children at the end, until
    // none is left.
    QList<QModelIndex> pending { model->index(0, 0) };
    while (!pending.isEmpty()) {
        const QModelIndex index = pending.takeFirst();
        titles << index.data().toString();
        for (int row = 0; row < model->rowCount(index); ++row)
            pending << model->index(row, 0, index);
    }
    QVERIFY(titles.size() > 10);
    for (const QString& title : titles) {
        QCOMPARE(titles.count(title), 1);
        // Titles that begin alike show alike in a narrow pane.
        const QString start = title.left(16);
        // The count includes the title itself, so 1 means that no other begins the same.
        // "Dimension Input Settings" is compared as "Dimension Input ", and a "Dimension Input
        // Style" beside it would fail.
        const auto alike = std::count_if(titles.begin(), titles.end(),
            [&](const QString& other) { return other.left(16) == start; });
        QVERIFY2(alike == 1, qPrintable(title));
    }
}

void tst_HelpContent::pagesLinkTheStylesheetAndShowTheirTitleOnce_data()
{
    addLanguages();
}

// Reads the source of the pages and not their rendering; theHelpWindowAppliesTheStylesheet()
// covers what the link brings about.
void tst_HelpContent::pagesLinkTheStylesheetAndShowTheirTitleOnce()
{
    const std::unique_ptr<HelpLibrary> help = library();
    QVERIFY(help);
    const QList<QUrl> all = pages(*help);
    QVERIFY(all.size() > 10);
    // The stylesheet lies one folder above the pages. Without this check the links could all be
    // right and lead nowhere.
    QVERIFY(!help->engine()->fileData(all.first().resolved(QUrl("../help.css"))).isEmpty());
    // A title is either an h1, with or without attributes, or the summary's title. Counting both
    // together catches a page that shows its name in each form.
    static const QRegularExpression heading("<h1[ >]|class=\"summary-title\"");
    for (const QUrl& url : all) {
        const QString html = page(*help, url);
        QVERIFY2(html.contains("<link rel=\"stylesheet\" type=\"text/css\" href=\"../help.css\">"),
            qPrintable(url.toString()));
        QVERIFY2(html.count(heading) == 1, qPrintable(url.toString()));
    }
}

// No width forced on a picture, and beside each one of twice its size for a 2x screen.
void tst_HelpContent::picturesComeAtTheirOwnSizeAndAtTwiceIt_data()
{
    addLanguages();
}

// Checks the picture files by decoding them, so a missing or damaged one fails as well as one of
// the wrong size.
void tst_HelpContent::picturesComeAtTheirOwnSizeAndAtTwiceIt()
{
    const std::unique_ptr<HelpLibrary> help = library();
    QVERIFY(help);
    static const QRegularExpression image("<img ([^>]*)>");
    static const QRegularExpression source("src=\"([^\"]+)\"");
    int count = 0;
    for (const QUrl& url : pages(*help)) {
        const QString html = page(*help, url);
        for (auto it = image.globalMatch(html); it.hasNext(); ++count) {
            const QString attributes = it.next().captured(1);
            // Looks for the words anywhere among the attributes, so a size set through a style is
            // refused too.
            QVERIFY2(!attributes.contains("width") && !attributes.contains("height"),
                qPrintable(attributes));
            const QString name = source.match(attributes).captured(1);
            const QImage single
                = QImage::fromData(help->engine()->fileData(url.resolved(QUrl(name))));
            QString doubleName = name;
            doubleName.insert(doubleName.lastIndexOf('.'), "@2x");
            const QImage twice
                = QImage::fromData(help->engine()->fileData(url.resolved(QUrl(doubleName))));
            QVERIFY2(!single.isNull() && !twice.isNull(), qPrintable(name));
            // Rounding at a scale of 2 may leave a pixel over or under.
            QVERIFY2(qAbs(twice.width() - 2 * single.width()) <= 2
                    && qAbs(twice.height() - 2 * single.height()) <= 2,
                qPrintable(name));
        }
    }
    QVERIFY(count >= 8);
}

void tst_HelpContent::theDraftingSettingsPageLeadsFirstToEachOfItsPages_data()
{
    addLanguages();
}

// Takes the first five links of the body in their order, and leaves any later ones free.
void tst_HelpContent::theDraftingSettingsPageLeadsFirstToEachOfItsPages()
{
    const std::unique_ptr<HelpLibrary> help = library();
    QVERIFY(help);
    const QString html = page(*help, help->pageFor(QStringLiteral("DrawingSettingsDialog")));
    // The closing quote must follow a target without "#", so links to a section, on this page or
    // another, are passed over.
    static const QRegularExpression link("<a href=\"([^\"#]+)\"");
    QStringList first;
    for (auto it = link.globalMatch(html.mid(html.indexOf("<body>")));
         it.hasNext() && first.size() < 5;)
        first << it.next().captured(1);
    QCOMPARE(first,
        QStringList({ "snap-grid.html", "polar-tracking.html", "object-snap.html",
            "object-snap-3d.html", "dynamic-input.html" }));
}

// The pages come out as help.css says, the first page the window shows too: a dialog's
// summary shaded, a heading of the second level one step smaller than Qt's own.
void tst_HelpContent::theHelpWindowAppliesTheStylesheet_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("property");
    // A QVariant, since one row expects a number and the other a brush. The test compares it with
    // the property as the document stores it.
    QTest::addColumn<QVariant>("value");
    // Qt's own adjustment for a second-level heading is 2, so the 1 expected here can only come
    // from the stylesheet.
    QTest::newRow("the start page")
        << "StartPage"
        << "Where to start" << int(QTextFormat::FontSizeAdjustment) << QVariant(1);
    QTest::newRow("a summary") << "DraftingSettingsDialog_SnapAndGridTab"
                               << "Makes the cursor jump" << int(QTextFormat::BackgroundBrush)
                               << QVariant(QBrush(QColor(0xf2, 0xf4, 0xf7)));
}

void tst_HelpContent::theHelpWindowAppliesTheStylesheet()
{
    QFETCH(QString, topic);
    QFETCH(QString, text);
    QFETCH(int, property);
    QFETCH(QVariant, value);
    HelpWindow window;
    window.showTopic(QStringLiteral(ZU_BIN_DIR "/zuhost_en.qch"), topic);
    QTextDocument* document = window.browser()->document();
    // Finds the first paragraph that starts with the row's text. Past the last one the block is
    // invalid, which the check below reports as text not found.
    QTextBlock block = document->begin();
    while (block.isValid() && !block.text().startsWith(text))
        block = block.next();
    QVERIFY(block.isValid());
    // A shaded background belongs to the paragraph's block format, while the size of the letters
    // is in its character format.
    const QVariant shown = property == QTextFormat::BackgroundBrush
        ? block.blockFormat().property(property)
        : block.charFormat().property(property);
    QCOMPARE(shown, value);
}

// Run at the scale of 1 and of 2 (QT_SCALE_FACTOR): a page's picture comes at its own size
// in device-independent pixels, with as many pixels as the screen shows there.
void tst_HelpContent::picturesAreSharpAtTheScreensScale()
{
    HelpWindow window;
    window.showTopic(QStringLiteral(ZU_BIN_DIR "/zuhost_en.qch"),
        QStringLiteral("DraftingSettingsDialog_SnapAndGridTab"));
    QTextDocument* document = window.browser()->document();
    QString name;
    // Pictures sit in the text as fragments with an image format. The walk ends with the first
    // block that has one.
    for (QTextBlock block = document->begin(); block.isValid() && name.isEmpty();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                name = it.fragment().charFormat().toImageFormat().name();
        }
    }
    QCOMPARE(name, QString("../images/en/draftingsettings-0.png"));
    // Asked of the document under the name used in the page, so the picture comes the way the
    // browser supplies it for drawing.
    const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(name));
    // As the browser gave it, or as the document keeps it once drawn.
    QImage image;
    if (resource.userType() == QMetaType::QImage)
        image = resource.value<QImage>();
    else if (resource.userType() == QMetaType::QPixmap)
        image = resource.value<QPixmap>().toImage();
    else
        image = QImage::fromData(resource.toByteArray());
    const QImage single = QImage::fromData(
        window.library()->engine()->fileData(window.currentPage().resolved(QUrl(name))));
    // At a scale of 2, a file of 300 by 200 has to come as 600 by 400 pixels with a ratio of 2,
    // which is again 300 by 200 in device-independent pixels.
    QCOMPARE(image.devicePixelRatio(), window.devicePixelRatio());
    QCOMPARE(image.deviceIndependentSize().toSize(), single.size());
}

// A search for a part of a German compound finds the pages of the compounds.
void tst_HelpContent::germanSearchFindsThePartsOfCompounds_data()
{
    QTest::addColumn<QString>("word");
    // The pages that must be among the results; further ones are allowed.
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("Fang") << "Fang" << QStringList { "object-snap.html", "snap-grid.html" };
    QTest::newRow("Spur") << "Spur" << QStringList { "polar-tracking.html", "object-snap.html" };
    QTest::newRow("Raster") << "Raster" << QStringList { "snap-grid.html" };
    QTest::newRow("Eingabe") << "Eingabe"
                             << QStringList { "dynamic-input.html", "pointer-input.html",
                                    "dimension-input.html" };
}

void tst_HelpContent::germanSearchFindsThePartsOfCompounds()
{
    QFETCH(QString, word);
    QFETCH(QStringList, pages);
    // Opened directly and not through library(), as these rows have no language column and concern
    // the German file alone.
    HelpLibrary help(QStringLiteral(ZU_BIN_DIR "/zuhost_de.qch"));
    QVERIFY(help.isValid());
    QHelpSearchEngine* search = help.engine()->searchEngine();
    // Indexing and searching both run in the background. Each spy is set up before its work is
    // started, and the search waits until the index is complete.
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    search->scheduleIndexDocumentation();
    QVERIFY(indexed.wait(20000));
    QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
    search->search(word);
    QVERIFY(finished.wait(20000));
    QStringList found;
    for (const QHelpSearchResult& result : search->searchResults(0, search->searchResultCount()))
        found << result.url().fileName();
    for (const QString& wanted : pages)
        QVERIFY2(found.contains(wanted), qPrintable(wanted + " not in " + found.join(' ')));
    // The index has the word too, for the pages where it is a part of a compound.
    QVERIFY(!help.engine()->documentsForKeyword(word).isEmpty());
}

QTEST_MAIN(tst_HelpContent)
#include "tst_helpcontent.moc"
