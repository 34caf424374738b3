#pragma once

#include "DrawingCommands.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace zu {
class SysVars;
}

// The drawing's file: OPEN, SAVE, SAVEAS, NEW and QUIT, the file's name and whether the
// drawing has changed since it was read or saved. File names are asked at the command
// line, so that scripts answer them; a name from the window's file dialog is handed over
// with setNextName(), since names may hold blanks, which end a typed input.
class FileCommands : public QObject {
    Q_OBJECT
public:
    enum class Choice { Save, Discard, Cancel };
    // The window's question before unsaved changes would be lost, given the drawing's name.
    using SaveQuestion = std::function<Choice(const QString& name)>;

    FileCommands(DrawingCommands::Prompter prompter, DrawingCommands& drawing, zu::SysVars& vars,
        QObject* parent = nullptr);

    QString fileName() const; // for the title: the file's name, or one for a new drawing
    QString path() const; // empty for a drawing never saved
    // The drawing changed since it was read or saved, or, for a drawing with a file, the
    // settings that file carries (its units, snap and grid, ...).
    bool isModified() const;

    // Without a question (batch mode) unsaved changes are never discarded: the command
    // that would lose them says so and fails.
    void setSaveQuestion(SaveQuestion question);
    // The next file-name prompt takes this name without asking; `confirmed` when the
    // user has already agreed to replace an existing file.
    void setNextName(const QString& name, bool confirmed);

    void open();
    void save();
    void saveAs();
    void newDrawing();
    void quit();

    // Reads the file into the drawing; a file that cannot be read changes nothing.
    bool openFile(const QString& name);
    // True when going on loses nothing: no unsaved changes, or they were saved, or the
    // user chose to discard them.
    bool mayDiscard(const QString& command);

signals:
    // The name or the modified state changed.
    void stateChanged();
    // QUIT, once nothing unsaved stands in the way (the window asks again as it closes).
    void quitRequested();

private:
    bool askName(const QString& prompt, QString& name, bool& confirmed);
    bool askYes(const QString& question); // false too when not answered, which it says
    void unanswered();
    bool saveTo(const QString& name);
    void replaceDrawing(
        zu::drafting::Drawing drawing, const QString& path, DrawingCommands::Framing framing);
    static QString kindList(const std::map<QString, int>& kinds);

    DrawingCommands::Prompter m_prompter;
    DrawingCommands& m_commands;
    zu::SysVars& m_vars;
    SaveQuestion m_question;
    QString m_path;
    std::uint64_t m_savedChange = 0;
    QVariantList m_savedHeader; // the drawing's own settings as read or saved
    std::map<QString, int> m_unshown; // read from the file, not in the drawing
    QString m_nextName;
    bool m_nextConfirmed = false;
};
