// The device's global variables, moved in blocks of 20 with their names, and its network
// variable tables, read whole or part by part.
#include "devicecom/api/CVardoConnection.h"

#include "com/CComObject.h"
#include "com/CComPtr.h"
#include "devicecom/api/DeviceCommands.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CNetworkVariables.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <cstring>

using namespace QXL_VARDO;

namespace {

struct VariablesBlock {
    SHORT write;
    SHORT read;
};
constexpr VariablesBlock kVariableBlocks[] = {{423, 523}, {447, 547}, {448, 548}};

constexpr int kVarsPerBlock = 20;
constexpr int kMaxVars = 60;
constexpr long kSlotLength = 5;
constexpr long kNamesOffset = kVarsPerBlock * kSlotLength;
constexpr long kBlockLength = 512;
constexpr long kMinReplyLength = 50;
// From this firmware on (2.5.14) the device keeps blocks 2 and 3.
constexpr int kVariablesFirmwareThreeBlocks = 2514;

// Up to this firmware the table comes in one reply.
constexpr int kFirmwareWholeTable = 2401;
constexpr SHORT kLastPart = 2;
constexpr SHORT kEmptyTable = -3;
constexpr long kMaxTableLength = 0xFFFF;
// A table of fewer bytes holds no entry worth decoding.
constexpr long kMinTableLength = 10;

int BlockCountFor(INT_PTR values, int firmware) {
    if (firmware < kVariablesFirmwareThreeBlocks || values <= kVarsPerBlock)
        return 1;
    return values <= 2 * kVarsPerBlock ? 2 : 3;
}

// Why the firmware cannot move this block, or null. method: the member named in the log line.
const char* BlockRefusal(int block, int firmware) {
    if (firmware < kVariablesFirmwareThreeBlocks && block > 0)
        return "invalid const block for firmware version less than 2.5.14";
    if (block < 0 || block >= static_cast<int>(std::size(kVariableBlocks)))
        return "invalid const block";
    return nullptr;
}

CString JoinedNames(const CStringArray& names, int block) {
    CString joined;
    for (INT_PTR i = block * kVarsPerBlock; i < (block + 1) * kVarsPerBlock && i < names.GetSize(); ++i) {
        if (i > block * kVarsPerBlock)
            joined += ';';
        joined += names[i];
    }
    return joined;
}

// Why the variables cannot go to this device as given, or null. Checked before the first block:
// a value or name the device cannot keep is refused, not dropped.
const char* VariableRefusalOf(const zuk::CDoubleArray& values, const CStringArray& names, int firmware) {
    if (values.GetSize() > kMaxVars || names.GetSize() > kMaxVars)
        return "CVardoConnection::SetGlobalVars - more than 60 variables";
    if (firmware < kVariablesFirmwareThreeBlocks &&
        (values.GetSize() > kVarsPerBlock || names.GetSize() > kVarsPerBlock))
        return "CVardoConnection::SetGlobalVars - firmware keeps at most 20 variables";
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i].Find(';') >= 0)
            return "CVardoConnection::SetGlobalVars - variable name holds ';'";
    for (int block = 0; block < static_cast<int>(std::size(kVariableBlocks)); ++block)
        if (JoinedNames(names, block).GetLength() > kBlockLength - kNamesOffset)
            return "CVardoConnection::SetGlobalVars - names too long (max 412 bytes per 20 variables)";
    return nullptr;
}

} // namespace

bool CVardoConnection::Internal_SetGlobalVars(CArray<double, double>& values, CStringArray& names, int block) {
    if (const char* refusal = BlockRefusal(block, m_firmwareNumber)) {
        LogFormat(CMonitor::Notice, "CVardoConnection::Internal_SetGlobalVars - %s", refusal);
        return false;
    }
    return Guarded("CVardoConnection::Internal_SetGlobalVars - exception", false, [&] {
        zuk::DString payload;
        for (long i = 0; i < kNamesOffset; ++i)
            payload << '\0';
        CRecordCursor slots(payload);
        for (INT_PTR i = block * kVarsPerBlock; i < (block + 1) * kVarsPerBlock && i < values.GetSize(); ++i) {
            const ULONG slot = static_cast<ULONG>((i - block * kVarsPerBlock) * kSlotLength);
            slots.WriteAt<BYTE>(slot, 1);
            slots.Write(static_cast<float>(values[i]));
        }
        const CString joined = JoinedNames(names, block);
        payload.addstr(joined.GetString(), joined.GetLength());
        while (payload.laenge() < kBlockLength)
            payload << '\0';
        return Exchange(kVariableBlocks[block].write, payload, 6) == 1;
    });
}

