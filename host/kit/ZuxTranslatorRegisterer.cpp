/*
 * Loads a module's translation for the default locale and hands it to the application, keeping the
 * pointer only when both steps succeed, so a non-null pointer means installed.
 */
#include "ZuxTranslatorRegisterer.h"

#include "src/Host.h"
#include "src/ProgramFolders.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

QString translationDir()
{
    const zu::Host* host = zu::Host::instance();
    return host ? host->options().translationDir : zu::ProgramFolders::ofThisProgram().translations;
}

} // namespace

// A missing file is no error: the module then runs untranslated.
ZuxTranslatorRegisterer::ZuxTranslatorRegisterer(const QString& name)
{
    auto translator = std::make_unique<QTranslator>();
    // For de_AT, load tries <name>_de_AT before <name>_de; installing takes no ownership, hence
    // the release into the member.
    if (translator->load(QLocale(), name, QStringLiteral("_"), translationDir())
        && QCoreApplication::installTranslator(translator.get()))
        m_translator = translator.release();
}

ZuxTranslatorRegisterer::~ZuxTranslatorRegisterer()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    // Null after a failed load, which delete ignores.
    delete m_translator;
}

bool ZuxTranslatorRegisterer::isInstalled() const
{
    return m_translator != nullptr;
}
