// One instrument answer of a field-bus read, checked by the type letter that opens it; the
// values are extracted from the stored answer on request.
#pragma once

#include "devicecom/objects/CDataCollection.h"
#include "devicecom/typelib/BusInterfaces.h"

#include <string>
#include <vector>

class CFieldDataCollection
    : public CDataCollection<CFieldDataCollection, &CLSID_FieldDataCollection, IFieldDataCollection> {
public:
    // Error codes of the scan.
    enum ScanResult : std::int32_t { NotRecognised = 0, Recognised = 1, Refused = 2 };

    // Keeps a copy of the answer; `check` asks for it to be examined by its type letter. True
    // when the answer was accepted (error code above 0).
    bool SetFrame(const unsigned char* data, int length, bool check);
    // A read that brought no answer: the device's reply code stands as the error code.
    void SetErrorCode(std::int32_t code) { m_errorCode = code; }

    STDMETHOD(get_DataCount)(VARIANT* pVal) override;
    STDMETHOD(get_ValueAt)(VARIANT pos, VARIANT* value, VARIANT* result) override;
    STDMETHOD(get_HexData)(BSTR* pVal) override;
    STDMETHOD(get_DeviceType)(VARIANT* pVal) override;
    STDMETHOD(get_ErrorCode)(VARIANT* pVal) override;

private:
    std::int32_t Scan(bool check);
    std::int32_t Count() const;
    double ValueOf(std::int32_t position) const;
    // `digits` hexadecimal digits from `offset`, stopping at the first other character.
    unsigned HexAt(std::size_t offset, std::size_t digits) const;

    std::string m_answer;
    bool m_binary = false;
    std::int32_t m_errorCode = NotRecognised;
    std::vector<double> m_values;
};
