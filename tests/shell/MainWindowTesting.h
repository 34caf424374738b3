#pragma once

// The main window over a test host, as the shell's window tests start it: a test class
// derives from it and opens the window in init(), after planting what the host must hold.

#include "CommandInterpreter.h"
#include "CommandLine.h"
#include "MainWindow.h"

#include <TestHost.h>

#include <QAction>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>

namespace zutest {

// Answers prompts as a person does: each step runs once its prompt opens, inside the
// prompt's nested event loop.
class Steps : public QObject {
public:
    explicit Steps(CommandInterpreter& interpreter)
    {
        connect(&interpreter, &CommandInterpreter::promptChanged, this, [this](const QString& p) {
            if (m_steps.empty() || !p.startsWith(m_steps.front().first))
                return;
            std::function<void()> action = m_steps.front().second;
            m_steps.pop_front();
            QTimer::singleShot(0, this, action);
        });
    }
    void add(const QString& prompt, std::function<void()> action)
    {
        m_steps.emplace_back(prompt, std::move(action));
    }
    bool done() const { return m_steps.empty(); }

private:
    std::deque<std::pair<QString, std::function<void()>>> m_steps;
};

class MainWindowFixture {
protected:
    void newHost() { m_host = std::make_unique<TestHost>(); }

    // The interpreter and the window over the host, shown; false when it never showed.
    bool openWindow()
    {
        m_interpreter = std::make_unique<CommandInterpreter>(
            m_host->host(), CommandInterpreter::Mode::Interactive);
        m_window = std::make_unique<MainWindow>(m_host->host(), *m_interpreter);
        m_window->show();
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    void closeWindow()
    {
        m_window.reset();
        m_interpreter.reset();
        m_host.reset();
    }

    // A line entered on the command line, as a user types it.
    void type(const QString& line) const
    {
        QLineEdit* input = m_window->commandLine()->input();
        input->setText(line);
        QTest::keyClick(input, Qt::Key_Return);
    }

    QAction* action(const QString& text) const
    {
        for (QAction* action : m_window->findChildren<QAction*>()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<CommandInterpreter> m_interpreter;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace zutest
