// Whether this program is built with the address sanitizer, whose allocator owns operator new and
// keeps freed blocks aside for a while (so that a process's peak memory is the sanitizer's).
#pragma once

// g++ tells the address sanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define ZUK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUK_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ZUK_ADDRESS_SANITIZER
#define ZUK_ADDRESS_SANITIZER 0
#endif
