/*
 * Turns key presses in one input line into entered lines and shows the dialogue above it. Keys
 * pass through eventFilter before the line edit sees them. Enter, and Space unless blanks are
 * being typed, both end in onReturn, which empties the edit, records the line in m_history and
 * emits lineEntered. Up and Down move m_recalled through that history. Lines and prompts to be
 * shown go through transcriptText first.
 */
#include "CommandLine.h"

#include "CommandInterpreter.h"
#include "TranscriptText.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kTranscriptLines = 5000;
constexpr qsizetype kHistoryLines = 200;

} // namespace

CommandLine::CommandLine(QWidget* parent)
    : QWidget(parent)
    , m_transcript(new QPlainTextEdit(this))
    , m_prompt(new QLabel(CommandInterpreter::commandPrompt(), this))
    , m_input(new QLineEdit(this))
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_transcript->setReadOnly(true);
    // Past this count the oldest lines are dropped, so a long session does not grow the transcript
    // without end.
    m_transcript->setMaximumBlockCount(kTranscriptLines);
    m_transcript->setFont(fixed);
    // A click in the transcript must not take the keyboard away from the input line.
    m_transcript->setFocusPolicy(Qt::NoFocus);
    m_transcript->setAccessibleName(tr("Command history"));
    // A newcomer's way in, shown until the first line.
    m_transcript->setPlaceholderText(
        tr("Type a command and press Enter, for example LINE, DSETTINGS or HELP."));
    m_prompt->setObjectName(QStringLiteral("prompt"));
    m_prompt->setFont(fixed);
    // Prompts hold text such as <Extents>, which the label could otherwise take for markup and
    // swallow.
    m_prompt->setTextFormat(Qt::PlainText);
    m_prompt->setBuddy(m_input); // a screen reader names the input by the prompt
    m_input->setFont(fixed);
    m_input->installEventFilter(this);
    setFocusProxy(m_input);

    auto* inputRow = new QHBoxLayout;
    inputRow->addWidget(m_prompt);
    inputRow->addWidget(m_input, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_transcript, 1);
    layout->addLayout(inputRow);

    connect(m_input, &QLineEdit::returnPressed, this, &CommandLine::onReturn);
}

void CommandLine::appendLine(const QString& line)
{
    m_transcript->appendPlainText(transcriptText(line));
}

QString CommandLine::transcript() const
{
    return m_transcript->toPlainText();
}

QLineEdit* CommandLine::input() const
{
    return m_input;
}

void CommandLine::setBlanksTyped(bool typed)
{
    m_blanksTyped = typed;
}

void CommandLine::setPrompt(const QString& prompt)
{
    m_prompt->setText(transcriptText(prompt));
}

void CommandLine::onReturn()
{
    const QString line = m_input->text();
    // Cleared before lineEntered goes out: a slot may wait in a nested event loop, and the next
    // line is typed while it does.
    m_input->clear();
    // An empty line is still emitted below, but not recorded; a line repeated at once is recorded
    // a single time.
    if (!line.isEmpty() && (m_history.isEmpty() || m_history.constLast() != line)) {
        m_history.append(line);
        if (m_history.size() > kHistoryLines)
            m_history.removeFirst();
    }
    // One past the newest entry, so the next Up shows the line just entered.
    m_recalled = m_history.size();
    emit lineEntered(line);
}

void CommandLine::recall(int step)
{
    // With three entries and m_recalled at 3, Up gives 2, the newest; Down from there gives 3, the
    // empty fresh line. A step past either end changes nothing.
    const qsizetype index = m_recalled + step;
    if (index < 0 || index > m_history.size())
        return;
    m_recalled = index;
    m_input->setText(index < m_history.size() ? m_history.at(index) : QString());
}

bool CommandLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_input && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
            recall(-1);
            return true;
        case Qt::Key_Down:
            recall(1);
            return true;
        case Qt::Key_Escape:
            m_input->clear();
            emit cancelRequested();
            return true;
        case Qt::Key_Space:
            // Leaving the switch hands the key on, and the edit inserts the blank itself.
            if (m_blanksTyped)
                break;
            onReturn(); // a blank ends an input, as the interpreter reads it
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true; // the keyboard stays with the drawing and the command line
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
