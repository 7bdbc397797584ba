// A SAFEARRAY that a server call handed out, destroyed with the holder.
#pragma once

#include "com/SafeArray.h"

class OwnedSafeArray {
public:
    OwnedSafeArray() = default;
    ~OwnedSafeArray() {
        if (m_array != nullptr)
            SafeArrayDestroy(m_array);
    }
    OwnedSafeArray(const OwnedSafeArray&) = delete;
    OwnedSafeArray& operator=(const OwnedSafeArray&) = delete;

    // The out argument of the call that fills it.
    SAFEARRAY** Out() { return &m_array; }
    SAFEARRAY* Get() const { return m_array; }

private:
    SAFEARRAY* m_array = nullptr;
};
