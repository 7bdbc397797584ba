#include "app/model/instructions/CVARDOSBusInstructionConfig.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOInstructionEntry.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/model/instructions/CVARDOServerValue.h"

#include "afx/CStringArray.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"
#include "zukcommon/DString.h"

#include <limits>
#include <set>

// In read and write order.
const CVARDOXmlField<CVARDOSBusInstructionConfig> CVARDOSBusInstructionConfig::kFields[10] = {
    {"BAUD", kXmlMember<&CVARDOSBusInstructionConfig::m_baud>},
    {"MODE", kXmlMember<&CVARDOSBusInstructionConfig::m_mode>},
    {"PCDADR", kXmlMember<&CVARDOSBusInstructionConfig::m_pcdAddress>},
    {"PCDCMD", kXmlMember<&CVARDOSBusInstructionConfig::m_pcdCommand>},
    {"PCDREG", kXmlMember<&CVARDOSBusInstructionConfig::m_pcdRegister>},
    {"DATACNT", kXmlMember<&CVARDOSBusInstructionConfig::m_dataCount>},
    {"ERRCNT", kXmlMember<&CVARDOSBusInstructionConfig::m_errorCount>},
    {"HYSTERESIS", kXmlMember<&CVARDOSBusInstructionConfig::m_hysteresis>},
    {"PRECMD", kXmlMember<&CVARDOSBusInstructionConfig::m_preCommand>},
    {"VALUECNT", kXmlMember<&CVARDOSBusInstructionConfig::m_valueCount>},
};

namespace {

// Offsets and factors cross in thousandths as signed 16-bit numbers.
constexpr int kDecimals = 3;

// The baud rates 1200 to 38400, one bit each; 0 is a rate not yet chosen, which a fresh
// instruction sends as it stands.
constexpr long kBaudCodes[] = {0, 1, 2, 4, 8, 16, 32};

CComVariant Byte(const CString& text) {
    return CComVariant(static_cast<BYTE>(CVARDONumberReader::ToLong(text)));
}

CComVariant Word(const CString& text) {
    return CComVariant(static_cast<USHORT>(CVARDONumberReader::ToLong(text)));
}

CComVariant Position(int position) {
    return CComVariant(static_cast<BYTE>(position));
}

bool FitsThousandths(const CString& text) {
    const long long scaled = CVARDONumberReader::ToFixedPoint(text, kDecimals);
    return scaled >= std::numeric_limits<SHORT>::min() && scaled <= std::numeric_limits<SHORT>::max();
}

CComVariant Thousandths(const CString& text) {
    return CComVariant(static_cast<SHORT>(CVARDONumberReader::ToFixedPoint(text, kDecimals)));
}

// "%.3f" of the thousandths, with a point whatever the process locale.
CString FromThousandths(const CComVariant& value) {
    const int thousandths = value.iVal;
    const int magnitude = thousandths < 0 ? -thousandths : thousandths;
    CString text;
    text.Format("%s%d.%03d", thousandths < 0 ? "-" : "", magnitude / 1000, magnitude % 1000);
    return text;
}

// The server connection's list of unit texts with their codes; false, logged under `where`,
// when it cannot be had or the two lists differ in length.
bool ServerUnits(const char* where, CStringArray& texts, zuk::DString& codes) {
    CComPtr<IVardoConnection> connection;
    if (FAILED(connection.CoCreateInstance(CLSID_VardoConnection, nullptr, CLSCTX_INPROC_SERVER)) || !connection) {
        vardo::LogFailure(CString(where) + " - Failed to create connection interface");
        return false;
    }
    CComVariant textList;
    SAFEARRAY* codeList = nullptr;
    if (FAILED(connection->GetAllVardoUnits(&textList, &codeList)) || codeList == nullptr) {
        vardo::LogFailure(CString(where) + " - get  VardoUnits failed");
        return false;
    }
    const bool read = zuk::CStringUtility::CStringArrayFromVariant(texts, textList) &&
                      zuk::CVariantUtilities::DStringFromSafeArray(codes, codeList);
    SafeArrayDestroy(codeList);
    if (!read || texts.GetSize() != codes.laenge()) {
        vardo::LogFailure(CString(where) + " - Invalid vardo unit codes");
        return false;
    }
    return true;
}

} // namespace

CVARDOSBusInstructionConfig::~CVARDOSBusInstructionConfig() {
    vardo::Guarded("CVARDOSBusInstructionConfig::~CVARDOSBusInstructionConfig", false, [&] {
        RemoveAllValues();
        return true;
    });
}

