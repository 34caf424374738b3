#pragma once

#include <QString>

// Text bound for the transcript. Control and format characters show as U+FFFD, so that
// no input can steer the terminal that reads a batch transcript, and a text longer than
// `maxLength` is cut short.
QString transcriptText(const QString& text, qsizetype maxLength = 4096);
