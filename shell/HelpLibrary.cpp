/*
 * Finds help pages, page titles and tooltip summaries in one compiled help file. The constructor
 * registers that file in a collection of its own in a temporary folder and keeps the engine only
 * if every step succeeds. The lookups then depend on the engine: without it they return empty
 * results instead of failing. Topics become page addresses through the help's index, while titles
 * and summaries are cut out of the page's HTML by regular expressions and reduced to plain text.
 */
#include "HelpLibrary.h"

#include "Host.h"
#include "ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpLink>
#include <QLocale>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

const QString kStartPageId = QStringLiteral("StartPage");

QString plainText(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

} // namespace

QString HelpLibrary::helpFile(const QString& folder, const QStringList& languages)
{
    const QDir dir(folder);
    for (const QString& language : languages) {
        // Only the part before the first dash or underscore counts: "de-DE" gives "de" and so
        // zuhost_de.qch.
        const QString code = language.section(QRegularExpression(QStringLiteral("[-_]")), 0, 0);
        const QString path = dir.filePath(QStringLiteral("zuhost_%1.qch").arg(code.toLower()));
        if (!code.isEmpty() && QFileInfo::exists(path))
            return path;
    }
    // Returned without checking that it exists; the constructor does that.
    return dir.filePath(QStringLiteral("zuhost_en.qch"));
}

QString HelpLibrary::defaultHelpFile()
{
    const zu::Host* host = zu::Host::instance();
    const QString folder
        = host ? host->options().helpDir : zu::ProgramFolders::ofThisProgram().help;
    return helpFile(folder, QLocale().uiLanguages());
}

HelpLibrary::HelpLibrary(const QString& helpFile)
{
    // Leaves m_engine null, which is what isValid() reports.
    if (!m_collectionDir.isValid() || !QFileInfo::exists(helpFile))
        return;
    m_engine = std::make_unique<QHelpEngine>(m_collectionDir.filePath(QStringLiteral("help.qhc")));
    // Registering the help file writes to the collection.
    m_engine->setReadOnly(false);
    m_namespace = QHelpEngineCore::namespaceName(helpFile);
    // The order matters: the collection must be set up before a file can be registered in it.
    if (!m_engine->setupData() || m_namespace.isEmpty()
        || !m_engine->registerDocumentation(helpFile)) {
        m_engine.reset();
        m_namespace.clear();
    }
}

// Defined here because the header only declares QHelpEngine, and unique_ptr needs the whole type
// to delete it. The engine goes before the folder its collection lies in, as members are destroyed
// in reverse order.
HelpLibrary::~HelpLibrary() = default;

bool HelpLibrary::isValid() const
{
    return m_engine != nullptr;
}

QHelpEngine* HelpLibrary::engine() const
{
    return m_engine.get();
}

QUrl HelpLibrary::startPage() const
{
    return pageFor(kStartPageId);
}

// Topics are identifiers of the help's index; commands and variables are also its
// keywords, found whatever case they are typed in.
QUrl HelpLibrary::pageFor(const QString& topic) const
{
    if (!m_engine || topic.isEmpty())
        return {};
    // The spelling as given goes first, then upper case, so "osmode" still finds OSMODE. For each,
    // identifiers win over keywords.
    for (const QString& name : { topic, topic.toUpper() }) {
        QList<QHelpLink> links = m_engine->documentsForIdentifier(name);
        if (links.isEmpty())
            links = m_engine->documentsForKeyword(name);
        if (!links.isEmpty())
            return links.first().url;
    }
    return {};
}

QUrl HelpLibrary::pageForRequest(const QString& topic, const QString& askerTitle, bool* found) const
{
    // With no topic, found is true even if the title has no page either. The pointer must not be
    // null.
    const QUrl page = pageFor(topic.isEmpty() ? askerTitle : topic);
    *found = topic.isEmpty() || page.isValid();
    return page.isValid() ? page : startPage();
}

QString HelpLibrary::title(const QUrl& page) const
{
    if (!m_engine || !page.isValid())
        return {};
    // The file is fetched without the fragment, which names a place inside it and is looked up
    // below.
    const QString html = QString::fromUtf8(m_engine->fileData(page.adjusted(QUrl::RemoveFragment)));
    static const QRegularExpression titleElement(
        QStringLiteral("<title>(.*?)</title>"), QRegularExpression::DotMatchesEverythingOption);
    const QString pageTitle = plainText(titleElement.match(html).captured(1));
    if (page.fragment().isEmpty())
        return pageTitle;
    // The fragment is escaped so that a character such as a dot in it matches only itself.
    const QRegularExpression heading(QStringLiteral("<h\\d[^>]*\\bid=\"%1\"[^>]*>(.*?)</h\\d>")
                                         .arg(QRegularExpression::escape(page.fragment())),
        QRegularExpression::DotMatchesEverythingOption);
    const QString section = plainText(heading.match(html).captured(1));
    // No heading carries this id, or it would only repeat the page's title.
    if (section.isEmpty() || section == pageTitle)
        return pageTitle;
    return tr("%1 (%2)").arg(section, pageTitle);
}

// A page summary is written in the page itself, so the tooltip says what the page says:
//   <div class="summary" data-topic="TOPIC"><p class="summary-title">..</p>
//   <p class="summary-sentence">..</p><p class="summary-hint">..</p></div>
QList<ZuxUiTooltipRecord> HelpLibrary::tooltipRecords() const
{
    QList<ZuxUiTooltipRecord> records;
    if (!m_engine)
        return records;
    // Classes and attribute order must match the pages literally; only the white space between the
    // elements may vary.
    static const QRegularExpression summary(
        QStringLiteral("<div class=\"summary\" data-topic=\"([^\"]+)\">\\s*"
                       "<p class=\"summary-title\">(.*?)</p>\\s*"
                       "<p class=\"summary-sentence\">(.*?)</p>\\s*"
                       "<p class=\"summary-hint\">(.*?)</p>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QList<QUrl> pages = m_engine->files(m_namespace, QString(), QStringLiteral("html"));
    for (const QUrl& page : pages) {
        const QString html = QString::fromUtf8(m_engine->fileData(page));
        for (auto match = summary.globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            ZuxUiTooltipRecord record;
            record.key = found.captured(1);
            // The record's order differs from the page's: the title is the second text and the
            // sentence the first.
            record.secondText = plainText(found.captured(2));
            record.firstText = plainText(found.captured(3));
            record.thirdText = plainText(found.captured(4));
            records.append(record);
        }
    }
    return records;
}

void HelpLibrary::enableTooltips() const
{
    // Done even when the help file could not be registered; the loop then adds nothing.
    ZuxUiAssistance::setEnabled(true);
    for (const ZuxUiTooltipRecord& record : tooltipRecords())
        ZuxUiAssistance::getInstance()->addTooltip(record);
}
