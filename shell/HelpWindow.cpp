#include "HelpWindow.h"

#include "HelpLibrary.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kInset = 32;
const QSize kPreferredSize(820, 580);
constexpr int kSmallestContents = 180;
constexpr int kContentsMargin = 24; // the tab page's margins
const QSize kSmallestBeside(280, 240); // smaller than this, a page is hard to read
constexpr int kNarrow = 520; // narrower than this, the page takes the whole width

// Pages come out of the compressed help file, not from disk.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine* engine, QWidget* parent)
        : QTextBrowser(parent)
        , m_engine(engine)
    {
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (name.scheme() != QLatin1String("qthelp"))
            return QTextBrowser::loadResource(type, name);
        if (type == QTextDocument::ImageResource && devicePixelRatio() > 1) {
            // The picture drawn at twice the size, where the help has one (name@2x.png).
            QString path = name.path();
            path.insert(path.lastIndexOf(u'.'), QLatin1String("@2x"));
            QUrl twice = name;
            twice.setPath(path);
            QImage image = QImage::fromData(m_engine->fileData(twice));
            if (!image.isNull()) {
                image.setDevicePixelRatio(2);
                return image;
            }
        }
        return m_engine->fileData(name);
    }

private:
    QHelpEngine* m_engine;
};

QToolButton* toolButton(const QString& text, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setToolTip(QString(text).remove(u'&'));
    return button;
}

qint64 area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Where a window of the given frame size goes on one side of the asker, shrunk to the
// room there; empty when the room is too small.
QRect besideOn(int side, const QRect& asker, const QRect& screen, const QSize& want)
{
    const auto clampX = [&](int x, int w) {
        return std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - w));
    };
    const auto clampY = [&](int y, int h) {
        return std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - h));
    };
    const int h = std::min(want.height(), screen.height());
    const int w = std::min(want.width(), screen.width());
    QRect place;
    switch (side) {
    case 0: { // right
        const int room = std::min(w, screen.right() - asker.right());
        place = QRect(asker.right() + 1, clampY(asker.top(), h), room, h);
        break;
    }
    case 1: { // left
        const int room = std::min(w, asker.left() - screen.left());
        place = QRect(asker.left() - room, clampY(asker.top(), h), room, h);
        break;
    }
    case 2: { // below
        const int room = std::min(h, screen.bottom() - asker.bottom());
        place = QRect(clampX(asker.left(), w), asker.bottom() + 1, w, room);
        break;
    }
    default: { // above
        const int room = std::min(h, asker.top() - screen.top());
        place = QRect(clampX(asker.left(), w), asker.top() - room, w, room);
        break;
    }
    }
    if (place.width() < kSmallestBeside.width() || place.height() < kSmallestBeside.height())
        return {};
    return place;
}

// With no room beside the asker, the corner of the screen where the window covers least.
QRect coveringLeast(const QRect& asker, const QRect& screen, const QSize& want)
{
    const QSize size = want.boundedTo(screen.size());
    const QPoint corners[] = { screen.topRight() - QPoint(size.width() - 1, 0), screen.topLeft(),
        screen.bottomRight() - QPoint(size.width() - 1, size.height() - 1),
        screen.bottomLeft() - QPoint(0, size.height() - 1) };
    QRect best;
    for (const QPoint& corner : corners) {
        const QRect place(corner, size);
        if (best.isNull() || area(place & asker) < area(best & asker))
            best = place;
    }
    return best;
}

// The room the widest entry takes, with its indentation and the branch marks.
int widestEntry(const QTreeView* tree, const QModelIndex& parent = {}, int depth = 1)
{
    const int textMargin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    int widest = 0;
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const int width = depth * tree->indentation()
            + tree->fontMetrics().horizontalAdvance(index.data().toString()) + textMargin;
        widest = std::max({ widest, width, widestEntry(tree, index, depth + 1) });
    }
    return widest;
}

