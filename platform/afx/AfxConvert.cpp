#include "afx/AfxConvert.h"

#include <cstdio>
#include <cstring>

char* _gcvt(double value, int digits, char* buffer) {
    const int room = digits + 8;
    const int written = std::snprintf(buffer, static_cast<size_t>(room), "%.*g", digits, value);
    if (written > 0 && written < room - 1 && std::strpbrk(buffer, ".eEn") == nullptr) {
        buffer[written] = '.';
        buffer[written + 1] = '\0';
    }
    return buffer;
}
