#include "app/model/CVARDOInfo.h"

#include "app/core/Guard.h"

CVARDOInfo::CVARDOInfo() {
    Initialize();
}

bool CVARDOInfo::Initialize() {
    return vardo::Guarded("CVARDOInfo::Initialize", false, [&] {
        for (CString& text : m_text)
            text.Empty();
        return true;
    });
}
