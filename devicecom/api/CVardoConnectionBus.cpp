// One-off bus instruction tests: the device runs an instruction once on its field bus and gives
// back the raw bus data, which the matching data collection decodes. Two LON queries beside.
#include "devicecom/api/CVardoConnection.h"

#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CCLBusInstruction.h"
#include "devicecom/objects/CFieldDataCollection.h"
#include "devicecom/objects/CFieldInstruction.h"
#include "devicecom/objects/CLONDataCollection.h"
#include "devicecom/objects/CLONInstruction.h"
#include "devicecom/objects/CMBusDataCollection.h"
#include "devicecom/objects/CMBusInstruction.h"
#include "devicecom/objects/CMBusTelegramInstruction.h"
#include "devicecom/objects/CModBusDataCollection.h"
#include "devicecom/objects/CModBusInstruction.h"
#include "devicecom/objects/CModbusTCPInstruction.h"
#include "devicecom/objects/CSBusDataCollection.h"
#include "devicecom/objects/CSBusInstruction.h"
#include "zukcommon/CStringUtility.h"

using namespace QXL_VARDO;

namespace {

constexpr SHORT kModBusPartial = -3;
// The hexadecimal text of a special M-Bus test renders at most this many reply bytes.
constexpr long kMaxHexBytes = 341;

// How one instruction test goes to the device.
struct BusTest {
    const char* method;
    SHORT command;
    int timeout;
    bool withAddress;
    bool stampFirmware;
};

constexpr BusTest kMBusTest = {"ReadMBusEN1434_3", kReadMBus, 10, false, true};
constexpr BusTest kMBusSpecialTest = {"TestMBusSpecial", kTestMBusSpecial, 10, false, true};
constexpr BusTest kMBusSpecialXTest = {"TestMBusSpecialX", kTestMBusSpecial, 10, false, true};
constexpr BusTest kFieldTest = {"ReadFieldData", kReadField, 5, true, false};
constexpr BusTest kModBusTest = {"ReadModBus", kReadModBus, 10, true, false};
constexpr BusTest kModBusTCPTest = {"ReadModBusTCP", kReadModBusTCP, 10, true, false};
constexpr BusTest kSBusTest = {"ReadSBus", kReadSBus, 10, true, false};
constexpr BusTest kCLBusTest = {"ReadCLBus", kReadCLBus, 40, true, false};
constexpr BusTest kLONTest = {"TestLONInstruction", kTestLON, 10, false, false};

// Runs the instruction once on the device. `code` is the reply code, or still the command code
// when nothing was sent (no link, or a record that does not stream); the conversion of the
// address is the only failure returned.
HRESULT RunBusTest(CVardoConnection& connection, const BusTest& test, CInstruction& instruction, const VARIANT* address,
                   zuk::DString& reply, SHORT& code) {
    code = test.command;
    if (connection.GetLink() == nullptr) {
        LogFormat(CMonitor::Error, "CVardoConnection::%s - no connection", test.method);
        return S_OK;
    }
    if (test.withAddress) {
        std::uint16_t bus = 0;
        const HRESULT hr = CVariantArg::Read(*address, bus);
        if (FAILED(hr))
            return hr;
        reply << '\0' << '\0';
        CRecordCursor(reply).Write(bus);
    }
    if (test.stampFirmware)
        instruction.m_lFirmware = connection.GetFirmwareNumber();
    zuk::DString record;
    if (!instruction.stream(record)) {
        LogFormat(CMonitor::Notice, "CVardoConnection::%s - invalid instruction set", test.method);
        reply.leere();
        return S_OK;
    }
    reply += record;
    code = connection.Exchange(test.command, reply, test.timeout);
    return S_OK;
}

// Wraps a bus test with the member's exception line and result.
template <class Body> HRESULT Tested(const BusTest& test, HRESULT failure, Body&& body) {
    CString text;
    text.Format("CVardoConnection::%s - exception", test.method);
    return Guarded(text.GetString(), failure, body);
}

// A new collection of class Impl, handed out as Interface after `fill` had the reply.
template <class Impl, class Interface, class Fill> HRESULT HandOut(Interface** out, Fill&& fill) {
    CComObject<Impl>* created = nullptr;
    HRESULT hr = CComObject<Impl>::CreateInstance(&created);
    if (FAILED(hr))
        return hr;
    CComPtr<Interface> held(created);
    fill(*created);
    *out = held.Detach();
    return S_OK;
}

const unsigned char* Bytes(const zuk::DString& reply) {
    return reinterpret_cast<const unsigned char*>(reply.getstr());
}

CString HexText(const zuk::DString& bytes, long count, const char* format) {
    CString text;
    for (long i = 0; i < count; ++i) {
        CString pair;
        pair.Format(format, static_cast<BYTE>(bytes[i]));
        text += pair;
    }
    return text;
}

struct MBusAnswer {
    SHORT code;
    const char* text;
};
constexpr MBusAnswer kMBusAnswers[] = {
    {1, "CVardoConnection::ReadMBusEN1434_3 - succeeded - translating MBus data..."},
    {-6, "CVardoConnection::ReadMBusEN1434_3 - MBus device does not answer"},
    {-5, "CVardoConnection::ReadMBusEN1434_3 - MBus device does not answer"},
    {-4, "CVardoConnection::ReadMBusEN1434_3 - invalid instruction set"},
    {-2, "CVardoConnection::ReadMBusEN1434_3 - serial MBus line is occupied by another task"},
};

const char* MBusAnswerText(SHORT code) {
    for (const MBusAnswer& answer : kMBusAnswers)
        if (answer.code == code)
            return answer.text;
    return "CVardoConnection::ReadMBusEN1434_3 - failed on unknown error";
}

} // namespace

