/*
 * Reports the host's reduced option, or false when instance() returns null.
 */
#include "Host.h"
#include "Zux.h"

bool Zux::isQK()
{
    const zu::Host* host = zu::Host::instance();
    return host && host->options().reduced;
}
