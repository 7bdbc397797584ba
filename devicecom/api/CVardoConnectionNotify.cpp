// Where the device sends its messages (e-mail, phone and SMS, IP targets) and its GSM modem:
// GPRS settings, the white and black list of numbers, signal and network state, and the
// error-message counters. Passwords and keys travel in the records as the device needs them and
// are never logged.
#include "devicecom/api/CVardoConnection.h"

#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "com/SafeArray.h"
#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "devicecom/objects/CGPRS_Config.h"
#include "zukcommon/CStringUtility.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

using namespace QXL_VARDO;

namespace {

constexpr int kSettingsTimeout = 10;
constexpr int kGprsTimeout = 12;
constexpr int kGsmTimeout = 6;
constexpr int kFirmwareLongEmail = 2503;
constexpr int kFirmwareIPTargets = 2203;
constexpr int kFirmwareNetworkState = 2503;
constexpr int kLinkKindTcp = 4;

constexpr long kNotifyMaxText = 255;
constexpr long kShortEmailLimit = 256;
constexpr long kLongEmailContent = 510;
constexpr long kLongEmailRecord = 512;
constexpr BYTE kStdFormatMarker = 0xDB;
constexpr BYTE kDefaultStdFormat = 7;
constexpr long kMaxEmailReadText = 100;
constexpr long kSettingsRecord = 256;
constexpr long kMaxSettingsContent = 255;
constexpr long kPhoneTextsEnd = 250;
constexpr long kMaxIPText = 60;
constexpr BYTE kPortLength = 2;

// The list block shares its commands with the GPRS record; its marker tells the two apart. It
// differs from 0 and from the GPRS record's in-use value.
constexpr std::uint16_t kListMarker = 0x4C57; // "WL"
constexpr long kListBlock = 200;
constexpr BYTE kBlackEntry = 0x20;
constexpr BYTE kEntryLengthMask = 0x1F;
constexpr int kMaxNumber = 31;

constexpr long kErrorRecordMin = 340;
constexpr long kErrorRecordMax = 512;
constexpr int kCounters = 8;
constexpr long kLastMessageOffset = 84;
constexpr long kLastMessageLength = 256;

constexpr const char* kEmailTexts[] = {"Email1", "Email2", "Email3", "Server", "User", "Pass", "From"};

struct GsmWord {
    const char* word;
    EN_GSMSTATE state;
};
constexpr GsmWord kGsmWords[] = {
    {"No GSM", EN_GSM_NOTINSTALLED}, {"Con", EN_GSM_CONNECTION}, {"Init", EN_GSM_INITIALIZING}};

// Appends a length byte and the text; false when the text is too long for its length byte.
bool AppendCounted(zuk::DString& record, const CString& text) {
    if (text.GetLength() > kNotifyMaxText)
        return false;
    record << static_cast<unsigned char>(text.GetLength());
    record.addstr(text.GetString(), text.GetLength());
    return true;
}

bool AppendCounted(zuk::DString& record, BSTR text) {
    return AppendCounted(record, zuk::CStringUtility::bstrToCString(text));
}

BSTR ToBSTR(const zuk::DString& bytes, long position, long count) {
    return zuk::CStringUtility::cStringToBSTR(CString(bytes.getstr() + position, static_cast<int>(count)));
}

// Reads the length-prefixed texts of a settings record into the outputs in order, while each
// length byte stays within its limits; the position after the last text read is returned.
template <class Valid>
int ReadCountedTexts(const zuk::DString& record, long& position, BSTR* const* outputs, int count, Valid&& valid) {
    for (int i = 0; i < count; ++i) {
        if (position >= record.laenge())
            return i;
        const long length = static_cast<signed char>(record[position]);
        if (!valid(length, position + 1))
            return i;
        ++position;
        *outputs[i] = ToBSTR(record, position, length);
        position += length;
    }
    return count;
}

struct ListEntry {
    bool black;
    std::string number;
};

std::string Trimmed(const std::string& line) {
    const char* kBlanks = "\r\n\t ";
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return std::string();
    return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

// The entries of the list as text; lines shorter than two characters are skipped.
std::vector<ListEntry> ParseList(const std::string& text) {
    std::vector<ListEntry> entries;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.size() < 2)
            continue;
        const char first = line[0];
        const bool black = first == '-' || first == 'B' || first == 'b';
        const std::size_t number = line.find_first_not_of("+wW-bB");
        entries.push_back({black, number == std::string::npos ? std::string() : line.substr(number)});
    }
    return entries;
}

