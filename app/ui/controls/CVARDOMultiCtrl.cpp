/*
 * Builds a composite control: a static window that creates the label, value field and button its
 * kind and attributes call for. SetType and SetAttributes store the settings and run
 * CreateControls, which saves the value text, keeps or remakes the children, then puts back text,
 * limit, layout and help. Values pass as text through SetValueText and GetValueText, whichever
 * child shows them. Notices from children arrive in OnCommand and OnNotify, which pass most of
 * them to the parent under this control's own ID. The child pointers are the shared state: a child
 * is owned here and goes through Remove, which leaves null behind.
 */
#include "app/ui/controls/CVARDOMultiCtrl.h"

#include "app/core/Guard.h"
#include "app/ui/controls/CVARDOBrowseCombo.h"
#include "app/ui/controls/CVARDOBrowseEdit.h"
#include "app/ui/controls/CVARDOBrowseEditButton.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/framework/WindowExists.h"
#include "afx/COleDateTime.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/controls/CRichEditCtrl.h"
#include "afxwin/controls/CSpinButtonCtrl.h"
#include "afxwin/controls/ControlCodes.h"
#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/controls/FocusAndSelectCodes.h"
#include "afxwin/controls/ProgressCodes.h"
#include "afxwin/controls/RichEditCodes.h"
#include "afxwin/controls/ToolTipCodes.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/window/CWinThread.h"
#include "afxwin/window/WindowToolTips.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>
#include <string>

// Average letter width and text height in pixels, shared by all instances and filled by
// CalcBaseUnits; -1 means not measured yet.
int CVARDOMultiCtrl::s_baseUnitX = -1;
int CVARDOMultiCtrl::s_baseUnitY = -1;

namespace {

// The two label styles are used as they stand. The value, button and spin styles pass through
// Computed first, so the add and remove styles given to SetType act on those.
constexpr DWORD kLabelStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_NOTIFY;
constexpr DWORD kLabelButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// SS_NOPREFIX shows an '&' in a value as it is; without it the static would turn the '&' into an
// underline.
constexpr DWORD kStaticValueStyle = WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_NOPREFIX;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | CBS_AUTOHSCROLL;
constexpr DWORD kPushStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kCheckStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kDateTimeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | DTS_RIGHTALIGN;
constexpr DWORD kSpinStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | UDS_ALIGNRIGHT | UDS_AUTOBUDDY;
constexpr DWORD kRichEditStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kEditExStyle = WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY;
// A child's style counts as unchanged whatever its enabled state.
constexpr DWORD kStateBits = WS_DISABLED;
// The 52 letters whose total width CalcBaseUnits divides by 52; the string and that divisor must
// change together.
constexpr char kMeasured[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// The length of szText in the tooltip structures, terminator included.
constexpr size_t kToolTipBuffer = 80;

// Indexed by the kind's number in GetTypeName, so the order must follow the values of the MCT_
// constants.
const char* const kTypeNames[] = {"MCT_NONE",     "MCT_STATIC", "MCT_STATICBTN", "MCT_EDIT",     "MCT_UPDOWNEDIT",
                                  "MCT_DROPLIST", "MCT_COMBO",  "MCT_CHECKBOX",  "MCT_DATETIME", "MCT_RICHEDIT"};

bool IsCheckKind(DWORD style) {
    // Button kinds are numbers in the low bits, not separate flags, so they are masked and
    // compared whole: BS_AUTOCHECKBOX is 3 and shares a bit with BS_DEFPUSHBUTTON, which is 1.
    const DWORD kind = style & BS_TYPEMASK;
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}

bool IsThreeState(DWORD style) {
    const DWORD kind = style & BS_TYPEMASK;
    return kind == BS_3STATE || kind == BS_AUTO3STATE;
}

template <typename T> void Remove(T*& child) {
    if (child == nullptr)
        return;
    // The window may already be gone, for instance destroyed along with its parent; then just the
    // object is deleted. The window has to go before the object that wraps it.
    if (::IsWindow(child->m_hWnd))
        child->DestroyWindow();
    delete child;
    // The pointer is taken by reference and cleared, so a second Remove does nothing and later
    // window tests see no child.
    child = nullptr;
}

// The child stays when its style is the one wanted; otherwise it goes, to be made anew.
template <typename T> bool Keeps(T*& child, DWORD style) {
    // The style is read from the live window. Leaving WS_DISABLED out on both sides lets a mere
    // enable or disable keep the child and its contents.
    if (vardo::WindowExists(child) && (child->GetStyle() & ~kStateBits) == (style & ~kStateBits))
        return true;
    Remove(child);
    return false;
}

// The child while it has a window, whatever its style; otherwise it goes, to be made anew.
template <typename T> bool KeepsWindow(T*& child) {
    if (vardo::WindowExists(child))
        return true;
    Remove(child);
    return false;
}

// The child when `kept`, or made anew by `create` (given the new child; FALSE when it fails);
// then the parent's font when `font` is set, and the enable state.
template <typename T, typename Create>
BOOL MakeChild(T*& child, bool kept, CWnd& parent, bool font, BOOL enabled, Create&& create) {
    if (!kept) {
        // Nothing is lost by overwriting the pointer: when the answer was not to keep the child,
        // Keeps or KeepsWindow has already removed it and set it to null. If create fails, the
        // windowless object stays in the pointer until a later Remove deletes it.
        child = new T;
        if (!create(*child))
            return FALSE;
    }
    if (font)
        child->SetFont(parent.GetFont());
    // Done for kept children too; this is how a change of MCA_DISABLED reaches a child that is not
    // remade.
    child->EnableWindow(enabled);
    return TRUE;
}

// The child kept by Keeps, or made anew by `create` (given the new child and the style), as
// MakeChild makes it.
template <typename T, typename Create>
BOOL MakeStyled(T*& child, DWORD style, CWnd& parent, bool font, BOOL enabled, Create&& create) {
    // Keeps runs while the arguments are evaluated and may null the pointer; MakeChild sees that
    // because it takes the same pointer by reference.
    return MakeChild(child, Keeps(child, style), parent, font, enabled, [&](T& made) { return create(made, style); });
}

bool FindIn(const CStringList& list, const CString& text, bool exact) {
    POSITION position = list.GetHeadPosition();
    while (position != nullptr) {
        const CString& entry = list.GetNext(position);
        // An exact search minds upper and lower case, the other does not: "Yes" matches "YES" only
        // when exact is false.
        if (exact ? entry.Compare(text) == 0 : entry.CompareNoCase(text) == 0)
            return true;
    }
    return false;
}

// The first entry of a check-state list is the text reported for that state; an empty list gives
// an empty text.
CString FirstOf(const CStringList& list) {
    return list.IsEmpty() ? CString() : list.GetHead();
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOMultiCtrl, CStatic)
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_SETFOCUS()
ON_WM_ENABLE()
ON_WM_KILLFOCUS()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CVARDOMultiCtrl::CVARDOMultiCtrl() {
    // The default text for each check state. GetCheckState searches all three lists, and
    // GetValueText reports the first entry of the one that matches, so a checked box reads "1" and
    // an indeterminate one "-1".
    m_checkedTexts.AddTail("1");
    m_uncheckedTexts.AddTail("");
    m_indeterminateTexts.AddTail("-1");
}

CVARDOMultiCtrl::~CVARDOMultiCtrl() {
    // Children left by a window that went without WM_DESTROY reaching this object.
    Remove(m_label);
    Remove(m_staticValue);
    Remove(m_edit);
    Remove(m_browseEdit);
    Remove(m_labelButton);
    Remove(m_combo);
    Remove(m_button);
    Remove(m_dateTime);
    Remove(m_spin);
    Remove(m_richEdit);
}

// ---- creation ------------------------------------------------------------------------------

BOOL CVARDOMultiCtrl::Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return vardo::Guarded("CVARDOMultiCtrl::Create", FALSE,
                          [&]() -> BOOL { return Create("Static", lpszText, dwStyle, rect, pParentWnd, nID); });
}

BOOL CVARDOMultiCtrl::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                             CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return vardo::Guarded("CVARDOMultiCtrl::Create", FALSE, [&]() -> BOOL {
        // A null caption counts as empty, and an empty one turns the label off. The flag is
        // written directly because SetAttributes would change window styles and build children
        // before the window exists.
        const char* name = lpszWindowName != nullptr ? lpszWindowName : "";
        if (*name == '\0')
            m_attributes |= MCA_NOLABEL;
        // While this is set, Initialise does not choose a kind. PreSubclassWindow calls Initialise
        // once during creation, and the second call below, made after the flag is cleared, builds
        // the default edit; so the children are built once.
        m_creating = 1;
        const BOOL created = CWnd::Create(lpszClassName, name, dwStyle, rect, pParentWnd, nID, lpParam);
        // The class library subclasses a window it creates on the way; this layer leaves it here.
        if (created)
            PreSubclassWindow();
        m_creating = 0;
        if (created)
            Initialise();
        return created;
    });
}

