#pragma once

// The module's entry points, command handlers, remembered tab and globals.

#include <string>

// Names the variable being written, for the failed-write message.
extern std::wstring gszErroneousSysvar;

void launchRerAvurCmd();
void launchRerAvurTabCmd();
void launchRerAvurCmdTab(int tab);
bool tabInRegistry(int& tab, bool write);

extern "C" {
__attribute__((visibility("default"))) int zurxEntryPoint(int message, void* appId);
__attribute__((visibility("default"))) int zurxCommand();
__attribute__((visibility("default"))) void RerAvurTabCreateHelper(const wchar_t* arg);
}
