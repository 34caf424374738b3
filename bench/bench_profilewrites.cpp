// Profile writes: how often each file of the profile is written when Drafting Settings is
// confirmed, against the one write per changed file that is the limit; and a batch
// script of 100,000 changes against one of 100,000 reads, with the writes it made.
//
//   <build>/bench/bench_profilewrites

#include "BenchHost.h"
#include "BenchTiming.h"

#include "Host.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

#include <map>

namespace {

const QString kVariables = QStringLiteral("variables.json");
const QString kRegistry = QStringLiteral("registry.json");

// Counts the files that arrive in a folder under their own name: a new file linked in
// place, or a temporary file renamed over the old one. Each is one whole write.
class WriteCounter {
public:
    explicit WriteCounter(const QString& folder)
        : m_fd(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~WriteCounter() { ::close(m_fd); }

    // The writes since the last call, by file name.
    std::map<QString, int> take()
    {
        std::map<QString, int> counts;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len > 0)
                    ++counts[QFile::decodeName(event->name)];
                p += sizeof(inotify_event) + event->len;
            }
        }
        return counts;
    }

private:
    int m_fd;
};

// Confirms the dialog once it shows, after turning the first check box of its first
// page (Snap On), so that one variable and the remembered page change.
class ConfirmWithAChange : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isModal()) {
            QTimer::singleShot(0, dialog, [dialog] {
                dialog->findChild<QCheckBox*>()->click();
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
        }
        return false;
    }
};

void confirmedDialogs(bench::Report& report)
{
    bench::ScratchHost scratch;
    zu::Host& host = scratch.host;
    host.loadModule(QStringLiteral("RerAvur.bundle"));
    ConfirmWithAChange confirm;
    qApp->installEventFilter(&confirm);
    WriteCounter counter(scratch.profile.path());
    for (const char* what : { "first OK on a new profile", "a later OK" }) {
        QThread::msleep(600); // past the sync interval: the dialog's OK is saved at once
        host.runCommand(QStringLiteral("DSETTINGS"));
        std::map<QString, int> writes = counter.take();
        // Both files change on a first OK, only the variables on a later one (the same
        // page is remembered again).
        const int changed = what[0] == 'f' ? 2 : 1;
        const int total = writes[kVariables] + writes[kRegistry];
        report.line(std::string(what) + ": writes per changed file (" + std::to_string(total)
                + " for " + std::to_string(changed) + ")",
            double(total) / changed, 1.0, total <= changed && writes[kVariables] == 1, "<=");
    }
    qApp->removeEventFilter(&confirm);
}

// zuhost in batch mode on a profile: its seconds and how often it wrote variables.json.
std::pair<double, int> batch(const QStringList& lines)
{
    QTemporaryDir profile;
    QStringList arguments { "--batch", "--profile", profile.path() };
    // One argument may be at most 128 KiB long.
    for (qsizetype i = 0; i < lines.size(); i += 5000)
        arguments << "--run" << lines.mid(i, 5000).join(u'\n');
    WriteCounter counter(profile.path());
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(ZU_BIN_DIR "/zuhost"), arguments);
    process.waitForFinished(-1);
    const double seconds = clock.nsecsElapsed() / 1e9;
    return { seconds, counter.take()[kVariables] };
}

void batchScripts(bench::Report& report)
{
    const int count = 100000;
    QStringList changes;
    QStringList reads;
    for (int i = 1; i <= count; ++i) {
        changes << QStringLiteral("POLARDIST %1").arg(i);
        reads << QStringLiteral("POLARDIST") << QString(); // an empty answer changes nothing
    }
    batch(reads); // warm up
    double best = 1e9;
    double bestLimit = 1e9;
    int writes = 0;
    for (int round = 0; round < 3; ++round) {
        const auto [seconds, written] = batch(changes);
        best = std::min(best, seconds);
        writes = written;
        bestLimit = std::min(bestLimit, batch(reads).first);
    }
    std::printf("batch of %d changes: %.3f s, variables.json written %d times; %d reads: %.3f s\n",
        count, best, writes, count, bestLimit);
    report.line("batch of 100,000 changes: time against 100,000 reads", best / bestLimit, 1.5,
        best / bestLimit <= 1.5, "<=");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Report report;
    confirmedDialogs(report);
    batchScripts(report);
    return report.finish();
}