void CVARDOMultiCtrl::PreSubclassWindow() {
    vardo::Guarded("CVARDOMultiCtrl::PreSubclassWindow", [&] {
        CStatic::PreSubclassWindow();
        // The caption as the window holds it: this control's own WM_GETTEXT answers the label.
        const int length = static_cast<int>(DefWindowProc(WM_GETTEXTLENGTH, 0, 0));
        // One more character than the reported length leaves room for the terminator, and the
        // lower bound of 0 keeps a negative answer from becoming a huge size.
        std::string caption(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
        const int copied = static_cast<int>(
            DefWindowProc(WM_GETTEXT, static_cast<WPARAM>(caption.size()), reinterpret_cast<LPARAM>(caption.data())));
        m_labelText = CString(caption.data(), std::max(copied, 0));
        // The caption now lives in m_labelText and is cleared from the window, or the static would
        // paint it beneath the children. The text must have been read before this.
        CWnd::SetWindowText("");
        // Clears every extended style the window had. The write that follows replaces the whole
        // style as well, keeping just the visible bit of the old one.
        ModifyStyleEx(GetExStyle(), 0);
        ::SetWindowLongPtr(m_hWnd, GWL_STYLE,
                           static_cast<LONG_PTR>((GetStyle() & WS_VISIBLE) | WS_CHILD | WS_GROUP | WS_TABSTOP));
        Initialise();
    });
}

void CVARDOMultiCtrl::Initialise() {
    // The font comes first, as CalcBaseUnits measures with it and new children take it from this
    // window.
    if (CWnd* parent = GetParent(); parent != nullptr && parent->GetFont() != nullptr)
        SetFont(parent->GetFont(), TRUE);
    // Must run before SetType, because the layout converts dialog units with these values.
    CalcBaseUnits(FALSE);
    if (!m_creating)
        SetType(MCT_EDIT, 0, 0);
    // SetAttributes returns at once when the flag is already set; otherwise it rebuilds, and the
    // layout gives the label's room to the value.
    if (m_labelText.IsEmpty())
        SetAttributes(m_attributes | MCA_NOLABEL);
}

void CVARDOMultiCtrl::CalcBaseUnits(BOOL force) {
    vardo::Guarded("CVARDOMultiCtrl::CalcBaseUnits", [&] {
        // The units are static, so the font of the first control measured serves all later ones
        // until a call with force.
        if (!force && s_baseUnitX >= 0 && s_baseUnitY >= 0)
            return;
        CClientDC dc(this);
        CFont* font = GetFont();
        // With no font set, the device context's default font is measured. The old font is
        // selected back before the context is released.
        CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
        const CSize extent = dc.GetTextExtent(kMeasured);
        if (old != nullptr)
            dc.SelectObject(old);
        // With an extent of 364 by 16 pixels the base is 7 wide and 16 high.
        s_baseUnitX = extent.cx / 52;
        s_baseUnitY = extent.cy;
    });
}

int CVARDOMultiCtrl::DluX(int x) const {
    // Four horizontal dialog units make one average letter: with a base width of 7, 51 units are
    // 51 * 7 / 4, or 89 pixels.
    return afxwin::MulDiv(x, s_baseUnitX, 4);
}

int CVARDOMultiCtrl::DluY(int y) const {
    // Eight vertical units make one text height: with a base height of 16, 13 units are 26 pixels.
    return afxwin::MulDiv(y, s_baseUnitY, 8);
}

// ---- kind and attributes -------------------------------------------------------------------

void CVARDOMultiCtrl::SetType(UINT type, DWORD addStyles, DWORD removeStyles) {
    vardo::Guarded("CVARDOMultiCtrl::SetType", [&] {
        // Repeating the current settings leaves the children, and whatever the user has typed or
        // selected, alone.
        if (type == m_type && addStyles == m_addStyles && removeStyles == m_removeStyles)
            return;
        m_type = type;
        m_addStyles = addStyles;
        m_removeStyles = removeStyles;
        // A static value takes no input, so tabbing skips it; other kinds get the tab stop back
        // unless the control shows no children.
        if (type == MCT_STATIC)
            ModifyStyle(WS_TABSTOP, 0);
        else if (!(m_attributes & MCA_NOCONTROLS))
            ModifyStyle(0, WS_TABSTOP);
        // A label window kept from the former kind still shows its old text, and DisplayedLabel
        // drops the '&' now that m_type is static, so it is written again. The MCA_NOLABEL test
        // matters: SetLabelText clears that flag and would bring back a label that was turned off.
        if (type == MCT_STATIC && !(m_attributes & MCA_NOLABEL))
            SetLabelText(m_labelText);
        CreateControls();
        // CreateControls ends with the layout when it builds all children, but returns before it
        // when there are none to build or one fails.
        PositionControls();
        Invalidate();
        UpdateWindow();
    });
}

CString CVARDOMultiCtrl::GetTypeName() const {
    // A kind beyond the table gives an empty text rather than a read past its end.
    return m_type < std::size(kTypeNames) ? CString(kTypeNames[m_type]) : CString();
}

void CVARDOMultiCtrl::SetAttributes(DWORD attributes) {
    vardo::Guarded("CVARDOMultiCtrl::SetAttributes", [&] {
        if (attributes == m_attributes)
            return;
        m_attributes = attributes;
        // A disabled or childless control must not stop the tab key.
        if (attributes & (MCA_NOCONTROLS | MCA_DISABLED))
            ModifyStyle(WS_TABSTOP, 0);
        else if (m_type != MCT_STATIC)
            ModifyStyle(0, WS_TABSTOP);
        // Even a change of one flag goes through the full rebuild. Children whose style still fits
        // are kept and just enabled or disabled, while a change of MCA_READONLY alters the wanted
        // edit style and so remakes the edit.
        CreateControls();
    });
}

void CVARDOMultiCtrl::ModifyAttributes(DWORD add, DWORD remove) {
    // Removal comes first, so a flag named in both arguments ends up set.
    SetAttributes((m_attributes & ~remove) | add);
}

void CVARDOMultiCtrl::EnableControl(BOOL enable) {
    SetAttributes(enable ? m_attributes & ~MCA_DISABLED : m_attributes | MCA_DISABLED);
}

// ---- children ------------------------------------------------------------------------------

DWORD CVARDOMultiCtrl::Computed(DWORD defaultStyle) const {
    // Additions are applied last, so a style in both sets stays on. MakeCombo relies on this when
    // it clears CBS_SORT from the added styles as well.
    return (defaultStyle & ~m_removeStyles) | m_addStyles;
}

BOOL CVARDOMultiCtrl::ValueChildEnabled() const {
    // Read-only is left out on purpose: text fields bar typing through ES_READONLY and stay
    // enabled, so their text can still be selected and scrolled.
    return !(m_attributes & MCA_DISABLED);
}

BOOL CVARDOMultiCtrl::InputChildEnabled() const {
    // Combos, dates, spins, check boxes and "..." buttons have no read-only style in use here, so
    // read-only disables them outright.
    return !(m_attributes & (MCA_DISABLED | MCA_READONLY));
}

BOOL CVARDOMultiCtrl::IsComboType() const {
    // Both tests are needed, since the kind changes before the children do and the combo may have
    // failed to be made. The list methods below check this before using m_combo.
    return (m_type == MCT_DROPLIST || m_type == MCT_COMBO) && vardo::WindowExists(m_combo);
}

CString CVARDOMultiCtrl::DisplayedLabel() const {
    // Works on a copy: "&Name" shows as "Name" for the static kind, while m_labelText keeps the
    // '&' for kinds where it marks a shortcut key.
    CString shown = m_labelText;
    if (m_type == MCT_STATIC)
        shown.Remove('&');
    return shown;
}

void CVARDOMultiCtrl::DestroyChildren() {
    Remove(m_label);
    Remove(m_staticValue);
    Remove(m_edit);
    Remove(m_browseEdit);
    Remove(m_labelButton);
    Remove(m_combo);
    Remove(m_button);
    Remove(m_dateTime);
    Remove(m_spin);
    Remove(m_richEdit);
}

BOOL CVARDOMultiCtrl::MakeLabel() {
    // The label's style is fixed, so having a window is enough to keep it. A kept label also keeps
    // its text; SetLabelText is what rewrites it. The empty rectangle is filled in by
    // PositionControls.
    return MakeChild(m_label, KeepsWindow(m_label), *this, true, ValueChildEnabled(), [&](CStatic& label) {
        return label.Create(DisplayedLabel() + ":", kLabelStyle, CRect(), this, kLabelId);
    });
}

BOOL CVARDOMultiCtrl::MakeLabelButton() {
    return MakeChild(m_labelButton, KeepsWindow(m_labelButton), *this, true, ValueChildEnabled(), [&](CButton& button) {
        return button.Create(DisplayedLabel() + "...", kLabelButtonStyle, CRect(), this, kLabelButtonId);
    });
}

BOOL CVARDOMultiCtrl::MakeStaticValue() {
    return MakeStyled(m_staticValue, Computed(kStaticValueStyle), *this, true, ValueChildEnabled(),
                      [&](CStatic& value, DWORD style) { return value.Create("", style, CRect(), this, kStaticId); });
}

template <class Edit> BOOL CVARDOMultiCtrl::MakeEditOf(Edit*& child, DWORD defaultStyle, UINT id) {
    // ES_READONLY is part of the wanted style, so switching read-only makes Keeps refuse the old
    // edit. The text survives because CreateControls saves it and puts it back.
    const DWORD style = Computed(defaultStyle) | (m_attributes & MCA_READONLY ? ES_READONLY : 0);
    return MakeStyled(child, style, *this, true, ValueChildEnabled(), [&](Edit& edit, DWORD made) {
        if (!edit.Create(made, CRect(), this, id))
            return FALSE;
        // Added after creation; this does not upset Keeps, which compares the ordinary style
        // alone.
        edit.ModifyStyleEx(0, kEditExStyle);
        return TRUE;
    });
}

BOOL CVARDOMultiCtrl::MakeEdit() {
    return MakeEditOf(m_edit, kEditStyle, kEditId);
}

BOOL CVARDOMultiCtrl::MakeBrowseEdit() {
    // Uses the same child ID as the plain edit, which works because MakeChildrenOfType removes one
    // before making the other.
    return MakeEditOf(m_browseEdit, kEditStyle, kEditId);
}

BOOL CVARDOMultiCtrl::MakeCombo(bool dropList) {
    // A combo with a button keeps its items in the order they were added. The change is stored in
    // the members, so it lasts through later rebuilds and counts when SetType compares its
    // arguments.
    if (m_attributes & MCA_COMBOBUTTON) {
        m_removeStyles |= CBS_SORT;
        m_addStyles &= ~static_cast<DWORD>(CBS_SORT);
    }
    // The drop-down kind is part of the style, so going from MCT_COMBO to MCT_DROPLIST makes a
    // new, empty combo. Just the value text is put back, and the list has to be filled again.
    const DWORD style = Computed(kComboStyle | (dropList ? CBS_DROPDOWNLIST : CBS_DROPDOWN));
    return MakeStyled(m_combo, style, *this, true, InputChildEnabled(), [&](CVARDOBrowseCombo& combo, DWORD made) {
        return combo.Create(made, CRect(), this, kComboId);
    });
}

// The "..." button beside the value field, or none.
BOOL CVARDOMultiCtrl::MakeBrowseButton(bool wanted) {
    if (!wanted) {
        Remove(m_button);
        return TRUE;
    }
    const DWORD style = Computed(kPushStyle);
    // A check box left from an earlier kind is another widget kind: it is made anew.
    if (vardo::WindowExists(m_button) && IsCheckKind(m_button->GetStyle()) != IsCheckKind(style))
        Remove(m_button);
    if (!vardo::WindowExists(m_button)) {
        // Clears away an object whose window is gone or was never made, before its pointer is
        // overwritten.
        Remove(m_button);
        m_button = new CButton;
        if (!m_button->Create("...", style, CRect(), this, kButtonId))
            return FALSE;
    } else if ((m_button->GetStyle() & ~kStateBits) != kPushStyle) {
        ::SetWindowLongPtr(m_button->m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(style));
    }
    // Written on each rebuild, so a caption set through SetButtonText lasts until the next one.
    m_button->SetWindowText("...");
    m_button->SetFont(GetFont());
    // Has to follow the style write above, which replaces the whole style word, WS_DISABLED
    // included.
    m_button->EnableWindow(InputChildEnabled());
    return TRUE;
}

BOOL CVARDOMultiCtrl::MakeCheckBox() {
    const DWORD style = Computed(kCheckStyle);
    // The kinds are compared and not the whole styles, because SetValueText may have turned the
    // box into a three-state one, and that has to survive a rebuild.
    if (vardo::WindowExists(m_button) && !IsCheckKind(m_button->GetStyle()))
        Remove(m_button); // a push button is another widget kind: the check box is made anew
    if (!vardo::WindowExists(m_button)) {
        Remove(m_button);
        m_button = new CButton;
        if (!m_button->Create(DisplayedLabel(), style, CRect(), this, kButtonId))
            return FALSE;
        // A new box starts with its requested style. SetValueText sets this to 0 when it adds the
        // third state itself, and OnCommand then keeps clicks from stopping there.
        m_twoState = 1;
    }
    m_button->SetFont(GetFont());
    m_button->EnableWindow(InputChildEnabled());
    return TRUE;
}

BOOL CVARDOMultiCtrl::MakeDateTime() {
    return MakeStyled(m_dateTime, Computed(kDateTimeStyle), *this, true, InputChildEnabled(),
                      [&](CDateTimeCtrl& date, DWORD style) { return date.Create(style, CRect(), this, kDateTimeId); });
}

BOOL CVARDOMultiCtrl::MakeSpin() {
    // A spin shows no text, so it takes no font.
    return MakeStyled(m_spin, Computed(kSpinStyle), *this, false, InputChildEnabled(),
                      [&](CSpinButtonCtrl& spin, DWORD style) { return spin.Create(style, CRect(), this, kSpinId); });
}

BOOL CVARDOMultiCtrl::MakeRichEdit() {
    // Going through MakeEditOf gives the rich edit the same read-only handling and sunken border
    // as the plain one.
    return MakeEditOf(m_richEdit, kRichEditStyle, kRichEditId);
}

// Step 4 of a rebuild: the children the kind uses, in the order they are made; the others go.
BOOL CVARDOMultiCtrl::MakeChildrenOfType() {
    // For static kinds and combos either flag asks for the button; the date and rich edit cases
    // below look at MCA_BROWSE alone.
    const bool browseButton = (m_attributes & (MCA_BROWSE | MCA_COMBOBUTTON)) != 0;
    switch (m_type) {
    case MCT_STATIC:
        Remove(m_edit), Remove(m_combo), Remove(m_labelButton), Remove(m_dateTime), Remove(m_browseEdit),
            Remove(m_spin), Remove(m_richEdit);
        return MakeBrowseButton(browseButton) && MakeLabel() && MakeStaticValue();
    case MCT_STATICBTN:
        Remove(m_edit), Remove(m_combo), Remove(m_label), Remove(m_dateTime), Remove(m_browseEdit), Remove(m_spin),
            Remove(m_richEdit);
        if (!MakeBrowseButton(browseButton) || !MakeLabelButton())
            return FALSE;
        // Without a label the button fills the control, as PositionControls lays it out, and no
        // room is left for a value.
        if (m_attributes & MCA_NOLABEL) {
            Remove(m_staticValue);
            return TRUE;
        }
        return MakeStaticValue();
    case MCT_EDIT:
    case MCT_UPDOWNEDIT: {
        Remove(m_staticValue), Remove(m_combo), Remove(m_button), Remove(m_labelButton), Remove(m_dateTime),
            Remove(m_richEdit);
        // An up-down edit ignores MCA_BROWSE and uses the plain edit, because PositionControls
        // ties the spin to m_edit.
        const bool browse = m_type == MCT_EDIT && (m_attributes & MCA_BROWSE);
        if (browse) {
            Remove(m_edit);
            if (!MakeBrowseEdit())
                return FALSE;
        } else {
            // One of the two edits must be gone before the other is used: GetValueText and
            // SetValueText take the first child they find.
            Remove(m_browseEdit);
            if (!MakeEdit())
                return FALSE;
        }
        if (!MakeLabel())
            return FALSE;
        if (m_type == MCT_UPDOWNEDIT)
            return MakeSpin();
        Remove(m_spin);
        return TRUE;
    }
    case MCT_DROPLIST:
    case MCT_COMBO:
        Remove(m_staticValue), Remove(m_edit), Remove(m_browseEdit), Remove(m_labelButton), Remove(m_dateTime),
            Remove(m_spin), Remove(m_richEdit);
        return MakeBrowseButton(browseButton) && MakeLabel() && MakeCombo(m_type == MCT_DROPLIST);
    case MCT_CHECKBOX:
        // The box shows the label itself, so no label child is made.
        Remove(m_staticValue), Remove(m_combo), Remove(m_label), Remove(m_labelButton), Remove(m_dateTime),
            Remove(m_edit), Remove(m_browseEdit), Remove(m_spin), Remove(m_richEdit);
        return MakeCheckBox();
    case MCT_DATETIME:
        Remove(m_staticValue), Remove(m_edit), Remove(m_combo), Remove(m_labelButton), Remove(m_browseEdit),
            Remove(m_spin), Remove(m_richEdit);
        return MakeBrowseButton((m_attributes & MCA_BROWSE) != 0) && MakeLabel() && MakeDateTime();
    case MCT_RICHEDIT:
        Remove(m_staticValue), Remove(m_edit), Remove(m_combo), Remove(m_labelButton), Remove(m_dateTime),
            Remove(m_browseEdit), Remove(m_spin);
        return MakeBrowseButton((m_attributes & MCA_BROWSE) != 0) && MakeLabel() && MakeRichEdit();
    default:
        // MCT_NONE and unknown kinds have no children; this counts as success, and the value stays
        // in m_valueText.
        DestroyChildren();
        return TRUE;
    }
}

BOOL CVARDOMultiCtrl::CreateControls() {
    return vardo::Guarded("CVARDOMultiCtrl::CreateControls", FALSE, [&]() -> BOOL {
        // Read before any child goes. When SetType calls, m_type already names the new kind while
        // the children are still those of the old one, so this relies on which windows exist.
        m_valueText = GetValueText();
        if (m_attributes & MCA_NOCONTROLS) {
            // The value outlives the children: GetValueText falls back on m_valueText when none
            // has a window.
            DestroyChildren();
            return TRUE;
        }
        if (!MakeChildrenOfType())
            return FALSE;
        SetValueText(m_valueText);
        // A new edit or combo starts with the system's own limit, so the stored one is sent again
        // after the text is in place.
        SetTextLimit(m_textLimit);
        PositionControls();
        SetHelpString(m_helpText);
        return TRUE;
    });
}

// ---- label and layout ----------------------------------------------------------------------

void CVARDOMultiCtrl::SetLabelText(LPCSTR text) {
    vardo::Guarded("CVARDOMultiCtrl::SetLabelText", [&] {
        // Null hides the label and leaves m_labelText as it was, while an empty text is stored and
        // shown.
        if (text == nullptr) {
            SetAttributes(m_attributes | MCA_NOLABEL);
            return;
        }
        m_labelText = text;
        const CString shown = DisplayedLabel();
        // The kind is tested as well because in other kinds m_button is the "..." button, whose
        // caption is not the label.
        if (m_type == MCT_CHECKBOX && vardo::WindowExists(m_button))
            m_button->SetWindowText(shown);
        else if (vardo::WindowExists(m_label))
            m_label->SetWindowText(shown + ":");
        else if (vardo::WindowExists(m_labelButton))
            m_labelButton->SetWindowText(shown + "...");
        // Any text that is not null brings a hidden label back; the flag is cleared through
        // SetAttributes so that the children are rebuilt and laid out.
        if (m_attributes & MCA_NOLABEL)
            SetAttributes(m_attributes & ~MCA_NOLABEL);
    });
}

void CVARDOMultiCtrl::SetLabelWidth(int width) {
    // A width of -1 means the default in dialog units and -2 means as wide as the text; other
    // values are pixels.
    m_labelWidth = width;
    PositionControls();
}

int CVARDOMultiCtrl::DefaultLabelWidth() const {
    if (m_type == MCT_STATICBTN && (m_attributes & MCA_NOLABEL)) {
        CRect client;
        GetClientRect(&client);
        return client.Width();
    }
    // With a base width of 7 this is 70 pixels for a label button and 89 for other labels.
    return DluX(m_type == MCT_STATICBTN ? 40 : 51);
}

int CVARDOMultiCtrl::GetLabelWidth(BOOL force) {
    return vardo::Guarded("CVARDOMultiCtrl::GetLabelWidth", 0, [&]() -> int {
        // Without force a fixed width is answered as stored and -1 as the default. With force the
        // text is measured whatever the setting.
        if (!force && m_labelWidth != -2)
            return m_labelWidth != -1 ? m_labelWidth : DefaultLabelWidth();
        // An empty label stores 0 and a missing font stores the default, both replacing the former
        // setting. A measured width is returned without being stored, so it follows later changes
        // of label or font.
        if (m_labelText.IsEmpty()) {
            m_labelWidth = 0;
            return 0;
        }
        CFont* font = GetFont();
        if (font == nullptr) {
            m_labelWidth = DefaultLabelWidth();
            return m_labelWidth;
        }
        CClientDC dc(this);
        CFont* old = dc.SelectObject(font);
        CRect measured(0, 0, 0, 0);
        // DT_CALCRECT measures without drawing. The colon is included because MakeLabel adds it,
        // and the three units are the gap before the value: 60 pixels of text with a base width of
        // 7 give 65.
        dc.DrawText(m_labelText + ":", &measured, DT_SINGLELINE | DT_CALCRECT);
        dc.SelectObject(old);
        return measured.Width() + DluX(3);
    });
}

void CVARDOMultiCtrl::PositionControls() {
    vardo::Guarded("CVARDOMultiCtrl::PositionControls", [&] {
        CRect client;
        GetClientRect(&client);
        // The steps below cut this width up in order. With a client of 300 by 26, base units 7 and
        // 16 and an MCT_COMBO with a button, the button takes 24, the label 89, the combo 187 from
        // x = 89, and the button starts at 276.
        int width = client.Width();
        const int height = client.Height();

        // 1. Room for the "..." button.
        int buttonWidth = 0;
        int buttonHeight = 0;
        if ((m_attributes & (MCA_BROWSE | MCA_COMBOBUTTON)) && m_type == MCT_COMBO) {
            const int h = DluY(13);
            buttonWidth = h - 2;
            buttonHeight = h;
        } else if ((m_attributes & MCA_BROWSE) && (m_type == MCT_DROPLIST || m_type == MCT_STATIC ||
                                                   m_type == MCT_STATICBTN || m_type == MCT_DATETIME)) {
            // A date field fills the control's height, so its button follows that; the others go
            // by the usual field height of 13 units.
            const int h = m_type == MCT_DATETIME ? height : DluY(13);
            buttonWidth = buttonHeight = h - 3;
        }
        width -= buttonWidth;

        // 2. The label's width.
        int label = 0;
        // With MCA_NOLABEL the label stays 0 wide and the value starts at the left edge.
        if (!(m_attributes & MCA_NOLABEL))
            label = m_labelWidth == -1 ? DluX(51) : m_labelWidth == -2 ? GetLabelWidth(TRUE) : m_labelWidth;

        const int textHeight = std::min(height, DluY(8));
        // Centres one line of text: a height of 26 and a text height of 16 put the top at 5.
        const int textTop = (height - DluY(8)) / 2;
        if (vardo::WindowExists(m_label)) {
            // A label that is turned off is hidden, not removed, so its window is there when the
            // flag is cleared.
            m_label->ShowWindow(m_attributes & MCA_NOLABEL ? SW_HIDE : SW_SHOW);
            m_label->MoveWindow(0, textTop, label, textHeight, TRUE);
        }
        // The height given to a combo includes its dropped list; the closed field sets its own
        // height. At a base height of 16 the 250 units are 500 pixels.
        if (vardo::WindowExists(m_combo))
            m_combo->MoveWindow(label, 0, width - label, DluY(250), TRUE);
        if (vardo::WindowExists(m_dateTime))
            m_dateTime->MoveWindow(label, -1, width - label, height + 1, TRUE);
        if (vardo::WindowExists(m_labelButton)) {
            // The order of the tests counts: -2 sizes the button to its text even without a label,
            // then a missing label gives it the full width, then -1 means 40 units.
            const int buttonLabel = m_labelWidth == -2             ? GetLabelWidth(TRUE) + DluX(8)
                                    : (m_attributes & MCA_NOLABEL) ? width
                                    : m_labelWidth == -1           ? DluX(40)
                                                                   : label;
            m_labelButton->MoveWindow(0, 0, buttonLabel, height, TRUE);
            // The value starts three units after the button: with a base width of 7 and the
            // default width, at 70 + 5 = 75.
            label = buttonLabel + DluX(3);
        }
        if (vardo::WindowExists(m_staticValue)) {
            m_staticValue->MoveWindow(label, textTop, width - label, textHeight, TRUE);
            m_staticValue->ShowWindow(vardo::WindowExists(m_labelButton) && (m_attributes & MCA_NOLABEL) ? SW_HIDE : SW_SHOW);
        }
        // A multi-line edit fills the control, while a single line gets at most 13 units so that
        // it does not stretch in a tall control.
        for (CWnd* edit : {static_cast<CWnd*>(m_edit), static_cast<CWnd*>(m_richEdit)})
            if (vardo::WindowExists(edit))
                edit->MoveWindow(label, 0, width - label,
                                 edit->GetStyle() & ES_MULTILINE ? height : std::min(height, DluY(13)), TRUE);
        if (vardo::WindowExists(m_browseEdit))
            m_browseEdit->MoveWindow(label, 0, width - label, DluY(13) + 2, TRUE);
        if (vardo::WindowExists(m_button)) {
            // A check box spans the control and is centred. Any other button goes into the strip
            // that was taken off the width above.
            if (m_type == MCT_CHECKBOX)
                m_button->MoveWindow(0, (height - DluY(10)) / 2, width, DluY(10), TRUE);
            else
                m_button->MoveWindow(width, (height - buttonHeight) / 2 - 1, buttonWidth, buttonHeight, TRUE);
        }
        // UDS_AUTOBUDDY may settle on another neighbour, so the edit is named outright. This comes
        // after the edit is moved, because a spin with UDS_ALIGNRIGHT takes its room out of its
        // buddy's width.
        if (vardo::WindowExists(m_spin) && vardo::WindowExists(m_edit))
            m_spin->SetBuddy(m_edit);
    });
}

void CVARDOMultiCtrl::SetButtonText(LPCSTR text) {
    vardo::Guarded("CVARDOMultiCtrl::SetButtonText", [&] {
        if (m_type != MCT_COMBO || !vardo::WindowExists(m_button))
            return;
        // A null text disables the button and leaves its caption; any other text enables it again.
        m_button->EnableWindow(text != nullptr);
        if (text != nullptr)
            m_button->SetWindowText(text);
    });
}

void CVARDOMultiCtrl::EnableBrowseButton(BOOL enable) {
    vardo::Guarded("CVARDOMultiCtrl::EnableBrowseButton", [&] {
        // This reaches the button inside the browse edit, not the separate m_button.
        if (vardo::WindowExists(m_browseEdit))
            m_browseEdit->EnableButton(enable);
    });
}

void CVARDOMultiCtrl::SetFont(CFont* pFont, BOOL bRedraw) {
    vardo::Guarded("CVARDOMultiCtrl::SetFont", [&] {
        // Storing the font on this window first lets GetFont hand it to children made later.
        // Windows does not copy the font, so the caller must keep it alive while the control uses
        // it. The spin is left out since it shows no text.
        CWnd::SetFont(pFont, bRedraw);
        for (CWnd* child :
             {static_cast<CWnd*>(m_label), static_cast<CWnd*>(m_staticValue), static_cast<CWnd*>(m_labelButton),
              static_cast<CWnd*>(m_edit), static_cast<CWnd*>(m_richEdit), static_cast<CWnd*>(m_combo),
              static_cast<CWnd*>(m_button), static_cast<CWnd*>(m_dateTime)})
            if (vardo::WindowExists(child))
                child->SetFont(pFont, bRedraw);
        if (vardo::WindowExists(m_browseEdit))
            m_browseEdit->SetFont(pFont, bRedraw);
    });
}

CWnd* CVARDOMultiCtrl::GetMainCtrl() {
    return vardo::Guarded("CVARDOMultiCtrl::GetMainCtrl", static_cast<CWnd*>(nullptr), [&]() -> CWnd* {
        // The first child with a window wins, in this order. The pointer stays owned by this
        // control and may be deleted by the next rebuild, so callers should not keep it.
        for (CWnd* child : {static_cast<CWnd*>(m_combo), static_cast<CWnd*>(m_edit), static_cast<CWnd*>(m_browseEdit),
                            static_cast<CWnd*>(m_richEdit), static_cast<CWnd*>(m_button),
                            static_cast<CWnd*>(m_staticValue), static_cast<CWnd*>(m_dateTime)})
            if (vardo::WindowExists(child))
                return child;
        return nullptr;
    });
}

// ---- help text -----------------------------------------------------------------------------

void CVARDOMultiCtrl::SetHelpString(LPCSTR text) {
    vardo::Guarded("CVARDOMultiCtrl::SetHelpString", [&] {
        m_helpText = text != nullptr ? text : "";
        // An empty or null help text switches the tooltips off. CreateControls calls this again
        // because a browse edit made anew has not been told yet.
        const BOOL enable = !m_helpText.IsEmpty();
        afxwin::EnableToolTips(*this, enable);
        if (vardo::WindowExists(m_browseEdit))
            afxwin::EnableToolTips(*m_browseEdit, enable);
    });
}

void CVARDOMultiCtrl::SetStatusText(LPCSTR text) {
    vardo::Guarded("CVARDOMultiCtrl::SetStatusText", [&] {
        auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
        // Without a frame window as main window there is no message line to write to, so nothing
        // happens.
        if (frame == nullptr)
            return;
        if (text == nullptr || *text == '\0')
            frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
        else
            frame->SetMessageText(text);
    });
}

BOOL CVARDOMultiCtrl::OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult) {
    return vardo::Guarded("CVARDOMultiCtrl::OnToolTipText", FALSE, [&]() -> BOOL {
        if (m_type == MCT_NONE || (m_attributes & MCA_NOCONTROLS))
            return FALSE;
        // Leaves one place for the terminator: a help text of 100 characters is cut to its first
        // 79.
        const size_t copied = std::min<size_t>(static_cast<size_t>(m_helpText.GetLength()), kToolTipBuffer - 1);
        if (pNMHDR->code == TTN_NEEDTEXTW) {
            auto* info = reinterpret_cast<NMTTDISPINFOW*>(pNMHDR);
            // The help texts are plain ASCII or cp1252; each character widens to its own code.
            for (size_t i = 0; i < copied; ++i)
                info->szText[i] = static_cast<WCHAR>(static_cast<unsigned char>(m_helpText.GetString()[i]));
            info->szText[copied] = 0;
        } else {
            auto* info = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
            std::memcpy(info->szText, m_helpText.GetString(), copied);
            info->szText[copied] = '\0';
        }
        *pResult = 0;
        // FALSE is answered even after the buffer is filled, so OnNotify goes on to the base
        // class.
        return FALSE;
    });
}

