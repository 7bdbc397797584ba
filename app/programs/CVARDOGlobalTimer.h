// The device's global timer (element GLOBAL_TIMER of the device).
#pragma once

#include "app/model/CVARDOOpaqueRecord.h"

class CVARDOGlobalTimer : public CVARDOOpaqueRecord<CVARDOGlobalTimer> {

private:
    friend class CVARDOXmlRecord<CVARDOGlobalTimer>;
    static constexpr const char* kClassName = "CVARDOGlobalTimer";
};
