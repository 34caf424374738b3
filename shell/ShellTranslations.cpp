/*
 * Loads one translation file per name for the current locale and keeps the installed translators
 * in m_translators, since the application holds only pointers to them. The application must exist
 * first and outlive this object.
 */
#include "ShellTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

ShellTranslations::ShellTranslations(const QString& folder)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    install(QStringLiteral("qtbase"), qtFolder);
    install(QStringLiteral("qt_help"), qtFolder); // the help window's search and index
    // Qt asks the translator installed last first, so these two take precedence over Qt's own
    // texts.
    install(QStringLiteral("ZuHost"), folder);
    install(QStringLiteral("zuhost"), folder);
}

ShellTranslations::~ShellTranslations()
{
    for (const auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

int ShellTranslations::installed() const
{
    return int(m_translators.size());
}

void ShellTranslations::install(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(translator.get()))
        m_translators.push_back(std::move(translator));
}
