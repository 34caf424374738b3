#pragma once

#include <ZuxUiAssistance.h>

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class QHelpEngine;

// The host's compiled help (zuhost_<language>.qch in its help folder) behind Qt's help
// engine: finds the page of a help topic, a command or a variable, and the tooltip
// summaries that the dialog pages carry.
class HelpLibrary {
    Q_DECLARE_TR_FUNCTIONS(HelpLibrary)
public:
    // The help file in the first of the languages that has one, else the English one.
    static QString helpFile(const QString& folder, const QStringList& languages);
    // The help file for the process's UI languages in the host's help folder.
    static QString defaultHelpFile();

    explicit HelpLibrary(const QString& helpFile = defaultHelpFile());
    ~HelpLibrary();
    HelpLibrary(const HelpLibrary&) = delete;
    HelpLibrary& operator=(const HelpLibrary&) = delete;

    bool isValid() const; // the help file was found and registered
    QHelpEngine* engine() const;
    QUrl startPage() const;
    // The page of a help topic, a command or a variable (any case); empty when none.
    QUrl pageFor(const QString& topic) const;
    // The page a request opens: the topic's; with no topic, the asking window's, found by
    // its title, else the start page. found is false when a topic has no page.
    QUrl pageForRequest(const QString& topic, const QString& askerTitle, bool* found) const;
    // What the page is called: its title, or "OSMODE (System variables)" for a section.
    QString title(const QUrl& page) const;
    // One record per page summary, keyed by the help topic the summary names.
    QList<ZuxUiTooltipRecord> tooltipRecords() const;
    // Enables the host's tooltip assistance with those records, so that hovering a
    // dialog page shows the summary its help page opens with.
    void enableTooltips() const;

private:
    QTemporaryDir m_collectionDir; // the engine writes its collection and search index
    std::unique_ptr<QHelpEngine> m_engine;
    QString m_namespace;
};
