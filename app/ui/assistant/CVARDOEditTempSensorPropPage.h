// The assistant's page of the device's eight temperature inputs (template 504, "Temperatur
// Fühler"): each input's reading, the length and cross-section of its cable, and the offset that
// compensates the cable's resistance, computed from the two or typed. Cable length and
// cross-section go into the record at once; the offsets reach the device on apply and the record
// once the device took them. A click on an input's name reads it again.
#pragma once

#include "afx/CStringArray.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"

#include <functional>

class CVARDOTempSensor;

class CVARDOEditTempSensorPropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditTempSensorPropPage)
public:
    CVARDOEditTempSensorPropPage();

    BOOL GetChangedStatus() override;
    BOOL ApplyPageProperty() override;

    // The offset that compensates `length` metres of cable of the cross-section text (one of
    // the offered ones, any case; another gives 0) on a Pt1000 sensor.
    static double CableOffset(double length, const CString& crossSection);

    BOOL ItemRead(int row) override;
    BOOL SetCableLengthForItem(CString text, int row);
    BOOL SetCrossSectionForItem(CString text, int row);
    BOOL SetOffsetForItem(CString text, int row);
    void SetCalculatedOffset(int row);
    BOOL SetValueForItem(CString value, const CString& rowId);

    CStringArray m_cableLengths;
    CStringArray m_crossSections;
    CVARDOTempSensor* m_pTempSensor = nullptr;

protected:
    BOOL Initialize() override;
    std::vector<Column> Columns() const override;
    void DeclareColumnKinds() override;
    BOOL FillListCtrl() override;
    void AddChoices(int column, int row, CStringList& choices) override;
    void OnCellEdited(int row, int column, const CString& text) override;
    void ClearLists() override;
    void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    BOOL SetCableCell(const char* operation, CString text, int row, int column,
                      const std::function<void(const CString&)>& store);
};
