/*
 * Opens, saves and replaces the one drawing that the commands work on, and decides when doing so
 * may lose work. The prompting commands end in openFile() or saveTo(). Both leave behind a change
 * count and a snapshot of the settings, which isModified() compares with the present ones and
 * mayDiscard() relies on before a drawing is replaced. Kinds that were read but that the drawing
 * does not hold stay in m_unshown, so that saving can warn before they are dropped. Results are
 * told through the prompter, and stateChanged() follows each replacement or save.
 */
#include "FileCommands.h"

#include "Keywords.h"

#include "DrawingHeader.h"
#include "DxfReader.h"
#include "DxfWriter.h"
#include "Host.h"

#include <QDir>
#include <QFileInfo>

namespace dr = zu::drafting;

namespace {

// Resolves a relative name against the current directory at once, so that a stored path still
// names the same file if that directory changes later.
QString absolute(const QString& name)
{
    return QFileInfo(name).absoluteFilePath();
}

// An empty path matches nothing, so a drawing without a file never counts as its own target.
// Canonical paths see through symbolic links but come back empty for files that do not exist; two
// missing files would then look equal, hence the plain comparison of absolute paths for them.
bool sameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

// Files are named in full in what the host says.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

const char* const kYes = QT_TRANSLATE_NOOP("Keywords", "Yes");
const char* const kNo = QT_TRANSLATE_NOOP("Keywords", "No");
const char* const kSaveas = QT_TRANSLATE_NOOP("Keywords", "Saveas");

bool isYes(const QString& reply)
{
    return Keywords::names(reply, kYes);
}

// An empty reply takes the default in the prompt's angle brackets, so pressing Enter alone does
// not write over the file.
bool isSaveAs(const QString& reply)
{
    return reply.isEmpty() || Keywords::names(reply, kSaveas);
}

bool isNo(const QString& reply)
{
    return Keywords::names(reply, kNo);
}

// The progress told of one open or save, from its start to its end.
class Working {
public:
    // Begins the progress here and ends it in the destructor, so that every early return ends it
    // too. A null progress is allowed and reports nothing.
    Working(FileProgress* progress, FileProgress::Work work)
        : m_progress(progress)
    {
        if (m_progress)
            m_progress->begin(work);
    }
    ~Working()
    {
        if (m_progress)
            m_progress->end();
    }
    // A copy would call end() a second time for the same work.
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;

    dr::DxfProgress report() const
    {
        if (!m_progress)
            return {};
        // Captures the pointer itself rather than this object. The result of step() goes back to
        // the reader or writer and says whether to go on.
        return [progress = m_progress](
                   qint64 done, qint64 total) { return progress->step(done, total); };
    }

private:
    FileProgress* m_progress;
};

} // namespace

// The drawing and settings as they stand now become the state to compare with, so nothing counts
// as modified at the start.
FileCommands::FileCommands(DrawingCommands::Prompter prompter, DrawingCommands& drawing,
    zu::SysVars& vars, QObject* parent)
    : QObject(parent)
    , m_prompter(std::move(prompter))
    , m_commands(drawing)
    , m_vars(vars)
    , m_savedChange(drawing.drawing().changeCount())
    , m_savedHeader(DrawingHeader::snapshot(vars))
{
}

QString FileCommands::fileName() const
{
    return m_path.isEmpty() ? tr("Untitled") : QFileInfo(m_path).fileName();
}

QString FileCommands::path() const
{
    return m_path;
}

bool FileCommands::isModified() const
{
    // A new drawing's own settings are kept in the profile, not in a file.
    return m_commands.drawing().changeCount() != m_savedChange
        || (!m_path.isEmpty() && DrawingHeader::snapshot(m_vars) != m_savedHeader);
}

void FileCommands::setSaveQuestion(SaveQuestion question)
{
    m_question = std::move(question);
}

void FileCommands::setNextName(const QString& name, bool confirmed)
{
    m_nextName = name;
    m_nextConfirmed = confirmed;
}

void FileCommands::setProgress(FileProgress* progress)
{
    m_progress = progress;
}

FileProgress* FileCommands::progress() const
{
    return m_progress;
}

