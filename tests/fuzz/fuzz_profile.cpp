// The profile's readers on any bytes: the variables file and the registry file, as the
// host reads them at start. What a reader takes and writes back must read back to the
// same content, so that a second save changes nothing a first one did not.

#include "FuzzInput.h"
#include "RegistryStore.h"
#include "SysVarStore.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

void variables(const QJsonObject& json)
{
    zu::SysVarStore store;
    QStringList unusable;
    store.loadJson(json, &unusable);
    const QJsonObject saved = store.toJson();

    zu::SysVarStore again;
    QStringList unusableAgain;
    again.loadJson(saved, &unusableAgain);
    fuzzinput::check(again.toJson() == saved);
    fuzzinput::check(unusableAgain.size() <= unusable.size());
    for (const QString& name : store.names())
        fuzzinput::check(store.value(name) == again.value(name));
}

void registry(const QJsonObject& json)
{
    zu::RegKeyNode root;
    if (!zu::registryFromJson(json, &root))
        return;
    const QJsonObject saved = zu::registryJson(root);
    zu::RegKeyNode again;
    fuzzinput::check(zu::registryFromJson(saved, &again));
    fuzzinput::check(zu::registryJson(again) == saved);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!document.isObject())
        return 0;
    variables(document.object());
    registry(document.object());
    return 0;
}
