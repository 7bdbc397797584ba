#include "app/model/instructions/CVARDOCLBusInstruction.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/model/instructions/CVARDOServerValue.h"

#include "com/CComPtr.h"
#include "zukcommon/CStringUtility.h"

// In read and write order.
const CVARDOXmlField<CVARDOCLBusInstruction> CVARDOCLBusInstruction::kFields[16] = {
    {"CLADR", kXmlMember<&CVARDOCLBusInstruction::m_address>},
    {"CLPW", kXmlMember<&CVARDOCLBusInstruction::m_password>},
    {"CLREG", kXmlMember<&CVARDOCLBusInstruction::m_register>},
    {"OBISFLAGS", kXmlMember<&CVARDOCLBusInstruction::m_obisFlags>},
    {"CLLASTGANG", kXmlMember<&CVARDOCLBusInstruction::m_lastGang>},
    {"FLAGS", kXmlMember<&CVARDOCLBusInstruction::m_flags>},
    {"PORT", kXmlMember<&CVARDOCLBusInstruction::m_port>},
    {"CLLASTDATE", kXmlMember<&CVARDOCLBusInstruction::m_lastDate>},
    {"U1", kXmlMember<&CVARDOCLBusInstruction::m_u1>},
    {"U2", kXmlMember<&CVARDOCLBusInstruction::m_u2>},
    {"I1", kXmlMember<&CVARDOCLBusInstruction::m_i1>},
    {"I2", kXmlMember<&CVARDOCLBusInstruction::m_i2>},
    {"ERRCNT", kXmlMember<&CVARDOCLBusInstruction::m_errorCount>},
    {"BAUDRATE", kXmlMember<&CVARDOCLBusInstruction::m_baudRate>},
    {"PARITY", kXmlMember<&CVARDOCLBusInstruction::m_parity>},
    {"DATABITS", kXmlMember<&CVARDOCLBusInstruction::m_dataBits>},
};

namespace {

CComVariant Text(const CString& text) {
    return CComVariant(text.GetString());
}

CComVariant Unsigned(const CString& text) {
    return CComVariant(static_cast<UINT>(CVARDONumberReader::ToLong(text)), VT_UI4);
}

CComVariant TruncatedByte(const CString& text) {
    return CComVariant(static_cast<BYTE>(CVARDONumberReader::ToTruncated(text)));
}

CComVariant TruncatedWord(const CString& text) {
    return CComVariant(static_cast<USHORT>(CVARDONumberReader::ToTruncated(text)));
}

CComVariant DecimalByte(const CString& text) {
    return CComVariant(static_cast<BYTE>(CVARDONumberReader::ToInt(text)));
}

using Get = HRESULT (STDMETHODCALLTYPE ICLBusInstruction::*)(VARIANT*);

CString TextFrom(ICLBusInstruction& clbus, Get get) {
    const CComVariant value = CVARDOServerValue::Fetch([&](VARIANT* target) { return (clbus.*get)(target); }, VT_BSTR);
    return zuk::CStringUtility::bstrToCString(value.bstrVal);
}

CString NumberFrom(ICLBusInstruction& clbus, Get get) {
    const CComVariant value = CVARDOServerValue::Fetch([&](VARIANT* target) { return (clbus.*get)(target); }, VT_UI4);
    CString text;
    text.Format("%u", static_cast<unsigned>(value.ulVal));
    return text;
}

} // namespace

CVARDOCLBusInstruction::CVARDOCLBusInstruction() {
    CComPtr<ICLBusInstruction> server;
    if (FAILED(server.CoCreateInstance(CLSID_CLBusInstruction, nullptr, CLSCTX_INPROC_SERVER)) || !server) {
        vardo::LogFailure("CVARDOCLBusInstruction::CVARDOCLBusInstruction - Failed to create CLBus instruction "
                          "interface");
        TakeDefaults();
        return;
    }
    UpdateInterface(server, FALSE);
}

CVARDOCLBusInstruction::~CVARDOCLBusInstruction() {
    vardo::Guarded("CVARDOCLBusInstruction::~CVARDOCLBusInstruction", false, [&] {
        m_values.RemoveAll();
        return true;
    });
}

