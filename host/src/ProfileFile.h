#pragma once

// One JSON file of the profile folder: read at start, written atomically.

#include <QJsonObject>
#include <QString>

namespace zu {

class ProfileFile {
public:
    explicit ProfileFile(const QString& path);

    QString path() const { return m_path; }

    enum class State { Missing, Loaded, Damaged };
    // Reads the file. A file that cannot be read or is not a JSON object is moved
    // aside; `problem` then says what happened, for the command line.
    State load(QJsonObject* object, QString* problem);
    // Moves the file aside (never deletes it), for content that cannot be used, and
    // returns the line that tells the user so.
    QString reject();

    // Writes through a temporary file and a rename; nothing when the content is what
    // was last read or written.
    bool save(const QJsonObject& object, QString* error);

private:
    QString m_path;
    QJsonObject m_lastContent;
    bool m_known = false; // m_lastContent is what the file holds
};

} // namespace zu
