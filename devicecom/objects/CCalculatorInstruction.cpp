#include "devicecom/objects/CCalculatorInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "devicecom/objects/CalcCodes.h"

#include <array>
#include <cstring>

using QXL_VARDO::Guarded;
using QXL_VARDO::LogFormat;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

constexpr LONG kMaxLength = 251; // 41 operands end at 245 bytes

bool IsIdPattern(const std::array<BYTE, 4>& bytes) {
    return bytes[2] == 0xFF && bytes[3] == 0xFF;
}

} // namespace

bool CCalculatorInstruction::rebuildinstruction(LONG length) {
    m_record.leere();
    const char* refusal = nullptr;
    if (length < 5)
        refusal = "CCalculatorInstruction::rebuildinstruction - instruction size too small";
    else if ((length - 5) % kOperandBytes != 0)
        refusal = "CCalculatorInstruction::rebuildinstruction - invalid instruction size";
    else if (length >= kMaxLength)
        refusal = "CCalculatorInstruction::rebuildinstruction - instruction size too big (reduce to 40 operators max.";
    if (refusal != nullptr) {
        LogLine(CMonitor::Error, refusal);
        return false;
    }
    return Guarded("CCalculatorInstruction::rebuildinstruction - exception", false, [&] {
        std::string bytes(static_cast<std::size_t>(length), '\0');
        // Every function and operator starts blank: constants 0.0 without function or operator.
        bytes[0] = ' ';
        for (LONG offset = 5; offset < length; offset += kOperandBytes) {
            bytes[static_cast<std::size_t>(offset)] = ' ';
            bytes[static_cast<std::size_t>(offset + 1)] = ' ';
        }
        m_record.putstr(bytes.data(), length);
        return true;
    });
}

void CCalculatorInstruction::EnsureLaidOut() {
    if (m_record.laenge() == 0)
        rebuildinstruction(kDefaultLength);
}

bool CCalculatorInstruction::build(const BYTE* data, LONG length) {
    if (data == nullptr || !rebuildinstruction(length))
        return false;
    std::memcpy(m_record.getstr(), data, static_cast<std::size_t>(length));
    return true;
}

bool CCalculatorInstruction::stream(zuk::DString& out) {
    out.leere();
    out.addstr(m_record.getstr(), m_record.laenge());
    return true;
}

HRESULT CCalculatorInstruction::SetOperand(LONGLONG offset, const VARIANT& value, const VARIANT& isId,
                                           EN_CALC_FUNC function) {
    EnsureLaidOut();
    if (!Contains(offset) || offset % kOperandBytes != 0) {
        LogLine(CMonitor::Error, "CCalculatorInstruction::SetValue - invalid offset");
        return S_OK;
    }
    bool id = false;
    HRESULT hr = CVariantArg::Read(isId, id);
    if (FAILED(hr))
        return hr;
    zuk::DString bytes;
    if (id) {
        std::uint16_t valueId = 0;
        hr = CVariantArg::Read(value, valueId);
        QXL_VARDO::AppendLittleEndian(bytes, valueId);
        bytes << static_cast<unsigned char>(0xFF) << static_cast<unsigned char>(0xFF);
    } else {
        float constant = 0.0f;
        hr = CVariantArg::Read(value, constant);
        bytes.putstr("\0\0\0\0", 4);
        CRecordCursor(bytes).Write(constant);
    }
    if (FAILED(hr))
        return hr;
    CRecordCursor record(m_record);
    record.Seek(static_cast<ULONG>(offset + 1));
    record.WriteBytes(bytes.getstr(), 4);
    const std::optional<char> code = calc_codes::CodeOf(function, false);
    if (code)
        record.WriteAt(static_cast<ULONG>(offset), static_cast<BYTE>(*code));
    else
        LogFormat(CMonitor::Error, "CCalculatorInstruction::SetValue - invalid function: '%02Xh'",
                  static_cast<int>(function));
    return S_OK;
}

