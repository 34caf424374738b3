#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The command line below the drawing: a read-only transcript above the prompt and the
// input line. Up and Down step through the lines entered before; Escape cancels an open
// prompt; Space ends an input as Enter does, except at a prompt for a text; Tab never
// leaves it.
class CommandLine : public QWidget {
    Q_OBJECT
public:
    explicit CommandLine(QWidget* parent = nullptr);

    void appendLine(const QString& line);
    QString transcript() const;
    QLineEdit* input() const;

    // At a prompt for a text a blank is part of the answer.
    void setBlanksTyped(bool typed);

public slots:
    void setPrompt(const QString& prompt);

signals:
    void lineEntered(const QString& line);
    void cancelRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onReturn();

private:
    void recall(int step);

    QPlainTextEdit* m_transcript;
    QLabel* m_prompt;
    QLineEdit* m_input;
    QStringList m_history;
    qsizetype m_recalled = 0; // index into m_history; its size when at the fresh line
    bool m_blanksTyped = false;
};
