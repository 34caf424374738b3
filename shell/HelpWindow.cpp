#include "HelpWindow.h"

#include <QLabel>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_text(new QLabel(this))
{
    setWindowTitle(tr("Help"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    resize(360, 160);
}

void HelpWindow::showTopic(const QString& helpFile, const QString& topic)
{
    QString text = topic.isEmpty() ? tr("Start page") : tr("Topic: %1").arg(topic);
    if (!helpFile.isEmpty())
        text += u'\n' + tr("Help file: %1").arg(helpFile);
    m_text->setText(text);
    show();
    raise();
}

QString HelpWindow::shownText() const
{
    return m_text->text();
}