HRESULT CCalculatorInstruction::GetOperand(LONGLONG offset, VARIANT* value, VARIANT* isId, EN_CALC_FUNC* function) {
    if (value == nullptr || isId == nullptr || function == nullptr)
        return E_POINTER;
    CVariantArg::Write(value, 0.0f);
    CVariantArg::WriteBoolBits(isId, 0);
    *function = CALC_NOTHING;
    if (!Contains(offset) || offset % kOperandBytes != 0) {
        LogLine(CMonitor::Error, "CCalculatorInstruction::GetValue - invalid offset");
        return S_OK;
    }
    CRecordCursor record(m_record);
    std::array<BYTE, 4> bytes{};
    record.Seek(static_cast<ULONG>(offset + 1));
    record.ReadBytes(reinterpret_cast<char*>(bytes.data()), 4);
    if (IsIdPattern(bytes)) {
        CVariantArg::WriteBoolBits(isId, 1);
        CVariantArg::Write(value, QXL_VARDO::LittleEndianAt<std::uint16_t>(bytes.data()));
    } else {
        CVariantArg::Write(value, record.ReadAt<float>(static_cast<ULONG>(offset + 1)));
    }
    const char code = static_cast<char>(record.ReadAt<BYTE>(static_cast<ULONG>(offset)));
    const std::optional<EN_CALC_FUNC> decoded = calc_codes::FunctionOf(code, false);
    if (decoded)
        *function = *decoded;
    else
        LogFormat(CMonitor::Error, "CCalculatorInstruction::GetValue - invalid function: '%02Xh'",
                  static_cast<int>(static_cast<BYTE>(code)));
    return S_OK;
}

HRESULT CCalculatorInstruction::GetNumberedOperand(LONGLONG offset, VARIANT* value, VARIANT* isId,
                                                   EN_CALC_FUNC* function) {
    if (value == nullptr || isId == nullptr || function == nullptr)
        return S_OK;
    return GetOperand(offset, value, isId, function);
}

void CCalculatorInstruction::SetOp(LONGLONG offset, BYTE op) {
    EnsureLaidOut();
    if (!Contains(offset)) {
        LogLine(CMonitor::Error, "CCalculatorInstruction::SetOp - invalid offset");
        return;
    }
    if (!calc_codes::IsCalculatorOperator(op)) {
        LogFormat(CMonitor::Error, "CCalculatorInstruction::SetOp - invalid operator: '%02Xh'", static_cast<int>(op));
        return;
    }
    CRecordCursor(m_record).WriteAt(static_cast<ULONG>(offset), op);
}

HRESULT CCalculatorInstruction::GetOperatorAt(LONGLONG offset, VARIANT* out) {
    if (out == nullptr)
        return E_POINTER;
    // Outside the record only the type is set; the value stays as the caller passed it.
    out->vt = VT_UI1;
    if (Contains(offset))
        out->bVal = CRecordCursor(m_record).ReadAt<BYTE>(static_cast<ULONG>(offset));
    return S_OK;
}

HRESULT CCalculatorInstruction::PutOperatorAt(LONGLONG offset, const VARIANT& value) {
    BYTE op = 0;
    const HRESULT hr = CVariantArg::Read(value, op);
    if (FAILED(hr))
        return hr;
    SetOp(offset, op);
    return S_OK;
}

STDMETHODIMP CCalculatorInstruction::SetValue_1(VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) {
    return Guarded("CCalculatorInstruction::SetValue_1 - unknown exception caught", E_FAIL,
                   [&] { return SetOperand(OperandOffset(1), fValue, bIsID, enCalcFunc); });
}

STDMETHODIMP CCalculatorInstruction::GetValue_1(VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) {
    return Guarded("CCalculatorInstruction::GetValue_1 - unknown exception caught", E_FAIL,
                   [&] { return GetNumberedOperand(OperandOffset(1), fValue, bIsID, enCalcFunc); });
}

STDMETHODIMP CCalculatorInstruction::SetValue_2(VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) {
    return Guarded("CCalculatorInstruction::SetValue_2 - unknown exception caught", E_FAIL,
                   [&] { return SetOperand(OperandOffset(2), fValue, bIsID, enCalcFunc); });
}

STDMETHODIMP CCalculatorInstruction::GetValue_2(VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) {
    return Guarded("CCalculatorInstruction::GetValue_2 - unknown exception caught", E_FAIL,
                   [&] { return GetNumberedOperand(OperandOffset(2), fValue, bIsID, enCalcFunc); });
}

