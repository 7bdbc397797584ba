// The device's VE24 counters (element VE24_COUNTER, written in the TBQ edition only).
#pragma once

#include "app/model/CVARDOOpaqueRecord.h"

class CVARDOIO24CounterCollection : public CVARDOOpaqueRecord<CVARDOIO24CounterCollection> {
public:
    // The collection holds no counter yet; nothing to delete.
    void RemoveAllVE24Counters() {}

private:
    friend class CVARDOXmlRecord<CVARDOIO24CounterCollection>;
    static constexpr const char* kClassName = "CVARDOIO24CounterCollection";
};
