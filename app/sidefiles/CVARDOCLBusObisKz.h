// The device's CL-Bus register identifiers (element CLBUS_OBISKZ of the device).
#pragma once

#include "app/model/CVARDOOpaqueRecord.h"

class CVARDOCLBusObisKz : public CVARDOOpaqueRecord<CVARDOCLBusObisKz> {

private:
    friend class CVARDOXmlRecord<CVARDOCLBusObisKz>;
    static constexpr const char* kClassName = "CVARDOCLBusObisKz";
};
