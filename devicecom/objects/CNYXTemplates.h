// The list of templates stored in a device, each held as its 22-byte record form: number, type,
// revision, start cell, size in cells, z value and a short name. Exchanged as one record of at
// most 512 bytes.
#pragma once

#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/objects/CFixedRecord.h"
#include "devicecom/typelib/ConfigInterfaces.h"

#include <vector>

class CNYXTemplates : public CComObjectRootEx<CComSingleThreadModel>,
                      public CComCoClass<CNYXTemplates, &CLSID_NYXTemplates>,
                      public IDispatchImpl<INYXTemplates> {
public:
    static constexpr ULONG kTemplateBytes = 22;
    static constexpr LONG kMaxRecordBytes = 512;
    using NYX_TEMPLATE = CFixedRecord<kTemplateBytes>;

    BEGIN_COM_MAP(CNYXTemplates)
    COM_INTERFACE_ENTRY(INYXTemplates)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Appends the record's used template slots to the list.
    bool build(const BYTE* data, LONG length);
    // The record; false when it is longer than 512 bytes (`out` keeps the bytes).
    bool stream(zuk::DString& out);

    STDMETHOD(get_Count)(VARIANT* pVal) override;
    STDMETHOD(GetTemplateAt)
    (VARIANT TPos, VARIANT* TNo, VARIANT* TType, VARIANT* TRevision, VARIANT* TXStart, VARIANT* TYStart,
     VARIANT* TXCount, VARIANT* TYCount, VARIANT* TZ, BSTR* TName) override;
    STDMETHOD(AddTemplate)
    (VARIANT TNo, VARIANT TType, VARIANT TRevision, VARIANT TXStart, VARIANT TYStart, VARIANT TXCount, VARIANT TYCount,
     VARIANT TZ, BSTR TName) override;
    STDMETHOD(RemoveTemplateAt)(VARIANT TPos) override;
    STDMETHOD(RemoveAll)() override;

private:
    // The list position a VARIANT names: E_INVALIDARG outside the list, or the conversion's failure.
    HRESULT PositionOf(const VARIANT& value, std::size_t& position) const;

    std::vector<NYX_TEMPLATE> m_templates;
};