// The list block; false when an entry or the whole list does not fit the device's block.
bool ListBlock(const std::vector<ListEntry>& entries, zuk::DString& block) {
    if (!entries.empty()) {
        block.addstr("\0\0", 2);
        CRecordCursor(block).Write(kListMarker);
    }
    for (const ListEntry& entry : entries) {
        if (static_cast<int>(entry.number.size()) > kMaxNumber)
            return false;
        block << static_cast<unsigned char>(entry.number.size() | (entry.black ? kBlackEntry : 0));
        block.addstr(entry.number.data(), static_cast<long>(entry.number.size()));
    }
    if (block.laenge() > kListBlock)
        return false;
    Pad(block, kListBlock);
    return true;
}

bool ArrayVariant(VARIANT* out, VARTYPE type, const void* values, std::size_t elementSize) {
    SAFEARRAY* array = SafeArrayCreateVector(type, 0, kCounters);
    if (array == nullptr)
        return false;
    void* data = nullptr;
    SafeArrayAccessData(array, &data);
    std::memcpy(data, values, elementSize * kCounters);
    SafeArrayUnaccessData(array);
    out->vt = static_cast<VARTYPE>(VT_ARRAY | type);
    out->parray = array;
    return true;
}

void CounterArray(VARIANT* out, CRecordCursor& record, long offset) {
    std::int32_t values[kCounters];
    for (int i = 0; i < kCounters; ++i)
        values[i] = record.ReadAt<std::uint16_t>(static_cast<ULONG>(offset + 2 * i));
    ArrayVariant(out, VT_I4, values, sizeof(values[0]));
}

} // namespace

