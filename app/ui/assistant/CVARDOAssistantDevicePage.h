// What the assistant's device pages share: the start of their initialisation (sheet, assistant,
// device server, connection and device, each failure logged under the page's class), the
// caption step and the successor from the page sequence, the table of the list pages (set on
// the placeholder's rectangle, its columns sized by weight, its in-place editors answered). The
// exchanges with the unit are the records' own (app/device), which the configuration pages
// share. A page names its record, its columns and what its cells mean; it keeps its own
// changed status and apply.
#pragma once

#include "afx/CStringList.h"
#include "afxwin/controls/CStatic.h"
#include "app/ui/assistant/CVARDOAssistantStepPage.h"
#include "app/ui/controls/CVARDOAssistantCtrl.h"
#include "app/ui/framework/CVARDOColumnShares.h"
#include "app/ui/framework/LoggedSteps.h"
#include "com/CComVariant.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CVariantUtilities.h"
#include "zukcommon/DString.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class CComboBox;

class CVARDOAssistantDevicePage : public CVARDOAssistantStepPage {
    DECLARE_DYNAMIC(CVARDOAssistantDevicePage)
public:
    // The page's template and tab icon come from its row of the page sequence; `listFrameId` is
    // the placeholder of its table, 0 for a page without one.
    explicit CVARDOAssistantDevicePage(const CRuntimeClass* page, UINT listFrameId = 0);

    // "Weiter >": the page's own check, then its successor on the current path when it is the
    // last page of the sheet. TRUE also when nothing was appended.
    BOOL CheckPageData();
    BOOL GetChangedStatus() override = 0;
    virtual BOOL ApplyPageProperty() = 0;
    // The row's input read again from the device and shown, on a click on the first column;
    // pages whose rows are no inputs read nothing.
    virtual BOOL ItemRead(int /*row*/) { return TRUE; }
    BOOL ResizeListCtrl();

    // Column widths by weight over a table `width` wide, the product first and the quotient
    // truncated: on insertion the last column takes what is left less 2; on a resize every
    // column takes its share of width - 1.
    // `divisor` 0 shares by the weights' sum.
    static std::vector<int> InsertedColumnWidths(int width, const std::vector<int>& weights, int divisor = 0);
    static std::vector<int> ResizedColumnWidths(int width, const std::vector<int>& weights, int divisor = 0);

    CVARDOAssistantCtrl m_listCtrl;
    // What the list's headings and values need, kept from one resize to the next.
    CVARDOColumnShares m_columnShares;
    CStatic m_staticListFrame;
    zuk::CDateTime m_lastReadTime;

protected:
    struct Column {
        CString header;
        int weight;
    };
    // The columns of each cell kind; a number column is edited and takes signed decimals only.
    struct ColumnKinds {
        std::initializer_list<int> buttons = {};
        std::initializer_list<int> readOnly = {};
        std::initializer_list<int> checks = {};
        std::initializer_list<int> combos = {};
        std::initializer_list<int> edits = {};
        std::initializer_list<int> numbers = {};
    };

