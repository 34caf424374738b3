#pragma once

// The tooltip assistance service: null until the host enables it. While it is enabled,
// a page (ZuxUiWidget) whose help topic (What's This text) has a record and that has no
// tooltip of its own takes the topic as its tooltip key before it first shows.

#include "ZuExport.h"

#include <QString>

struct ZuxUiTooltipRecord {
    QString key;        // what the record is found by
    int topicId = 0;
    QString firstText;  // the second bold paragraph
    QString secondText; // the first bold paragraph, in capitals
    QString thirdText;  // the plain paragraph
};

class ZUHOST_EXPORT ZuxUiAssistance {
public:
    static ZuxUiAssistance* getInstance();
    // The host switches the service on or off; off destroys every record.
    static void setEnabled(bool enabled);

    // The record for a key, or null. Valid until the record is replaced or the
    // service is switched off.
    const ZuxUiTooltipRecord* getTooltip(const QString& key) const;
    void addTooltip(const ZuxUiTooltipRecord& record);

private:
    ZuxUiAssistance();
    ~ZuxUiAssistance();
    struct Impl;
    Impl* d;
};
