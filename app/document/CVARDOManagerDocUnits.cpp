// The unit tables: unit texts and the one-byte codes of the device and of M-Bus.
#include "app/document/CVARDOManagerDoc.h"

#include "app/core/Guard.h"
#include "com/CComVariant.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

namespace {

constexpr char kNoUnitCode = '0';

using UnitsCall = HRESULT (IVardo::*)(VARIANT*, SAFEARRAY**);

// One table of the root object: false, logged with `missingText`, when it gives no codes, and
// with `countText` when names and codes do not pair up.
bool ReadUnitTable(IVardo& vardo, UnitsCall call, CStringArray& names, zuk::DString& codes, const char* missingText,
                   const char* countText) {
    CComVariant namesVariant;
    SAFEARRAY* codeArray = nullptr;
    if (FAILED((vardo.*call)(&namesVariant, &codeArray)))
        throw std::runtime_error("unit table call failed");
    zuk::CStringUtility::CStringArrayFromVariant(names, namesVariant);
    if (codeArray == nullptr) {
        vardo::LogFailure(missingText);
        return false;
    }
    const bool copied = zuk::CVariantUtilities::DStringFromSafeArray(codes, codeArray);
    SafeArrayDestroy(codeArray);
    if (!copied || names.GetSize() != codes.laenge()) {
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
        CStringArray deviceNames;
        CStringArray mbusNames;
        zuk::DString deviceCodes;
        zuk::DString mbusCodes;
        if (!ReadUnitTable(*m_pVardo, &IVardo::GetAllVardoUnits, deviceNames, deviceCodes,
                           "CVARDOManagerDoc::ReadAllVardoUnits - VardoUnitCodes failed",
                           "CVARDOManagerDoc::ReadAllVardoUnits - Invalid vardo unit codes") ||
            !ReadUnitTable(*m_pVardo, &IVardo::GetAllMBusUnits, mbusNames, mbusCodes,
                           "CVARDOManagerDoc::ReadAllVardoUnits - MBusUnitCodes failed",
                           "CVARDOManagerDoc::ReadAllVardoUnits - Invalid MBus unit codes"))
            return FALSE;
        // M-Bus units come last, so that a text in both tables keeps the M-Bus code.
        for (INT_PTR i = 0; i < deviceNames.GetSize(); ++i)
            m_mapUnits[deviceNames[i]] = deviceCodes.getstr()[i];
        for (INT_PTR i = 0; i < mbusNames.GetSize(); ++i)
            m_mapUnits[mbusNames[i]] = mbusCodes.getstr()[i];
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
