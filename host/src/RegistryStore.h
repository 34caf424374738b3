#pragma once

// The per-user registry tree behind CRegKey, kept in one file of the profile.

#include "ProfileFile.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace zu {

struct RegValue {
    QString name; // empty: the key's default value
    bool isDword = false;
    std::uint32_t dword = 0;
    QString text;
};

struct RegKeyNode {
    QString name;
    std::vector<RegValue> values;
    std::vector<RegKeyNode> children;

    RegKeyNode* child(const QString& name);
    RegValue* value(const QString& name);
    // The key at a path of names below this one: null when missing, or made.
    RegKeyNode* find(const QStringList& path);
    RegKeyNode& createPath(const QStringList& path);
};

class RegistryStore {
public:
    explicit RegistryStore(const QString& path);

    // Reads the file; on first start (or after setting a damaged file aside) makes
    // the product's Profiles key. `problem` tells what went wrong, if anything.
    void load(const QString& productRoot, QString* problem);

    // The key at a path of names, or null.
    const RegKeyNode* find(const QStringList& path) const;
    // Applies a change to a copy of the tree and keeps it only if the file could be
    // written, so that a failed write changes nothing. `change` returns a Windows
    // error code; ERROR_CANTWRITE when the file cannot be written.
    std::int32_t change(const std::function<std::int32_t(RegKeyNode& root)>& change);

    // While deferred (a command runs), changes are kept in the tree and written together
    // by flush(): one write for all of a command's changes. A file that is never written
    // over in this session still refuses each change at once.
    void setDeferred(bool deferred) { m_deferred = deferred; }
    bool hasPending() const { return m_pending; }
    // Writes the pending changes; false with the reason when the file cannot take them,
    // which keeps them pending for the next flush.
    bool flush(QString* error);
    QString path() const { return m_file.path(); }

private:
    bool write(const RegKeyNode& root, QString* error);

    ProfileFile m_file;
    RegKeyNode m_root;
    bool m_deferred = false;
    bool m_pending = false;
};

// The tree as the registry file holds it, and back: false for a file whose content is
// not a well-formed tree.
QJsonObject registryJson(const RegKeyNode& root);
bool registryFromJson(const QJsonObject& json, RegKeyNode* root);

// Splits a '\' path into key names, leaving out empty ones.
QStringList splitRegistryPath(const QString& path);

} // namespace zu
