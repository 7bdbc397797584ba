// The values a PID controller instruction logs (record kind 59): up to 15 IEEE singles, the first
// ten of them named.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "devicecom/typelib/DataInterfaces.h"

#include <vector>

class CNYX_PIDDataCollection
    : public CDataCollection<CNYX_PIDDataCollection, &CLSID_NYX_PIDDataCollection, INYX_PIDDataCollection> {
public:
    // Keeps length / 4 values when length is a multiple of 4 from 4 to 60; otherwise refuses
    // the record and stays empty.
    bool SetPIDData(const unsigned char* data, int length);

    STDMETHOD(get_DataCount)(VARIANT* pVal) override;
    STDMETHOD(get_ValueAt)(VARIANT Index, VARIANT* pVal) override;
    STDMETHOD(get_ValueByName)(BSTR Name, VARIANT* pVal) override;

private:
    HRESULT ValueAt(LONG index, VARIANT* pVal) const;

    std::vector<float> m_values;
};
