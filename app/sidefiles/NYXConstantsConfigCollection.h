// The device's constants (element CONSTANTS of the device).
#pragma once

#include "app/model/CVARDOOpaqueRecord.h"

class NYXConstantsConfigCollection : public CVARDOOpaqueRecord<NYXConstantsConfigCollection> {

private:
    friend class CVARDOXmlRecord<NYXConstantsConfigCollection>;
    static constexpr const char* kClassName = "NYXConstantsConfigCollection";
};
