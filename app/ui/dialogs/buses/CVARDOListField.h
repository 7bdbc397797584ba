// One drop-down list of an editor that works on a copy of its instruction: the editor's combo,
// the items it offers and the field of the copy that keeps the chosen item. The editors keep a
// table of these and fill, show and store their lists in one loop each.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"

#include <span>

template <class Dialog, class Item, class Instruction> struct CVARDOListField {
    CComboBox Dialog::*combo;
    std::span<const Item> items;
    CString (Instruction::*get)() const;
    void (Instruction::*set)(CString);
};
