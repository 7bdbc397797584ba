// The values of one LON poll (a live test read or a logged LON record), decoded entry by entry
// with the SNVT table: a value, its unit code and a validity flag each.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "devicecom/typelib/BusInterfaces.h"

#include <vector>

class CLONDataCollection : public CDataCollection<CLONDataCollection, &CLSID_LONDataCollection, ILONDataCollection> {
public:
    // Keeps a copy of the answer and decodes it. False for an empty answer, an unknown SNVT code
    // or an entry that the answer ends inside of; the values decoded before stay.
    bool SetFrame(const unsigned char* data, int length);

    STDMETHOD(get_DataCount)(VARIANT* pVal) override;
    STDMETHOD(ValueAt)(VARIANT vPos, VARIANT* pValue, VARIANT* pUnit, VARIANT* pValid) override;

private:
    struct Entry {
        double value = 0.0;
        BYTE unit = 0;
        BYTE valid = 0;
    };

    bool ScanData();

    std::vector<BYTE> m_frame;
    std::vector<Entry> m_entries;
};