STDMETHODIMP CVardoConnection::ReadMBusEN1434_3(IMBusInstruction* pMBusInstruction,
                                                IMBusDataCollection** pMBusDataCollection) {
    if (pMBusInstruction == nullptr || pMBusDataCollection == nullptr)
        return E_POINTER;
    *pMBusDataCollection = nullptr;
    auto* instruction = dynamic_cast<CMBusInstruction*>(pMBusInstruction);
    if (instruction == nullptr)
        return E_POINTER;
    return Tested(kMBusTest, S_OK, [&] {
        zuk::DString reply;
        SHORT code = 0;
        const HRESULT hr = RunBusTest(*this, kMBusTest, *instruction, nullptr, reply, code);
        if (FAILED(hr))
            return hr;
        LogLine(CMonitor::Info, MBusAnswerText(code));
        return HandOut<CMBusDataCollection>(pMBusDataCollection, [&](CMBusDataCollection& collection) {
            collection.m_sErrorCode = code;
            if (code == 1)
                collection.SetMBusFrame(Bytes(reply), static_cast<int>(reply.laenge()), true);
        });
    });
}

STDMETHODIMP CVardoConnection::ReadFieldData(IFieldInstruction* pFieldInstruction, VARIANT vAddress,
                                             IFieldDataCollection** pFieldDataCollection) {
    if (pFieldInstruction == nullptr || pFieldDataCollection == nullptr)
        return E_POINTER;
    *pFieldDataCollection = nullptr;
    auto* instruction = dynamic_cast<CFieldInstruction*>(pFieldInstruction);
    if (instruction == nullptr)
        return E_POINTER;
    return Tested(kFieldTest, S_OK, [&] {
        // Unlike the other tests, the address is converted before the link is looked at.
        std::uint16_t bus = 0;
        HRESULT hr = CVariantArg::Read(vAddress, bus);
        if (FAILED(hr))
            return hr;
        if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::ReadFieldData - no connection"))
            return S_OK;
        zuk::DString reply;
        SHORT code = 0;
        hr = RunBusTest(*this, kFieldTest, *instruction, &vAddress, reply, code);
        if (FAILED(hr))
            return hr;
        CComVariant write;
        instruction->get_Write(&write);
        const bool reading = SUCCEEDED(VariantChangeType(&write, &write, 0, VT_I4)) && write.lVal == 0;
        return HandOut<CFieldDataCollection>(pFieldDataCollection, [&](CFieldDataCollection& collection) {
            if (code >= 1)
                collection.SetFrame(Bytes(reply), static_cast<int>(reply.laenge()), reading);
            else
                collection.SetErrorCode(code);
        });
    });
}