// An unanswered prompt or an empty name ends quietly here, whereas saveAs() reports an unanswered
// prompt as a failure.
void FileCommands::open()
{
    QString name;
    bool confirmed = false;
    if (askName(tr("Drawing file to open:"), name, confirmed) && !name.isEmpty())
        openFile(name);
}

void FileCommands::save()
{
    if (m_path.isEmpty()) {
        saveAs();
        return;
    }
    // Nothing in the file is missing from the drawing, so writing over it needs no question.
    if (m_unshown.empty()) {
        saveTo(m_path);
        return;
    }
    m_prompter.say(tr("Saving drops what this host does not show: %1.").arg(kindList(m_unshown)));
    QString reply;
    if (!m_prompter.ask(
            tr("Save over %1 anyway, or save under another name? [Yes/No/Saveas] <Saveas>:")
                .arg(shown(m_path)),
            reply)) {
        unanswered();
        return;
    }
    // No ends without a message. A reply that is none of the three also saves nothing, but counts
    // as a failure.
    if (isYes(reply))
        saveTo(m_path);
    else if (isSaveAs(reply))
        saveAs();
    else if (!isNo(reply))
        m_prompter.fail(tr("Answer Yes, No or Saveas: nothing was saved."));
}

void FileCommands::saveAs()
{
    QString name;
    bool confirmed = false;
    if (!askName(tr("Save drawing as:"), name, confirmed)) {
        unanswered();
        return;
    }
    if (name.isEmpty())
        return;
    const QString path = absolute(name);
    const bool over = sameFile(path, m_path);
    // With unshown kinds, a new target only brings a notice, as the old file keeps them; the
    // drawing's own file needs a Yes.
    if (!m_unshown.empty()) {
        if (!over)
            m_prompter.say(tr("Saving drops what this host does not show: %1; %2 keeps them.")
                               .arg(kindList(m_unshown), shown(m_path)));
        else if (!askYes(tr("Saving drops what this host does not show: %1. Save over %2 "
                            "anyway? [Yes/No] <No>:")
                             .arg(kindList(m_unshown), shown(path))))
            return;
    }
    // The drawing's own file is left out here: it was asked about above if saving would drop
    // anything. A name confirmed beforehand is not asked about again.
    if (!over && !confirmed && QFileInfo::exists(path)
        && !askYes(tr("%1 already exists. Replace it? [Yes/No] <No>:").arg(shown(path))))
        return;
    saveTo(path);
}

// A script that leaves a question of SAVE or SAVEAS open has not had its drawing saved:
// a failure, so that the run ends with a failure status.
void FileCommands::unanswered()
{
    m_prompter.fail(tr("The question was not answered: nothing was saved."));
}

void FileCommands::newDrawing()
{
    if (!mayDiscard(QStringLiteral("NEW")))
        return;
    // Must come before replaceDrawing(), which takes the settings snapshot that later comparisons
    // use.
    m_vars.setDrawingHasFile(false); // the profile's settings for a drawing without a file
    replaceDrawing(dr::Drawing(), QString(), DrawingCommands::Framing::Start);
    m_unshown.clear();
}

void FileCommands::quit()
{
    // The window asks as it closes; without one, nothing unsaved may go.
    if (!m_question && !mayDiscard(QStringLiteral("QUIT")))
        return;
    emit quitRequested();
}

