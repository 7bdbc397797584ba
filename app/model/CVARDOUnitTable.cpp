#include "app/model/CVARDOUnitTable.h"

#include "app/core/Guard.h"
#include "com/CComVariant.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"
#include "zukcommon/DString.h"

#include <algorithm>

namespace {

constexpr BYTE kNoUnitCode = '0';

} // namespace

bool CVARDOUnitTable::Load(IVardoConnection& connection) {
    CComVariant texts;
    SAFEARRAY* codes = nullptr;
    if (FAILED(connection.GetAllVardoUnits(&texts, &codes)) || codes == nullptr)
        return false;
    CStringArray textList;
    zuk::DString codeBytes;
    const bool read = zuk::CStringUtility::CStringArrayFromVariant(textList, texts) &&
                      zuk::CVariantUtilities::DStringFromSafeArray(codeBytes, codes);
    SafeArrayDestroy(codes);
    if (!read)
        return false;
    CByteArray codeList;
    for (long i = 0; i < codeBytes.laenge(); ++i)
        codeList.Add(static_cast<BYTE>(codeBytes.getstr()[i]));
    Set(textList, codeList);
    return true;
}

void CVARDOUnitTable::Set(const CStringArray& texts, const CByteArray& codes) {
    m_texts.Copy(texts);
    m_codes.Copy(codes);
}

BYTE CVARDOUnitTable::GetUnitCodeFromString(const CString& unit) const {
    return vardo::Guarded("CVARDOManagerDoc::GetUnitCodeFromString", kNoUnitCode, [&] {
        if (m_codes.GetSize() == 0) {
            vardo::LogFailure("CVARDOManagerDoc::GetUnitCodeFromString - Invalid count vardo units");
            return kNoUnitCode;
        }
        const INT_PTR rows = std::min(m_codes.GetSize(), m_texts.GetSize());
        for (INT_PTR row = 0; row < rows; ++row) {
            if (m_texts[row] == unit)
                return m_codes[row];
        }
        return kNoUnitCode;
    });
}

CString CVARDOUnitTable::GetUnitStringFromCode(BYTE code) const {
    // A table with texts missing does not say which text belongs to which code.
    if (m_texts.GetSize() < m_codes.GetSize())
        return CString();
    for (INT_PTR row = 0; row < m_codes.GetSize(); ++row) {
        if (m_codes[row] == code)
            return m_texts[row];
    }
    return CString();
}
