// The device's 32 CL-Bus register identifiers (element CLBUS_OBISKZ of the device, children
// REG01 to REG32): the OBIS identifiers registered in the unit for reading a meter over the
// CL-Bus. Index 0 is register 1.
#pragma once

#include "app/records/CVARDOXmlRecord.h"

#include "afx/CString.h"
#include "win/WinTypes.h"
#include "zukcommon/CXmlString.h"

#include <array>

class CVARDOCLBusObisKz : public CVARDOXmlRecord<CVARDOCLBusObisKz> {
public:
    static constexpr int kRegisterCount = 32;

    CVARDOCLBusObisKz() = default;
    CVARDOCLBusObisKz(const CVARDOCLBusObisKz&) = default;
    // Copies the registers in index order.
    CVARDOCLBusObisKz& operator=(const CVARDOCLBusObisKz& other);
    bool operator!=(const CVARDOCLBusObisKz& other) const;
    bool operator==(const CVARDOCLBusObisKz& other) const { return !(*this != other); }

    // An index of 32 or above changes nothing.
    void SetRegister(WORD index, CString text);
    // "" for an index of 32 or above.
    CString GetRegister(WORD index) const;
    // The name the read-out uses.
    void SetObisKzAt(WORD index, CString text) { SetRegister(index, text); }

private:
    friend class CVARDOXmlRecord<CVARDOCLBusObisKz>;
    static constexpr const char* kClassName = "CVARDOCLBusObisKz";
    static const std::array<CVARDOXmlField<CVARDOCLBusObisKz>, kRegisterCount> kFields;

    zuk::CXmlString m_registers[kRegisterCount];
};