// The search's buttons that show only an icon: named by their tooltips, else in turn by
// the names given, which become their tooltips too.
void nameIconButtons(QWidget* part, const QStringList& names)
{
    qsizetype next = 0;
    for (QToolButton* button : part->findChildren<QToolButton*>()) {
        if (!button->text().isEmpty())
            continue;
        if (button->toolTip().isEmpty() && next < names.size())
            button->setToolTip(names.at(next++));
        button->setAccessibleName(button->toolTip());
    }
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog)
{
    setWindowTitle(tr("Help"));
    // The keyboard stays with the window that asked, often a modal dialog.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(kPreferredSize);
    auto* close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    // From any window of the host, a modal dialog included: the keyboard comes here.
    auto* reach = new QShortcut(reachKey(), this);
    reach->setContext(Qt::ApplicationShortcut);
    connect(reach, &QShortcut::activated, this, &HelpWindow::takeKeyboard);
}

QKeySequence HelpWindow::reachKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_F1);
}

void HelpWindow::takeKeyboard()
{
    raise();
    activateWindow();
}

HelpWindow::~HelpWindow() = default;

HelpLibrary* HelpWindow::library()
{
    if (!m_library)
        m_library = std::make_unique<HelpLibrary>();
    return m_library.get();
}

// Built the first time help is asked for: the help engine opens its file only then.
void HelpWindow::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QHBoxLayout;
    m_back = toolButton(tr("&Back"), QStyle::SP_ArrowBack, this);
    m_forward = toolButton(tr("&Forward"), QStyle::SP_ArrowForward, this);
    QToolButton* home = toolButton(tr("&Start Page"), QStyle::SP_DirHomeIcon, this);
    m_back->setObjectName(QStringLiteral("back"));
    m_forward->setObjectName(QStringLiteral("forward"));
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    tools->addWidget(m_back);
    tools->addWidget(m_forward);
    tools->addWidget(home);
    tools->addStretch();
    layout->addLayout(tools);

    m_notice = new QLabel(this);
    m_notice->setWordWrap(true);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->hide();
    layout->addWidget(m_notice);

    if (!library()->isValid()) {
        m_notice->setText(tr("The help file is not available."));
        m_notice->show();
        home->setEnabled(false);
        layout->addStretch();
        return;
    }
    QHelpEngine* engine = library()->engine();
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->addWidget(createNavigation(engine));
    m_browser = new HelpBrowser(engine, m_splitter);
    m_browser->setAccessibleName(tr("Help page"));
    m_splitter->addWidget(m_browser);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({ 220, 540 });
    layout->addWidget(m_splitter, 1);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QToolButton::clicked, m_browser, &QTextBrowser::home);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::onPageChanged);
}

