// Whether the program is built with AddressSanitizer, as GCC and clang each
// say it: TESSARINE_ADDRESS_SANITIZER is defined when it is.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define TESSARINE_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARINE_ADDRESS_SANITIZER
#endif
#endif
