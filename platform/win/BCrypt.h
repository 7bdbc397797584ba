// The random-number entry of the Windows cryptography API: bytes from the system's secure random
// source, for the nonces and noise of log-ins and keys.
#pragma once

#include "win/WinTypes.h"

using NTSTATUS = LONG;
using BCRYPT_ALG_HANDLE = void*;

constexpr NTSTATUS STATUS_SUCCESS = 0;
constexpr NTSTATUS STATUS_UNSUCCESSFUL = static_cast<NTSTATUS>(0xC0000001);
constexpr NTSTATUS STATUS_INVALID_PARAMETER = static_cast<NTSTATUS>(0xC000000D);
constexpr ULONG BCRYPT_USE_SYSTEM_PREFERRED_RNG = 0x00000002;

// Fills `buffer` with `count` bytes of the system's preferred generator; only that generator is
// known here, so `algorithm` must be null and `flags` BCRYPT_USE_SYSTEM_PREFERRED_RNG.
NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE algorithm, BYTE* buffer, ULONG count, ULONG flags);