// Contents, index and search, each opening the page chosen in the browser.
QWidget* HelpWindow::createNavigation(QHelpEngine* engine)
{
    auto* navigation = new QTabWidget;
    navigation->setMinimumWidth(1); // a narrow window may fold it away entirely
    navigation->addTab(engine->contentWidget(), tr("&Contents"));
    engine->contentWidget()->setAccessibleName(tr("Contents entries"));

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* indexFilter = new QLineEdit(indexPage);
    indexFilter->setObjectName(QStringLiteral("indexFilter"));
    indexFilter->setPlaceholderText(tr("Look for"));
    indexFilter->setAccessibleName(tr("Look for in the index"));
    indexFilter->setClearButtonEnabled(true);
    indexLayout->addWidget(indexFilter);
    engine->indexWidget()->setAccessibleName(tr("Index entries"));
    indexLayout->addWidget(engine->indexWidget());
    navigation->addTab(indexPage, tr("&Index"));

    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    QHelpSearchEngine* search = engine->searchEngine();
    searchLayout->addWidget(search->queryWidget());
    searchLayout->addWidget(search->resultWidget());
    for (QLineEdit* field : search->queryWidget()->findChildren<QLineEdit*>())
        field->setAccessibleName(tr("Search for"));
    for (QTextBrowser* results : search->resultWidget()->findChildren<QTextBrowser*>())
        results->setAccessibleName(tr("Search results"));
    nameIconButtons(search->queryWidget(), {});
    // Qt's result pages are turned by icons alone, from the first page to the last.
    nameIconButtons(search->resultWidget(),
        { tr("First page of results"), tr("Previous page of results"), tr("Next page of results"),
            tr("Last page of results") });
    navigation->addTab(searchPage, tr("S&earch"));

    // The contents are read in the background; shown whole once the view has them.
    QHelpContentWidget* contents = engine->contentWidget();
    connect(
        engine->contentModel(), &QHelpContentModel::contentsCreated, this,
        [this, contents] {
            contents->expandAll();
            fitContents();
        },
        Qt::QueuedConnection);
    contents->expandAll();
    // One click opens an entry, as a link does; Return too.
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::onLinkActivated);
    connect(contents, &QTreeView::clicked, this, [this, engine](const QModelIndex& index) {
        if (const QHelpContentItem* item = engine->contentModel()->contentItemAt(index))
            onLinkActivated(item->url());
    });
    QHelpIndexWidget* index = engine->indexWidget();
    connect(index, &QHelpIndexWidget::documentActivated, this,
        [this](const QHelpLink& link) { onLinkActivated(link.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
        [this](const QList<QHelpLink>& links) { onLinkActivated(links.first().url); });
    connect(index, &QListView::clicked, index, &QHelpIndexWidget::activateCurrentItem);
    // The filter makes the best match the current entry: Return opens it.
    connect(indexFilter, &QLineEdit::textChanged, index,
        [index](const QString& text) { index->filterIndices(text); });
    connect(indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this, &HelpWindow::onSearch);
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
        &HelpWindow::onLinkActivated);
    // The index is made in the background while the first page is read; a search asked for
    // before it is done waits for it. Asked for here: the engine starts it by itself only
    // when its search part exists before the collection is first read, and the host's
    // tooltips may have read it already.
    m_indexing = true;
    connect(search, &QHelpSearchEngine::indexingStarted, this, [this] { m_indexing = true; });
    connect(search, &QHelpSearchEngine::indexingFinished, this, &HelpWindow::onIndexingFinished);
    search->scheduleIndexDocumentation();
    return navigation;
}

void HelpWindow::showTopic(const QString& /*helpFile*/, const QString& topic)
{
    // The asking window is the modal one, if any: found before this window shows.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == this)
        modal = nullptr;
    if (!m_notice)
        build();
    if (m_browser) {
        bool found = false;
        const QUrl page
            = library()->pageForRequest(topic, modal ? modal->windowTitle() : QString(), &found);
        open(page,
            found ? QString()
                  : tr("There is no help page for the topic \"%1\". This is the start page.")
                        .arg(topic));
    }
    if (modal)
        placeBeside(modal);
    else
        placeBesideOwner();
    show();
    // Asked from a modal dialog, the window stays above that dialog, not behind it.
    const QWidget* above = modal ? modal : parentWidget();
    if (above && above->windowHandle())
        windowHandle()->setTransientParent(above->windowHandle());
    raise();
}

QUrl HelpWindow::currentPage() const
{
    return m_browser ? m_browser->source() : QUrl();
}

QString HelpWindow::notice() const
{
    return m_notice && !m_notice->isHidden() ? m_notice->text() : QString();
}

QTextBrowser* HelpWindow::browser() const
{
    return m_browser;
}

void HelpWindow::open(const QUrl& page, const QString& notice)
{
    if (m_browser->source().isEmpty())
        m_browser->setSource(library()->startPage()); // what Start Page returns to
    if (page != m_browser->source())
        m_browser->setSource(page);
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
}

