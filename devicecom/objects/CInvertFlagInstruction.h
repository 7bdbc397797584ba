// The state input and state integrator instructions share one record: empty when not inverted,
// the single byte "1" when inverted. This base holds that flag for both.
#pragma once

#include "com/CComObjectRootEx.h"
#include "com/Dispatch.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/objects/CInstruction.h"

template <class Interface>
class CInvertFlagInstruction : public CComObjectRootEx<CComMultiThreadModel>,
                               public IDispatchImpl<Interface>,
                               public CInstruction {
public:
    bool build(const BYTE* data, LONG length) override {
        if (length >= 2 || (length == 1 && data == nullptr)) {
            QXL_VARDO::LogLine(QXL_VARDO::CMonitor::Error, m_sizeRefusal);
            return false;
        }
        m_invert = length == 1 && data[0] == '1';
        return true;
    }

    bool stream(zuk::DString& out) override {
        out.leere();
        if (m_invert)
            out << '1';
        return true;
    }

    STDMETHOD(get_Invert)(VARIANT* pVal) override { return get(static_cast<std::int32_t>(m_invert ? 1 : 0), pVal); }

    STDMETHOD(put_Invert)(VARIANT newVal) override {
        bool invert = false;
        const HRESULT hr = put(invert, newVal);
        if (SUCCEEDED(hr))
            m_invert = invert;
        return hr;
    }

protected:
    // `sizeRefusal`: the log line of the concrete class for a record of two bytes or more.
    explicit CInvertFlagInstruction(const char* sizeRefusal) : m_sizeRefusal(sizeRefusal) {}

private:
    const char* m_sizeRefusal;
    bool m_invert = false;
};
