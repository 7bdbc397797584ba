/*
 * Keeps a formula as a list of terms and converts it to and from a byte record, in which a type
 * byte stands before the payload of its term. build fills the list from a record, the Append
 * methods extend it term by term, and stream writes it back. The appended terms pass through
 * Append, which holds the 250-byte bound; terms read by build are not counted against it. A stored
 * VARIANT has the type that stream expects for its term, so a new term type has to go into
 * kTermLayouts, build and stream together.
 */
#include "devicecom/objects/NYXCalculatorExInstruction.h"

#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CalcCodes.h"
#include "devicecom/objects/NYXCalcTherm.h"

using QXL_VARDO::Guarded;

namespace {

// Record size of each term type, its type byte included.
struct TermLayout {
    BYTE type;
    LONG recordBytes;
};

constexpr TermLayout kTermLayouts[] = {
    {CALC_EX_OpenBracket, 1}, {CALC_EX_CloseBracket, 1}, {CALC_EX_Function, 2}, {CALC_EX_Value, 5},
    {CALC_EX_ID, 3},          {CALC_EX_Operator, 2},     {CALC_EX_Stat, 3},
};

// Zero marks an unknown type. It cannot be mistaken for a real size, because the type byte counts
// and even a bracket has size 1.
LONG RecordBytesOf(BYTE type) {
    for (const TermLayout& layout : kTermLayouts) {
        if (layout.type == type)
            return layout.recordBytes;
    }
    return 0;
}

VARIANT EmptyVariant() {
    VARIANT empty;
    VariantInit(&empty);
    return empty;
}

} // namespace

NYXCalculatorExInstruction::NYXCalculatorExInstruction() {
    m_terms.reserve(40);
}

bool NYXCalculatorExInstruction::build(const BYTE* data, LONG length) {
    m_terms.clear();
    if (data == nullptr)
        return length <= 0;
    // A negative length counts as zero and gives an empty formula; cast straight to ULONG it would
    // turn into a huge length.
    CRecordCursor record(data, static_cast<ULONG>(length < 0 ? 0 : length));
    while (record.Position() < record.Length()) {
        BYTE type = 0;
        record.Read(type);
        // The type byte is already consumed here, so recordBytes - 1 more bytes are needed. A
        // constant whose type byte is byte 10 needs bytes 11 to 14; with a length of 14 the check
        // finds 11 + 4 > 14 and build fails, while the terms read before it stay in the list.
        const LONG recordBytes = RecordBytesOf(type);
        // A term type outside 128 ... 134, or a term cut short, ends the record here.
        if (recordBytes == 0 || record.Position() + recordBytes - 1 > record.Length())
            return false;
        CComVariant value;
        if (type == CALC_EX_Function || type == CALC_EX_Operator) {
            BYTE byte = 0;
            record.Read(byte);
            CVariantArg::Write(&value, byte);
        } else if (type == CALC_EX_Value) {
            float constant = 0.0f;
            record.Read(constant);
            CVariantArg::Write(&value, constant);
        } else if (type == CALC_EX_ID || type == CALC_EX_Stat) {
            std::uint16_t id = 0;
            record.Read(id);
            CVariantArg::Write(&value, id);
        }
        m_terms.push_back({type, value});
    }
    return true;
}

bool NYXCalculatorExInstruction::stream(zuk::DString& out) {
    out.leere();
    for (const Term& term : m_terms) {
        zuk::DString bytes;
        // The string gets the term's full size in zeros first, and the cursor then writes the type
        // byte and the payload over them: 1 byte for a bracket, 5 for a constant.
        bytes.putstr(std::string(static_cast<std::size_t>(RecordBytesOf(term.type)), '\0').data(),
                     RecordBytesOf(term.type));
        CRecordCursor record(bytes);
        record.Write(term.type);
        if (term.type == CALC_EX_Function || term.type == CALC_EX_Operator) {
            record.Write(term.value.bVal);
        } else if (term.type == CALC_EX_Value) {
            record.Write(term.value.fltVal);
        } else if (term.type == CALC_EX_ID || term.type == CALC_EX_Stat) {
            std::uint16_t id = 0;
            if (FAILED(CVariantArg::Read(term.value, id)))
                return false;
            record.Write(id);
        }
        out.addstr(bytes.getstr(), bytes.laenge());
    }
    return true;
}

HRESULT NYXCalculatorExInstruction::Append(BYTE type, const VARIANT& value, LONG recordBytes) {
    // Tested before anything changes, so a refused term leaves the list and the count as they
    // were. At 248 bytes an operator of 2 bytes still fits, giving exactly 250, while a reference
    // of 3 bytes is refused.
    if (m_appendedBytes + recordBytes > kMaxAppendedBytes)
        return E_FAIL;
    m_terms.push_back({type, CComVariant(value)});
    m_appendedBytes += recordBytes;
    return S_OK;
}

// Stores the converted value and not the caller's VARIANT, because stream relies on the stored
// type: an integer given to AppendValue is kept as the float that stream takes from fltVal. A
// failed conversion returns its own error and adds nothing.
template <class T>
HRESULT NYXCalculatorExInstruction::AppendConverted(BYTE type, const VARIANT& argument, LONG recordBytes) {
    T converted{};
    const HRESULT hr = CVariantArg::Read(argument, converted);
    if (FAILED(hr))
        return hr;
    CComVariant value;
    CVariantArg::Write(&value, converted);
    return Append(type, value, recordBytes);
}

STDMETHODIMP NYXCalculatorExInstruction::Clear() {
    m_terms.clear();
    // The count goes back together with the list; otherwise later appends would still be charged
    // for the removed terms.
    m_appendedBytes = 0;
    return S_OK;
}