// ---- messages ------------------------------------------------------------------------------

void CVARDOMultiCtrl::OnSize(UINT nType, int cx, int cy) {
    CStatic::OnSize(nType, cx, cy);
    PositionControls();
}

void CVARDOMultiCtrl::OnDestroy() {
    vardo::Guarded("CVARDOMultiCtrl::OnDestroy", [&] {
        // The item strings can be reached only through the combo, so they are deleted before it
        // goes. WM_DESTROY reaches a parent before its children, so the items are still there.
        DeleteAllComboItemsData();
        DestroyChildren();
    });
    CStatic::OnDestroy();
}

void CVARDOMultiCtrl::OnSetFocus(CWnd* pOldWnd) {
    vardo::Guarded("CVARDOMultiCtrl::OnSetFocus", [&] {
        // At most one of these two exists after a rebuild. All text is selected so that typing
        // replaces it.
        for (CEdit* edit : {static_cast<CEdit*>(m_edit), static_cast<CEdit*>(m_richEdit)})
            if (vardo::WindowExists(edit)) {
                edit->SetFocus();
                edit->SetSel(0, -1);
            }
        // This window is the tab stop and hands the focus on to the child that takes input.
        // m_button counts just for a check box, as elsewhere it is the "..." button.
        CWnd* focused = vardo::WindowExists(m_browseEdit)                         ? static_cast<CWnd*>(m_browseEdit)
                        : vardo::WindowExists(m_combo)                            ? static_cast<CWnd*>(m_combo)
                        : vardo::WindowExists(m_dateTime)                         ? static_cast<CWnd*>(m_dateTime)
                        : m_type == MCT_CHECKBOX && vardo::WindowExists(m_button) ? static_cast<CWnd*>(m_button)
                        : vardo::WindowExists(m_labelButton)                      ? static_cast<CWnd*>(m_labelButton)
                                                                     : nullptr;
        if (focused != nullptr)
            focused->SetFocus();
        CStatic::OnSetFocus(pOldWnd);
        // Has to come last: moving the focus to a child sends this window WM_KILLFOCUS, and
        // OnKillFocus puts back the idle message.
        SetStatusText(m_helpText);
    });
}