bool CVardoConnection::Internal_GetGlobalVars(CArray<double, double>& values, zuk::ExtendedDString& names, int block) {
    if (const char* refusal = BlockRefusal(block, m_firmwareNumber)) {
        LogFormat(CMonitor::Notice, "CVardoConnection::Internal_GetGlobalVars - %s", refusal);
        return false;
    }
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::Internal_GetGlobalVars - no connection"))
        return false;
    return Guarded("CVardoConnection::Internal_GetGlobalVars - exception", false, [&] {
        zuk::DString reply;
        if (Exchange(kVariableBlocks[block].read, reply, 6) != 1 || reply.laenge() < kMinReplyLength ||
            reply.laenge() > kBlockLength) {
            LogLine(CMonitor::Notice, "CVardoConnection::Internal_GetGlobalVars - invalid data received");
            return false;
        }
        CRecordCursor cursor(reply);
        for (long slot = 0; slot < kVarsPerBlock; ++slot) {
            const ULONG offset = static_cast<ULONG>(slot * kSlotLength);
            if (offset + kSlotLength > static_cast<ULONG>(reply.laenge()) || cursor.ReadAt<BYTE>(offset) != 1)
                break;
            values.Add(cursor.ReadAt<float>(offset + 1));
        }
        if (block > 0)
            names << ';';
        if (reply.laenge() > kNamesOffset) {
            const char* start = reply.getstr() + kNamesOffset;
            names.addstr(start, static_cast<long>(::strnlen(start, reply.laenge() - kNamesOffset)));
        }
        return true;
    });
}

namespace {

// The table bytes, whole or part by part; the last reply code.
SHORT ReadTable(CVardoConnection& connection, SHORT command, zuk::DString& table) {
    if (connection.GetFirmwareNumber() <= kFirmwareWholeTable)
        return connection.Exchange(command, table, 60);
    SHORT code = command;
    while (true) {
        zuk::DString reply;
        reply << '\0' << '\0';
        CRecordCursor(reply).Write(static_cast<std::uint16_t>(table.laenge()));
        code = connection.Exchange(command, reply, 10);
        table += reply;
        if (reply.laenge() == 0 || code == kLastPart || code == kEmptyTable)
            return code;
        // The request cannot name an offset past 16 bits: the rest of such a table is out of reach.
        if (table.laenge() > kMaxTableLength) {
            LogLine(CMonitor::Error, "CVardoConnection::ReadNetworkVariables - table too big");
            return 0;
        }
    }
}

struct TableError {
    SHORT code;
    const char* text;
};
constexpr TableError kTableErrors[] = {
    {-3, "empty table"},
    {-2, "less memory in trovibox"},
    {-1, "invalid command"},
};

const char* TableErrorText(SHORT code) {
    for (const TableError& error : kTableErrors)
        if (error.code == code)
            return error.text;
    return "unknown error";
}

HRESULT ReadNetworkTable(CVardoConnection& connection, SHORT command, const char* method,
                         INetworkVariables** pNetworkVars) {
    if (pNetworkVars == nullptr)
        return E_POINTER;
    *pNetworkVars = nullptr;
    CString exceptionText;
    exceptionText.Format("CVardoConnection::%s - exception", method);
    return Guarded(exceptionText.GetString(), S_OK, [&] {
        SHORT code = command;
        zuk::DString table;
        if (connection.GetLink() == nullptr)
            LogFormat(CMonitor::Error, "CVardoConnection::%s - no connection", method);
        else
            code = ReadTable(connection, command, table);
        // A table that broke off is no table: the caller gets a failure, not the part that came.
        if (code < 1 && code != kEmptyTable) {
            LogFormat(CMonitor::Notice, "CVardoConnection::%s - %s", method, TableErrorText(code));
            return S_FALSE;
        }
        CComObject<CNetworkVariables>* created = nullptr;
        HRESULT hr = CComObject<CNetworkVariables>::CreateInstance(&created);
        if (FAILED(hr))
            return hr;
        CComPtr<INetworkVariables> variables(created);
        if (code >= 1 || table.laenge() >= kMinTableLength) {
            LogFormat(CMonitor::Info, "CVardoConnection::%s - succeeded", method);
            if (table.laenge() >= kMinTableLength)
                created->SetData(reinterpret_cast<const unsigned char*>(table.getstr()),
                                 static_cast<int>(table.laenge()));
        } else {
            LogFormat(CMonitor::Notice, "CVardoConnection::%s - %s", method, TableErrorText(code));
        }
        *pNetworkVars = variables.Detach();
        return S_OK;
    });
}

} // namespace

