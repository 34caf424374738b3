/*
 * Keeps one JSON object in step with a file: load() reads it, save() replaces the file whole, and
 * the object last read or written is held so that an unchanged save touches nothing. Two flags
 * carry the outcome of loading over to saving: m_known says that the held object matches the file,
 * m_kept bars writing for the rest of the session. Content that does not parse goes through
 * reject(), which a caller can also use after a successful load() when the object turns out to be
 * unusable.
 */
#include "ProfileFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

namespace zu {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("zu::Host", text);
}

} // namespace

ProfileFile::ProfileFile(const QString& path)
    : m_path(path)
{
}

// A save that was interrupted (the process killed between writing the temporary file
// and renaming it) leaves "<file>.XXXXXX" behind; the file itself is still whole.
void ProfileFile::removeInterruptedSaves() const
{
    const QFileInfo info(m_path);
    // The "?" wildcards below accept other characters too, so this pattern decides what is
    // deleted: beside "a.json", "a.json.Ab12Cd" goes and "a.json.bak-01" stays.
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir folder = info.absoluteDir();
    const QStringList names
        = folder.entryList({ info.fileName() + QStringLiteral(".??????") }, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (leftover.match(name).hasMatch())
            folder.remove(name);
    }
}

ProfileFile::State ProfileFile::load(QJsonObject* object, QString* problem)
{
    removeInterruptedSaves();
    QFile file(m_path);
    if (!file.exists()) {
        // A missing file counts as an empty object, so saving an empty object creates no file.
        m_known = true;
        m_lastContent = {};
        return State::Missing;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        m_kept = true;
        *problem = tr("The file %1 cannot be read (%2); it was left as it is, its settings "
                      "start from their defaults and are not saved to it in this session.")
                       .arg(QDir::toNativeSeparators(m_path), file.errorString());
        return State::Unreadable;
    }
    QJsonParseError error { -1, QJsonParseError::NoError };
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *problem = reject();
        return State::Damaged;
    }
    *object = document.object();
    m_lastContent = *object;
    m_known = true;
    return State::Loaded;
}

QString ProfileFile::reject()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".damaged-") + stamp;
    // A second rejection within the same second gets "-1" added, since QFile::rename() refuses a
    // name that exists.
    for (int n = 1; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    // After a successful load() the held object would still equal the rejected content, and saving
    // that content again would be skipped although the file is gone.
    m_known = false;
    QFile file(m_path);
    if (!file.rename(aside)) {
        m_kept = true;
        return tr("The file %1 could not be read, nor set aside (%2); it was left in place, "
                  "its settings start from their defaults and are not saved to it in this "
                  "session.")
            .arg(QDir::toNativeSeparators(m_path), file.errorString());
    }
    return tr("The file %1 could not be read; it was kept as %2 and its "
              "settings start from their defaults.")
        .arg(QDir::toNativeSeparators(m_path), QFileInfo(aside).fileName());
}

bool ProfileFile::save(const QJsonObject& object, QString* error)
{
    if (m_known && object == m_lastContent)
        return true;
    if (m_kept) {
        *error = tr("it was kept as it was found and is not written over in this session");
        return false;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write(QJsonDocument(object).toJson()) >= 0 && file.commit();
    // On failure m_lastContent stays as it was, so the next save() of this object tries again.
    if (!written) {
        *error = file.errorString();
        return false;
    }
    m_lastContent = object;
    m_known = true;
    return true;
}

} // namespace zu