STDMETHODIMP NYXCalculatorExInstruction::AppendOpenBracket() {
    return Guarded("NYXCalculatorExInstruction::AppendOpenBracket - unknown exception caught", E_FAIL,
                   [&] { return Append(CALC_EX_OpenBracket, EmptyVariant(), 1); });
}

STDMETHODIMP NYXCalculatorExInstruction::AppendCloseBracket() {
    return Guarded("NYXCalculatorExInstruction::AppendCloseBracket - unknown exception caught", E_FAIL,
                   [&] { return Append(CALC_EX_CloseBracket, EmptyVariant(), 1); });
}

STDMETHODIMP NYXCalculatorExInstruction::AppendFunction(EN_CALC_FUNC enCalcFunc) {
    return Guarded("NYXCalculatorExInstruction::AppendFunction - unknown exception caught", E_FAIL, [&] {
        // The record holds a letter for the function, so the letter is stored and not the
        // enumeration value. A function without a letter is refused, and NYXCalcTherm::get_Value
        // maps the letter back.
        const std::optional<char> code = calc_codes::ExtendedLetterOf(enCalcFunc);
        if (!code)
            return E_FAIL;
        CComVariant value;
        CVariantArg::Write(&value, static_cast<BYTE>(*code));
        return Append(CALC_EX_Function, value, 2);
    });
}

STDMETHODIMP NYXCalculatorExInstruction::AppendValue(VARIANT fValue) {
    return Guarded("NYXCalculatorExInstruction::AppendValue - unknown exception caught", E_FAIL,
                   [&] { return AppendConverted<float>(CALC_EX_Value, fValue, 5); });
}

STDMETHODIMP NYXCalculatorExInstruction::AppendID(VARIANT usValue) {
    return Guarded("NYXCalculatorExInstruction::AppendID - unknown exception caught", E_FAIL,
                   [&] { return AppendConverted<std::uint16_t>(CALC_EX_ID, usValue, 3); });
}

STDMETHODIMP NYXCalculatorExInstruction::AppendStat(VARIANT usValue) {
    return Guarded("NYXCalculatorExInstruction::AppendStat - unknown exception caught", E_FAIL,
                   [&] { return AppendConverted<std::uint16_t>(CALC_EX_Stat, usValue, 3); });
}

STDMETHODIMP NYXCalculatorExInstruction::AppendOperator(EN_CALC_EX_OPERATOR enCalcExOperator) {
    return Guarded("NYXCalculatorExInstruction::AppendOperator - unknown exception caught", E_FAIL, [&] {
        CComVariant value;
        // The record has one byte for the operator, so the low byte is kept without a check
        // against the enumeration: 0x12B would be stored as 0x2B.
        CVariantArg::Write(&value, static_cast<BYTE>(enCalcExOperator & 0xFF));
        return Append(CALC_EX_Operator, value, 2);
    });
}

STDMETHODIMP NYXCalculatorExInstruction::Get(LONG lPos, ICalcExTherm** pTerm) {
    if (pTerm == nullptr)
        return E_POINTER;
    *pTerm = nullptr;
    if (!IsPosition(lPos))
        return E_INVALIDARG;
    return Guarded("NYXCalculatorExInstruction::Get - unknown exception caught", E_FAIL, [&] {
        CComObject<NYXCalcTherm>* term = nullptr;
        const HRESULT hr = CComObject<NYXCalcTherm>::CreateInstance(&term);
        if (FAILED(hr))
            return hr;
        const Term& source = m_terms[static_cast<std::size_t>(lPos)];
        // Assign copies the value, so a later Clear or SubstitudeID does not change a term already
        // handed out.
        term->Assign(source.type, source.value);
        return com::HandOutNew(term, IID_ICalcExTherm, reinterpret_cast<void**>(pTerm));
    });
}

STDMETHODIMP NYXCalculatorExInstruction::get_TermCount(LONG* pVal) {
    if (pVal == nullptr)
        return E_INVALIDARG;
    *pVal = static_cast<LONG>(m_terms.size());
    return S_OK;
}

STDMETHODIMP NYXCalculatorExInstruction::Clone(ICalculatorExInstruction** pCalcExInst) {
    if (pCalcExInst == nullptr)
        return E_POINTER;
    *pCalcExInst = nullptr;
    return Guarded("NYXCalculatorExInstruction::Clone - unknown exception caught", E_FAIL, [&] {
        CComObject<NYXCalculatorExInstruction>* clone = nullptr;
        const HRESULT hr = CComObject<NYXCalculatorExInstruction>::CreateInstance(&clone);
        if (FAILED(hr))
            return hr;
        clone->m_terms = m_terms;
        return com::HandOutNew(clone, IID_ICalculatorExInstruction, reinterpret_cast<void**>(pCalcExInst));
    });
}

// Replaces the number of a value or status reference in place. The term keeps its type and its 3
// bytes, so m_appendedBytes needs no change. Position, conversion and term type are checked before
// the write, so a failure leaves the formula as it was.
STDMETHODIMP NYXCalculatorExInstruction::SubstitudeID(LONG lPos, VARIANT usValue) {
    if (!IsPosition(lPos))
        return E_INVALIDARG;
    std::uint16_t id = 0;
    const HRESULT hr = CVariantArg::Read(usValue, id);
    if (FAILED(hr))
        return hr;
    Term& term = m_terms[static_cast<std::size_t>(lPos)];
    if (term.type != CALC_EX_ID && term.type != CALC_EX_Stat)
        return E_INVALIDARG;
    CVariantArg::Write(&term.value, id);
    return S_OK;
}