// Reads into a separate result first, so that a cancelled or failed read, or a refusal to discard,
// leaves the present drawing as it is.
bool FileCommands::openFile(const QString& name)
{
    const QString path = absolute(name);
    dr::DxfOpenResult opened;
    {
        // The inner scope ends the progress before any message or question. WindowProgress
        // swallows keys and clicks while it works, so a question asked inside the scope could not
        // be answered.
        const Working working(m_progress, FileProgress::Work::Open);
        opened = dr::DxfReader::open(path, working.report());
    }
    dr::DxfReadResult& read = opened.read;
    if (read.cancelled) {
        m_prompter.say(tr("Opening %1 was cancelled: the drawing is as it was.").arg(shown(path)));
        return false;
    }
    if (!read.ok) {
        m_prompter.fail(tr("Cannot open %1: %2.").arg(shown(path), read.error));
        return false;
    }
    // Asked only after a successful read, so a file that cannot be opened does not first make the
    // user save or discard.
    if (!mayDiscard(QStringLiteral("OPEN")))
        return false;
    // Counted before the drawing is moved away on the next line.
    const std::size_t count = opened.drawing.size(); // the view draws every kind it holds
    replaceDrawing(std::move(opened.drawing), path, DrawingCommands::Framing::Extents);
    m_unshown = std::move(read.content.unshown);
    m_vars.setDrawingHasFile(true); // its settings are its own: the profile keeps the user's
    // A refused setting is reported but does not stop the opening.
    for (const QString& refusal : DrawingHeader::apply(m_vars, read.content.header))
        m_prompter.say(refusal);
    // replaceDrawing() took its snapshot before the file's settings were applied; without this
    // second one the drawing could count as modified as soon as it opened.
    m_savedHeader = DrawingHeader::snapshot(m_vars); // the file's own, as far as taken
    emit stateChanged();
    m_prompter.say(tr("Opened %1 (objects shown: %2).").arg(shown(path)).arg(count));
    if (!read.content.skipped.empty())
        m_prompter.say(tr("Left out: %1.").arg(kindList(read.content.skipped)));
    if (!m_unshown.empty())
        m_prompter.say(tr("Read but not shown, of kinds this host does not show (SAVE drops "
                          "them): %1.")
                           .arg(kindList(m_unshown)));
    return true;
}

bool FileCommands::mayDiscard(const QString& command)
{
    if (!isModified())
        return true;
    if (!m_question) {
        m_prompter.fail(tr("%1 has unsaved changes, which %2 does not discard in batch mode: "
                           "SAVE or SAVEAS them first.")
                            .arg(fileName(), command));
        return false;
    }
    switch (m_question(fileName())) {
    case Choice::Save:
        save();
        // save() may fail, be declined or go unanswered, and it returns nothing, so the modified
        // state tells whether the work was really kept.
        return !isModified();
    case Choice::Discard:
        return true;
    case Choice::Cancel:
        break;
    }
    return false;
}

bool FileCommands::askName(const QString& prompt, QString& name, bool& confirmed)
{
    // The name handed over serves one prompt only and is cleared with its confirmation, so the
    // next command asks again. Prompt and name are still said, as if typed.
    if (!m_nextName.isEmpty()) {
        name = m_nextName;
        confirmed = m_nextConfirmed;
        m_nextName.clear();
        m_nextConfirmed = false;
        m_prompter.say(prompt + u' ' + name);
        return true;
    }
    confirmed = false;
    return m_prompter.ask(prompt, name);
}

bool FileCommands::askYes(const QString& question)
{
    QString reply;
    if (!m_prompter.ask(question, reply)) {
        unanswered();
        return false;
    }
    return isYes(reply);
}

// The path, the state to compare with and m_unshown change only after the write has succeeded; a
// failed save leaves the drawing modified and under its old name.
bool FileCommands::saveTo(const QString& path)
{
    QString error;
    const Working working(m_progress, FileProgress::Work::Save);
    if (!dr::DxfWriter::write(path, m_commands.drawing(), DrawingHeader::fromVars(m_vars), &error,
            working.report())) {
        m_prompter.fail(tr("Cannot save %1: %2.").arg(shown(path), error));
        return false;
    }
    m_path = path;
    m_vars.setDrawingHasFile(true); // from now on its settings go with the file
    m_savedChange = m_commands.drawing().changeCount();
    m_savedHeader = DrawingHeader::snapshot(m_vars);
    m_unshown.clear(); // the file now holds what the drawing holds
    m_prompter.say(tr("Saved %1.").arg(shown(path)));
    emit stateChanged();
    return true;
}

void FileCommands::replaceDrawing(
    dr::Drawing drawing, const QString& path, DrawingCommands::Framing framing)
{
    m_commands.replaceDrawing(std::move(drawing), framing);
    m_path = path;
    // Taken from the drawing now in place, as the count of the one it replaced says nothing about
    // it.
    m_savedChange = m_commands.drawing().changeCount();
    m_savedHeader = DrawingHeader::snapshot(m_vars);
    emit stateChanged();
}

// Gives for example "MESH (2), TABLE (1)", in the map's key order.
QString FileCommands::kindList(const std::map<QString, int>& kinds)
{
    QStringList list;
    for (const auto& [kind, count] : kinds)
        list << tr("%1 (%2)").arg(kind).arg(count);
    return list.join(QLatin1String(", "));
}
