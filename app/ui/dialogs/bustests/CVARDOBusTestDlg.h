// What the bus read-out test dialogs share: the moment of a "Start" and its German text, the
// report list laid onto the template's placeholder with its columns sized by shares, a dialog
// that grows in height only and keeps its placement, the server's instruction object created
// for one read, and text for the clipboard. Each dialog adds its own fields and its read.
#pragma once

#include "afxwin/controls/CStatic.h"
#include "app/core/Guard.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CDateTime.h"

#include <span>
#include <vector>

class CVARDOBusTestDlg : public CVARDOResizableDlg {
public:
    // A list column: its heading, alignment and share of the list's width. At creation the
    // last column takes what the others leave, less a margin.
    struct ListColumn {
        UINT heading;
        int format;
        int share;
    };

    // `className` heads the dialog's log lines, `section` names its placement in the profile.
    CVARDOBusTestDlg(UINT nIDTemplate, CWnd* pParent, const char* className, const char* section);

    CVARDOListCtrl& GetListCtrl() { return m_list; }

protected:
    static constexpr UINT kReportListId = 1453;

    // WM_CREATE of the dialogs with the report list, which it creates after the base's
    // OnCreate; -1 when either fails or throws (logged under the dialog's OnCreate).
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Hides the placeholder and lays the list onto it; false when there is no list.
    bool PlaceReportList(CStatic& placeholder);
    // The list's columns over its width; the list starts empty.
    void InsertColumns(std::span<const ListColumn> columns, int shares);
    void ResizeColumns(std::span<const ListColumn> columns, int shares);
    // The dialog keeps its first width and grows in height up to the desktop's; its placement
    // is kept in the profile under its section.
    void KeepWidthAndPlacement();
    // The placeholder `placeId` and the report list laid onto it follow the dialog's size both
    // ways; then KeepWidthAndPlacement.
    void AnchorReportList(UINT placeId);
    // The base's WM_SIZE, then `resize` once the resize leaves `list` a window with a size, so
    // that its columns are sized again; an exception is logged under `where`.
    template <class Resize>
    void SizeList(const char* where, const CWnd& list, UINT nType, int cx, int cy, Resize&& resize) {
        CVARDOResizableDlg::OnSize(nType, cx, cy);
        vardo::Guarded(where, [&] {
            if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && ::IsWindow(list.m_hWnd))
                resize();
        });
    }
    // The list's window width less one, of which the columns take their shares.
    int ListWidth();
    // The columns' shares of ListWidth as they are made: the last one takes what the others
    // leave less 2.
    std::vector<int> InsertedColumnWidths(std::span<const ListColumn> columns, int shares);

    // Takes the current time as the read time and its text for German.
    void TakeReadTime();
    // The document's connection; logs "`where` - Invalid connection" and gives null when there
    // is none.
    CComPtr<IVardoConnection> TakeConnection(const char* where);
    // That connection as `Interface`; null, after logging `where` with `failure`, when the
    // connection does not offer it.
    template <class Interface> CComPtr<Interface> TakeConnectionAs(const char* where, const char* failure) {
        CComPtr<IVardoConnection> connection = TakeConnection(where);
        if (!connection)
            return nullptr;
        CComQIPtr<Interface> typed(connection);
        if (!typed)
            LogStep(where, failure);
        return CComPtr<Interface>(typed);
    }
    // The server's instruction object of `clsid`; logs `where` with `failure` and gives null
    // when it cannot be had.
    template <class Interface>
    CComPtr<Interface> CreateInstruction(const CLSID& clsid, const char* where, const char* failure) {
        CComPtr<Interface> instruction;
        if (FAILED(instruction.CoCreateInstance(clsid, nullptr, CLSCTX_SERVER)) || !instruction) {
            LogStep(where, failure);
            return nullptr;
        }
        return instruction;
    }
    // The entry's instruction as `Instruction`; null when there is no entry or its instruction is
    // of another kind.
    template <class Instruction> Instruction* InstructionAs() const {
        return m_pEntry != nullptr ? dynamic_cast<Instruction*>(m_pEntry->GetInstruction()) : nullptr;
    }
    // That instruction; null, after logging `where` with `failure`, when there is none.
    template <class Instruction> Instruction* TakeInstructionAs(const char* where, const char* failure) {
        auto* instruction = InstructionAs<Instruction>();
        if (instruction == nullptr)
            LogStep(where, failure);
        return instruction;
    }
    // The connected device's firmware number as the main view keeps it; 0 without a view.
    long FirmwareNumber() const;
    // The M-Bus port of a model's port text: 0 to 2 for "DEF_DAFAULT" to "DEF_FIELD2" in any
    // letter case, 0 for any other text.
    static BYTE MBusPortNumber(const CString& port);
    static constexpr long kMBusPortFirmware = 2023;
    // "`class`::`method`", the head of the dialog's log lines.
    CString Where(const char* method) const;
    // One level-3 line "`where` - `text`".
    static void LogStep(const char* where, const char* text);
    void CopyToClipboard(const CString& text);

    const char* m_className;
    const char* m_section;

    zuk::CDateTime m_readTime;
    CString m_strReadTime;
    CVARDOListCtrl m_list;
};