STDMETHODIMP CVardoConnection::TestMBusSpecial(IMBusSpecialInstruction* pMBusSpecialInstruction, BSTR* bResult) {
    if (pMBusSpecialInstruction == nullptr || bResult == nullptr)
        return E_POINTER;
    *bResult = nullptr;
    auto* instruction = dynamic_cast<CMBusSpecialInstruction*>(pMBusSpecialInstruction);
    if (instruction == nullptr)
        return E_POINTER;
    return Tested(kMBusSpecialTest, S_OK, [&] {
        zuk::DString reply;
        SHORT code = 0;
        const HRESULT hr = RunBusTest(*this, kMBusSpecialTest, *instruction, nullptr, reply, code);
        if (FAILED(hr) || code != 1)
            return hr;
        LogLine(CMonitor::Info,
                "CVardoConnection::TestMBusSpecial - succeeded - transforming binary data into hex string ...");
        *bResult = zuk::CStringUtility::cStringToBSTR(HexText(reply, std::min(reply.laenge(), kMaxHexBytes), "%02x "));
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::TestMBusSpecialX(IMBusSpecialInstruction* pMBusSpecialInstruction,
                                                IMBusDataCollection** pMBusDataCollection) {
    if (pMBusSpecialInstruction == nullptr || pMBusDataCollection == nullptr)
        return E_POINTER;
    *pMBusDataCollection = nullptr;
    auto* instruction = dynamic_cast<CMBusSpecialInstruction*>(pMBusSpecialInstruction);
    if (instruction == nullptr)
        return E_POINTER;
    return Tested(kMBusSpecialXTest, S_OK, [&] {
        zuk::DString reply;
        SHORT code = 0;
        const HRESULT hr = RunBusTest(*this, kMBusSpecialXTest, *instruction, nullptr, reply, code);
        if (FAILED(hr) || code != 1)
            return hr;
        LogLine(CMonitor::Info,
                "CVardoConnection::TestMBusSpecialX - succeeded - transforming binary data into hex string ...");
        return HandOut<CMBusDataCollection>(pMBusDataCollection, [&](CMBusDataCollection& collection) {
            collection.SetMBusFrame(Bytes(reply), static_cast<int>(reply.laenge()), false);
        });
    });
}

namespace {

// Both Modbus reads; the serial one also takes the device's partial answer when it carries data.
HRESULT ReadModBusData(CVardoConnection& connection, const BusTest& test, CInstruction* instruction,
                       const VARIANT& address, IModBusDataCollection** pVal) {
    if (instruction == nullptr || pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    return Tested(test, S_OK, [&] {
        zuk::DString reply;
        SHORT code = 0;
        const HRESULT hr = RunBusTest(connection, test, *instruction, &address, reply, code);
        const bool partial = test.command == kReadModBus && code == kModBusPartial && reply.laenge() > 0;
        if (FAILED(hr) || (code != 1 && !partial))
            return hr;
        LogFormat(CMonitor::Info, "CVardoConnection::%s - succeeded - translating ModBus data...", test.method);
        return HandOut<CModBusDataCollection>(pVal, [&](CModBusDataCollection& collection) {
            collection.SetModBusData(Bytes(reply), static_cast<int>(reply.laenge()), true);
        });
    });
}

} // namespace

STDMETHODIMP CVardoConnection::ReadModBus(IModBusInstruction* pModBusInstruction, VARIANT vAddress,
                                          IModBusDataCollection** pVal) {
    return ReadModBusData(*this, kModBusTest, dynamic_cast<CModBusInstruction*>(pModBusInstruction), vAddress, pVal);
}

STDMETHODIMP CVardoConnection::ReadModBusTCP(IModbusTCPInstruction* pModbusTCPInst, VARIANT varAddress,
                                             IModBusDataCollection** pVal) {
    return ReadModBusData(*this, kModBusTCPTest, dynamic_cast<CModbusTCPInstruction*>(pModbusTCPInst), varAddress,
                          pVal);
}

STDMETHODIMP CVardoConnection::ReadSBus(ISBusInstruction* pSBusInstruction, VARIANT vAddress,
                                        ISBusDataCollection** pSBusDataCollection) {
    auto* instruction = dynamic_cast<CSBusInstruction*>(pSBusInstruction);
    if (instruction == nullptr || pSBusDataCollection == nullptr)
        return E_POINTER;
    *pSBusDataCollection = nullptr;
    return Tested(kSBusTest, S_OK, [&] {
        zuk::DString reply;
        SHORT code = 0;
        const HRESULT hr = RunBusTest(*this, kSBusTest, *instruction, &vAddress, reply, code);
        if (FAILED(hr) || code != 1)
            return hr;
        LogLine(CMonitor::Info, "CVardoConnection::ReadSBus - succeeded - translating SBus data...");
        return HandOut<CSBusDataCollection>(pSBusDataCollection, [&](CSBusDataCollection& collection) {
            collection.SetSBusData(Bytes(reply), static_cast<int>(reply.laenge()));
        });
    });
}

STDMETHODIMP CVardoConnection::ReadCLBus(ICLBusInstruction* pCLBusInstruction, VARIANT vAddress, VARIANT* ResultCode) {
    auto* instruction = dynamic_cast<CCLBusInstruction*>(pCLBusInstruction);
    if (instruction == nullptr || ResultCode == nullptr)
        return E_POINTER;
    LogLine(CMonitor::Info, "CVardoConnection::ReadCLBus");
    return Tested(kCLBusTest, S_FALSE, [&] {
        zuk::DString reply;
        SHORT code = 0;
        const HRESULT hr = RunBusTest(*this, kCLBusTest, *instruction, &vAddress, reply, code);
        if (FAILED(hr))
            return hr;
        if (code == 1) {
            LogLine(CMonitor::Info, "CVardoConnection::ReadCLBus - succeeded - translating CLBus data...");
            instruction->SetData(reinterpret_cast<const BYTE*>(reply.getstr()), reply.laenge());
        }
        CVariantArg::Write<std::int16_t>(ResultCode, code);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::TestLONInstruction(ILONInstruction* pLONInstruction,
                                                  ILONDataCollection** ppLONDataCollection) {
    auto* instruction = dynamic_cast<CLONInstruction*>(pLONInstruction);
    if (instruction == nullptr || ppLONDataCollection == nullptr)
        return E_POINTER;
    *ppLONDataCollection = nullptr;
    return Tested(kLONTest, S_OK, [&] {
        zuk::DString reply;
        SHORT code = 0;
        const HRESULT hr = RunBusTest(*this, kLONTest, *instruction, nullptr, reply, code);
        if (FAILED(hr) || code != 1)
            return hr;
        LogLine(CMonitor::Info, "CVardoConnection::TestLONInstruction - succeeded - scanning data");
        return HandOut<CLONDataCollection>(ppLONDataCollection, [&](CLONDataCollection& collection) {
            collection.SetFrame(Bytes(reply), static_cast<int>(reply.laenge()));
        });
    });
}

STDMETHODIMP CVardoConnection::GetReceivedNeuronID(BSTR* NeuronID) {
    if (NeuronID == nullptr)
        return E_POINTER;
    *NeuronID = nullptr;
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::GetReceivedNeuronID - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::GetReceivedNeuronID - exception", S_OK, [&] {
        zuk::DString reply;
        if (Exchange(kNeuronID, reply, 10) == 1 && reply.laenge() == 6)
            *NeuronID = zuk::CStringUtility::cStringToBSTR(HexText(reply, reply.laenge(), "%02X "));
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetLonFWVersion(BSTR* pValue) {
    if (pValue == nullptr)
        return E_POINTER;
    if (!LinkOrLog(CMonitor::Error, "CVardoConnection::GetLonFWVersion - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::GetLonFWVersion - exception", S_OK, [&] {
        zuk::ExtendedDString reply;
        if (Exchange(kLonFirmware, reply, 10) == 1 && reply.laenge() == 3)
            *pValue = reply.DetachBSTR();
        return S_OK;
    });
}
