#pragma once

// Symbols that the shared library makes visible to the program and the tests.
#if defined(CALVEXLIB_BUILDING)
#define CALVEX_API __attribute__((visibility("default")))
#else
#define CALVEX_API
#endif
