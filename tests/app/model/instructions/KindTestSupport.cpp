#include "KindTestSupport.h"

#include "com/CComBSTR.h"
#include "zukcommon/CStringUtility.h"

#include <clocale>
#include <cstdlib>

namespace kindtest {

CComVariant As(const CComVariant& value, VARTYPE type) {
    CComVariant converted;
    EXPECT_EQ(converted.ChangeType(type, &value), S_OK) << "from type " << value.vt;
    return converted;
}

long Long(const CComVariant& value) {
    return As(value, VT_I4).lVal;
}

double Double(const CComVariant& value) {
    return As(value, VT_R8).dblVal;
}

std::string Text(const CComVariant& value) {
    return zuk::CStringUtility::bstrToCString(As(value, VT_BSTR).bstrVal).GetString();
}

ServerUnits::ServerUnits() {
    m_connection = instructiontest::Create<IVardoConnection>(CLSID_VardoConnection);
    if (m_connection) {
        EXPECT_TRUE(Units().Load(*m_connection));
    }
    m_vardo = instructiontest::Create<IVardo>(CLSID_Vardo);
}

CString ServerUnits::TextOf(BYTE code) {
    CComBSTR text;
    // The server takes codes above 127 as their signed byte.
    EXPECT_EQ(m_connection->GetUnit(CComVariant(static_cast<CHAR>(code)), &text), S_OK);
    return zuk::CStringUtility::bstrToCString(text);
}

CommaLocale::CommaLocale() {
    const std::string build = "localedef -i de_DE -f UTF-8 '" + m_folder.Path("de_DE.UTF-8") + "' 2>/dev/null";
    if (std::system(build.c_str()) != 0)
        return;
    setenv("LOCPATH", m_folder.Path().c_str(), 1);
    m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && *std::localeconv()->decimal_point == ',';
}

CommaLocale::~CommaLocale() {
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}

} // namespace kindtest
