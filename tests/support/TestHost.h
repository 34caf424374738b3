#pragma once

// Test support: a fresh host in a temporary profile per test, with records of what
// the code under test asked of it.

#include "../../host/src/Host.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

namespace zutest {

struct Assertion {
    QString condition;
    QString source;
    int line = 0;
    QString message;
};

struct VarWrite {
    QString name;
    QVariant value;
};

class TestHost {
public:
    // A host on a new temporary profile, modules from the build's bin folder.
    explicit TestHost(bool reduced = false);
    // A host on a given profile folder (to test persistence across restarts).
    TestHost(const QString& profileDir, bool reduced);
    ~TestHost();

    zu::Host& host();
    QString profileDir() const;

    // Stores a value past every range check, as a stored profile can carry it.
    void plant(const QString& name, const QVariant& value);
    QVariant value(const QString& name) const;
    short shortValue(const QString& name) const;
    double realValue(const QString& name) const;
    QPointF pointValue(const QString& name) const;
    QString stringValue(const QString& name) const;

    void failRead(const QString& name, bool fails = true);
    void failWrite(const QString& name, bool fails = true);

    // Successful writes through zuedSetVar, in order.
    QList<VarWrite> writes() const;
    QStringList writtenNames() const;
    // The prompt: replies are taken in order; an empty queue answers RTCAN.
    void queueReply(const QString& reply);
    void queueCancel();
    QStringList prompts() const;
    // Help requests; a null topic is recorded as a null QString.
    QStringList helpTopics() const;
    QList<Assertion> assertions() const;
    QStringList messages() const; // command-line lines
    void clearRecords();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Watches for modal widgets while it lives. A QMessageBox is recorded and closed
// with its default (or only) button; any other modal widget goes to the handler
// that was queued first (or is rejected when none is queued).
class ModalWatcher {
public:
    ModalWatcher();
    ~ModalWatcher();

    struct Box {
        QString title;
        QString text;
        int icon = 0; // QMessageBox::Icon
    };
    QList<Box> boxes() const;
    QStringList texts() const;
    void clear();

    // Queue an action for the next modal widget that is not a message box.
    void onNextDialog(std::function<void(QWidget* dialog)> action);
    int pendingActions() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace zutest