template <class Visit> bool CVARDOSBusInstructionConfig::ForEachValue(Visit&& visit) const {
    std::set<CString> visited;
    for (int key = 1; key <= GetCountValues(); ++key) {
        CVARDOSBusInstructionValue* value = nullptr;
        const CString text = vardo::DecimalText(key);
        if (!m_values.Lookup(text, value))
            continue;
        visited.insert(text);
        if (!visit(*value))
            return false;
    }
    for (POSITION at = m_values.GetStartPosition(); at != nullptr;) {
        CString key;
        CVARDOSBusInstructionValue* value = nullptr;
        m_values.GetNextAssoc(at, key, value);
        if (visited.count(key) == 0 && !visit(*value))
            return false;
    }
    return true;
}

void CVARDOSBusInstructionConfig::RemoveAllValues() {
    ForEachValue([](CVARDOSBusInstructionValue& value) {
        delete &value;
        return true;
    });
    m_values.RemoveAll();
}

void CVARDOSBusInstructionConfig::CountValues() {
    SetValueCnt(vardo::DecimalText(GetCountValues()));
}

CVARDOSBusInstructionConfig& CVARDOSBusInstructionConfig::operator=(const CVARDOSBusInstructionConfig& other) {
    if (&other == this)
        return *this;
    vardo::Guarded("CVARDOSBusInstructionConfig::operator=", false, [&] {
        m_baud = other.m_baud;
        m_mode = other.m_mode;
        m_pcdAddress = other.m_pcdAddress;
        m_pcdCommand = other.m_pcdCommand;
        m_pcdRegister = other.m_pcdRegister;
        m_dataCount = other.m_dataCount;
        m_errorCount = other.m_errorCount;
        m_hysteresis = other.m_hysteresis;
        m_preCommand = other.m_preCommand;
        m_valueCount = other.m_valueCount;
        RemoveAllValues();
        for (int position = 0; position < other.GetCountValues(); ++position) {
            if (const CVARDOSBusInstructionValue* value = other.getValueConfigWithIndex(position))
                m_values.SetAt(vardo::DecimalText(position + 1), new CVARDOSBusInstructionValue(*value));
        }
        return true;
    });
    return *this;
}

CVARDOSBusInstructionValue* CVARDOSBusInstructionConfig::ValueAdd(CVARDOSBusInstructionValue value) {
    return vardo::Guarded("CVARDOSBusInstructionConfig::ValueAdd", static_cast<CVARDOSBusInstructionValue*>(nullptr),
                          [&] {
                              auto* copy = new CVARDOSBusInstructionValue(value);
                              CVARDOSBusInstructionValue* old = nullptr;
                              if (m_values.Lookup(value.GetIndex(), old))
                                  delete old;
                              m_values.SetAt(value.GetIndex(), copy);
                              CountValues();
                              return copy;
                          });
}

bool CVARDOSBusInstructionConfig::ValueRemove(CString index) {
    return vardo::Guarded("CVARDOSBusInstructionConfig::ValueRemove", false, [&] {
        if (index.IsEmpty()) {
            RemoveAllValues();
            CountValues();
            return true;
        }
        CVARDOSBusInstructionValue* value = nullptr;
        if (m_values.Lookup(index, value)) {
            delete value;
            m_values.RemoveKey(index);
            CountValues();
        }
        return true;
    });
}

CVARDOSBusInstructionValue* CVARDOSBusInstructionConfig::getValueConfigWithIndex(int position) const {
    CVARDOSBusInstructionValue* value = nullptr;
    return m_values.Lookup(vardo::DecimalText(position + 1), value) ? value : nullptr;
}

CVARDOSBusInstructionValue* CVARDOSBusInstructionConfig::getValueConfigWithIndex(CString index) const {
    return vardo::Guarded("CVARDOSBusInstructionConfig::getValueConfigWithIndex",
                          static_cast<CVARDOSBusInstructionValue*>(nullptr), [&] {
                              CVARDOSBusInstructionValue* found = nullptr;
                              ForEachValue([&](CVARDOSBusInstructionValue& value) {
                                  if (value.GetIndex().CompareNoCase(index) == 0)
                                      found = &value;
                                  return found == nullptr;
                              });
                              return found;
                          });
}

int CVARDOSBusInstructionConfig::GetInstructionSize() const {
    int size = 12;
    const int counted = static_cast<BYTE>(CVARDONumberReader::ToLong(GetValueCnt()));
    for (int position = 0; position < counted; ++position) {
        if (const CVARDOSBusInstructionValue* value = getValueConfigWithIndex(position))
            size += value->GetName().GetLength() + 6;
    }
    return size;
}

