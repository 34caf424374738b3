#pragma once

#include "DrawingCommands.h"
#include "EditingCommands.h"
#include "FileCommands.h"
#include "SysVarText.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QEventLoop;

namespace zu {
class Host;
}

// The command line's input language, as in CAD scripts: a space or a line end ends one
// input. An input names a command (global or local name, any case) or a system variable,
// whose value it shows and asks for; the inputs that follow answer the prompts, the
// host's prompts (zuedGetString) included.
class CommandInterpreter : public QObject {
    Q_OBJECT
public:
    // Script: a prompt that finds no input left is cancelled. Interactive: it waits, in a
    // nested event loop, for the next line or for cancel().
    enum class Mode { Script, Interactive };

    CommandInterpreter(zu::Host& host, Mode mode, QObject* parent = nullptr);
    ~CommandInterpreter() override;

    bool isBusy() const;
    // An open prompt takes a transparent command ('ZOOM, 'DSETTINGS, 'OSMODE): it runs
    // inside the command, which then asks again.
    bool takesTransparent() const;
    QString prompt() const; // what the next input answers
    // A text prompt is open: a blank is part of the answer, not its end.
    bool wantsText() const;
    // The command or variable whose prompt is open; empty at the command prompt.
    QString runningCommand() const;
    // True once an input named an unknown command or gave a value that was refused.
    bool hadErrors() const;
    static QString commandPrompt();
    // The names of the commands built into the interpreter, as the command line takes them.
    static QStringList builtinCommands();
    // The drawing and its commands, for the views.
    DrawingCommands& drawingCommands();
    // The drawing's file, for the window's menu and title.
    FileCommands& fileCommands();

public slots:
    // Appends one or more lines of input and runs what they complete.
    void enter(const QString& lines);
    // A point picked in the view: `exact` is the input, `shown` what the history echoes.
    void enterPicked(const QString& exact, const QString& shown);
    // Escape: cancels the open prompt.
    void cancel();
    // No more input comes: what is pending is dropped and every prompt is cancelled.
    void close();

signals:
    void transcriptLine(const QString& line);
    void promptChanged(const QString& prompt);
    // When input starts to run and when it has all run.
    void busyChanged(bool busy);
    // After each command or variable, so that views can show its effect.
    void commandEnded();

private:
    struct Builtin {
        const char* name;
        void (CommandInterpreter::*run)();
        bool transparent; // may run inside another command's prompt
    };
    static const std::vector<Builtin>& builtins();
    static const Builtin* findBuiltin(const QString& name);

    void runPending();
    void runInput(const QString& input);
    // Runs the command or variable an input names; false when it names none.
    bool runNamed(const QString& name);
    // A reply with a leading apostrophe: the command it names runs; false for a reply
    // that is no such request.
    bool runTransparent(const QString& reply);
    void runVariable(const QString& name);
    void loadModuleCommand();
    void preferencesCommand();
    void helpCommand();
    void lineCommand();
    void circleCommand();
    void eraseCommand();
    void undoCommand();
    void zoomCommand();
    void limitsCommand();
    void openCommand();
    void saveCommand();
    void saveAsCommand();
    void newCommand();
    void quitCommand();

    // The prompts, lines and failures of the drawing's commands go through this one.
    DrawingCommands::Prompter prompter();

    bool takeInput(QString& input);
    bool awaitInput(QString& input);
    // Shows the prompt and takes the next input; false when cancelled.
    bool ask(const QString& prompt, QString& reply);
    // The same for a text that may hold blanks: the rest of the line answers it.
    bool askText(const QString& prompt, QString& reply);
    void setPrompt(const QString& prompt);
    void say(const QString& line);
    void fail(const QString& line);

    zu::Host& m_host;
    const Mode m_mode;
    const SysVarText m_text;
    QString m_pending; // input not yet taken, from m_taken on; every line ends with '\n'
    qsizetype m_taken = 0;
    bool m_lineEnded = false; // the input taken last was the last of its line
    bool m_wholeLine = false; // a text prompt is open: a blank does not end its input
    QString m_prompt;
    QString m_command; // what runs, as typed
    QEventLoop* m_waiter = nullptr; // the nested loop of an open interactive prompt
    bool m_running = false;
    bool m_cancelled = false;
    bool m_closed = false;
    bool m_errors = false;
    bool m_asking = false; // a prompt waits for its answer
    bool m_transparent = false; // a transparent command runs
    QString m_lastCommand; // Enter at an empty Command: runs it again
    QHash<QString, QString> m_echoAs; // picked points' inputs and how the history shows them
    DrawingCommands m_drawing;
    EditingCommands m_editing;
    FileCommands m_files;
};
