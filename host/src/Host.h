#pragma once

// The host itself, as the shell, the preferences module and the tests drive it.
// Modules never include this: they see only host/*.h.

#include "ZuExport.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

namespace zu {

struct HostOptions {
    QString profileDir;     // empty: the per-user configuration folder
    QString moduleDir;      // empty: the program's module folder (ProgramFolders)
    QString translationDir; // empty: <moduleDir>/translations if there, else the program's
    QString helpDir;        // empty: the program's help folder
    bool reduced = false;   // the reduced edition (Zux::isQK)
};

// Where a system variable's value is kept: with the user (in the profile), with the drawing
// (in its file; a drawing without a file keeps it in the profile), or for the session.
enum class VarHome { User, Drawing, Session };

// One system variable as the store describes it.
struct VarInfo {
    QString name;
    short type = 0;        // RTREAL, RTPOINT, RTSHORT, RTSTR
    bool readOnly = false;
    QVariant defaultValue; // double, QPointF, int (short range) or QString
    QString range;         // what it accepts, for messages: "1 to 100", "> 0", ...
    VarHome home = VarHome::User;
};

class ZUHOST_EXPORT SysVars {
public:
    virtual ~SysVars() = default;
    virtual QStringList names() const = 0; // sorted
    virtual bool contains(const QString& name) const = 0; // ignoring case
    virtual VarInfo info(const QString& name) const = 0;
    // double, QPointF, int or QString; invalid for an unknown name.
    virtual QVariant value(const QString& name) const = 0;
    // The checked write of zuedSetVar, from a QVariant of the variable's kind; the
    // status codes of zuedSetVar. Read-only variables refuse it.
    virtual int setValue(const QString& name, const QVariant& value) = 0;
    // Test and profile use: stores any value of the right kind, past every range check.
    virtual bool plant(const QString& name, const QVariant& value) = 0;
    // Makes zuedGetVar / zuedSetVar of that name fail (RTERROR) until switched off.
    virtual void setReadFails(const QString& name, bool fails) = 0;
    virtual void setWriteFails(const QString& name, bool fails) = 0;
    // Called after every successful zuedSetVar, with the name and the new value.
    virtual void setWriteObserver(std::function<void(const QString&, const QVariant&)> observer) = 0;
    // Whether the drawing has a file of its own. While it has, the drawing's variables
    // are its own: what is written to them stays out of the profile, which keeps their
    // values for the drawing without a file. Once it has none again (NEW), they take the
    // profile's values back.
    virtual void setDrawingHasFile(bool hasFile) = 0;
};

class ZUHOST_EXPORT Host {
public:
    explicit Host(const HostOptions& options); // at most one at a time
    ~Host();                                   // unloads modules, saves
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host* instance();
    const HostOptions& options() const;
    QString profileDir() const;
    QString moduleDir() const;

    SysVars& vars();

    // Lines for the command line; held until a sink is set.
    void setMessageSink(std::function<void(const QString&)> sink);
    void message(const QString& line);

    // Answers zuedGetString: returns RTNORM with the reply, or RTCAN.
    void setPromptProvider(std::function<int(const QString& prompt, QString& reply)> provider);
    void setHelpHandler(std::function<void(const QString& helpFile, const QString& topic)> handler);
    void setAssertHandler(std::function<void(const QString& condition, const QString& source,
                                             int line, const QString& message)> handler);
    void setMainWindow(QWidget* window);
    QWidget* mainWindow() const;

    // Runs a command by global or local name, ignoring case; false when unknown.
    // The profile is saved when the command ends (saveSoon).
    bool runCommand(const QString& name);
    bool hasCommand(const QString& name) const;
    QStringList commandNames() const;

    bool loadModule(const QString& fileName, QString* error = nullptr);
    bool unloadModule(const QString& fileName);
    QStringList loadedModules() const;

    // Saves changed variables and the registry, each with one atomic write.
    bool save();
    // What the end of a command asks for: a save now, or, when the last one was less
    // than half a second ago, one within that half second, so that a script's commands
    // share a write. A kill loses at most that half second.
    void saveSoon();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace zu
