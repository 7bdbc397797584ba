// A device's web-log table: the data points it logs for its web view (identifier, unit, type and
// display name each), the log cycle and the device's web-log memory size. Exchanged as one
// record of an 8-byte header and 25 bytes per point.
#pragma once

#include "afx/CString.h"
#include "com/CComCoClass.h"
#include "com/Dispatch.h"
#include "devicecom/typelib/ConfigInterfaces.h"
#include "zukcommon/DString.h"

#include <vector>

class CWeblogdatapoints : public CComObjectRootEx<CComMultiThreadModel>,
                          public CComCoClass<CWeblogdatapoints, &CLSID_WeblogDataPoints>,
                          public IDispatchImpl<IWeblogdatapoints> {
public:
    static constexpr std::uint16_t kMaxPoints = 81;

    BEGIN_COM_MAP(CWeblogdatapoints)
    COM_INTERFACE_ENTRY(IWeblogdatapoints)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // Reads a table record. True when every point the header announces was read; false for a
    // record shorter than its header, a count above 81 or a record that ends before its points.
    bool SetWebLogTableData(const BYTE* data, LONG length);
    // The table record. Always true.
    bool GetWebLogTableData(zuk::DString& out);

    STDMETHOD(get_Count)(VARIANT* pVal) override;
    STDMETHOD(put_Count)(VARIANT newVal) override;
    STDMETHOD(get_Logcycle)(VARIANT* pVal) override;
    STDMETHOD(put_Logcycle)(VARIANT newVal) override;
    STDMETHOD(GetDataPointAt)(VARIANT pos, VARIANT* ID, VARIANT* Unit, VARIANT* Type, BSTR* DisplayName) override;
    STDMETHOD(SetDataPointAt)(VARIANT pos, VARIANT ID, VARIANT Unit, VARIANT Type, BSTR DisplayName) override;
    STDMETHOD(get_WebLogMemSize)(VARIANT* pVal) override;

private:
    struct Point {
        BYTE type = 0;
        BYTE unit = 0;
        std::uint16_t id = 0;
        CString displayName;
    };

    // The point at `position`; null (logged with `rangeText`) when there is none.
    Point* PointAt(std::int32_t position, const char* rangeText);

    std::uint16_t m_count = 0;
    std::uint16_t m_halfCycle = 0;
    std::uint32_t m_memorySize = 0;
    std::vector<Point> m_points;
};
