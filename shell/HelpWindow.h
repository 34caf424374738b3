#pragma once

#include <QKeySequence>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <memory>

class HelpLibrary;
class QHelpEngine;
class QLabel;
class QSplitter;
class QTextBrowser;
class QToolButton;

// The host's help: a window beside the drawing with the help's contents, index and
// full-text search beside the page, opened at the topic asked for.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // A null or empty topic shows the page of the window that asked, found by its
    // title in the help's index, else the start page. A topic with no page shows the
    // start page and says which topic was asked.
    void showTopic(const QString& helpFile, const QString& topic);

    // Raises the help window and gives it the keyboard, from any window of the host.
    static QKeySequence reachKey();

    QUrl currentPage() const;
    QString notice() const; // empty when the page asked for was found
    QTextBrowser* browser() const;
    HelpLibrary* library(); // built the first time help is asked for

private slots:
    void takeKeyboard();
    void onSearch();
    void onIndexingFinished();
    void onLinkActivated(const QUrl& page);
    void onPageChanged(const QUrl& page);

private:
    void build();
    QWidget* createNavigation(QHelpEngine* engine);
    void open(const QUrl& page, const QString& notice);
    void placeBeside(const QWidget* asker);
    void placeBesideOwner();
    bool keepsPlace(const QWidget* asker, const QRect& keptInView) const;
    void setPlace(const QPoint& at, const QSize& size);
    void fitContents();

    std::unique_ptr<HelpLibrary> m_library;
    QTextBrowser* m_browser = nullptr;
    QSplitter* m_splitter = nullptr;
    QLabel* m_notice = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    bool m_indexing = false;
    bool m_searchPending = false;
    QPointer<const QWidget> m_placedFor; // the window it was last placed beside
    bool m_folded = false; // too narrow to show the contents beside the page
};