STDMETHODIMP CVardoConnection::SetGlobalVars(SAFEARRAY* dVars, SAFEARRAY* theNames, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CVariantArg::Write<bool>(bResult, false);
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::SetGlobalVars - no connection"))
        return S_OK;
    return Guarded("CVardoConnection::SetGlobalVars - exception", S_OK, [&] {
        zuk::CDoubleArray values;
        if (!zuk::CVariantUtilities::CDoubleArrayFromSafeArray(values, dVars)) {
            LogLine(CMonitor::Error, "CVardoConnection::SetGlobalVars - invalid values array (safearray of x dbl's)");
            return S_OK;
        }
        CStringArray names;
        VARIANT namesHolder;
        VariantInit(&namesHolder);
        namesHolder.vt = VT_ARRAY | VT_BSTR;
        namesHolder.parray = theNames;
        if (theNames != nullptr)
            zuk::CStringUtility::CStringArrayFromVariant(names, namesHolder);
        if (const char* refusal = VariableRefusalOf(values, names, m_firmwareNumber)) {
            LogLine(CMonitor::Error, refusal);
            return S_OK;
        }
        const int blocks = BlockCountFor(values.GetSize(), m_firmwareNumber);
        for (int block = 0; block < blocks; ++block)
            if (!Internal_SetGlobalVars(values, names, block))
                return S_OK;
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::GetGlobalVars(SAFEARRAY** dVars, SAFEARRAY** theNames, VARIANT* bResult) {
    if (dVars == nullptr || theNames == nullptr || bResult == nullptr)
        return E_POINTER;
    *dVars = nullptr;
    *theNames = nullptr;
    CVariantArg::Write<bool>(bResult, false);
    return Guarded("CVardoConnection::GetGlobalVars - exception", S_OK, [&] {
        zuk::CDoubleArray values;
        zuk::ExtendedDString joined;
        // A further block is there only when the one before was full; one that then fails leaves
        // the variables incomplete, which is a failed read.
        for (int block = 0; block < static_cast<int>(std::size(kVariableBlocks)); ++block) {
            if (block > 0 &&
                (m_firmwareNumber < kVariablesFirmwareThreeBlocks || values.GetSize() != block * kVarsPerBlock))
                break;
            if (!Internal_GetGlobalVars(values, joined, block))
                return S_OK;
        }
        if (!zuk::CVariantUtilities::SafeArrayFromCDoubleArray(dVars, values))
            LogLine(CMonitor::Error, "CVardoConnection::GetGlobalVars - invalid safearray");
        CStringArray names;
        joined.Split(names, ';');
        VARIANT list;
        VariantInit(&list);
        if (zuk::CStringUtility::VariantFromCStringArray(list, names)) {
            *theNames = list.parray;
            list.vt = VT_EMPTY;
        }
        CVariantArg::Write<bool>(bResult, true);
        return S_OK;
    });
}

STDMETHODIMP CVardoConnection::ReadNetworkVariables(INetworkVariables** pNetworkVars) {
    return ReadNetworkTable(*this, kNetworkVariables, "ReadNetworkVariables", pNetworkVars);
}

STDMETHODIMP CVardoConnection::ReadWRCNetworkVariables(INetworkVariables** pNetworkVars) {
    return ReadNetworkTable(*this, kWrcNetworkVariables, "ReadWRCNetworkVariables", pNetworkVars);
}
