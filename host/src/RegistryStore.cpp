/*
 * Holds a tree of keys and values in memory and mirrors it as JSON through a ProfileFile. A change
 * runs on a copy of the tree, which replaces the live one once the callback has succeeded and,
 * unless writing is deferred, the file has been saved. load() either takes over the tree found in
 * the file or builds the product's profile keys through that same route. Key and value names are
 * matched without regard to case, in lookups as well as when a file is read.
 */
#include "RegistryStore.h"

#include "winapi.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <cmath>

namespace zu {

namespace {

// These words are part of the file format: with one of them changed, existing files that use it no
// longer pass fromJson() and are set aside.
const QString kRootName = QStringLiteral("HKEY_CURRENT_USER");
const QString kValues = QStringLiteral("values");
const QString kKeys = QStringLiteral("keys");
const QString kDword = QStringLiteral("dword");
const QString kString = QStringLiteral("string");

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Recurses through the children. A dword 5 named "Size" becomes "Size": {"dword": 5} under
// "values"; a double holds each 32-bit number exactly.
QJsonObject toJson(const RegKeyNode& node)
{
    QJsonObject values;
    for (const RegValue& v : node.values) {
        values.insert(v.name,
            v.isDword ? QJsonObject { { kDword, double(v.dword) } }
                      : QJsonObject { { kString, v.text } });
    }
    QJsonObject keys;
    for (const RegKeyNode& child : node.children)
        keys.insert(child.name, toJson(child));
    return QJsonObject { { kValues, values }, { kKeys, keys } };
}

// Takes an object with exactly one member, a string or a dword, so one that has both is refused.
bool readValue(const QString& name, const QJsonValue& json, RegValue* value)
{
    const QJsonObject object = json.toObject();
    if (!json.isObject() || object.size() != 1)
        return false;
    value->name = name;
    if (object.contains(kString) && object.value(kString).isString()) {
        value->text = object.value(kString).toString();
        return true;
    }
    // Checked before the conversion: a double outside the range has no uint32 value.
    const double d = object.value(kDword).toDouble(-1);
    // 4294967295 passes, while -1, 1.5 and 4294967296 are refused. The negated range test also
    // turns away a NaN.
    if (!object.value(kDword).isDouble() || !(d >= 0 && d <= 4294967295.0) || d != std::trunc(d))
        return false;
    value->isDword = true;
    value->dword = std::uint32_t(d);
    return true;
}

// Every part must be well formed: a file that is not is set aside whole.
bool fromJson(const QString& name, const QJsonValue& json, RegKeyNode* node)
{
    const QJsonObject object = json.toObject();
    if (!json.isObject() || !object.value(kValues).isObject() || !object.value(kKeys).isObject())
        return false;
    node->name = name;
    const QJsonObject values = object.value(kValues).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        RegValue value;
        // JSON tells "Size" from "size" but lookups here do not, so the second would be
        // unreachable; such a file is refused.
        if (node->value(it.key()) || !readValue(it.key(), *it, &value))
            return false;
        node->values.push_back(value);
    }
    const QJsonObject keys = object.value(kKeys).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        RegKeyNode child;
        // Unlike a value, a key needs a name: splitRegistryPath() drops empty parts, so no path
        // from it could reach an unnamed key.
        if (it.key().isEmpty() || node->child(it.key()) || !fromJson(it.key(), *it, &child))
            return false;
        node->children.push_back(std::move(child));
    }
    return true;
}

} // namespace

RegKeyNode* RegKeyNode::child(const QString& childName)
{
    for (RegKeyNode& c : children) {
        if (sameName(c.name, childName))
            return &c;
    }
    return nullptr;
}

RegValue* RegKeyNode::value(const QString& valueName)
{
    for (RegValue& v : values) {
        if (sameName(v.name, valueName))
            return &v;
    }
    return nullptr;
}

