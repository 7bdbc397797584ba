// One decoded Modbus read-out: the values with a validity flag each, the answering slave, the
// function, the word count, the exception code and, when kept, the raw Modbus answer.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "devicecom/typelib/BusInterfaces.h"

#include <vector>

class CModBusDataCollection
    : public CDataCollection<CModBusDataCollection, &CLSID_ModBusDataCollection, IModBusDataCollection> {
public:
    // The device's answer to a Modbus read (value descriptors, then the slave's answer); with
    // `keepFrame` the slave's answer is stored for HexFrame. An answer that ends inside its
    // header or before the data its byte count announces is refused.
    bool SetModBusData(const unsigned char* data, int size, bool keepFrame);
    // A logged Modbus record of the second terminal kind.
    bool SetQXModBusData(const unsigned char* data, int size);
    void cleanup();

    STDMETHOD(get_DataCount)(VARIANT* pVal) override;
    STDMETHOD(GetModBusDataAt)(VARIANT pos, VARIANT* Value, VARIANT* bValid) override;
    STDMETHOD(get_DeviceAddress)(VARIANT* pVal) override;
    STDMETHOD(get_DeviceFunction)(VARIANT* pVal) override;
    STDMETHOD(get_WordCount)(VARIANT* pVal) override;
    STDMETHOD(get_ExceptionCode)(VARIANT* pVal) override;
    STDMETHOD(get_HexFrame)(BSTR* pVal) override;

private:
    // Decodes the values from the data at `p`; returns how many were decoded.
    std::size_t DecodeValues(const unsigned char* data, int size, int descriptors, bool registerOrder, int p);

    std::vector<double> m_values;
    std::vector<BYTE> m_valid;
    std::int32_t m_function = 0;
    std::int32_t m_address = 0;
    std::int32_t m_wordCount = 0;
    std::int32_t m_exceptionCode = 0;
    std::vector<BYTE> m_frame;
};
