/*
 * Gives a test a real zu::Host whose outward calls are answered and recorded, and a watcher that
 * gets modal widgets out of the way. TestHost installs hooks on the host that append to lists in
 * its Impl; a test queues replies, runs the code, then reads the lists. ModalWatcher polls on a
 * timer, so it works from inside the event loop that a modal dialog runs: message boxes are
 * recorded and closed, other widgets get the queued actions in order. With nothing queued, both
 * cancel, so an unexpected prompt or dialog does not hold up the run.
 */
#include "TestHost.h"

#include <zuedapi.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <optional>

namespace zutest {

namespace {

QString moduleDir()
{
    // A non-empty ZU_BIN_DIR in the environment wins over the path built in; an empty one counts
    // as unset.
    const QString fromEnvironment = qEnvironmentVariable("ZU_BIN_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(ZU_BIN_DIR) : fromEnvironment;
}

} // namespace

struct TestHost::Impl {
    std::unique_ptr<QTemporaryDir> tempDir;
    // The hooks point into this Impl, and the lists below would be destroyed before host;
    // ~TestHost therefore resets host first, while they still exist.
    std::unique_ptr<zu::Host> host;
    QList<VarWrite> writes;
    std::deque<std::optional<QString>> replies; // nullopt: cancel
    QStringList prompts;
    QStringList helpTopics;
    QList<Assertion> assertions;
    QStringList messages;

    void start(const QString& profileDir, bool reduced);
};

void TestHost::Impl::start(const QString& profileDir, bool reduced)
{
    zu::HostOptions options;
    options.profileDir = profileDir;
    options.moduleDir = moduleDir();
    options.translationDir = options.moduleDir + QStringLiteral("/translations");
    options.helpDir = options.moduleDir;
    options.reduced = reduced;
    host = std::make_unique<zu::Host>(options);

    // The hooks go in after the host is built, so nothing it does in its constructor is recorded.
    host->vars().setWriteObserver([this](const QString& name, const QVariant& value) {
        writes.append({ name, value });
    });
    // The prompt is recorded even when it is cancelled, and a cancel leaves reply untouched. With
    // "5" and then a cancel queued, the first prompt gets RTNORM and "5", the second RTCAN, and a
    // third, with the queue empty, RTCAN too.
    host->setPromptProvider([this](const QString& prompt, QString& reply) {
        prompts << prompt;
        if (replies.empty())
            return int(RTCAN);
        const std::optional<QString> next = replies.front();
        replies.pop_front();
        if (!next)
            return int(RTCAN);
        reply = *next;
        return int(RTNORM);
    });
    host->setHelpHandler([this](const QString&, const QString& topic) { helpTopics << topic; });
    host->setAssertHandler(
        [this](const QString& condition, const QString& source, int line, const QString& text) {
            assertions.append({ condition, source, line, text });
        });
    host->setMessageSink([this](const QString& line) { messages << line; });
}

TestHost::TestHost(bool reduced)
    : d(std::make_unique<Impl>())
{
    d->tempDir = std::make_unique<QTemporaryDir>();
    d->start(d->tempDir->path(), reduced);
}

TestHost::TestHost(const QString& profileDir, bool reduced)
    : d(std::make_unique<Impl>())
{
    // tempDir stays null here: the folder is the caller's and outlives this host, so a second
    // TestHost can open it.
    d->start(profileDir, reduced);
}

TestHost::~TestHost()
{
    // The host saves into the profile before the temporary folder goes.
    d->host.reset();
}

zu::Host& TestHost::host()
{
    return *d->host;
}

QString TestHost::profileDir() const
{
    return d->host->profileDir();
}

void TestHost::plant(const QString& name, const QVariant& value)
{
    if (!d->host->vars().plant(name, value))
        qWarning("TestHost: cannot plant %s", qPrintable(name));
}

QVariant TestHost::value(const QString& name) const
{
    return d->host->vars().value(name);
}

short TestHost::shortValue(const QString& name) const
{
    // Goes through int and keeps the low 16 bits: 65537 comes back as 1.
    return short(value(name).toInt());
}

double TestHost::realValue(const QString& name) const
{
    return value(name).toDouble();
}

QPointF TestHost::pointValue(const QString& name) const
{
    return value(name).toPointF();
}

QString TestHost::stringValue(const QString& name) const
{
    return value(name).toString();
}

namespace {

// A misspelt name would switch nothing and let the test pass for the wrong reason.
bool knownVariable(const zu::SysVars& vars, const QString& name)
{
    if (vars.contains(name))
        return true;
    qWarning("TestHost: no variable %s to make fail", qPrintable(name));
    return false;
}

} // namespace

void TestHost::failRead(const QString& name, bool fails)
{
    if (knownVariable(d->host->vars(), name))
        d->host->vars().setReadFails(name, fails);
}

void TestHost::failWrite(const QString& name, bool fails)
{
    if (knownVariable(d->host->vars(), name))
        d->host->vars().setWriteFails(name, fails);
}

QList<VarWrite> TestHost::writes() const
{
    return d->writes;
}

QStringList TestHost::writtenNames() const
{
    QStringList names;
    for (const VarWrite& write : d->writes)
        names << write.name;
    return names;
}

void TestHost::queueReply(const QString& reply)
{
    d->replies.emplace_back(reply);
}

void TestHost::queueCancel()
{
    d->replies.emplace_back(std::nullopt);
}

QStringList TestHost::prompts() const
{
    return d->prompts;
}

QStringList TestHost::helpTopics() const
{
    return d->helpTopics;
}

QList<Assertion> TestHost::assertions() const
{
    return d->assertions;
}

QStringList TestHost::messages() const
{
    return d->messages;
}

// Queued replies are not records and stay in the queue.
void TestHost::clearRecords()
{
    d->writes.clear();
    d->prompts.clear();
    d->helpTopics.clear();
    d->assertions.clear();
    d->messages.clear();
}

struct ModalWatcher::Impl {
    QTimer timer;
    QList<Box> boxes;
    std::deque<std::function<void(QWidget*)>> actions;
    // Widgets whose action is still running (it may run a nested loop of its own).
    QList<QPointer<QWidget>> inHand;

