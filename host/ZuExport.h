#pragma once

// Marks what the host library offers to modules, the shell and the tests.
#define ZUHOST_EXPORT __attribute__((visibility("default")))
