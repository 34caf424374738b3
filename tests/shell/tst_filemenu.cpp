/*
 * Checks the main window's side of the file commands: its title and modified mark, the menu
 * entries that open a file dialog, and the question on closing. The fixture supplies window and
 * interpreter; a test changes the drawing by typed commands and then works the menu or closes the
 * window. Dialogs are modal and hold up the test, so their answer is left with a ModalWatcher
 * before the action that opens them.
 */
#include "MainWindowTesting.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

class tst_FileMenu : public QObject, zutest::MainWindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theTitleShowsTheNameAndUnsavedChanges();
    void openAndSaveAsTakeTheNameFromAFileDialog();
    void closingWithUnsavedChangesAsksFirst();
    void aNameTypedWithoutExtensionIsSavedAsDxf();

private:
    // The next file dialog picks `name` in the temporary folder.
    void answerFileDialog(zutest::ModalWatcher& watcher, const QString& name);
    QString path(const QString& name) const;

    QTemporaryDir m_dir;
};

void tst_FileMenu::init()
{
    QTest::failOnWarning(QRegularExpression("QObject::connect"));
    newHost();
    QVERIFY(openWindow());
}

void tst_FileMenu::cleanup()
{
    closeWindow();
    for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files))
        QFile::remove(path(name));
}

// Only leaves the answer with the watcher; it runs when the dialog appears, so this must come
// before the trigger. It names the line edit of Qt's own file dialog, which a native dialog would
// not have.
void tst_FileMenu::answerFileDialog(zutest::ModalWatcher& watcher, const QString& name)
{
    watcher.onNextDialog([this, name](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        auto* edit = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        QVERIFY(edit);
        edit->setText(path(name)); // typed, as a user does
        // QFileDialog makes accept() protected while QDialog has it public. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept(); // as the Open or Save button does
    });
}

QString tst_FileMenu::path(const QString& name) const
{
    return QDir(m_dir.path()).filePath(name);
}

void tst_FileMenu::theTitleShowsTheNameAndUnsavedChanges()
{
    // windowTitle() gives the text with Qt's "[*]" in it; whether the star is shown depends on
    // isWindowModified(), checked apart.
    QCOMPARE(m_window->windowTitle(), QString("Untitled[*] - zuhost"));
    QVERIFY(!m_window->isWindowModified());

    m_interpreter->enter("LINE 0,0 1,1\n");
    QVERIFY(m_window->isWindowModified());

    m_interpreter->enter("SAVEAS " + path("plan.dxf"));
    QCOMPARE(m_window->windowTitle(), QString("plan.dxf[*] - zuhost"));
    QVERIFY(!m_window->isWindowModified());

    m_interpreter->enter("U");
    QVERIFY(m_window->isWindowModified());
}

void tst_FileMenu::openAndSaveAsTakeTheNameFromAFileDialog()
{
    zutest::ModalWatcher watcher;
    m_interpreter->enter("CIRCLE 2,2 1");
    answerFileDialog(watcher, "first.dxf");
    action("&Save")->trigger(); // no file yet: the dialog asks for one
    // Nothing pending means that the dialog did appear and was answered.
    QCOMPARE(watcher.pendingActions(), 0);
    QCOMPARE(m_window->windowTitle(), QString("first.dxf[*] - zuhost"));

    // On the command line a blank parts the words, so a name with blanks shows that the dialog's
    // choice arrives whole.
    answerFileDialog(watcher, "with blanks in it.dxf");
    action("Save &As...")->trigger();
    QCOMPARE(watcher.pendingActions(), 0);
    QCOMPARE(m_window->windowTitle(), QString("with blanks in it.dxf[*] - zuhost"));

    // The drawing was just saved, so NEW empties it unasked, and the circle counted below can only
    // come from the file.
    m_interpreter->enter("NEW");
    QCOMPARE(m_interpreter->drawingCommands().drawing().size(), std::size_t(0));
    answerFileDialog(watcher, "with blanks in it.dxf");
    action("&Open...")->trigger();

    QCOMPARE(watcher.pendingActions(), 0);
    QCOMPARE(m_interpreter->drawingCommands().drawing().size(), std::size_t(1));
    QVERIFY(watcher.boxes().isEmpty()); // nothing unsaved, nothing asked
}

void tst_FileMenu::closingWithUnsavedChangesAsksFirst()
{
    zutest::ModalWatcher watcher; // answers the box as Escape does: Cancel
    m_interpreter->enter("LINE 0,0 3,4\n");

    QVERIFY(!m_window->close());
    m_interpreter->enter("QUIT"); // closes the window, which asks the same

    const QString question = "The drawing Untitled has unsaved changes. Save them?";
    // One question for close() and one for QUIT, and neither got past Cancel.
    QCOMPARE(watcher.texts(), QStringList({ question, question }));
    QVERIFY(m_window->isVisible());
    // Cancel wrote no file either.
    QVERIFY(QDir(m_dir.path()).isEmpty());
    QCOMPARE(m_interpreter->drawingCommands().drawing().size(), std::size_t(1));

    m_interpreter->enter("SAVEAS " + path("kept.dxf"));
    watcher.clear();
    QVERIFY(m_window->close()); // nothing unsaved: closes unasked
    QVERIFY(watcher.texts().isEmpty());
}

QTEST_MAIN(tst_FileMenu)
// The dialog shows DXF drawings only: a drawing saved as "plan" would not be found again.
void tst_FileMenu::aNameTypedWithoutExtensionIsSavedAsDxf()
{
    zutest::ModalWatcher watcher;
    m_interpreter->enter("CIRCLE 2,2 1");
    answerFileDialog(watcher, "plan");
    action("Save &As...")->trigger();

    QCOMPARE(watcher.pendingActions(), 0);
    // The drawing takes the completed name too, not just the file on disk.
    QCOMPARE(m_window->windowTitle(), QString("plan.dxf[*] - zuhost"));
    QVERIFY(QFile::exists(path("plan.dxf")));
    QVERIFY(!QFile::exists(path("plan")));
}

#include "tst_filemenu.moc"
