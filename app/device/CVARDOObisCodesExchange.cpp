#include "app/device/CVARDOObisCodesExchange.h"

#include "com/_com_error.h"

// The server sets its output's type without freeing what it held, so the list it fills starts
// empty.
CComVariant CVARDOObisCodesExchange::ReadList() {
    CComVariant list;
    com::ThrowIfFailed(m_connection.GetObisKzList(&list));
    return list;
}

bool CVARDOObisCodesExchange::WriteCodes(const CStringArray& codes) {
    CComVariant list, result;
    zuk::CVariantUtilities::VariantFromCStringArray(list, codes);
    com::ThrowIfFailed(m_connection.SetObisKzList(list, &result));
    return Accepted(result);
}
