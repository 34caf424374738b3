#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>

#include <functional>

class QProgressBar;
class QStatusBar;

// What FileCommands tells while it opens or saves a drawing: begin(), step() as the file
// is read or written, end().
class FileProgress {
public:
    enum class Work { Open, Save };
    virtual ~FileProgress() = default;

    virtual void begin(Work work) = 0;
    // `done` of `total` so far; false asks an open to stop.
    virtual bool step(qint64 done, qint64 total) = 0;
    virtual void end() = 0;
};

// Shows the percentage only once the work has taken half a second: a short open or save
// shows nothing.
class DelayedProgress : public FileProgress {
    Q_DECLARE_TR_FUNCTIONS(FileProgress)
public:
    static constexpr int kDelayMs = 500;

    void begin(Work work) override;
    bool step(qint64 done, qint64 total) override;
    void end() override;

protected:
    // "Opening: 40%" or "Saving: 40%".
    static QString text(Work work, int percent);
    Work work() const;
    virtual void show(Work work, int percent) = 0; // each time the percentage moves
    virtual void hide() { } // after show(), as the work ends
    virtual bool goOn() { return true; } // at every step

private:
    Work m_work = Work::Open;
    QElapsedTimer m_clock;
    int m_shown = -1; // nothing shown
};

// Batch mode's: a transcript line at every tenth of the work, asked for with --progress.
class TranscriptProgress : public DelayedProgress {
public:
    explicit TranscriptProgress(std::function<void(const QString&)> say);

protected:
    void show(Work work, int percent) override;
    void hide() override;

private:
    std::function<void(const QString&)> m_say;
    int m_said = -1;
};

// The window's: a bar in the status bar. While it works the window keeps painting and
// answering, as the events are handled from step(), but takes no input, so that no command,
// menu or second open runs inside it: Escape stops an open, every other key, click, wheel
// turn and closing of a window waits out the work unseen.
class WindowProgress : public QObject, public DelayedProgress {
    Q_OBJECT
public:
    explicit WindowProgress(QStatusBar* statusBar, QObject* parent = nullptr);
    ~WindowProgress() override;

    QProgressBar* bar() const;

    void begin(Work work) override;
    void end() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void show(Work work, int percent) override;
    void hide() override;
    bool goOn() override;

private:
    QProgressBar* m_bar;
    bool m_working = false;
    bool m_stop = false;
};