bool CVARDOSBusInstructionConfig::UpdateInterface(ISBusInstruction* sbus, bool toServer) {
    return vardo::Guarded("CVARDOSBusInstructionConfig::UpdateInterface", false, [&] {
        if (!toServer) {
            FromServer(CVARDOXml::Present(sbus));
            return true;
        }
        if (!FitsTheDevice())
            return false;
        ToServer(CVARDOXml::Present(sbus));
        return true;
    });
}

bool CVARDOSBusInstructionConfig::FitsTheDevice() const {
    const long baud = CVARDONumberReader::ToLong(GetBaud());
    if (std::find(std::begin(kBaudCodes), std::end(kBaudCodes), baud) == std::end(kBaudCodes)) {
        vardo::LogFailure("CVARDOSBusInstructionConfig::UpdateInterface - Invalid baud rate code: " + GetBaud());
        return false;
    }
    if (GetCountValues() > kMostValues) {
        vardo::LogFailure("CVARDOSBusInstructionConfig::UpdateInterface - Too many values: " +
                          vardo::DecimalText(GetCountValues()));
        return false;
    }
    for (int position = 0; position < GetCountValues(); ++position) {
        const CVARDOSBusInstructionValue* value = getValueConfigWithIndex(position);
        if (value == nullptr) {
            vardo::LogFailure("CVARDOSBusInstructionConfig::UpdateInterface - Failed to get SBus value");
            return false;
        }
        if (!FitsThousandths(value->GetOffset()) || !FitsThousandths(value->GetFactor())) {
            vardo::LogFailure("CVARDOSBusInstructionConfig::UpdateInterface - Offset or factor out of range at value " +
                              vardo::DecimalText(position + 1));
            return false;
        }
    }
    return true;
}

void CVARDOSBusInstructionConfig::ToServer(ISBusInstruction& sbus) const {
    com::ThrowIfFailed(sbus.put_m_ucBaud(Byte(GetBaud())));
    com::ThrowIfFailed(sbus.put_m_ucMode(Byte(GetMode())));
    com::ThrowIfFailed(sbus.put_m_ucPcdAdr(Byte(GetPcdAdr())));
    com::ThrowIfFailed(sbus.put_m_ucPcdCmd(Byte(GetPcdCmd())));
    com::ThrowIfFailed(sbus.put_m_usPcdReg(Word(GetPcdReg())));
    com::ThrowIfFailed(sbus.put_m_ucDataCnt(Byte(GetDataCnt())));
    com::ThrowIfFailed(sbus.put_m_ucErrCnt(Byte(GetErrCnt())));
    com::ThrowIfFailed(sbus.put_m_usHysterese(Word(GetHysteresis())));
    com::ThrowIfFailed(sbus.put_m_ucPreCmd(Byte(GetPreCmd())));
    // The count first: the server sizes its per-value arrays by it.
    com::ThrowIfFailed(sbus.put_m_ucValueCnt(CComVariant(static_cast<BYTE>(GetCountValues()))));
    for (int position = 0; position < GetCountValues(); ++position) {
        const CVARDOSBusInstructionValue& value = CVARDOXml::Present(getValueConfigWithIndex(position));
        CComBSTR name(value.GetName().GetString());
        (void)sbus.put_m_NameAt(Position(position), name);
        (void)sbus.put_m_OffsetAt(Position(position), Thousandths(value.GetOffset()));
        (void)sbus.put_m_FactorAt(Position(position), Thousandths(value.GetFactor()));
        (void)sbus.put_m_UnitAt(Position(position), CComVariant(GetUnit(value.GetUnit())));
    }
}