STDMETHODIMP CVardoConnection::SetEmailSettings(VARIANT language, BSTR Email1, BSTR Email2, BSTR Email3, BSTR Server,
                                                BSTR User, BSTR Pass, BSTR From, VARIANT StdFormat, VARIANT* pResult) {
    if (pResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(pResult, false);
    if (!LinkOrLog(CMonitor::Warning, "CVardoConnection::SetEmailSettings - no connection"))
        return S_OK;
    const bool longForm = m_firmwareNumber >= kFirmwareLongEmail;
    std::int16_t languageValue = 0;
    HRESULT hr = CVariantArg::Read(language, languageValue);
    if (FAILED(hr))
        return hr;
    BYTE stdFormat = 0;
    if (longForm && FAILED(hr = CVariantArg::Read(StdFormat, stdFormat)))
        return hr;
    zuk::DString record;
    try {
        record << static_cast<unsigned char>(languageValue & 0xFF);
        bool fits = true;
        for (BSTR text : {Email1, Email2, Email3, Server, User, Pass, From})
            fits = AppendCounted(record, text) && fits;
        if (!longForm && (!fits || record.laenge() > kShortEmailLimit)) {
            LogLine(CMonitor::Warning,
                    "CVardoConnection::SetEmailSettings - total data size exceeds 256 bytes. Settings canceled");
            return S_OK;
        }
        if (longForm) {
            Pad(record, kLongEmailContent);
            record << kStdFormatMarker << stdFormat;
            if (!fits || record.laenge() != kLongEmailRecord) {
                LogLine(CMonitor::Warning,
                        "CVardoConnection::SetEmailSettings - total data size exceeds 512 bytes. Settings canceled");
                return S_OK;
            }
        }
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoConnection::SetEmailSettings - error creating setting");
        return S_OK;
    }
    try {
        const bool stored = Exchange(longForm ? kSetEmailLong : kSetEmailShort, record, kSettingsTimeout) == 1;
        LogLine(CMonitor::Info, stored ? "CVardoConnection::SetEmailSettings - succeeded"
                                       : "CVardoConnection::SetEmailSettings - failed");
        CVariantArg::Write<bool>(pResult, stored);
    } catch (...) {
        LogLine(CMonitor::Warning, "CVardoConnection::SetEmailSettings - Send-Receive Failed");
        CVariantArg::Write<bool>(pResult, false);
    }
    return S_OK;
}

STDMETHODIMP CVardoConnection::GetEmailSettings(VARIANT* language, BSTR* Email1, BSTR* Email2, BSTR* Email3,
                                                BSTR* Server, BSTR* User, BSTR* Pass, BSTR* From, VARIANT* StdFormat,
                                                VARIANT* pResult) {
    BSTR* const texts[] = {Email1, Email2, Email3, Server, User, Pass, From};
    for (BSTR* text : texts)
        if (text == nullptr)
            return E_POINTER;
    if (pResult == nullptr || language == nullptr || StdFormat == nullptr)
        return E_POINTER;
    for (BSTR* text : texts)
        *text = nullptr;
    CVariantArg::Write<bool>(pResult, false);
    if (!LinkOrLog(CMonitor::Warning, "CVardoConnection::GetEmailSettings - no connection to Vardo exist"))
        return S_OK;
    const bool longForm = m_firmwareNumber >= kFirmwareLongEmail;
    zuk::DString record;
    try {
        if (Exchange(longForm ? kGetEmailLong : kGetEmailShort, record, kSettingsTimeout) != 1 ||
            record.laenge() == 0) {
            LogLine(CMonitor::Warning, "CVardoConnection::GetEmailSettings - no data");
            return S_OK;
        }
    } catch (...) {
        LogLine(CMonitor::Warning, "CVardoConnection::GetEmailSettings - Send-Receive Failed");
        return S_OK;
    }
    const HRESULT hr = VariantChangeType(language, language, 0, VT_I2);
    if (FAILED(hr))
        return hr;
    return Guarded("CVardoConnection::GetEmailSettings - Error parsing Email1,..,From", S_OK, [&] {
        language->iVal = static_cast<signed char>(record[0]);
        long position = 1;
        for (int i = 0; i < 7; ++i) {
            // A reply that ends where a length byte belongs lacks that text as much as one cut
            // inside it.
            const long length = position < record.laenge() ? static_cast<BYTE>(record[position]) : -1;
            // A text longer than the device keeps ends the reading; what was read stays.
            if (length > kMaxEmailReadText) {
                CVariantArg::Write<bool>(pResult, true);
                return S_OK;
            }
            ++position;
            if (length < 0 || record.laenge() - position < length) {
                LogFormat(CMonitor::Error,
                          "CVardoConnection::GetEmailSettings - invalid data on %s - rewrite email settings",
                          kEmailTexts[i]);
                return S_OK;
            }
            *texts[i] = ToBSTR(record, position, length);
            position += length;
        }
        CVariantArg::Write<BYTE>(StdFormat, kDefaultStdFormat);
        if (longForm && record.laenge() >= kLongEmailRecord &&
            static_cast<BYTE>(record[kLongEmailContent]) == kStdFormatMarker)
            StdFormat->bVal = static_cast<BYTE>(record[kLongEmailContent + 1]);
        CVariantArg::Write<bool>(pResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetPhoneNumbers(BSTR No1, BSTR Name1, BSTR No2, BSTR Name2, BSTR No3, BSTR Name3,
                                               BSTR SMS_GateWay, BSTR Protocoll, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    return Guarded("CVardoConnection::SetPhoneNumbers - exception", S_OK, [&] {
        const bool ucp = zuk::CStringUtility::bstrToCString(Protocoll) == "UCP";
        zuk::DString record;
        bool fits = true;
        for (BSTR text : {No1, Name1, No2, Name2, No3, Name3, SMS_GateWay})
            fits = AppendCounted(record, text) && fits;
        AppendCounted(record, CString(ucp ? "1" : "0"));
        if (!fits || record.laenge() > kMaxSettingsContent) {
            LogLine(CMonitor::Error,
                    "CVardoConnection::SetPhoneNumbers - phone numbers and names exceeded max length (255 "
                    "bytes)");
            return S_OK;
        }
        Pad(record, kSettingsRecord);
        const bool stored = Exchange(kSetPhoneNumbers, record, kSettingsTimeout) == 1;
        LogLine(stored ? CMonitor::Info : CMonitor::Notice, stored ? "CVardoConnection::SetPhoneNumbers - succeeded"
                                                                   : "CVardoConnection::SetPhoneNumbers - failed");
        CVariantArg::Write<bool>(bResult, stored);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetPhoneNumbers(BSTR* No1, BSTR* Name1, BSTR* No2, BSTR* Name2, BSTR* No3, BSTR* Name3,
                                               BSTR* SMS_GateWay, BSTR* Protocoll, VARIANT* bResult) {
    BSTR* const texts[] = {No1, Name1, No2, Name2, No3, Name3, SMS_GateWay, Protocoll};
    for (BSTR* text : texts)
        if (text == nullptr)
            return E_POINTER;
    if (bResult == nullptr)
        return E_POINTER;
    for (BSTR* text : texts)
        *text = nullptr;
    CVariantArg::Write<bool>(bResult, false);
    return Guarded("CVardoConnection::GetPhoneNumbers - exception", S_OK, [&] {
        zuk::DString record;
        if (Exchange(kGetPhoneNumbers, record, kSettingsTimeout) != 1 || record.laenge() != kSettingsRecord) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetPhoneNumbers - invalid answer");
            return S_OK;
        }
        long position = 0;
        const int read = ReadCountedTexts(record, position, texts, 8, [](long length, long start) {
            return length >= 0 && start + length <= kPhoneTextsEnd;
        });
        // A record whose reading stops early is reported as the failure it is; the texts read
        // before the damage stay.
        if (read < 8) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetPhoneNumbers - invalid number");
            return S_OK;
        }
        const CString protocol = zuk::CStringUtility::bstrToCString(*Protocoll);
        SysFreeString(*Protocoll);
        *Protocoll = zuk::CStringUtility::cStringToBSTR(protocol == "0"   ? CString("GSM")
                                                        : protocol == "1" ? CString("UCP")
                                                                          : CString());
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetIPMessgeTargets(BSTR IP1, VARIANT Port1, BSTR Name1, BSTR IP2, VARIANT Port2,
                                                  BSTR Name2, BSTR IP3, VARIANT Port3, BSTR Name3, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    std::uint16_t ports[3] = {};
    for (HRESULT hr :
         {CVariantArg::Read(Port1, ports[0]), CVariantArg::Read(Port2, ports[1]), CVariantArg::Read(Port3, ports[2])})
        if (FAILED(hr))
            return hr;
    CVariantArg::Write<bool>(bResult, false);
    return Guarded("CVardoConnection::SetIPMessgeTargets - exception", S_OK, [&] {
        const BSTR addresses[] = {IP1, IP2, IP3};
        const BSTR names[] = {Name1, Name2, Name3};
        zuk::DString record;
        bool fits = true;
        for (int i = 0; i < 3; ++i) {
            fits = AppendCounted(record, addresses[i]) && fits;
            record << kPortLength;
            AppendLittleEndian(record, ports[i]);
            fits = AppendCounted(record, names[i]) && fits;
        }
        if (!fits || record.laenge() > kMaxSettingsContent) {
            LogLine(CMonitor::Error,
                    "CVardoConnection::SetIPMessgeTargets - IP numbers and names exceeded max length (255 "
                    "bytes)");
            return S_OK;
        }
        Pad(record, kSettingsRecord);
        const bool stored = Exchange(kSetIPTargets, record, kSettingsTimeout) == 1;
        LogLine(stored ? CMonitor::Info : CMonitor::Notice, stored ? "CVardoConnection::SetIPMessgeTargets - succeeded"
                                                                   : "CVardoConnection::SetIPMessgeTargets - failed");
        CVariantArg::Write<bool>(bResult, stored);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetIPMessgeTargets(BSTR* IP1, VARIANT* Port1, BSTR* Name1, BSTR* IP2, VARIANT* Port2,
                                                  BSTR* Name2, BSTR* IP3, VARIANT* Port3, BSTR* Name3,
                                                  VARIANT* bResult) {
    BSTR* const addresses[] = {IP1, IP2, IP3};
    BSTR* const names[] = {Name1, Name2, Name3};
    VARIANT* const ports[] = {Port1, Port2, Port3};
    for (int i = 0; i < 3; ++i)
        if (addresses[i] == nullptr || names[i] == nullptr || ports[i] == nullptr)
            return E_POINTER;
    if (bResult == nullptr)
        return E_POINTER;
    for (int i = 0; i < 3; ++i) {
        *addresses[i] = nullptr;
        *names[i] = nullptr;
        CVariantArg::Write<std::uint16_t>(ports[i], 0);
    }
    CVariantArg::Write<bool>(bResult, false);
    if (m_firmwareNumber < kFirmwareIPTargets) {
        LogLine(CMonitor::Notice, "CVardoConnection::GetIPMessgeTargets - command not supported by this firmware");
        return S_OK;
    }
    return Guarded("CVardoConnection::GetIPMessgeTargets - exception", S_OK, [&] {
        zuk::DString record;
        if (Exchange(kGetIPTargets, record, kSettingsTimeout) != 1 || record.laenge() != kSettingsRecord) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetIPMessgeTargets - invalid answer");
            return S_OK;
        }
        const auto validText = [&record](long length, long start) {
            return length >= 0 && length <= kMaxIPText && start + length <= record.laenge();
        };
        CRecordCursor cursor(record);
        long position = 0;
        // A field that breaks its rule ends the reading; the targets read before it stay, and the
        // result says that the record was damaged.
        for (int i = 0; i < 3; ++i) {
            BSTR* const address[] = {addresses[i]};
            if (ReadCountedTexts(record, position, address, 1, validText) < 1)
                return S_OK;
            if (position + 3 > record.laenge() || static_cast<BYTE>(record[position]) != kPortLength)
                return S_OK;
            ports[i]->uiVal = cursor.ReadAt<std::uint16_t>(static_cast<ULONG>(position + 1));
            position += 3;
            BSTR* const name[] = {names[i]};
            if (ReadCountedTexts(record, position, name, 1, validText) < 1)
                return S_OK;
        }
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetGPRS_Config(IGPRS_Config** pGPRS_Config) {
    if (pGPRS_Config == nullptr)
        return E_POINTER;
    *pGPRS_Config = nullptr;
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::GetGPRS_Config - no connection"))
        return S_FALSE;
    return Guarded("CVardoConnection::GetGPRS_Config - exception", S_OK, [&] {
        zuk::DString record;
        if (Exchange(kGetGprsOrList, record, kGprsTimeout) != 1 || record.laenge() == 0)
            return S_OK;
        CComObject<CGPRS_Config>* created = nullptr;
        if (FAILED(CComObject<CGPRS_Config>::CreateInstance(&created)))
            return S_OK;
        CComPtr<IGPRS_Config> held(created);
        if (!created->build(reinterpret_cast<const BYTE*>(record.getstr()), record.laenge())) {
            LogLine(CMonitor::Error, "CVardoConnection::GetGPRS_Config - failed");
            return S_OK;
        }
        *pGPRS_Config = held.Detach();
        LogLine(CMonitor::Info, "CVardoConnection::GetGPRS_Config - succeeded");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetGPRS_Config(IGPRS_Config* pGPRS_Config) {
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SetGPRS_Config - no connection"))
        return S_FALSE;
    return Guarded("CVardoConnection::SetGPRS_Config - exception", S_OK, [&] {
        auto* config = dynamic_cast<CGPRS_Config*>(pGPRS_Config);
        if (config == nullptr) {
            LogLine(CMonitor::Error, "CVardoConnection::SetGPRS_Config - invalid GPRS_Config object");
            return S_OK;
        }
        zuk::DString record;
        if (!config->stream(record)) {
            LogLine(CMonitor::Error, "CVardoConnection::SetGPRS_Config - streaming GPRS_Config failed");
            return S_OK;
        }
        const bool stored = Exchange(kSetGprsOrList, record, kGprsTimeout) == 1;
        LogLine(stored ? CMonitor::Info : CMonitor::Error,
                stored ? "CVardoConnection::SetGPRS_Config - setting GPRS_Config succeeded"
                       : "CVardoConnection::SetGPRS_Config - setting GPRS_Config failed");
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetWhiteAndBlackList(BSTR* pWhiteAndBlackList) {
    if (pWhiteAndBlackList == nullptr)
        return E_POINTER;
    *pWhiteAndBlackList = nullptr;
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::GetWhiteAndBlackList - no connection"))
        return S_FALSE;
    return Guarded("CVardoConnection::GetWhiteAndBlackList - exception", S_OK, [&] {
        zuk::DString block;
        if (Exchange(kGetGprsOrList, block, kGprsTimeout) != 1 || block.laenge() <= 2)
            return S_OK;
        CRecordCursor cursor(block);
        if (cursor.ReadAt<std::uint16_t>(0) != kListMarker) {
            LogLine(CMonitor::Info, "CVardoConnection::GetWhiteAndBlackList - no list");
            return S_OK;
        }
        zuk::ExtendedDString text;
        long position = 2;
        while (position < block.laenge()) {
            const BYTE header = static_cast<BYTE>(block[position++]);
            const long length = header & kEntryLengthMask;
            if (header == 0 || block.laenge() - position < length)
                break;
            text << ((header & kBlackEntry) != 0 ? '-' : '+');
            text.addstr(block.getstr() + position, length);
            text << '\n';
            position += length;
        }
        text.InsertReturns();
        *pWhiteAndBlackList = text.DetachBSTR();
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::SetWhiteAndBlackList(BSTR pWhiteAndBlackList, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(bResult, 0);
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::SetWhiteAndBlackList - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::SetWhiteAndBlackList - exception", S_OK, [&] {
        const std::string text = zuk::CStringUtility::bstrToCString(pWhiteAndBlackList).GetString();
        zuk::DString block;
        // A list the device's block cannot hold is refused whole rather than cut.
        if (!ListBlock(text.size() > 1 ? ParseList(text) : std::vector<ListEntry>(), block)) {
            LogLine(CMonitor::Error,
                    "CVardoConnection::SetWhiteAndBlackList - list does not fit into the device's block");
            return S_OK;
        }
        const bool stored = Exchange(kSetGprsOrList, block, kGprsTimeout) == 1;
        LogLine(stored ? CMonitor::Info : CMonitor::Error,
                stored ? "CVardoConnection::SetWhiteAndBlackList - setting WhiteAndBlack List succeeded"
                       : "CVardoConnection::SetWhiteAndBlackList - setting WhiteAndBlack List failed");
        CVariantArg::Write<std::int32_t>(bResult, stored ? 1 : 0);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetGSMStrength(VARIANT* pStrength) {
    if (pStrength == nullptr)
        return E_POINTER;
    CVariantArg::Write<std::int32_t>(pStrength, 0);
    if (m_pConnection == nullptr)
        return S_OK;
    return Guarded("CVardoConnection::GetGSMStrength - exception", E_FAIL, [&] {
        zuk::DString reply;
        if (Exchange(kGsmStrength, reply, kGsmTimeout) != 1)
            return S_OK;
        const std::string answer(reply.getstr(), reply.laenge());
        LogFormat(CMonitor::Info, "CVardoConnection::GetGSMStrength - stored: %s", answer.c_str());
        const std::size_t tag = answer.find("CSQ:");
        if (tag == std::string::npos) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetGSMStrength - quality not found!");
            return S_OK;
        }
        const long value = std::strtol(answer.c_str() + tag + 4, nullptr, 10);
        if (value >= 98) {
            LogLine(CMonitor::Info, "CVardoConnection::GetGSMStrength - is unavailable");
            return S_OK;
        }
        pStrength->lVal = static_cast<std::int32_t>(std::min(100.0, std::floor(value * 100.0 / 31.0 + 0.5)));
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetGSMNetworkState(EN_GSMSTATE* GsmState) {
    if (GsmState == nullptr)
        return E_POINTER;
    *GsmState = EN_GSMFAILED;
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::GetGSMNetworkState - no connection"))
        return S_OK;
    if (m_firmwareNumber < kFirmwareNetworkState) {
        LogLine(CMonitor::Notice, "CVardoConnection::GetGSMNetworkState - firmware does not support this function");
        *GsmState = EN_GSM_FWTOOOLD;
        return S_OK;
    }
    if (m_linkKind != kLinkKindTcp) {
        LogLine(CMonitor::Notice, "CVardoConnection::GetGSMNetworkState - only supported on TCPIP connections");
        *GsmState = EN_GSM_ONLYVIATCPIP;
        return S_OK;
    }
    return Guarded("CVardoConnection::GetGSMNetworkState - exception", E_FAIL, [&] {
        zuk::DString reply;
        if (Exchange(kGsmNetwork, reply, kGsmTimeout) < 0)
            return S_OK;
        const std::string answer(reply.getstr(), reply.laenge());
        for (const GsmWord& word : kGsmWords)
            if (answer.find(word.word) != std::string::npos) {
                *GsmState = word.state;
                return S_OK;
            }
        const std::size_t tag = answer.find("CREG:");
        const std::size_t comma = tag == std::string::npos ? tag : answer.find(',', tag);
        if (comma != std::string::npos && comma + 1 < answer.size() &&
            std::isdigit(static_cast<unsigned char>(answer[comma + 1]))) {
            const long status = std::strtol(answer.c_str() + comma + 1, nullptr, 10);
            if (status >= EN_GSM_NONETWORK && status <= EN_GSM_ROAMING)
                *GsmState = static_cast<EN_GSMSTATE>(status);
        }
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetErrorCounts(VARIANT* vPendigErrors, VARIANT* vPendigBusErrors, VARIANT* vErrorsSent,
                                              VARIANT* vTimeLastMessage, VARIANT* vErrorsSince, BSTR* LastMsg) {
    VARIANT* const outputs[] = {vPendigErrors, vPendigBusErrors, vErrorsSent, vTimeLastMessage, vErrorsSince};
    for (VARIANT* out : outputs)
        if (out == nullptr)
            return E_POINTER;
    if (LastMsg == nullptr)
        return E_POINTER;
    for (VARIANT* out : outputs)
        VariantInit(out);
    *LastMsg = nullptr;
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::GetErrorCounts - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::GetErrorCounts - exception", S_OK, [&] {
        zuk::DString reply;
        if (Exchange(kErrorCounts, reply, kGsmTimeout) != 1 || reply.laenge() < kErrorRecordMin ||
            reply.laenge() > kErrorRecordMax) {
            LogLine(CMonitor::Notice, "CVardoConnection::GetErrorCounts - invalid data received");
            return S_OK;
        }
        CRecordCursor record(reply);
        CounterArray(vErrorsSent, record, 0);
        CounterArray(vPendigErrors, record, 16);
        CounterArray(vPendigBusErrors, record, 32);
        DATE times[kCounters];
        for (int i = 0; i < kCounters; ++i)
            times[i] = RabbitToDATE(record.ReadAt<std::uint32_t>(static_cast<ULONG>(48 + 4 * i)));
        ArrayVariant(vTimeLastMessage, VT_DATE, times, sizeof(times[0]));
        CVariantArg::WriteDate(vErrorsSince, RabbitToDATE(record.ReadAt<std::uint32_t>(80)));
        const char* text = reply.getstr() + kLastMessageOffset;
        const void* zero = std::memchr(text, 0, kLastMessageLength);
        const long length = zero == nullptr ? kLastMessageLength : static_cast<const char*>(zero) - text;
        *LastMsg = zuk::CStringUtility::cStringToBSTR(CString(text, static_cast<int>(length)));
        return S_OK;
    });
}