STDMETHODIMP CCalculatorInstruction::SetValue_3(VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) {
    return Guarded("CCalculatorInstruction::SetValue_3 - unknown exception caught", E_FAIL,
                   [&] { return SetOperand(OperandOffset(3), fValue, bIsID, enCalcFunc); });
}

STDMETHODIMP CCalculatorInstruction::GetValue_3(VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) {
    return Guarded("CCalculatorInstruction::GetValue_3 - unknown exception caught", E_FAIL,
                   [&] { return GetNumberedOperand(OperandOffset(3), fValue, bIsID, enCalcFunc); });
}

STDMETHODIMP CCalculatorInstruction::get_Operator_1(VARIANT* pVal) {
    return GetOperatorAt(OperatorOffset(0), pVal);
}

STDMETHODIMP CCalculatorInstruction::put_Operator_1(VARIANT newVal) {
    return Guarded("CCalculatorInstruction::put_Operator_1 - unknown exception caught", E_FAIL,
                   [&] { return PutOperatorAt(OperatorOffset(0), newVal); });
}

STDMETHODIMP CCalculatorInstruction::get_Operator_2(VARIANT* pVal) {
    return GetOperatorAt(OperatorOffset(1), pVal);
}

STDMETHODIMP CCalculatorInstruction::put_Operator_2(VARIANT newVal) {
    return Guarded("CCalculatorInstruction::put_Operator_2 - unknown exception caught", E_FAIL,
                   [&] { return PutOperatorAt(OperatorOffset(1), newVal); });
}

STDMETHODIMP CCalculatorInstruction::get_OperantsCount(VARIANT* pVal) {
    const LONG length = m_record.laenge();
    return get(static_cast<std::int32_t>(length == 0 ? 0 : (length - 5) / kOperandBytes + 1), pVal);
}

STDMETHODIMP CCalculatorInstruction::put_OperantsCount(VARIANT newVal) {
    return Guarded("CCalculatorInstruction::put_OperantsCount - unknown exception caught", E_FAIL, [&] {
        std::int32_t count = 0;
        const HRESULT hr = put(count, newVal);
        if (FAILED(hr))
            return hr;
        const LONGLONG length = (static_cast<LONGLONG>(count) - 1) * kOperandBytes + 5;
        // Counts far outside the record's range are refused as its nearest bound would be.
        rebuildinstruction(length < 0 ? -1 : length > kMaxLength ? kMaxLength : static_cast<LONG>(length));
        return S_OK;
    });
}

STDMETHODIMP CCalculatorInstruction::get_Operator(VARIANT pos, VARIANT* pVal) {
    std::int32_t position = 0;
    const HRESULT hr = CVariantArg::Read(pos, position);
    return FAILED(hr) ? hr : GetOperatorAt(OperatorOffset(position), pVal);
}

STDMETHODIMP CCalculatorInstruction::put_Operator(VARIANT pos, VARIANT newVal) {
    return Guarded("CCalculatorInstruction::put_Operator - unknown exception caught", E_FAIL, [&] {
        std::int32_t position = 0;
        const HRESULT hr = CVariantArg::Read(pos, position);
        return FAILED(hr) ? hr : PutOperatorAt(OperatorOffset(position), newVal);
    });
}

STDMETHODIMP CCalculatorInstruction::SetValue(VARIANT pos, VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) {
    return Guarded("CCalculatorInstruction::SetValue - unknown exception caught", E_FAIL, [&] {
        std::int32_t position = 0;
        const HRESULT hr = CVariantArg::Read(pos, position);
        return FAILED(hr) ? hr : SetOperand(OperandOffset(position), fValue, bIsID, enCalcFunc);
    });
}

STDMETHODIMP CCalculatorInstruction::GetValue(VARIANT pos, VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) {
    return Guarded("CCalculatorInstruction::GetValue - unknown exception caught", E_FAIL, [&] {
        std::int32_t position = 0;
        const HRESULT hr = CVariantArg::Read(pos, position);
        return FAILED(hr) ? hr : GetOperand(OperandOffset(position), fValue, bIsID, enCalcFunc);
    });
}
