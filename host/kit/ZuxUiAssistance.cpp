#include "ZuxUiAssistance.h"

#include <map>

namespace {
ZuxUiAssistance* theInstance = nullptr;
}

// A map, not a hash: adding a record must not move the ones already handed out.
struct ZuxUiAssistance::Impl {
    std::map<QString, ZuxUiTooltipRecord> records;
};

ZuxUiAssistance::ZuxUiAssistance()
    : d(new Impl)
{
}

ZuxUiAssistance::~ZuxUiAssistance()
{
    delete d;
}

ZuxUiAssistance* ZuxUiAssistance::getInstance()
{
    return theInstance;
}

void ZuxUiAssistance::setEnabled(bool enabled)
{
    if (enabled && !theInstance) {
        theInstance = new ZuxUiAssistance;
    } else if (!enabled) {
        delete theInstance;
        theInstance = nullptr;
    }
}

const ZuxUiTooltipRecord* ZuxUiAssistance::getTooltip(const QString& key) const
{
    const auto found = d->records.find(key);
    return found == d->records.end() ? nullptr : &found->second;
}

void ZuxUiAssistance::addTooltip(const ZuxUiTooltipRecord& record)
{
    d->records.insert_or_assign(record.key, record);
}
