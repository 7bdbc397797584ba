// The values of one PCD answer to an S-Bus read (live or from a logged S-Bus record): a list of
// 32-bit numbers decoded by the read command.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "devicecom/typelib/BusInterfaces.h"

#include <vector>

class CSBusDataCollection
    : public CDataCollection<CSBusDataCollection, &CLSID_SBusDataCollection, ISBusDataCollection> {
public:
    // Decodes the answer: command, data count and the data by command. False (logged) when the
    // length does not match the command's answer, or a clock answer claims more than its 8
    // values.
    bool SetSBusData(const unsigned char* data, int length);

    STDMETHOD(get_DataCount)(VARIANT* pVal) override;
    STDMETHOD(get_GetSBusDataAt)(VARIANT pos, VARIANT* pVal) override;

private:
    std::vector<std::uint32_t> m_values;
};
