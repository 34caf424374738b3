/*
 * Connects the window's file entries to the command interpreter. Where a name is needed, a slot
 * gets it from a dialog, hands it over with setNextName() and then enters the command; the name
 * has to be there before the command's prompt looks for it. The title follows the file commands'
 * own signal and the end of each command, and the entries are disabled while the interpreter is
 * busy.
 */
#include "FileMenu.h"

#include "CommandInterpreter.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

namespace {

QString dxfFilter()
{
    return FileMenu::tr("DXF drawings (*.dxf);;All files (*)");
}

} // namespace

FileMenu::FileMenu(QMainWindow* window, CommandInterpreter& interpreter, QMenu* menu)
    : QObject(window)
    , m_window(window)
    , m_interpreter(interpreter)
    , m_files(interpreter.fileCommands())
{
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop looks them up.
    const struct {
        const char* text;
        QKeySequence::StandardKey key;
        void (FileMenu::*slot)();
    } entries[] = {
        { QT_TR_NOOP("&New"), QKeySequence::New, &FileMenu::onNew },
        { QT_TR_NOOP("&Open..."), QKeySequence::Open, &FileMenu::onOpen },
        { QT_TR_NOOP("&Save"), QKeySequence::Save, &FileMenu::onSave },
        { QT_TR_NOOP("Save &As..."), QKeySequence::SaveAs, &FileMenu::onSaveAs },
    };
    for (const auto& entry : entries) {
        QAction* action = menu->addAction(tr(entry.text));
        action->setShortcut(entry.key);
        connect(action, &QAction::triggered, this, entry.slot);
        m_actions << action;
    }
    menu->addSeparator();

    // With a question set, mayDiscard() asks the user instead of refusing, and quit() leaves the
    // check for unsaved changes to the closing window.
    m_files.setSaveQuestion([this](const QString& name) { return askToSave(name); });
    connect(&m_files, &FileCommands::stateChanged, this, &FileMenu::updateTitle);
    connect(&m_files, &FileCommands::quitRequested, m_window, &QWidget::close);
    // Editing the drawing emits no stateChanged(), so the modified mark is looked at again after
    // each command.
    connect(&m_interpreter, &CommandInterpreter::commandEnded, this, &FileMenu::updateTitle);
    connect(&m_interpreter, &CommandInterpreter::busyChanged, this, &FileMenu::onBusyChanged);
    updateTitle();
}

bool FileMenu::mayClose()
{
    return m_files.mayDiscard(QStringLiteral("closing")); // named only where no window asks
}

void FileMenu::onNew()
{
    runWhenIdle(QStringLiteral("NEW"));
}

void FileMenu::onOpen()
{
    // Checked before the dialog: a name set while runWhenIdle() holds the command back would stay
    // behind and answer a later prompt.
    if (m_interpreter.isBusy())
        return;
    const QString name
        = QFileDialog::getOpenFileName(m_window, tr("Open Drawing"), dialogFolder(), dxfFilter());
    if (name.isEmpty())
        return;
    m_files.setNextName(name, false);
    runWhenIdle(QStringLiteral("OPEN"));
}

// A drawing without a file yet gets its name from the dialog, as Save As does.
void FileMenu::onSave()
{
    if (m_files.path().isEmpty())
        onSaveAs();
    else
        runWhenIdle(QStringLiteral("SAVE"));
}

// The dialog asks before it replaces a file, so the command does not ask again.
void FileMenu::onSaveAs()
{
    if (m_interpreter.isBusy())
        return;
    const QString name = askSaveName();
    if (name.isEmpty())
        return;
    m_files.setNextName(name, true);
    runWhenIdle(QStringLiteral("SAVEAS"));
}

// The menu's command would become the answer of an open prompt.
void FileMenu::onBusyChanged(bool busy)
{
    for (QAction* action : std::as_const(m_actions))
        action->setEnabled(!busy);
}

void FileMenu::updateTitle()
{
    // Qt shows [*] as an asterisk while the window is marked modified and leaves it out otherwise;
    // setWindowModified() needs it in the title.
    m_window->setWindowTitle(tr("%1[*] - zuhost").arg(m_files.fileName()));
    m_window->setWindowModified(m_files.isModified());
}

FileCommands::Choice FileMenu::askToSave(const QString& name)
{
    const auto answer = QMessageBox::question(m_window, tr("zuhost"),
        tr("The drawing %1 has unsaved changes. Save them?").arg(name),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard)
        return FileCommands::Choice::Discard;
    // Anything but Save or Discard, such as Escape, cancels.
    if (answer != QMessageBox::Save)
        return FileCommands::Choice::Cancel;
    // mayDiscard() runs the save that follows: for a drawing without a file it goes on to
    // saveAs(), which takes this name. Cancelling the dialog cancels the whole step, so the
    // drawing stays open.
    if (m_files.path().isEmpty()) {
        const QString file = askSaveName();
        if (file.isEmpty())
            return FileCommands::Choice::Cancel;
        m_files.setNextName(file, true);
    }
    return FileCommands::Choice::Save;
}

QString FileMenu::askSaveName()
{
    QFileDialog dialog(m_window, tr("Save Drawing As"), dialogFolder(), dxfFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("dxf")); // a name typed bare is still a drawing
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString FileMenu::dialogFolder() const
{
    return m_files.path().isEmpty() ? QDir::currentPath() : QFileInfo(m_files.path()).path();
}

void FileMenu::runWhenIdle(const QString& command)
{
    if (!m_interpreter.isBusy())
        m_interpreter.enter(command);
}