RegKeyNode* RegKeyNode::find(const QStringList& path)
{
    RegKeyNode* node = this;
    for (const QString& name : path) {
        node = node->child(name);
        if (!node)
            return nullptr;
    }
    return node;
}

RegKeyNode& RegKeyNode::createPath(const QStringList& path)
{
    RegKeyNode* node = this;
    for (const QString& name : path) {
        RegKeyNode* next = node->child(name);
        if (!next) {
            // Adding a child can move its siblings in memory, so pointers to them taken earlier no
            // longer hold; the new node's address is therefore taken after the insertion.
            node->children.push_back(RegKeyNode { name, {}, {} });
            next = &node->children.back();
        }
        node = next;
    }
    return *node;
}

QStringList splitRegistryPath(const QString& path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

RegistryStore::RegistryStore(const QString& path)
    : m_file(path)
    , m_root { kRootName, {}, {} }
{
}

QJsonObject registryJson(const RegKeyNode& root)
{
    return QJsonObject { { QStringLiteral("format"), 1 }, { kRootName, toJson(root) } };
}

bool registryFromJson(const QJsonObject& json, RegKeyNode* root)
{
    return fromJson(kRootName, json.value(kRootName), root);
}

void RegistryStore::load(const QString& productRoot, QString* problem)
{
    QJsonObject json;
    if (m_file.load(&json, problem) == ProfileFile::State::Loaded) {
        // Parsed into a separate tree, so a file that fails halfway leaves nothing in m_root.
        RegKeyNode root;
        if (registryFromJson(json, &root)) {
            m_root = std::move(root);
            return;
        }
        *problem = m_file.reject();
    }
    // A new registry: the product's profiles, naming the one in use. The session has
    // them even when the file cannot take them.
    const auto makeProfiles = [&](RegKeyNode& root) {
        // For a product root of "A\B" this makes A, B and Profiles, gives Profiles the default
        // value "Default" and adds a subkey of that name.
        const QStringList profiles = splitRegistryPath(productRoot) << QStringLiteral("Profiles");
        RegKeyNode& key = root.createPath(profiles);
        key.values.push_back(RegValue { QString(), false, 0, QStringLiteral("Default") });
        key.createPath({ QStringLiteral("Default") });
        return ERROR_SUCCESS;
    };
    if (change(makeProfiles) == ERROR_SUCCESS)
        return;
    // The failed change() left m_root untouched, so the keys are not made twice.
    makeProfiles(m_root);
    if (problem->isEmpty())
        *problem = QCoreApplication::translate("zu::Host", "The file %1 could not be written.")
                       .arg(m_file.path());
}

// The result points into m_root and holds until a successful change() or load() replaces the tree.
// The cast reuses the non-const walk, which modifies nothing.
const RegKeyNode* RegistryStore::find(const QStringList& path) const
{
    return const_cast<RegKeyNode&>(m_root).find(path);
}

std::int32_t RegistryStore::change(const std::function<std::int32_t(RegKeyNode& root)>& change)
{
    // No write is tried while deferred, so without this test the refusal would not show until
    // flush().
    if (m_deferred && !m_file.writable())
        return ERROR_CANTWRITE;
    RegKeyNode copy = m_root;
    const std::int32_t result = change(copy);
    if (result != ERROR_SUCCESS)
        return result;
    QString error;
    if (!m_deferred && !write(copy, &error))
        return ERROR_CANTWRITE;
    m_root = std::move(copy);
    // An immediate write stores the whole tree, including changes still pending from before, so
    // nothing is left to flush.
    m_pending = m_deferred;
    return ERROR_SUCCESS;
}

bool RegistryStore::flush(QString* error)
{
    if (!m_pending)
        return true;
    m_pending = !write(m_root, error);
    return !m_pending;
}

bool RegistryStore::write(const RegKeyNode& root, QString* error)
{
    return m_file.save(registryJson(root), error);
}

} // namespace zu
