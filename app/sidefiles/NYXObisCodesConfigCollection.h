// An OBIS code list (the file .obc), in ascending ID order.
#pragma once

#include "app/sidefiles/NYXIdKeyedCollection.h"
#include "app/sidefiles/NYXObisCodesConfig.h"

class NYXObisCodesConfigCollection : public NYXIdKeyedCollection<NYXObisCodesConfigCollection, NYXObisCodesConfig> {
public:
    static constexpr const char* kClassName = "NYXObisCodesConfigCollection";
    static constexpr const char* kRootTag = "OBISCODECOLLECTION";
    static constexpr const char* kEntryTag = "OBISCODE";

    NYXObisCodesConfig* GetObisCodeWithID(int id) const { return Find(id); }
    // The names the OBIS code page uses.
    NYXObisCodesConfig* GetConfigWithID(int id) const { return GetObisCodeWithID(id); }
    void AddConfig(int id, NYXObisCodesConfig* entry) { Add(id, entry); }
};
