#include "win/BCrypt.h"

#include <cerrno>
#include <sys/random.h>

NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE algorithm, BYTE* buffer, ULONG count, ULONG flags) {
    if (algorithm != nullptr || flags != BCRYPT_USE_SYSTEM_PREFERRED_RNG || (buffer == nullptr && count != 0))
        return STATUS_INVALID_PARAMETER;
    ULONG filled = 0;
    while (filled < count) {
        const ssize_t got = ::getrandom(buffer + filled, count - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return STATUS_UNSUCCESSFUL;
        filled += static_cast<ULONG>(got);
    }
    return STATUS_SUCCESS;
}