void CVARDOMultiCtrl::OnKillFocus(CWnd* pNewWnd) {
    CStatic::OnKillFocus(pNewWnd);
    SetStatusText(nullptr);
}

void CVARDOMultiCtrl::OnEnable(BOOL bEnable) {
    CStatic::OnEnable(bEnable);
    // Enabling or disabling the window from outside is turned into the attribute, so that children
    // made later get the same state.
    EnableControl(bEnable);
}

UINT CVARDOMultiCtrl::OnGetDlgCode() {
    // Answering with the button's own code lets the dialog treat this control as that button.
    if (m_type == MCT_STATICBTN && vardo::WindowExists(m_labelButton))
        return static_cast<UINT>(m_labelButton->SendMessage(WM_GETDLGCODE));
    if (m_type == MCT_CHECKBOX && vardo::WindowExists(m_button))
        return static_cast<UINT>(m_button->SendMessage(WM_GETDLGCODE));
    // This makes the dialog send EM_SETSEL when the user tabs here; WindowProc hands that message
    // to the edit.
    return DLGC_HASSETSEL;
}

BOOL CVARDOMultiCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
    return vardo::Guarded("CVARDOMultiCtrl::OnCommand", FALSE, [&]() -> BOOL {
        const UINT code = HIWORD(wParam);
        const UINT id = LOWORD(wParam);
        if (code == EN_SETFOCUS || code == CBN_SETFOCUS || code == BN_SETFOCUS)
            SetStatusText(m_helpText);
        else if (code == EN_KILLFOCUS || code == CBN_KILLFOCUS || code == BN_KILLFOCUS)
            SetStatusText(nullptr);
        // A user click never leaves a box that only showed an indeterminate value in that state.
        if (code == BN_CLICKED && id == kButtonId && vardo::WindowExists(m_button) && IsThreeState(m_button->GetStyle()) &&
            m_twoState == 0 && m_button->GetCheck() == BST_INDETERMINATE)
            m_button->SetCheck(BST_UNCHECKED);
        CWnd* parent = GetParent();
        if (parent == nullptr)
            return CStatic::OnCommand(wParam, lParam);
        // The label and the static value send clicks because of SS_NOTIFY; those end here and the
        // parent does not see them.
        if (id == kLabelId || id == kStaticId)
            return TRUE;
        // The parent gets the child's code with this control's ID and window, so an EN_CHANGE from
        // the inner edit looks like one sent by this control. An answer of 0 means handled;
        // anything else goes on to the base class.
        const LRESULT answer =
            parent->SendMessage(WM_COMMAND, MAKELONG(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(m_hWnd));
        if (answer == 0)
            return TRUE;
        return CStatic::OnCommand(wParam, lParam);
    });
}