    // The page's own steps after the common ones; logs its failures.
    virtual BOOL Initialize() = 0;
    virtual std::vector<Column> Columns() const { return {}; }
    // What the weights are shares of; 0: their sum.
    virtual int WeightDivisor() const { return 0; }
    // The cell kinds of the table's columns.
    virtual void DeclareColumnKinds() {}
    void DeclareColumns(const ColumnKinds& kinds);
    // Whether a click selects the whole row; pages whose rows are edited cell by cell say no.
    virtual bool SelectsFullRows() const { return true; }
    virtual BOOL FillListCtrl() { return TRUE; }
    // The page's anchors; a list page's table grows with the page, and without a table the rows
    // keep their place.
    virtual void AnchorControls();
    // What the page itself requires before "Weiter >" moves on: its device.
    virtual bool PassesCheck() { return m_device.get() != nullptr; }
    // A button cell was pressed (row not -1): the first column reads the row, a failed read
    // logged.
    virtual void OnButtonCell(int row, int column);
    // The table double-clicked with `row` selected (-1: none).
    virtual void OnDoubleClick(int /*row*/) {}
    // The choices of a combo cell of `column` for the selected `row`.
    virtual void AddChoices(int /*column*/, int /*row*/, CStringList& /*choices*/) {}
    // An in-place edit of the cell ended with `text`, which the table already shows.
    virtual void OnCellEdited(int /*row*/, int /*column*/, const CString& /*text*/) {}
    virtual void ClearLists() {}
    // What OnInitDialog logs after a failed Initialize.
    virtual const char* InitializeFailureText() const { return "Failed to initialize"; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnItemRead(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClickList(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT PopulateComboList(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndLabelEdit(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The common first steps: sheet, assistant, the device server's root (unless `withVardo` is
    // false), the connection and the device. The page holds no read of the device after them.
    bool InitializeCommon(bool withVardo);
    // The outcome of Initialize's read of the device's settings, kept in m_bRead; false after
    // "<page class>::Initialize - <failure>".
    bool ReadAtInitialize(bool done, const char* failure) {
        m_bRead = CheckedAt(done, "Initialize", failure);
        return m_bRead;
    }
    void LogFailureAt(const char* operation, const char* text) const;
    // `done`, after "<page class>::<operation> - <failure>" when it is false.
    bool CheckedAt(bool done, const char* operation, const char* failure) const {
        return vardo::CheckedStep(done, Where(operation), failure) != FALSE;
    }
    // Keeps `found` in `held`; false after "<page class>::Initialize - <failure>" when it is null.
    template <class Held, class Found> bool Kept(Held& held, Found&& found, const char* failure) const {
        return vardo::Kept(held, std::forward<Found>(found), Where("Initialize"), failure);
    }
    // The checks a page's SetValueForItem makes before it stores a read value: a value and a row
    // id, each refused with its log line (`emptyRowText` in the page's own words).
    bool HasValueAndRow(const CString& value, const CString& rowId, const char* emptyRowText) const;
    // SetValueForItem of a reading: the trimmed `value` as a number through `store` for the input
    // of the row id, after the checks above.
    BOOL StoreReading(CString value, const CString& rowId, const char* emptyRowText,
                      const std::function<void(int input, double reading)>& store);
    // "Weiter >" and the page after this one, as the page holds its device.
    virtual void OnUpdateEditField();
    // The user's OK to a question of the string table.
    bool Confirmed(UINT text);
    // Now as the time of the last read, and its text.
    CString TakeReadTime();
    CString ReadTimeText() const;

    CString Cell(int row, int column) const;
    static CString Text(UINT id);
    static CString Number(const char* format, double value);
    // The table's row of input `row` of the kind `kind`: its label, its address and its state text.
    void AddInputRow(int row, const char* kind, int addressColumn, int stateColumn, UINT state);
    // The unit names the device server offers for a kind of program entry.
    void UnitNamesOf(WorkingTableType type, CStringArray& names);
    // The entry of `names` at the list's selection; empty without one.
    static CString SelectedEntry(const CComboBox& list, const CStringArray& names);
    // And back: the position of `text` among `names`, ignoring case; -1 (no selection) without it.
    static int EntryIndex(const CStringArray& names, const CString& text);
    // A field's change under "<page class>::<handler>"'s guard: `take`, then "Übernehmen"
    // refreshed; nothing while `held` is false (the page has no record to compare with).
    void TakeChange(const char* handler, bool held, const std::function<void()>& take);
    // A chosen combo entry into `held`, then "Übernehmen" refreshed; an empty entry (no
    // selection) changes nothing.
    void TakeSelection(const CString& entry, CString& held);
    // The firmware number of the device's information record; 0 without one.
    int FirmwareNumber() const;

    // Whether the device gave the page's settings: the empty controls of a failed read are no
    // change and go to no device.
    bool m_bRead = false;

private:
    // The placeholder of the table; 0 for a page without one.
    const UINT m_listFrameId;

    bool SetUpList();
    // Raises the columns whose share leaves their heading cut to the heading's width.
    void KeepHeadingsWhole(std::vector<int>& widths, const std::vector<Column>& columns, int width);
    void FitColumnsToContents(const std::vector<Column>& columns, int width);
    static std::pair<std::vector<CString>, std::vector<int>> HeadingsAndWeights(const std::vector<Column>& columns);
    // "Eingang 3".
    static CString InputLabel(int row);
};
