#include "devicecom/objects/CModBusDataCollection.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CVardoCommon.h"
#include "devicecom/objects/CBusText.h"

#include <bit>

using QXL_VARDO::CVardoCommon;
using QXL_VARDO::Guarded;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr BYTE kExceptionBit = 0x80;

// The Modbus register at `offset`, high byte first; the caller has checked both bytes are there.
std::uint16_t RegisterAt(const unsigned char* bytes, int offset) {
    return CRecordCursor(bytes + offset, 2).ReadBigEndianAt<std::uint16_t>(0);
}
constexpr BYTE kOrderFlag = 0x80;
constexpr int kMaxAnswer = 256;

bool IsBitFunction(std::int32_t function) {
    return function == 1 || function == 2;
}

void Log(const char* text) {
    LogLine(CMonitor::Notice, text);
}

} // namespace

void CModBusDataCollection::cleanup() {
    m_frame.clear();
}

bool CModBusDataCollection::SetModBusData(const unsigned char* data, int size, bool keepFrame) {
    return Guarded("CModBusDataCollection::SetModBusData - exception", false, [&] {
        m_values.clear();
        m_valid.clear();
        if (keepFrame)
            cleanup();
        if (data != nullptr && size == 4 && (data[2] & kExceptionBit) != 0) {
            m_exceptionCode = data[3];
            return true;
        }
        if (data == nullptr || size < 5 || size >= kMaxAnswer) {
            Log("CModBusDataCollection::SetModBusData - invalid size");
            return false;
        }
        const int descriptors = data[0] & 0x7F;
        const bool registerOrder = (data[0] & kOrderFlag) == 0;
        if (descriptors == 0)
            Log("CModBusDataCollection::SetModBusData - no data information set: Treating all data as unsigned word");
        int p = descriptors + 1;
        if (size <= p) {
            Log("CModBusDataCollection::SetModBusData - no data supplied");
            return true;
        }
        if (keepFrame)
            m_frame.assign(data + p, data + size);
        // Slave address, function and the exception code or byte count must all be there.
        if (size < p + 3) {
            Log("CModBusDataCollection::SetModBusData - answer ends inside its header");
            return false;
        }
        m_address = data[p];
        m_function = data[p + 1];
        if ((m_function & kExceptionBit) != 0) {
            m_exceptionCode = data[p + 2];
            return true;
        }
        const int byteCount = data[p + 2];
        m_wordCount = byteCount >> 1;
        p += 3;
        if (size - p < byteCount) {
            Log("CModBusDataCollection::SetModBusData - answer ends before its announced data");
            return false;
        }
        const std::size_t count = descriptors > 0 ? static_cast<std::size_t>(descriptors) : m_wordCount;
        if (count == 0) {
            Log("CModBusDataCollection::SetModBusData - no datacount and no frame data");
            return false;
        }
        m_values.assign(count, 0.0);
        m_valid.assign(count, 0);
        const std::size_t decoded = DecodeValues(data, size, descriptors, registerOrder, p);
        if (decoded < m_values.size()) {
            Log("CModBusDataCollection::SetModBusData - reducing data count due to missing data");
            m_values.resize(decoded);
            m_valid.resize(decoded);
        }
        return true;
    });
}