BOOL CVARDOMultiCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return vardo::Guarded("CVARDOMultiCtrl::OnNotify", FALSE, [&]() -> BOOL {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // Tooltip requests are answered from the help text here and are not passed to the parent.
        if (header->code == TTN_NEEDTEXTA || header->code == TTN_NEEDTEXTW) {
            if (OnToolTipText(header, pResult))
                return TRUE;
            return CStatic::OnNotify(wParam, lParam, pResult);
        }
        CWnd* parent = GetParent();
        if (parent == nullptr)
            return CStatic::OnNotify(wParam, lParam, pResult);
        // The parent reads the same structure through lParam, so the sender is rewritten in place
        // before it is sent on. The parent's answer goes back to the child through pResult.
        header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
        header->hwndFrom = m_hWnd;
        *pResult = parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), lParam);
        return TRUE;
    });
}

LRESULT CVARDOMultiCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        if (message == WM_GETTEXT) {
            auto* buffer = reinterpret_cast<char*>(lParam);
            const int size = static_cast<int>(wParam);
            // The size counts the terminator, so below 2 no character would fit; the buffer is
            // then left untouched.
            if (buffer == nullptr || size < 2)
                return 0;
            CString label = m_labelText;
            if (m_type == MCT_NONE || m_type == MCT_STATIC)
                label.Remove('&');
            // A label "Speed" read into a buffer of 4 gives "Spe" and the answer 3.
            const int copied = std::min(label.GetLength(), size - 1);
            std::memcpy(buffer, label.GetString(), static_cast<size_t>(copied));
            buffer[copied] = '\0';
            return copied;
        }
        if (message == EM_SETSEL) {
            if (vardo::WindowExists(m_edit))
                m_edit->SendMessage(EM_SETSEL, wParam, lParam);
            else if (vardo::WindowExists(m_richEdit))
                m_richEdit->SendMessage(EM_SETSEL, wParam, lParam);
            return 0;
        }
    } catch (...) {
        // After a failure the message still goes to the base class below.
        vardo::LogFailure("CVARDOMultiCtrl::WindowProc - unknown exception caught");
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

// ---- values --------------------------------------------------------------------------------

void CVARDOMultiCtrl::SetValueText(LPCSTR text) {
    vardo::Guarded("CVARDOMultiCtrl::SetValueText", [&] {
        // Stored before any child is touched; this is the text IsValueChanged compares with when
        // it is given null. A null text empties the stored value and leaves what the child shows.
        m_valueText = text != nullptr ? text : "";
        if (text == nullptr)
            return;
        if (vardo::WindowExists(m_combo)) {
            if (m_type == MCT_COMBO) {
                m_combo->SetValueText(text);
            } else if (m_type == MCT_DROPLIST) {
                // Starting after -1 searches the whole list; the match covers the whole text but
                // ignores case.
                const int found = m_combo->FindStringExact(-1, text);
                if (found != CB_ERR)
                    m_combo->SetCurSel(found);
                else
                    m_combo->SetWindowText(text);
            }
        } else if (vardo::WindowExists(m_staticValue)) {
            m_staticValue->SetWindowText(text);
        } else if (vardo::WindowExists(m_edit)) {
            m_edit->SetWindowText(text);
        } else if (vardo::WindowExists(m_richEdit)) {
            m_richEdit->SetWindowText(text);
        } else if (vardo::WindowExists(m_browseEdit)) {
            if (CVARDOTroviEdit* edit = m_browseEdit->GetEdit(); vardo::WindowExists(edit))
                edit->SetWindowText(text);
        } else if (m_type == MCT_CHECKBOX && vardo::WindowExists(m_button)) {
            const int state = GetCheckState(text);
            // A two-state box cannot show the third state, so its kind is exchanged in place. With
            // the default lists the value "-1" leads here.
            if (state == BST_INDETERMINATE && !IsThreeState(m_button->GetStyle())) {
                ::SetWindowLongPtr(m_button->m_hWnd, GWL_STYLE,
                                   static_cast<LONG_PTR>((m_button->GetStyle() & ~BS_TYPEMASK) | BS_AUTO3STATE));
                // Marks the third state as added for a value. A click takes an automatic
                // three-state box from checked to indeterminate, and with 0 here OnCommand turns
                // that into unchecked.
                m_twoState = 0;
            }
            m_button->SetCheck(state);
        } else if (vardo::WindowExists(m_dateTime)) {
            COleDateTime when;
            // An empty text or one that is no valid date ends in the null time, which a picker
            // with DTS_SHOWNONE shows as no date.
            if (*text != '\0' && when.ParseDateTime(text) && when.GetStatus() == COleDateTime::valid)
                m_dateTime->SetTime(when);
            else
                m_dateTime->SetTime(static_cast<const SYSTEMTIME*>(nullptr));
        }
    });
}

CString CVARDOMultiCtrl::GetValueText() {
    return vardo::Guarded("CVARDOMultiCtrl::GetValueText", CString(), [&]() -> CString {
        CString text;
        if (vardo::WindowExists(m_combo)) {
            // A drop list answers with the chosen item's text; with no choice, or for an editable
            // combo, the window text is used.
            const int selected = m_type == MCT_DROPLIST ? m_combo->GetCurSel() : CB_ERR;
            if (selected != CB_ERR)
                m_combo->GetLBText(selected, text);
            else
                m_combo->GetWindowText(text);
            return text;
        }
        CVARDOTroviEdit* browsed = vardo::WindowExists(m_browseEdit) ? m_browseEdit->GetEdit() : nullptr;
        for (CWnd* child : {static_cast<CWnd*>(m_staticValue), static_cast<CWnd*>(m_edit),
                            static_cast<CWnd*>(m_richEdit), static_cast<CWnd*>(browsed)})
            if (vardo::WindowExists(child)) {
                child->GetWindowText(text);
                return text;
            }
        if (m_type == MCT_CHECKBOX && vardo::WindowExists(m_button)) {
            const int state = m_button->GetCheck();
            // Texts are reduced to the first entry of their list: if a second text for checked was
            // set, the first one is read back.
            return FirstOf(state == BST_INDETERMINATE ? m_indeterminateTexts
                           : state == BST_CHECKED     ? m_checkedTexts
                                                      : m_uncheckedTexts);
        }
        if (vardo::WindowExists(m_dateTime)) {
            COleDateTime when;
            m_dateTime->GetTime(when);
            return when.Format();
        }
        // Reached when no child holds a value, as with MCA_NOCONTROLS.
        return m_valueText;
    });
}

void CVARDOMultiCtrl::GetValueText(CString& text) {
    text = GetValueText();
}

int CVARDOMultiCtrl::GetValueText(LPSTR buffer, int size) {
    const CString text = GetValueText();
    if (buffer != nullptr && size > 0) {
        // The copy is cut to fit, but the answer is the full length: "hello" with a size of 4
        // copies "hel" and answers 5. A null buffer or a size of 0 just asks for the length.
        const int copied = std::min(text.GetLength(), size - 1);
        std::memcpy(buffer, text.GetString(), static_cast<size_t>(copied));
        buffer[copied] = '\0';
    }
    return text.GetLength();
}

int CVARDOMultiCtrl::GetValueLength() {
    return GetValueText().GetLength();
}

void CVARDOMultiCtrl::SetSelectValueText(LPCSTR text) {
    vardo::Guarded("CVARDOMultiCtrl::SetSelectValueText", [&] {
        m_valueText = text != nullptr ? text : "";
        // For kinds other than MCT_COMBO just the stored text changes.
        if (m_type == MCT_COMBO && vardo::WindowExists(m_combo) && text != nullptr)
            m_combo->SetSelectValueText(text);
    });
}

BOOL CVARDOMultiCtrl::IsValueChanged(LPCSTR text) {
    return vardo::Guarded("CVARDOMultiCtrl::IsValueChanged", FALSE, [&]() -> BOOL {
        // Null asks whether the shown value differs from the text last stored by SetValueText,
        // SetSelectValueText or a rebuild.
        if (text == nullptr)
            return GetValueText().Compare(m_valueText) != 0;
        // States are compared, not texts, so two texts that both mean checked count as the same
        // value.
        if (m_type == MCT_CHECKBOX)
            return vardo::WindowExists(m_button) && GetCheckState(text) != m_button->GetCheck();
        return GetValueText().Compare(text) != 0;
    });
}

int CVARDOMultiCtrl::GetCheckState(LPCSTR text) {
    return vardo::Guarded("CVARDOMultiCtrl::GetCheckState", -1, [&]() -> int {
        const CString value = text != nullptr ? text : "";
        // The order decides when a text is in more than one list: unchecked wins, then checked. A
        // text found in none counts as unchecked.
        if (FindIn(m_uncheckedTexts, value, false))
            return BST_UNCHECKED;
        if (FindIn(m_checkedTexts, value, false))
            return BST_CHECKED;
        if (FindIn(m_indeterminateTexts, value, false))
            return BST_INDETERMINATE;
        return BST_UNCHECKED;
    });
}

BOOL CVARDOMultiCtrl::IsInStringList(const CStringList& list, LPCSTR text, BOOL exact) {
    return vardo::Guarded("CVARDOMultiCtrl::IsInStringList", FALSE,
                          [&]() -> BOOL { return text != nullptr && FindIn(list, text, exact != FALSE); });
}

// ---- lists ---------------------------------------------------------------------------------

int CVARDOMultiCtrl::AddListItem(LPCSTR text) {
    return vardo::Guarded("CVARDOMultiCtrl::AddListItem", -1, [&]() -> int {
        if (!IsComboType() || text == nullptr)
            return -1;
        return m_combo->AddString(text);
    });
}

int CVARDOMultiCtrl::AddListItemWithData(LPCSTR text, LPCSTR data) {
    return vardo::Guarded("CVARDOMultiCtrl::AddListItemWithData", -1, [&]() -> int {
        if (!IsComboType() || text == nullptr || *text == '\0')
            return -1;
        // Each item gets its own heap string, kept as a pointer in the item data. The combo does
        // not free it; DeleteAllComboItemsData does.
        auto* held = new (std::nothrow) CString(data != nullptr ? data : "");
        if (held == nullptr) {
            vardo::LogFailure("CVARDOMultiCtrl::AddListItemWithData - Failed to create combo list data");
            return -1;
        }
        const int index = m_combo->AddString(text);
        // Covers both CB_ERR and CB_ERRSPACE. No item holds the string then, so it is deleted
        // here.
        if (index < 0) {
            delete held;
            return -1;
        }
        m_combo->SetItemData(index, reinterpret_cast<DWORD_PTR>(held));
        return index;
    });
}

int CVARDOMultiCtrl::AddArrayItems(const CStringArray& items) {
    return vardo::Guarded("CVARDOMultiCtrl::AddArrayItems", -1, [&]() -> int {
        if (!IsComboType())
            return -1;
        for (INT_PTR i = 0; i < items.GetSize(); ++i)
            m_combo->AddString(items.GetAt(i));
        m_combo->Invalidate();
        // The answer is the number of items given, not an index. These items carry no data, so
        // GetIDFromItem answers an empty text for them.
        return static_cast<int>(items.GetSize());
    });
}

int CVARDOMultiCtrl::AddListItems(const CStringList& items) {
    return vardo::Guarded("CVARDOMultiCtrl::AddListItems", -1, [&]() -> int {
        if (!IsComboType())
            return -1;
        POSITION position = items.GetHeadPosition();
        while (position != nullptr)
            m_combo->AddString(items.GetNext(position));
        return static_cast<int>(items.GetCount());
    });
}

int CVARDOMultiCtrl::GetCount() {
    return vardo::Guarded("CVARDOMultiCtrl::GetCount", 0,
                          [&]() -> int { return IsComboType() ? m_combo->GetCount() : 0; });
}

int CVARDOMultiCtrl::GetCurSel() {
    return vardo::Guarded("CVARDOMultiCtrl::GetCurSel", -1,
                          [&]() -> int { return IsComboType() ? m_combo->GetCurSel() : -1; });
}

int CVARDOMultiCtrl::SetCurSel(int index) {
    return vardo::Guarded("CVARDOMultiCtrl::SetCurSel", -1,
                          [&]() -> int { return IsComboType() ? m_combo->SetCurSel(index) : -1; });
}

int CVARDOMultiCtrl::SelectString(int startAfter, LPCSTR text) {
    return vardo::Guarded("CVARDOMultiCtrl::SelectString", -1, [&]() -> int {
        if (!IsComboType() || text == nullptr)
            return -1;
        // Matches by beginning and ignores case: "ab" selects "Abel". A startAfter of -1 searches
        // from the top.
        return static_cast<int>(
            m_combo->SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
    });
}

void CVARDOMultiCtrl::GetLBText(int index, CString& text) {
    vardo::Guarded("CVARDOMultiCtrl::GetLBText", [&] {
        if (vardo::WindowExists(m_combo))
            m_combo->GetLBText(index, text);
    });
}

void CVARDOMultiCtrl::GetIDFromItem(int index, CString*& data) {
    data = nullptr;
    vardo::Guarded("CVARDOMultiCtrl::GetIDFromItem", [&] {
        // The index is checked first because the combo answers a bad one with CB_ERR, which would
        // be taken for a pointer. The string stays owned by the item and must not be deleted by
        // the caller.
        if (IsComboType() && index >= 0 && index < m_combo->GetCount())
            data = reinterpret_cast<CString*>(m_combo->GetItemData(index));
    });
}

CString CVARDOMultiCtrl::GetIDFromItem(int index) {
    CString* data = nullptr;
    GetIDFromItem(index, data);
    // Returns a copy, which stays valid after the item is gone.
    return data != nullptr ? *data : CString();
}

BOOL CVARDOMultiCtrl::DeleteAllComboItemsData() {
    return vardo::Guarded("CVARDOMultiCtrl::DeleteAllComboItemsData", FALSE, [&]() -> BOOL {
        if (!IsComboType())
            return FALSE;
        for (int i = 0; i < m_combo->GetCount(); ++i) {
            // Treats the item data as a pointer made by AddListItemWithData, so nothing else may
            // be stored there. Setting it to 0 keeps a second call from deleting the string twice.
            delete reinterpret_cast<CString*>(m_combo->GetItemData(i));
            m_combo->SetItemData(i, 0);
        }
        return TRUE;
    });
}

void CVARDOMultiCtrl::ResetContent() {
    vardo::Guarded("CVARDOMultiCtrl::ResetContent", [&] {
        SetValueText("");
        if (IsComboType() && m_combo->GetCount() > 0) {
            // The strings go first, because emptying the list loses the pointers to them.
            DeleteAllComboItemsData();
            m_combo->ResetContent();
        }
    });
}

// ---- edit settings -------------------------------------------------------------------------

void CVARDOMultiCtrl::SetTextLimit(int limit) {
    vardo::Guarded("CVARDOMultiCtrl::SetTextLimit", [&] {
        if (vardo::WindowExists(m_edit))
            m_edit->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(limit));
        else if (vardo::WindowExists(m_richEdit))
            m_richEdit->SendMessage(EM_EXLIMITTEXT, 0, static_cast<LPARAM>(limit));
        else if (m_type == MCT_COMBO && vardo::WindowExists(m_combo))
            m_combo->SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(limit));
        else if (vardo::WindowExists(m_browseEdit))
            m_browseEdit->SetTextLimit(limit);
        // Stored even when no child takes it, so that CreateControls can apply it to the next one.
        m_textLimit = limit;
    });
}

