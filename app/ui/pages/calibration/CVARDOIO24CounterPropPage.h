// The calibration sheet's page of the 24 counters of a VE24 module attached to the connected
// device: a grid with one row per counter (factor, unit, reading). Every load reads readings,
// factors and units from the module. Edits and the two copy buttons change the records only;
// "Übernehmen" sends factors and units, a reading cell's button sends that one reading, and
// "Alle Zähler auf 0" zeroes the module's counters after two questions. The commands that
// change the module are off for guest access.
#pragma once

#include "app/ui/framework/CTroviListX.h"
#include "app/ui/framework/CVARDOBasePropPage.h"
#include "app/ui/framework/CVARDOLoadingDevicePage.h"

#include "afx/CStringArray.h"
#include "afxwin/ole/EventSinkMap.h"
#include "com/CComPtr.h"

class CVARDOIO24Counter;
class CVARDOIO24CounterCollection;

class CVARDOIO24CounterPropPage : public CVARDOLoadingDevicePage<CVARDOIO24CounterPropPage, CVARDOBasePropPage> {
    DECLARE_DYNCREATE(CVARDOIO24CounterPropPage)
public:
    // The first device firmware that serves a VE24 module.
    static constexpr int kVE24Firmware = 2200;

    CVARDOIO24CounterPropPage();

    BOOL OnInitDialog() override;

    // The page protocol of the calibration form view.
    BOOL UpdateActive();
    BOOL EmptyPage();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize();
    BOOL InitListCtrl();
    BOOL InitValues();
    BOOL FillListCtrl();
    void AllCounterFactorRead();
    BOOL UpdateAllCountersWithValue();
    // The record of the row at `index` (its INDEX), null for none.
    CVARDOIO24Counter* GetCounterAt(int index) const;
    BOOL SetValueForItem(CString text, int index);
    void ResizeListCtrl();
    void EnableButtons(BOOL enable);

    void OnButtonCountersValueRead();
    void OnButtonCountersToZero();
    void OnButtonAllEqualUnits();
    void OnButtonAllEqualFactors();
    void OnButtonCounterFill();
    void OnItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result);
    void OnButtonPressed(LONG row, LONG column, BOOL* result);
    void OnSize(UINT nType, int cx, int cy);

private:
    BOOL Confirmed(UINT text, const CString& filled = CString());
    // `copy` from the record of INDEX 0 into those of INDEX 1 to 23, then the grid anew.
    template <class Copy> void CopyFromFirstCounter(Copy copy);

    CTroviListX m_list;
    CVARDOIO24CounterCollection* m_pCounters = nullptr;
    CComPtr<IIO24CounterDataCollection> m_pCounterData;
    CStringArray m_units;
    BOOL m_bColumnsCreated = FALSE;

    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()
};
