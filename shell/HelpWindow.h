#pragma once

#include <QWidget>

class QLabel;

// The host's help: a small window that stays open beside the drawing and shows the
// topic last asked for.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // A null or empty topic shows the start page.
    void showTopic(const QString& helpFile, const QString& topic);
    QString shownText() const;

private:
    void placeBesideOwner();

    QLabel* m_text;
    bool m_placed = false; // once placed, the window stays where the user puts it
};