void CVARDOSBusInstructionConfig::FromServer(ISBusInstruction& sbus) {
    using Get = HRESULT (STDMETHODCALLTYPE ISBusInstruction::*)(VARIANT*);
    const auto number = [&](Get get, VARTYPE type) {
        const CComVariant value = CVARDOServerValue::Fetch([&](VARIANT* target) { return (sbus.*get)(target); }, type);
        return vardo::DecimalText(type == VT_UI2 ? value.uiVal : value.bVal);
    };
    SetBaud(number(&ISBusInstruction::get_m_ucBaud, VT_UI1));
    SetMode(number(&ISBusInstruction::get_m_ucMode, VT_UI1));
    SetPcdAdr(number(&ISBusInstruction::get_m_ucPcdAdr, VT_UI1));
    SetPcdCmd(number(&ISBusInstruction::get_m_ucPcdCmd, VT_UI1));
    SetPcdReg(number(&ISBusInstruction::get_m_usPcdReg, VT_UI2));
    SetDataCnt(number(&ISBusInstruction::get_m_ucDataCnt, VT_UI1));
    SetErrCnt(number(&ISBusInstruction::get_m_ucErrCnt, VT_UI1));
    SetHysteresis(number(&ISBusInstruction::get_m_usHysterese, VT_UI2));
    SetPreCmd(number(&ISBusInstruction::get_m_ucPreCmd, VT_UI1));
    SetValueCnt(number(&ISBusInstruction::get_m_ucValueCnt, VT_UI1));
    const int count =
        CVARDOServerValue::Fetch([&](VARIANT* target) { return sbus.get_m_ucValueCnt(target); }, VT_UI1).bVal;
    RemoveAllValues();
    for (int position = 0; position < count; ++position) {
        const auto at = [&](auto get, VARTYPE type) {
            return CVARDOServerValue::Fetch([&](VARIANT* target) { return (sbus.*get)(Position(position), target); },
                                            type);
        };
        auto* value = new CVARDOSBusInstructionValue;
        m_values.SetAt(vardo::DecimalText(position + 1), value);
        value->SetIndex(vardo::DecimalText(position + 1));
        CComBSTR name;
        com::ThrowIfFailed(sbus.get_m_NameAt(Position(position), &name));
        value->SetName(zuk::CStringUtility::bstrToCString(name));
        value->SetOffset(FromThousandths(at(&ISBusInstruction::get_m_OffsetAt, VT_I2)));
        value->SetFactor(FromThousandths(at(&ISBusInstruction::get_m_FactorAt, VT_I2)));
        value->SetUnit(GetUnitCodeFromString(at(&ISBusInstruction::get_m_UnitAt, VT_UI1).bVal));
    }
}

BYTE CVARDOSBusInstructionConfig::GetUnit(CString unit) const {
    CStringArray texts;
    zuk::DString codes;
    if (!ServerUnits("CVARDOSBusInstructionConfig::GetUnit", texts, codes))
        return 0;
    for (INT_PTR row = 0; row < texts.GetSize(); ++row) {
        if (texts[row].CompareNoCase(unit) == 0)
            return static_cast<BYTE>(codes.getstr()[row]);
    }
    return 0;
}

CString CVARDOSBusInstructionConfig::GetUnitCodeFromString(BYTE code) const {
    CStringArray texts;
    zuk::DString codes;
    if (!ServerUnits("CVARDOSBusInstructionConfig::GetUnitCodeFromString", texts, codes))
        return "";
    for (INT_PTR row = 0; row < texts.GetSize(); ++row) {
        if (static_cast<BYTE>(codes.getstr()[row]) == code)
            return texts[row];
    }
    return "???";
}

bool CVARDOSBusInstructionConfig::GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) {
    const CString address = entry.GetAddress();
    if (!address.IsEmpty())
        references.SetAt(address, address);
    return true;
}

void CVARDOSBusInstructionConfig::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId,
                                                                         CString newId) {
    if (entry.GetAddress() == oldId)
        entry.SetAddress(newId);
}

CVARDOInstruction* CVARDOSBusInstructionConfig::Clone() const {
    auto* clone = new CVARDOSBusInstructionConfig;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOSBusInstructionConfig::CopyFrom(const CVARDOSBusInstructionConfig& other) {
    if (&other == this)
        return;
    CopyBase(other);
    *this = other;
}

bool CVARDOSBusInstructionConfig::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<ISBusInstruction>(
               entry, "CVARDOSBusInstructionConfig::WriteToWorkTable - Failed to get sbus interface",
               [&](ISBusInstruction* sbus) { return UpdateInterface(sbus, true); }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

zuk::CXmlHandler* CVARDOSBusInstructionConfig::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOSBusInstructionConfig::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        if (getString(event) == "VALUECONFIG") {
            CVARDOSBusInstructionValue value;
            value.SetIndex(getAttribute("ID", event).c_str());
            CVARDOSBusInstructionValue* stored = ValueAdd(value);
            return stored != nullptr ? stored : zuk::gSwallowTagSet;
        }
        return CVARDOXml::Child(kFields, event, *this);
    });
}

bool CVARDOSBusInstructionConfig::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOSBusInstructionConfig::streamElement", false, [&] {
        return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1) &&
               ForEachValue([&](const CVARDOSBusInstructionValue& value) {
                   return value.streamElement(stream, "VALUECONFIG", depth + 1);
               });
    });
}
