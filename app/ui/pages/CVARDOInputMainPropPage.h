// The general page of one program entry in the element property sheet. The caller hands over
// the entry's values, the copy of the entry that the page edits, the work table collection into
// which OK stores the copy and the connected device, and reads name, unit, address and flags
// back after OK. Below its fields the page embeds the instruction editor of the entry's command
// type, drives it and lets its check refuse the sheet's OK. The page's full contents and how it
// writes them into the entry come with the element pages' own work.
#pragma once

#include "afx/CString.h"
#include "app/core/NYXAutoRelease.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

#include <memory>

class CDialog;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class CVARDOInputMainPropPage : public CVARDOBasePropPage {
public:
    // The embedded editor of one command type, with the page's three calls on it.
    class Editor {
    public:
        virtual ~Editor() = default;
        virtual CDialog& Window() = 0;
        virtual void Update(CVARDOWorkTableEntry* entry) = 0;
        virtual void Read() = 0;
        // TRUE for editors without a check.
        virtual BOOL Test() = 0;
    };

    explicit CVARDOInputMainPropPage(BOOL bHelp);
    ~CVARDOInputMainPropPage() override;

    // Stores the address text, which callers read after the sheet ran, and shows it.
    void SetAddress(const CString& address);
    // Stores the unit text, which callers read after the sheet ran, and shows it.
    void SetUnit(const CString& unit);
    void SetAddressInfoText();
    void UpdateAddressInfoText();
    // The entries whose instructions refer to this one, listed; a message when there are none.
    void OnButtonSearchReferences();
    // The editor of the current command type (null for types without one).
    Editor* GetEditor() const { return m_editor.get(); }

    BOOL m_bHelp = FALSE;
    // Handed over before the sheet runs: the entry copy's values, the copy itself, the
    // collection it is stored into on OK (none: nothing is stored) and the connected device.
    CString m_strName;
    CString m_strTableId;
    int m_nType = 0;
    CString m_strProgramId;
    CString m_strTypeName = "DEF_UNDEFINED";
    BOOL m_bReferenced = FALSE;
    CVARDOWorkTableEntry* m_pEntry = nullptr;
    CVARDOWorkTableCollection* m_pPrograms = nullptr;
    NYXAutoRelease<CVARDOTroviBox> m_device;
    // Taken back after OK, with the name, type name and referenced flag above.
    CString m_strUnit;
    CString m_strAddress;
    BOOL m_bActive = FALSE;
    BOOL m_bFlash = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The editor's values and its check: FALSE keeps the sheet open.
    BOOL OnKillActive() override;
    // The accepted copy replaces the stored entry with its unique ID.
    void OnOK() override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void CreateEditor(const CString& typeName);
    void RemoveEditor();
    void ScalePeakLoadEditor();
    void StoreEntry();

    std::unique_ptr<Editor> m_editor;
};
