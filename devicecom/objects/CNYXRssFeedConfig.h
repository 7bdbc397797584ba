// One RSS (weather) feed configuration of a device: a list of code lines, each a text code with
// a type, a display position and a unit, exchanged as one record of less than 512 bytes.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/typelib/ConfigInterfaces.h"
#include "zukcommon/DString.h"

#include <vector>

class CNYXRssFeedConfig : public CComObjectRootEx<CComSingleThreadModel>,
                          public CComCoClass<CNYXRssFeedConfig, &CLSID_NYXRssFeedConfig>,
                          public IDispatchImpl<INYXRssFeedConfig> {
public:
    // The record stays below this size.
    static constexpr LONG kMaxRecordBytes = 512;

    struct CODELINE {
        CString code;
        signed char type = 0;
        signed char displayPos = 0;
        BYTE unit = 0;
    };

    BEGIN_COM_MAP(CNYXRssFeedConfig)
    COM_INTERFACE_ENTRY(INYXRssFeedConfig)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // The record; false (and `out` empty) when it would reach 512 bytes. The first line's code
    // is cut to its 12 characters, in the object too.
    bool stream(zuk::DString& out);
    // Appends the record's lines to the list; false when the record ends inside a line (the
    // lines before it are kept).
    bool build(const BYTE* data, LONG length);

    STDMETHOD(AddCode)(BSTR Code, VARIANT vType, VARIANT vDisplayPos, VARIANT vUnit, VARIANT* bResult) override;
    STDMETHOD(get_Count)(VARIANT* pVal) override;
    STDMETHOD(GetCodeAt)
    (VARIANT vPos, BSTR* Code, VARIANT* vType, VARIANT* vDisplayPos, VARIANT* vUnit, VARIANT* bResult) override;

private:
    // Bytes of the record that `lines` give.
    static LONG RecordBytes(const std::vector<CODELINE>& lines);

    std::vector<CODELINE> m_lines;
};