    void check();
    void closeBox(QMessageBox* box);
};

void ModalWatcher::Impl::check()
{
    QWidget* widget = QApplication::activeModalWidget();
    // A widget in hand is left alone while its action waits or runs; else the next tick would
    // reject it or give it the next action.
    if (!widget || !widget->isVisible() || inHand.contains(widget))
        return;
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        closeBox(box);
        return;
    }
    if (actions.empty()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->reject();
        else
            widget->close();
        return;
    }
    // Run from a call of its own: a timer does not fire again while its own slot
    // runs, and the action may open a nested modal loop that needs watching too.
    std::function<void(QWidget*)> action = std::move(actions.front());
    actions.pop_front();
    const QPointer<QWidget> guard(widget);
    inHand.append(guard);
    // The guard turns null if the dialog dies before the call, and the timer as context drops the
    // call if the watcher dies first.
    QTimer::singleShot(0, &timer, [this, guard, action = std::move(action)] {
        if (guard)
            action(guard);
        // Once released, a dialog that is still open counts as new: the next tick gives it the
        // next action or rejects it.
        inHand.removeAll(guard);
        inHand.removeAll(nullptr);
    });
}

namespace {

// The button that Escape would press, as the box chooses it; else its default or
// first button.
QAbstractButton* closingButton(QMessageBox* box)
{
    const QList<QAbstractButton*> buttons = box->buttons();
    if (box->escapeButton())
        return box->escapeButton();
    if (buttons.size() == 1)
        return buttons.first();
    if (QAbstractButton* cancel = box->button(QMessageBox::Cancel))
        return cancel;
    // A role decides only when exactly one button has it: Yes and No without Cancel gives No,
    // while two reject buttons settle nothing and the search goes on.
    for (QMessageBox::ButtonRole role : { QMessageBox::RejectRole, QMessageBox::NoRole }) {
        QList<QAbstractButton*> withRole;
        for (QAbstractButton* button : buttons) {
            if (box->buttonRole(button) == role)
                withRole << button;
        }
        if (withRole.size() == 1)
            return withRole.first();
    }
    if (box->defaultButton())
        return box->defaultButton();
    return buttons.isEmpty() ? nullptr : buttons.first();
}

} // namespace

void ModalWatcher::Impl::closeBox(QMessageBox* box)
{
    // Recorded before the click, which ends the box and may let other code run.
    boxes.append({ box->windowTitle(), box->text(), int(box->icon()) });
    if (QAbstractButton* button = closingButton(box))
        button->click();
    else
        box->reject();
}

ModalWatcher::ModalWatcher()
    : d(std::make_unique<Impl>())
{
    d->timer.setInterval(10);
    // The raw pointer holds because the timer is a member of the Impl and stops with it.
    QObject::connect(&d->timer, &QTimer::timeout, [impl = d.get()] { impl->check(); });
    d->timer.start();
}

ModalWatcher::~ModalWatcher() = default;

QList<ModalWatcher::Box> ModalWatcher::boxes() const
{
    return d->boxes;
}

QStringList ModalWatcher::texts() const
{
    QStringList list;
    for (const Box& box : d->boxes)
        list << box.text;
    return list;
}

void ModalWatcher::clear()
{
    d->boxes.clear();
}

// Actions are taken first in, first out, and message boxes use none up.
void ModalWatcher::onNextDialog(std::function<void(QWidget* dialog)> action)
{
    d->actions.push_back(std::move(action));
}

// An action leaves this count when it is taken, just before it runs.
int ModalWatcher::pendingActions() const
{
    return int(d->actions.size());
}

} // namespace zutest
