#include "RerAvurApp.h"

std::wstring gszErroneousSysvar;
