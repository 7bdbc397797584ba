// The tree control with which dialogs pick a data point of the current device: its programs
// with their entries grouped by command type, and on request its network and global variables,
// constants and RSS feed values, each with a few detail lines. It lives in its host dialog,
// which fills it and provides its image list (images 0 to 38); the host reads the item of the
// last click.
#pragma once

#include "afx/CMapStringToPtr.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CTreeCtrl.h"
#include "app/core/CVARDOVariant.h"
#include "com/CComPtr.h"

#include <memory>
#include <vector>

class CRSSFeedConfigCollection;
class CVARDOGlobalVariable;
class CVARDOGlobalVariableCollection;
class IVARDOApplication;
class IVARDODocument;
class IVARDOProgramView;
class CVARDOTreeItem;
class CVARDOWorkTable;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;
struct INetworkVariables;
struct IVardoConnection;

class CVARDOProgramTreeCtrl : public CTreeCtrl {
public:
    // The first ids of the device's constants and RSS feed values.
    static constexpr int kFirstConstantId = 65100;
    static constexpr int kFirstFeedValueId = 65200;
    static constexpr int kValuesPerFeed = 50;

    CVARDOProgramTreeCtrl();
    ~CVARDOProgramTreeCtrl() override;

    BOOL Initialize();
    HTREEITEM AddItem(HTREEITEM hParent, const CString& text, int nImage, int nSelectedImage, const CString& type,
                      const CString& id, HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM FindItemByID(HTREEITEM hStart, const CString& id, BOOL bDescend);
    BOOL SelectItemWithId(HTREEITEM hStart, const CString& id);
    BOOL SelectPresetItem();
    CString GetItemType(HTREEITEM hItem);
    CString GetIDFromItem(HTREEITEM hItem);
    // Clear the tree and show all programs, or one under a programs root.
    BOOL AddEntryProgramCollection(CVARDOWorkTableCollection* programs, const CString& typeFilter);
    BOOL AddEntryProgram(CVARDOWorkTable* program, const CString& typeFilter);
    BOOL AddEntryProgram(HTREEITEM hParent, CVARDOWorkTable* program);
    BOOL AddEntryChannel(HTREEITEM hGroup, CVARDOWorkTableEntry* entry);
    // The image of a command type's entries; -1 for a name without one.
    static int GetChannelImageItem(const CString& typeName);
    // The other fills append a root after what is there.
    BOOL AddEntryNetworkVariableCollection(INetworkVariables* variables);
    BOOL AddEntryGlobalVariableCollection(CVARDOGlobalVariableCollection* collection);
    BOOL AddGlobalVariable(HTREEITEM hParent, CVARDOGlobalVariable* variable);
    // Reads the constants from the device connection; a failing call raises its error.
    BOOL AddEntryConstantsCollection();
    BOOL AddEntryRssFeedCollection(CRSSFeedConfigCollection* feeds);
    void RemoveAllItems();
    // The entry images of the command types (bitmap 357, 19 x 19 pixels) as the tree's images.
    void LoadEntryImages();

    // What the host sets and reads.
    int m_nActiveEntriesShown = 0;
    CString m_strTypeFilter;
    CString m_strPresetId;
    CImageList m_ImageList;
    HTREEITEM m_hProgramsRoot = nullptr;
    HTREEITEM m_hClickedItem = nullptr;
    BOOL m_bActiveOnly = FALSE;
    CComPtr<IVardoConnection> m_pConnection;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CMapStringToPtr m_mapItem{10};
    CStringArray m_arrTypeNames;
    CStringArray m_arrTypeKeys;
    CStringArray m_arrDetailLabels;
    IVARDOApplication* m_pApp = nullptr;
    IVARDODocument* m_pDoc = nullptr;
    IVARDOProgramView* m_pView = nullptr;
    CVARDOVariant m_variant;
    std::vector<std::unique_ptr<CVARDOTreeItem>> m_records;

private:
    // "<n> Anweisung" or "<n> Anweisungen".
    static CString EntryCount(int count);
    // The tree styles every fill sets before its root.
    void SetTreeStyles();
    // "<label>: <value>" as a detail line below `hParent`.
    void AddDetail(HTREEITEM hParent, const CString& label, const CString& value, const char* type);
    // Clears the tree for a program fill.
    void StartProgramFill(const CString& typeFilter);
};
