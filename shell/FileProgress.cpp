/*
 * Tells how far an open or save has come, but only once it has lasted a while. DelayedProgress
 * turns each step into a percentage and calls show() when that changes; the other classes put it
 * in the transcript or in a status bar. The caller must pair begin() with end(), and the value
 * returned by step() says whether the work should continue.
 */
#include "FileProgress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QStatusBar>
#include <QWidget>

#include <utility>

void DelayedProgress::begin(Work work)
{
    m_work = work;
    m_shown = -1;
    m_clock.start();
}

bool DelayedProgress::step(qint64 done, qint64 total)
{
    // A total of zero shows nothing, which also keeps the division valid. Percentages round down:
    // 50 of 200 gives 25, and 51 of 200 gives 25 again and is not shown twice.
    if (m_clock.elapsed() >= kDelayMs && total > 0) {
        const int percent = int(done * 100 / total);
        if (percent != m_shown) {
            m_shown = percent;
            show(m_work, percent);
        }
    }
    return goOn();
}

void DelayedProgress::end()
{
    // A value of -1 means nothing was shown, so quick work never calls hide().
    if (m_shown >= 0)
        hide();
    m_shown = -1;
}

QString DelayedProgress::text(Work work, int percent)
{
    return work == Work::Open ? tr("Opening: %1%").arg(percent) : tr("Saving: %1%").arg(percent);
}

DelayedProgress::Work DelayedProgress::work() const
{
    return m_work;
}

TranscriptProgress::TranscriptProgress(std::function<void(const QString&)> say)
    : m_say(std::move(say))
{
}

void TranscriptProgress::show(Work work, int percent)
{
    // Rounds down to tens: 47 gives 40, and 49 after it says nothing more.
    const int tenth = percent / 10 * 10;
    if (tenth > m_said) {
        m_said = tenth;
        m_say(text(work, tenth));
    }
}

void TranscriptProgress::hide()
{
    m_said = -1;
}

WindowProgress::WindowProgress(QStatusBar* statusBar, QObject* parent)
    : QObject(parent)
    , m_bar(new QProgressBar)
{
    m_bar->setObjectName(QStringLiteral("fileProgress"));
    m_bar->setRange(0, 100);
    m_bar->setMaximumWidth(m_bar->fontMetrics().horizontalAdvance(text(Work::Open, 100)) * 2);
    m_bar->hide();
    statusBar->addWidget(m_bar);
}

WindowProgress::~WindowProgress()
{
    // Destroyed in mid-work, it still removes the event filter and, if the bar was shown, restores
    // the cursor.
    if (m_working)
        end();
}

QProgressBar* WindowProgress::bar() const
{
    return m_bar;
}

void WindowProgress::begin(Work work)
{
    DelayedProgress::begin(work);
    m_stop = false;
    m_working = true;
    qApp->installEventFilter(this);
}

void WindowProgress::end()
{
    DelayedProgress::end();
    qApp->removeEventFilter(this);
    m_working = false;
}

void WindowProgress::show(Work work, int percent)
{
    m_bar->setFormat(text(work, percent));
    m_bar->setValue(percent);
    // Override cursors stack, so one is set only as the bar appears, to match the single restore
    // in hide().
    if (!m_bar->isVisible()) {
        m_bar->show();
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
}

void WindowProgress::hide()
{
    m_bar->hide();
    QApplication::restoreOverrideCursor();
}

bool WindowProgress::goOn()
{
    // Runs on every step, even before the bar shows, so that the window repaints and eventFilter()
    // can see Escape.
    QCoreApplication::processEvents();
    return !m_stop;
}

bool WindowProgress::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Escape stops an open but not a save. Other keys are swallowed, so that no command starts
        // while the work is running.
        if (work() == Work::Open && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            m_stop = true;
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    case QEvent::Close:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            // Ignoring the event keeps the window open until the work is done.
            event->ignore();
            return true;
        }
        return false;
    default:
        return false;
    }
}
