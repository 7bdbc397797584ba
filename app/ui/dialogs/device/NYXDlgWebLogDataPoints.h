// The device's web log: the data points its web pages record, one storage cycle for all of them,
// and how long the device's web-log memory lasts with them. A changed table is written back only
// after the user agreed to lose what was already recorded.
#pragma once

#include "app/ui/framework/CTroviListX.h"

#include "afx/CString.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/ole/EventSinkMap.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <cstdint>
#include <vector>

class CTroviListXRow;
class CVARDOWorkTableCollection;
class IVARDODocument;

class NYXDlgWebLogDataPoints : public CDialog {
public:
    enum { IDD = 632 };
    enum CycleUnit { kMinutes = 0, kSeconds = 1 };

    NYXDlgWebLogDataPoints(CComPtr<IVardoConnection> connection, CVARDOWorkTableCollection* programs,
                           CWnd* pParent = nullptr);

    // The device's cycle in seconds as the two fields show it: whole minutes where it is one.
    static void CycleFields(std::uint32_t seconds, int& unit, std::uint32_t& value);
    // The cycle the fields stand for, in seconds.
    static std::uint32_t CycleSeconds(int unit, std::uint32_t value);
    // How many cycles the memory holds with `points` values of 4 bytes each.
    static std::int32_t CyclesInMemory(std::int32_t memoryBytes, std::int32_t points);
    // "2 Tage 5 h 30 min": the parts of `seconds` that are not 0.
    static CString DurationText(std::int64_t seconds);

    // The name, unit and type of data point `id`: a program entry, a global or network variable
    // of the connected device, or a token of its RSS feeds.
    bool GetIdData(const CString& id, CString& name, CString& unit, BYTE& type);

    CTroviListX& GetGrid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCycleChanged();
    void OnButtonPressed(LONG row, LONG column, BOOL* result);
    void OnRowInserted(LONG row, BOOL* result);
    void OnItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result);
    void OnEntryDeleteEnd(LONG row, BOOL* result);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

    int m_nCycleUnit = kMinutes;
    UINT m_nCycleValue = 0;
    int m_nMemoryTotal = 0;
    int m_nCycles = 0;
    CString m_strDuration;
    int m_nDataPointCount = 0;
    CTroviListX m_grid;

private:
    // The unit code the device gave with a point's ID and unit text: several codes share a text
    // ("Wh" stands for three), so a unit left as the device showed it goes back with its code.
    struct DeviceUnit {
        long id;
        CString text;
        BYTE code;
    };

    CComPtr<IVardoConnection> m_pConnection;
    CVARDOWorkTableCollection* m_pPrograms;
    bool m_bShown = false;
    std::vector<DeviceUnit> m_deviceUnits;

    void InitGrid();
    bool ReadDeviceTable();
    void AddDataPointRow(IWeblogdatapoints* table, long position);
    void UpdateMemoryInfo();
    void ShowResolved(CTroviListXRow& row, const CString& name, const CString& unit, BYTE type);
    BYTE UnitCode(IVARDODocument* document, long id, const CString& text) const;
    // The table the grid holds, the rows without an ID left out; null when it cannot be made.
    CComPtr<IWeblogdatapoints> BuildTable(std::int32_t cycle);
    bool DiffersFromDevice(IWeblogdatapoints* table, std::int32_t cycle, std::int32_t count);
    void WriteTable(IWeblogdatapoints* table);
};