int CVARDOMultiCtrl::GetEditSettings(int& start, int& end) {
    return vardo::Guarded("CVARDOMultiCtrl::GetEditSettings", 0, [&]() -> int {
        CEdit* edit = vardo::WindowExists(m_edit) ? static_cast<CEdit*>(m_edit) : vardo::WindowExists(m_richEdit) ? m_richEdit : nullptr;
        if (edit == nullptr)
            return 0;
        // Without an edit start and end keep the caller's values. The first visible line returned
        // can be given to SetEditSettings to restore the view.
        edit->GetSel(start, end);
        return edit->GetFirstVisibleLine();
    });
}

void CVARDOMultiCtrl::SetEditSettings(int start, int end, int lines) {
    vardo::Guarded("CVARDOMultiCtrl::SetEditSettings", [&] {
        CEdit* edit = vardo::WindowExists(m_edit) ? static_cast<CEdit*>(m_edit) : vardo::WindowExists(m_richEdit) ? m_richEdit : nullptr;
        if (edit == nullptr)
            return;
        // The TRUE keeps the selection from scrolling the text, so the line count below starts
        // from the present position.
        edit->SetSel(start, end, TRUE);
        edit->LineScroll(lines);
    });
}

BOOL CVARDOMultiCtrl::SetTroviType(int type, int places) {
    return vardo::Guarded("CVARDOMultiCtrl::SetTroviType", FALSE, [&]() -> BOOL {
        // The setting goes straight to the edit and is not stored here, so it must be given after
        // SetType has made the edit and again once the edit is remade.
        if (vardo::WindowExists(m_edit))
            m_edit->SetType(type, places);
        else if (vardo::WindowExists(m_browseEdit))
            m_browseEdit->SetTroviType(type, places);
        return TRUE;
    });
}

template <class Number> BOOL CVARDOMultiCtrl::SetNumberRange(Number minimum, Number maximum) {
    return vardo::Guarded("CVARDOMultiCtrl::SetRange", FALSE, [&]() -> BOOL {
        // One body serves both SetRange overloads; the number type picks the matching one in the
        // edit. The answer is TRUE even when there is no edit to take the range.
        if (vardo::WindowExists(m_edit))
            m_edit->SetRange(minimum, maximum);
        else if (vardo::WindowExists(m_browseEdit))
            m_browseEdit->SetRange(minimum, maximum);
        return TRUE;
    });
}

BOOL CVARDOMultiCtrl::SetRange(std::int32_t minimum, std::int32_t maximum) {
    return SetNumberRange(minimum, maximum);
}

BOOL CVARDOMultiCtrl::SetRange(double minimum, double maximum) {
    return SetNumberRange(minimum, maximum);
}
