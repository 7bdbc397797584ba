// The lists the M-Bus editors offer (baud rates, pages, media) and how a stored text finds its
// entry in a drop-down list. A stored text that no entry shows leaves the list without a
// selection, so that confirming the editor does not silently replace a value a device or an
// older workspace gave (a baud of 1200 becoming 2400); only the user's choice changes it.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/dialogs/CDialog.h"

#include <span>

class CVARDOMbusInstruction;

class CVARDOMBusChoice {
public:
    // "300", "2400", "9600", "19200".
    static std::span<const char* const> BaudRates();
    // "7B", "5B".
    static std::span<const char* const> Pages();
    // The medium names by list position: the empty entry, then "Oil" to "A/D Converter".
    static std::span<const char* const> MediumNames();
    // The code text a medium position stands for: "0xff" for the empty entry, otherwise the
    // position in hexadecimal ("0x10" for "Cold water": stored workspaces carry these codes).
    static CString MediumCodeText(int position);
    // The list position a stored code text stands for, -1 when no entry shows it.
    static int MediumPosition(const CString& codeText);
    // The addressing mode into the radio pair "Sekundär" / "Primär" of an M-Bus dialog; version,
    // manufacturer and medium count for secondary addressing only.
    static void ShowAddressing(CDialog& dialog, bool secondary);
    // The user's choice of addressing: shown so, and made the instruction's (nothing to write
    // without one).
    static void ChooseAddressing(CDialog& dialog, CVARDOMbusInstruction* instruction, bool secondary);

    // The four lists of an M-Bus dialog.
    struct Lists {
        CComboBox& page;
        CComboBox& medium;
        CComboBox& baud;
        CComboBox& port;
    };
    // The lists filled and showing what a fresh editor shows: "5B", the empty medium (its code
    // in the code field), "2400" and the first port.
    static void FillLists(CWnd& dialog, const Lists& lists);
    // The instruction's address, version, manufacturer, addressing, page, medium (and its code),
    // baud and port; a choice that no entry shows leaves its list without a selection.
    static void ShowInstruction(CDialog& dialog, const CVARDOMbusInstruction& instruction, const Lists& lists);
    // The manufacturer's length: three letters.
    static constexpr int kManufacturerLength = 3;

    // What the M-Bus dialogs' handlers write into their instruction (nothing without one): a
    // control's text; the entry of `texts` at a list's selection (nothing without a selection);
    // the chosen medium's code text, also into the code field.
    using Setter = void (CVARDOMbusInstruction::*)(CString);
    static void StoreText(const CWnd& dialog, int id, CVARDOMbusInstruction* instruction, Setter set);
    static void StoreChoice(const CComboBox& combo, std::span<const char* const> texts,
                            CVARDOMbusInstruction* instruction, Setter set);
    static void StoreMedium(CWnd& dialog, const CComboBox& combo, CVARDOMbusInstruction* instruction);

    // Selects the first of `texts` equal to `value` (case ignored), or nothing; the position or -1.
    static int Select(CComboBox& combo, std::span<const char* const> texts, const CString& value);
    // The entry of `texts` at the list's selection; FALSE with no selection or one beyond them.
    static BOOL Selected(const CComboBox& combo, std::span<const char* const> texts, CString& text);
};
