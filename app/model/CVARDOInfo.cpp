#include "app/model/CVARDOInfo.h"

#include "app/model/CVARDOGuard.h"

CVARDOInfo::CVARDOInfo() {
    Initialize();
}

bool CVARDOInfo::Initialize() {
    return CVARDOGuard::Run("CVARDOInfo", "Initialize", false, [&] {
        for (CString& text : m_text)
            text.Empty();
        return true;
    });
}
