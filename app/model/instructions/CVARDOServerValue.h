// What the kinds that read their settings back from a server object share: a property fetched
// and converted to the type the model keeps, a failure of either raised as _com_error so that
// the operation takes its failure path.
#pragma once

#include "com/CComVariant.h"
#include "com/_com_error.h"

class CVARDOServerValue {
public:
    template <class Get> static CComVariant Fetch(Get&& get, VARTYPE type) {
        CComVariant value;
        com::ThrowIfFailed(get(&value));
        com::ThrowIfFailed(value.ChangeType(type));
        return value;
    }
};