// Those of a new server object.
void CVARDOCLBusInstruction::TakeDefaults() {
    m_obisFlags = "4294967295";
    m_lastGang = "0";
    m_flags = "6";
    m_port = "0";
    m_u1 = "1";
    m_u2 = "1";
    m_i1 = "1";
    m_i2 = "1";
    m_errorCount = "0";
    m_baudRate = "300";
    m_parity = "1";
    m_dataBits = "1";
}

CVARDOCLBusInstruction& CVARDOCLBusInstruction::operator=(const CVARDOCLBusInstruction& other) {
    if (&other == this)
        return *this;
    m_address = other.m_address;
    m_password = other.m_password;
    m_register = other.m_register;
    m_obisFlags = other.m_obisFlags;
    m_lastGang = other.m_lastGang;
    m_flags = other.m_flags;
    m_port = other.m_port;
    m_lastDate = other.m_lastDate;
    m_u1 = other.m_u1;
    m_u2 = other.m_u2;
    m_i1 = other.m_i1;
    m_i2 = other.m_i2;
    m_errorCount = other.m_errorCount;
    m_baudRate = other.m_baudRate;
    m_parity = other.m_parity;
    m_dataBits = other.m_dataBits;
    vardo::Guarded("CVARDOCLBusInstruction::operator=", false, [&] {
        m_values.RemoveAll();
        for (int position = 0; position < other.GetCountValues(); ++position) {
            if (const CVARDOCLBusValue* value = other.m_values.WithId(vardo::DecimalText(position + 1)))
                m_values.Add(new CVARDOCLBusValue(*value));
        }
        return true;
    });
    return *this;
}

CVARDOCLBusValue* CVARDOCLBusInstruction::ValueAdd(CVARDOCLBusValue value) {
    return vardo::Guarded("CVARDOCLBusInstruction::ValueAdd", static_cast<CVARDOCLBusValue*>(nullptr), [&] {
        auto* copy = new CVARDOCLBusValue(value);
        m_values.Add(copy);
        return copy;
    });
}

CVARDOCLBusValue* CVARDOCLBusInstruction::getValueConfigWithIndex(int position) const {
    return getValueConfigWithIndex(vardo::DecimalText(position + 1));
}

CVARDOCLBusValue* CVARDOCLBusInstruction::getValueConfigWithIndex(CString id) const {
    return vardo::Guarded("CVARDOCLBusInstruction::getValueConfigWithIndex", static_cast<CVARDOCLBusValue*>(nullptr),
                          [&] { return m_values.WithIndex(id); });
}

