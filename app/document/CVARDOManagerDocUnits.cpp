// The unit tables: unit texts and the one-byte codes of the device and of M-Bus.
#include "app/document/CVARDOManagerDoc.h"

#include "app/core/Guard.h"
#include "com/CComVariant.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

namespace {

constexpr char kNoUnitCode = '0';

using UnitsCall = HRESULT (IVardo::*)(VARIANT*, SAFEARRAY**);

// One unit table of the root object as the call gives it: names and, when the call gives any,
// the code array (owned, destroyed with the table).
struct UnitTable {
    CStringArray names;
    SAFEARRAY* codeArray = nullptr;
    zuk::DString codes;
    bool copied = false;
    UnitTable() = default;
    UnitTable(const UnitTable&) = delete;
    UnitTable& operator=(const UnitTable&) = delete;
    ~UnitTable() {
        if (codeArray != nullptr)
            SafeArrayDestroy(codeArray);
    }
};

void CallUnitTable(IVardo& vardo, UnitsCall call, UnitTable& table) {
    CComVariant namesVariant;
    if (FAILED((vardo.*call)(&namesVariant, &table.codeArray)))
        throw std::runtime_error("unit table call failed");
    zuk::CStringUtility::CStringArrayFromVariant(table.names, namesVariant);
}

// False, logged with `missingText`, when the call gave no codes.
bool HasCodes(UnitTable& table, const char* missingText) {
    if (table.codeArray == nullptr) {
        vardo::LogFailure(missingText);
        return false;
    }
    table.copied = zuk::CVariantUtilities::DStringFromSafeArray(table.codes, table.codeArray);
    return true;
}

// False, logged with `countText`, when names and codes do not pair up.
bool Pairs(const UnitTable& table, const char* countText) {
    if (!table.copied || table.names.GetSize() != table.codes.laenge()) {
        vardo::LogFailure(countText);
        return false;
    }
    return true;
}

} // namespace

BOOL CVARDOManagerDoc::ReadAllVardoUnits() {
    return vardo::Guarded("CVARDOManagerDoc::ReadAllVardoUnits", FALSE, [&]() -> BOOL {
        if (!m_pVardo) {
            vardo::LogFailure("CVARDOManagerDoc::ReadAllVardoUnits - Invalid vardo interface");
            return FALSE;
        }
        m_mapUnits.clear();
        // Both tables are asked for before either is checked.
        UnitTable device;
        UnitTable mbus;
        CallUnitTable(*m_pVardo, &IVardo::GetAllVardoUnits, device);
        CallUnitTable(*m_pVardo, &IVardo::GetAllMBusUnits, mbus);
        if (!HasCodes(device, "CVARDOManagerDoc::ReadAllVardoUnits - VardoUnitCodes failed") ||
            !HasCodes(mbus, "CVARDOManagerDoc::ReadAllVardoUnits - MBusUnitCodes failed") ||
            !Pairs(device, "CVARDOManagerDoc::ReadAllVardoUnits - Invalid vardo unit codes") ||
            !Pairs(mbus, "CVARDOManagerDoc::ReadAllVardoUnits - Invalid MBus unit codes"))
            return FALSE;
        // M-Bus units come last, so that a text in both tables keeps the M-Bus code.
        for (const UnitTable* table : {&device, &mbus})
            for (INT_PTR i = 0; i < table->names.GetSize(); ++i)
                m_mapUnits[table->names[i]] = table->codes.getstr()[i];
        return TRUE;
    });
}

char CVARDOManagerDoc::GetUnitCodeFromString(const CString& unit) {
    return vardo::Guarded("CVARDOManagerDoc::GetUnitCodeFromString", kNoUnitCode, [&] {
        if (m_mapUnits.empty()) {
            vardo::LogFailure("CVARDOManagerDoc::GetUnitCodeFromString - Invalid count vardo units");
            return kNoUnitCode;
        }
        const auto found = m_mapUnits.find(unit);
        return found != m_mapUnits.end() ? found->second : kNoUnitCode;
    });
}

CString CVARDOManagerDoc::GetVardoUnitText(char code) {
    if (m_arrUnitNames.GetSize() < m_strUnitCodes.laenge())
        return CString();
    for (long i = 0; i < m_strUnitCodes.laenge(); ++i) {
        if (m_strUnitCodes.getstr()[i] == code)
            return m_arrUnitNames[i];
    }
    return CString();
}

char CVARDOManagerDoc::GetVardoUnitCode(const CString& name) {
    if (m_arrUnitNames.GetSize() < m_strUnitCodes.laenge())
        return 0;
    for (long i = 0; i < m_strUnitCodes.laenge(); ++i) {
        if (m_arrUnitNames[i] == name)
            return m_strUnitCodes.getstr()[i];
    }
    return 0;
}

std::vector<CString> CVARDOManagerDoc::GetAllUnits() const {
    std::vector<CString> units;
    for (const auto& entry : m_mapUnits)
        units.push_back(entry.first);
    return units;
}
