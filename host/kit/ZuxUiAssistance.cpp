#include "ZuxUiAssistance.h"

#include "ZuxUiWidget.h"

#include <QCoreApplication>
#include <QEvent>

#include <map>
#include <memory>

namespace {

ZuxUiAssistance* theInstance = nullptr;

// A page keeps its help topic as its What's This text and has no tooltip of its own.
// Before it first shows, a page whose topic has a record takes the topic as its tooltip
// key, so that hovering the page (or a control of it without a tooltip) finds the record.
class TopicKeys : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish || !theInstance)
            return false;
        auto* page = qobject_cast<ZuxUiWidget*>(watched);
        if (page && page->toolTip().isEmpty() && !page->whatsThis().isEmpty()
            && theInstance->getTooltip(page->whatsThis()))
            page->setToolTip(page->whatsThis());
        return false;
    }
};

} // namespace

// A map, not a hash: adding a record must not move the ones already handed out.
struct ZuxUiAssistance::Impl {
    std::map<QString, ZuxUiTooltipRecord> records;
    std::unique_ptr<TopicKeys> topicKeys;
};

ZuxUiAssistance::ZuxUiAssistance()
    : d(new Impl)
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        d->topicKeys = std::make_unique<TopicKeys>();
        application->installEventFilter(d->topicKeys.get());
    }
}

ZuxUiAssistance::~ZuxUiAssistance()
{
    delete d; // the filter removes itself from the application as it goes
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