std::size_t CModBusDataCollection::DecodeValues(const unsigned char* data, int size, int descriptors,
                                                bool registerOrder, int p) {
    std::size_t i = 0;
    for (; i < m_values.size(); ++i) {
        EN_VALUE_TYPE type = EN_VAL_UNSIGNED_WORD;
        double factor = 1.0;
        if (descriptors > 0) {
            const BYTE descriptor = data[1 + i];
            type = static_cast<EN_VALUE_TYPE>(descriptor >> 5);
            factor = CVardoCommon::myPower((descriptor & 0x1F) - 15);
        }
        if (IsBitFunction(m_function))
            type = EN_VAL_1BIT;
        const int remaining = size - p;
        double value = 0.0;
        switch (type) {
        case EN_VAL_1BIT:
            if (remaining < 1) {
                Log("CModBusDataCollection::SetModBusData - less data for bit supplied!");
                return i;
            }
            value = (data[p] >> (i % 8)) & 1;
            if (i % 8 == 7)
                ++p;
            break;
        case EN_VAL_SIGNED_BYTE:
        case EN_VAL_UNSIGNED_BYTE:
            if (remaining < 1) {
                Log("CModBusDataCollection::SetModBusData - less data signed byte supplied!");
                return i;
            }
            value = type == EN_VAL_SIGNED_BYTE ? static_cast<signed char>(data[p]) : data[p];
            p += 1;
            break;
        case EN_VAL_SIGNED_DWORD:
        case EN_VAL_UNSIGNED_DWORD:
        case EN_VAL_32BIT_FLOAT: {
            if (remaining < 4) {
                Log("CModBusDataCollection::SetModBusData - less data for signed dword supplied!");
                return i;
            }
            // Without the order flag the first register holds the low word.
            const int high = registerOrder ? p + 2 : p;
            const int low = registerOrder ? p : p + 2;
            const std::uint32_t bits = static_cast<std::uint32_t>(RegisterAt(data, high)) << 16 | RegisterAt(data, low);
            value = type == EN_VAL_SIGNED_DWORD     ? static_cast<double>(static_cast<std::int32_t>(bits))
                    : type == EN_VAL_UNSIGNED_DWORD ? static_cast<double>(bits)
                                                    : static_cast<double>(std::bit_cast<float>(bits));
            p += 4;
            break;
        }
        default: {
            if (remaining < 2) {
                Log("CModBusDataCollection::SetModBusData - less data for unsigned word supplied!");
                return i;
            }
            const std::uint16_t word = RegisterAt(data, p);
            value = type == EN_VAL_SIGNED_WORD ? static_cast<std::int16_t>(word) : word;
            p += 2;
            break;
        }
        }
        m_values[i] = value * factor;
        m_valid[i] = 1;
        if (i + 1 == m_values.size() && size - p >= 2) {
            descriptors = 0;
            Log("CModBusDataCollection::SetModBusData - increasing data count due to incomplete data definition");
            const std::size_t grown = m_values.size() + static_cast<std::size_t>((size - p) / 2);
            m_values.resize(grown, 0.0);
            m_valid.resize(grown, 0);
        }
    }
    return i;
}

bool CModBusDataCollection::SetQXModBusData(const unsigned char* data, int size) {
    m_values.clear();
    m_valid.clear();
    cleanup();
    if (data == nullptr || size < 5 || size > 255 || data[1] == 0) {
        Log("CModBusDataCollection::SetQXModBusData - invalid size");
        return false;
    }
    const int count = data[1];
    m_address = data[2];
    m_function = data[3];
    const int byteCount = data[4];
    const int dataBytes = size - 5;
    const unsigned char* values = data + 5;
    const bool bits = IsBitFunction(m_function);
    if (!bits && m_function != 3 && m_function != 4) {
        Log("CModBusDataCollection::SetQXModBusData - not supported function");
        return false;
    }
    const int needed = bits ? (count + 7) / 8 : 2 * count;
    if (dataBytes != needed || byteCount != needed) {
        Log("CModBusDataCollection::SetQXModBusData - invalid size");
        return false;
    }
    m_values.resize(static_cast<std::size_t>(count));
    m_valid.assign(static_cast<std::size_t>(count), 1);
    for (int i = 0; i < count; ++i) {
        m_values[static_cast<std::size_t>(i)] = bits ? (values[i / 8] >> (7 - i % 8)) & 1 : RegisterAt(values, 2 * i);
    }
    return true;
}

STDMETHODIMP CModBusDataCollection::get_DataCount(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(m_values.size()));
    return S_OK;
}

STDMETHODIMP CModBusDataCollection::GetModBusDataAt(VARIANT pos, VARIANT* Value, VARIANT* bValid) {
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(pos, position);
    if (FAILED(hr))
        return hr;
    if (Value == nullptr || bValid == nullptr)
        return E_POINTER;
    VariantInit(Value);
    if (position < 0 || static_cast<std::size_t>(position) >= m_values.size()) {
        Log("CModBusDataCollection::GetModBusDataAt - invalid index");
        CVariantArg::Write(bValid, false);
        return S_OK;
    }
    CVariantArg::Write(Value, m_values[static_cast<std::size_t>(position)]);
    CVariantArg::Write(bValid, m_valid[static_cast<std::size_t>(position)] != 0);
    return S_OK;
}

STDMETHODIMP CModBusDataCollection::get_DeviceAddress(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, m_address);
    return S_OK;
}

STDMETHODIMP CModBusDataCollection::get_DeviceFunction(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, m_function);
    return S_OK;
}

STDMETHODIMP CModBusDataCollection::get_WordCount(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, m_wordCount);
    return S_OK;
}

STDMETHODIMP CModBusDataCollection::get_ExceptionCode(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, m_exceptionCode);
    return S_OK;
}

STDMETHODIMP CModBusDataCollection::get_HexFrame(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    return Guarded("CModBusDataCollection::get_HexFrame - exception", S_OK, [&] {
        if (m_frame.empty()) {
            LogLine(CMonitor::Warning, "CModBusDataCollection::get_HexFrame - no data available");
            return S_OK;
        }
        const CString text = CBusText::Hex(m_frame.data(), m_frame.size(), true);
        *pVal = com::BstrFromCp1252(static_cast<const char*>(text));
        return S_OK;
    });
}
