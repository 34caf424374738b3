#pragma once

#include <QString>

#include <memory>
#include <vector>

class QTranslator;

// The texts of the host, the shell and Qt itself in the process's UI language, in force
// while the object lives. Missing files are no error: those texts stay English.
class ShellTranslations {
public:
    // The host's and the shell's files come from the folder given (beside the program),
    // Qt's own from Qt's translation folder.
    explicit ShellTranslations(const QString& folder);
    ~ShellTranslations();
    ShellTranslations(const ShellTranslations&) = delete;
    ShellTranslations& operator=(const ShellTranslations&) = delete;

    int installed() const; // how many files were found and installed

private:
    void install(const QString& name, const QString& folder);

    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