void HelpWindow::onSearch()
{
    if (m_indexing) {
        m_searchPending = true; // run when the index is ready
        return;
    }
    QHelpSearchEngine* search = m_library->engine()->searchEngine();
    search->search(search->queryWidget()->searchInput());
}

void HelpWindow::onIndexingFinished()
{
    m_indexing = false;
    if (m_searchPending) {
        m_searchPending = false;
        onSearch();
    }
}

void HelpWindow::onLinkActivated(const QUrl& page)
{
    open(page, QString());
}

// What was said about the topic asked for goes with the first page read after it.
void HelpWindow::onPageChanged(const QUrl& /*page*/)
{
    m_notice->clear();
    m_notice->hide();
}

// Beside the dialog that asked, shrunk to the room there, so that none of it is hidden;
// with no room on any side, in the corner of the screen that hides the least of it.
void HelpWindow::placeBeside(const QWidget* asker)
{
    const QRect askerFrame = asker->frameGeometry();
    if (keepsPlace(asker, askerFrame))
        return;
    const QRect screen = asker->screen()->availableGeometry();
    // This window's frame is not known before it shows: take the asker's as the measure.
    const QSize decoration = askerFrame.size() - asker->size();
    const QSize want = kPreferredSize + decoration;
    QRect best;
    for (int side = 0; side < 4; ++side) {
        const QRect place = besideOn(side, askerFrame, screen, want);
        if (area(place) > area(best))
            best = place;
    }
    if (best.isNull())
        best = coveringLeast(askerFrame, screen, want);
    setPlace(best.topLeft(), best.size() - decoration);
    m_placedFor = asker;
}

// Left to itself the window manager may put the window over the command line, where it
// stays above its owner. It goes to the right of the owner, or, with no room there, over
// the top right of the drawing, in its upper half and wide enough for the contents.
void HelpWindow::placeBesideOwner()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    const QRect frame = owner->frameGeometry();
    const int inset = std::max(frame.height() - owner->height(), kInset); // a title bar at least
    // The command line and the status bar lie in the lowest third.
    const QRect lowest(QPoint(frame.left(), owner->geometry().top() + owner->height() * 2 / 3),
        frame.bottomRight());
    if (keepsPlace(owner, lowest))
        return;
    const QRect screen = owner->screen()->availableGeometry();
    QSize size = kPreferredSize;
    QPoint place(frame.right() + 1, frame.top());
    if (place.x() + size.width() + inset > screen.right()) {
        size = size.boundedTo(QSize(owner->width() * 2 / 3, owner->height() / 2));
        place = QPoint(frame.right() - size.width() - inset, owner->geometry().top() + inset);
    }
    setPlace(place, size);
    m_placedFor = owner;
}

// Where the window was put for this asker, it stays, unless it now hides what must stay
// in view: the user may have moved it there.
bool HelpWindow::keepsPlace(const QWidget* asker, const QRect& keptInView) const
{
    return isVisible() && m_placedFor == asker && !frameGeometry().intersects(keptInView);
}

// A narrow window gives the page the whole width: the contents can still be dragged open.
void HelpWindow::setPlace(const QPoint& at, const QSize& size)
{
    resize(size);
    move(at);
    m_folded = size.width() < kNarrow;
    for (QToolButton* button : findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        button->setToolButtonStyle(
            m_folded ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    fitContents();
}

// Wide enough for the longest title of the contents, once they are read.
void HelpWindow::fitContents()
{
    if (!m_splitter)
        return;
    const int total = std::max(m_splitter->width(), width());
    if (m_folded) {
        m_splitter->setSizes({ 0, total });
        return;
    }
    QTreeView* contents = m_library->engine()->contentWidget();
    const int needed = widestEntry(contents) + 2 * contents->frameWidth()
        + contents->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + kContentsMargin;
    const int navigation = std::clamp(needed, kSmallestContents, total / 2);
    m_splitter->setSizes({ navigation, total - navigation });
}
