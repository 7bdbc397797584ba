// The tests' resource module with the status bar's icons, its language menu and the program's
// texts, as the current resource module while the object lives.
#pragma once

#include "afx/AfxResource.h"
#include "win/Module.h"

#include <gtest/gtest.h>

namespace statustest {

class StatusResources {
public:
    StatusResources() : m_module(LoadLibrary("VARDOStatusTestResources")), m_previous(AfxGetResourceHandle()) {
        EXPECT_NE(m_module, nullptr);
        AfxSetResourceHandle(m_module);
    }
    ~StatusResources() {
        AfxSetResourceHandle(m_previous);
        FreeLibrary(m_module);
    }
    StatusResources(const StatusResources&) = delete;
    StatusResources& operator=(const StatusResources&) = delete;

private:
    HINSTANCE m_module;
    HINSTANCE m_previous;
};

} // namespace statustest
