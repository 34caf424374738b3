#pragma once

// One JSON file of the profile folder: read at start, written atomically.

#include <QJsonObject>
#include <QString>

namespace zu {

class ProfileFile {
public:
    explicit ProfileFile(const QString& path);

    QString path() const { return m_path; }

    enum class State { Missing, Loaded, Damaged, Unreadable };
    // Reads the file. A file that is not a JSON object is moved aside; one that cannot
    // be opened is left alone. `problem` then says what happened, for the command line.
    State load(QJsonObject* object, QString* problem);
    // Moves the file aside (never deletes it), for content that cannot be used, and
    // returns the line that tells the user so.
    QString reject();

    // Writes through a temporary file and a rename; nothing when the content is what
    // was last read or written. Refused for a file that could neither be read nor set
    // aside: what it holds may still be the user's.
    bool save(const QJsonObject& object, QString* error);
    // False for a file that is never written over in this session.
    bool writable() const { return !m_kept; }

private:
    void removeInterruptedSaves() const;

    QString m_path;
    QJsonObject m_lastContent;
    bool m_known = false; // m_lastContent is what the file holds
    bool m_kept = false; // never written over in this session
};

} // namespace zu
