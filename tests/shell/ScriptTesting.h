#pragma once

// What the command tests drive: a host, its command interpreter reading a script, and the
// transcript it writes.

#include "CommandInterpreter.h"

#include <TestHost.h>

#include <QObject>
#include <QStringList>

#include <memory>

class ScriptFixture {
protected:
    // A fresh host on the profile folder, or on a temporary one, and its interpreter, whose
    // transcript lines `receiver` collects while it lives.
    void startScript(QObject* receiver, const QString& profileDir = QString())
    {
        endScript();
        m_host = profileDir.isEmpty() ? std::make_unique<zutest::TestHost>()
                                      : std::make_unique<zutest::TestHost>(profileDir, false);
        m_interpreter = std::make_unique<CommandInterpreter>(
            m_host->host(), CommandInterpreter::Mode::Script);
        m_transcript.clear();
        QObject::connect(m_interpreter.get(), &CommandInterpreter::transcriptLine, receiver,
            [this](const QString& line) { m_transcript << line; });
    }
    void endScript()
    {
        m_interpreter.reset();
        m_host.reset();
    }
    const zu::drafting::Drawing& drawing() const
    {
        return m_interpreter->drawingCommands().drawing();
    }

    std::unique_ptr<zutest::TestHost> m_host;
    std::unique_ptr<CommandInterpreter> m_interpreter;
    QStringList m_transcript;
};
