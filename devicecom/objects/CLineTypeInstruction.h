// The data message and working message instructions share a one-byte record: the line type in
// the low four bits, with a marker of the kind in the high bits. This base holds the line type
// for both.
#pragma once

#include "com/CComObjectRootEx.h"
#include "com/Dispatch.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/TypeLibrary.h"

template <class Interface>
class CLineTypeInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                             public IDispatchImpl<Interface>,
                             public CInstruction {
public:
    bool build(const BYTE* data, LONG length) override {
        if (data == nullptr || length != 1) {
            QXL_VARDO::LogLine(QXL_VARDO::CMonitor::Notice, m_kind.sizeRefusal);
            return false;
        }
        m_lineType = data[0] & 0x0F;
        return true;
    }

    bool stream(zuk::DString& out) override {
        out.leere();
        out << static_cast<unsigned char>(m_lineType | m_kind.marker);
        return true;
    }

    STDMETHOD(get_LineType)(EN_LINE_TYPE* pVal) override {
        if (pVal == nullptr)
            return E_POINTER;
        *pVal = static_cast<EN_LINE_TYPE>(m_lineType);
        return S_OK;
    }

    STDMETHOD(put_LineType)(EN_LINE_TYPE newVal) override {
        if (newVal == SMS_LINE && !m_kind.acceptsSms)
            return E_INVALIDARG;
        m_lineType = newVal;
        return S_OK;
    }

    // What tells the two kinds apart.
    struct Kind {
        const char* sizeRefusal; // the log line for a record that is not one byte
        BYTE marker;             // OR-ed into the streamed byte
        bool acceptsSms;
    };

protected:
    explicit CLineTypeInstruction(const Kind& kind) : m_kind(kind) {}

private:
    const Kind& m_kind;
    LONG m_lineType = NO_LINE;
};