CVARDOInstruction* CVARDOCLBusInstruction::Clone() const {
    auto* clone = new CVARDOCLBusInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOCLBusInstruction::CopyFrom(const CVARDOCLBusInstruction& other) {
    if (&other == this)
        return;
    CopyBase(other);
    *this = other;
}

bool CVARDOCLBusInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<ICLBusInstruction>(
               entry, "CVARDOCLBusInstruction::WriteToWorkTable - Failed to get CLBus instruction interface",
               [&](ICLBusInstruction* clbus) {
                   if (!UpdateInterface(clbus, TRUE))
                       return false;
                   CComVariant flags;
                   com::ThrowIfFailed(clbus->get_m_ucFlags(&flags));
                   com::ThrowIfFailed(flags.ChangeType(VT_UI1));
                   if ((flags.bVal & (kStandardDataSet | kPermanent)) != 0)
                       com::ThrowIfFailed(clbus->put_m_ucFlags(CComVariant(static_cast<BYTE>(flags.bVal | kFilter))));
                   return true;
               }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

bool CVARDOCLBusInstruction::UpdateInterface(ICLBusInstruction* clbus, BOOL toServer) {
    return vardo::Guarded("CVARDOCLBusInstruction::UpdateInterface", false, [&] {
        if (!toServer) {
            FromServer(CVARDOXml::Present(clbus));
            return true;
        }
        ToServer(CVARDOXml::Present(clbus));
        for (int position = 0; position < GetCountValues(); ++position) {
            if (getValueConfigWithIndex(position) == nullptr) {
                vardo::LogFailure("CVARDOCLBusInstruction::UpdateInterface - Failed to get CLBus value");
                return false;
            }
        }
        return true;
    });
}

void CVARDOCLBusInstruction::ToServer(ICLBusInstruction& clbus) const {
    com::ThrowIfFailed(clbus.put_m_csCLAdr(Text(GetClAdr())));
    com::ThrowIfFailed(clbus.put_m_csCLPw(Text(GetClPw())));
    com::ThrowIfFailed(clbus.put_m_csCLReg(Text(GetClReg())));
    com::ThrowIfFailed(clbus.put_m_uiObisFlags(Unsigned(GetObisFlags())));
    com::ThrowIfFailed(clbus.put_m_ucCLLastgang(TruncatedByte(GetClLastGang())));
    com::ThrowIfFailed(clbus.put_m_ucFlags(TruncatedByte(GetFlags())));
    com::ThrowIfFailed(clbus.put_m_ucPort(TruncatedByte(GetPort())));
    com::ThrowIfFailed(clbus.put_m_csCLLastDate(Text(GetClLastDate())));
    com::ThrowIfFailed(clbus.put_m_usU1(TruncatedWord(GetU1())));
    com::ThrowIfFailed(clbus.put_m_usU2(TruncatedWord(GetU2())));
    com::ThrowIfFailed(clbus.put_m_usI1(TruncatedWord(GetI1())));
    com::ThrowIfFailed(clbus.put_m_usI2(TruncatedWord(GetI2())));
    com::ThrowIfFailed(clbus.put_m_ucErrCnt(TruncatedByte(GetErrCnt())));
    com::ThrowIfFailed(clbus.put_m_ulBaudRate(Unsigned(GetBaudRate())));
    com::ThrowIfFailed(clbus.put_m_ucParity(DecimalByte(GetParity())));
    com::ThrowIfFailed(clbus.put_m_ucDataBits(DecimalByte(GetDataBits())));
}

void CVARDOCLBusInstruction::FromServer(ICLBusInstruction& clbus) {
    SetClAdr(TextFrom(clbus, &ICLBusInstruction::get_m_csCLAdr));
    SetClPw(TextFrom(clbus, &ICLBusInstruction::get_m_csCLPw));
    SetClReg(TextFrom(clbus, &ICLBusInstruction::get_m_csCLReg));
    SetObisFlags(NumberFrom(clbus, &ICLBusInstruction::get_m_uiObisFlags));
    SetClLastGang(NumberFrom(clbus, &ICLBusInstruction::get_m_ucCLLastgang));
    SetFlags(NumberFrom(clbus, &ICLBusInstruction::get_m_ucFlags));
    SetPort(NumberFrom(clbus, &ICLBusInstruction::get_m_ucPort));
    SetClLastDate(TextFrom(clbus, &ICLBusInstruction::get_m_csCLLastDate));
    SetU1(NumberFrom(clbus, &ICLBusInstruction::get_m_usU1));
    SetU2(NumberFrom(clbus, &ICLBusInstruction::get_m_usU2));
    SetI1(NumberFrom(clbus, &ICLBusInstruction::get_m_usI1));
    SetI2(NumberFrom(clbus, &ICLBusInstruction::get_m_usI2));
    SetErrCnt(NumberFrom(clbus, &ICLBusInstruction::get_m_ucErrCnt));
    SetBaudRate(NumberFrom(clbus, &ICLBusInstruction::get_m_ulBaudRate));
    SetParity(NumberFrom(clbus, &ICLBusInstruction::get_m_ucParity));
    SetDataBits(NumberFrom(clbus, &ICLBusInstruction::get_m_ucDataBits));
    m_values.RemoveAll();
}

zuk::CXmlHandler* CVARDOCLBusInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOCLBusInstruction::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        if (getString(event) == "VALUECONFIG") {
            CVARDOCLBusValue value;
            value.SetId(getAttribute("ID", event).c_str());
            CVARDOCLBusValue* stored = ValueAdd(value);
            return stored != nullptr ? stored : zuk::gSwallowTagSet;
        }
        return CVARDOXml::Child(kFields, event, *this);
    });
}

bool CVARDOCLBusInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOCLBusInstruction::streamElement", false, [&] {
        return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1) &&
               m_values.ForEachToWrite([&](const CVARDOCLBusValue& value) {
                   return value.streamElement(stream, "VALUECONFIG", depth + 1);
               });
    });
}
