#include "HelpWindow.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kInset = 32;

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
    , m_text(new QLabel(this))
{
    setWindowTitle(tr("Help"));
    // The keyboard stays with the window that asked, often a modal dialog.
    setAttribute(Qt::WA_ShowWithoutActivating);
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
    if (!m_placed)
        placeBesideOwner();
    show();
    // Asked from a modal dialog, the window stays above that dialog, not behind it.
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* above = modal ? modal : parentWidget();
    if (above && above->windowHandle())
        windowHandle()->setTransientParent(above->windowHandle());
    raise();
}

QString HelpWindow::shownText() const
{
    return m_text->text();
}

// Left to itself the window manager may put the window over the command line, where it
// stays above its owner. It goes to the right of the owner, or, with no room there, over
// the top right of the drawing.
void HelpWindow::placeBesideOwner()
{
    m_placed = true;
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    const QRect frame = owner->frameGeometry();
    const QRect screen = owner->screen()->availableGeometry();
    const int inset = std::max(frame.height() - owner->height(), kInset); // a title bar at least
    QPoint place(frame.right() + 1, frame.top());
    if (place.x() + width() + inset > screen.right())
        place = QPoint(frame.right() - width() - inset, owner->geometry().top() + inset);
    move(place);
}
