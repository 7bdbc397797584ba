/*
 * A table ties each field's control id to the record's getter and setter, and the methods that
 * touch the page walk it, skipping fields without a control there. Values go from the record
 * through Show into the controls and through Take back into a record, with std::visit choosing the
 * handling by kind of field. The class holds only the page reference, so the edited state lives in
 * the controls. FillLists has to run before Show, since a text can only be selected among entries
 * its list already has.
 */
#include "app/ui/pages/config/CVARDORouterControls.h"

#include "app/model/CVARDORouter.h"
#include "app/model/CVARDORouterFields.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOComboEntries.h"
#include "app/ui/framework/CVARDOComboTexts.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/window/CWnd.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Merges one lambda per kind into a single visitor; a kind added to the variant without its lambda
// fails to compile at std::visit.
template <class... Kinds> struct Overloaded : Kinds... { using Kinds::operator()...; };

bool IsFilled(const CString& text) {
    return !text.IsEmpty();
}

// An empty or non-numeric speed counts as 0.
bool IsSpeed(const CString& text) {
    // The lower bound of 1 turns away the 0 that strtol gives for text without leading digits, so
    // Mend replaces such a speed.
    const long speed = std::strtol(text.GetString(), nullptr, 10);
    return speed >= 1 && speed <= CVARDORouterFields::kHighestSpeed;
}

CString DefaultPort() {
    return CVARDORouterFields::kDefaultPort;
}

using Flag = CVARDORouterControls::Flag;
using Text = CVARDORouterControls::Text;
using Index = CVARDORouterControls::Index;

// The network side first, then the bus, as the configuration page lays them out. The network's
// write type has no row: the unit keeps it, and the configuration page's list of it stays
// disabled.
const CVARDORouterControls::Field kFields[] = {
    {IDC_VARDO_ROUTER_UDP_SLAVE, Flag{&CVARDORouter::IsUdpSlave, &CVARDORouter::SetUdpSlave}, true},
    {IDC_VARDO_ROUTER_PORT, Text{&CVARDORouter::GetPort, &CVARDORouter::SetPort, nullptr, IsFilled, DefaultPort}, true},
    {IDC_VARDO_ROUTER_UDP_BYTE_ORDER, Index{&CVARDORouter::GetUDPByteOrder, &CVARDORouter::SetUDPByteOrder, nullptr},
     true},
    {IDC_VARDO_ROUTER_RS485_SLAVE, Flag{&CVARDORouter::IsRS485Slave, &CVARDORouter::SetRS485Slave}, true},
    {IDC_VARDO_ROUTER_BAUD,
     Text{&CVARDORouter::GetSpeed, &CVARDORouter::SetSpeed, CVARDORouterFields::SpeedNames, IsSpeed,
          CVARDORouterFields::DefaultSpeed},
     true},
    {IDC_VARDO_ROUTER_RS485_BYTE_ORDER,
     Index{&CVARDORouter::GetRS485ByteOrder, &CVARDORouter::SetRS485ByteOrder, nullptr}, true},
    {IDC_VARDO_ROUTER_PARITY,
     Text{&CVARDORouter::GetParity, &CVARDORouter::SetParity, CVARDORouterFields::ParityNames, IsFilled,
          CVARDORouterFields::DefaultParity},
     true},
    {IDC_VARDO_ROUTER_RS485_READ_TYPE,
     Index{&CVARDORouter::GetRS485ReadRegValType, &CVARDORouter::SetRS485ReadRegValType,
           CVARDORouterFields::ValueTypeEntry},
     false},
    {IDC_VARDO_ROUTER_RS485_WRITE_TYPE,
     Index{&CVARDORouter::GetRS485WriteRegValType, &CVARDORouter::SetRS485WriteRegValType,
           CVARDORouterFields::ValueTypeEntry},
     false},
    {IDC_VARDO_ROUTER_TCP_READ_TYPE,
     Index{&CVARDORouter::GetTCPReadRegValType, &CVARDORouter::SetTCPReadRegValType,
           CVARDORouterFields::ValueTypeEntry},
     false},
};

} // namespace

// The span covers the whole static table, including fields the page has no control for, and stays
// valid for the life of the program.
std::span<const CVARDORouterControls::Field> CVARDORouterControls::All() {
    return kFields;
}

// With an empty byPage this tests only that the control exists, which EnableWithDevice relies on
// before using GetDlgItem's result unchecked.
bool CVARDORouterControls::OnPage(const Field& field, Ids byPage) const {
    return m_page.GetDlgItem(field.id) != nullptr && std::find(byPage.begin(), byPage.end(), field.id) == byPage.end();
}

void CVARDORouterControls::EnableWithDevice(BOOL enable, Ids others) const {
    for (const Field& field : kFields)
        if (field.followsDevice && OnPage(field, {}))
            m_page.GetDlgItem(field.id)->EnableWindow(enable);
    for (int id : others)
        if (CWnd* control = m_page.GetDlgItem(id))
            control->EnableWindow(enable);
}

void CVARDORouterControls::FillLists() const {
    for (const Field& field : kFields) {
        const Text* text = std::get_if<Text>(&field.value);
        // Index lists and plain edits are passed over: only a text with an entries function
        // supplies its own list.
        if (text == nullptr || text->entries == nullptr || !OnPage(field, {}))
            continue;
        CStringArray entries;
        text->entries(entries);
        WithList(field.id, [&](CComboBox& list) { CVARDOComboTexts::Fill(list, entries); });
    }
}

// With no items left a list reports no selection, so a later Take keeps the record's text for that
// field.
void CVARDORouterControls::EmptyLists() const {
    for (const Field& field : kFields) {
        const Text* text = std::get_if<Text>(&field.value);
        if (text != nullptr && text->entries != nullptr && OnPage(field, {}))
            m_page.SendDlgItemMessage(field.id, CB_RESETCONTENT);
    }
}

void CVARDORouterControls::Show(const CVARDORouter& record, Ids byPage) const {
    for (const Field& field : kFields)
        if (OnPage(field, byPage))
            Show(field, record);
}

void CVARDORouterControls::Take(CVARDORouter& record, Ids byPage) const {
    for (const Field& field : kFields)
        if (OnPage(field, byPage))
            Take(field, record);
}

bool CVARDORouterControls::Differs(const CVARDORouter& record, Ids byPage) const {
    // The controls are taken into a copy, so the caller's record stays untouched and both sides
    // are compared as the getters return them. Texts ignore case: "none[n]" equals "None[N]".
    CVARDORouter taken = record;
    Take(taken, byPage);
    return std::any_of(std::begin(kFields), std::end(kFields), [&](const Field& field) {
        if (!OnPage(field, byPage))
            return false;
        return std::visit(
            Overloaded{
                [&](const Flag& flag) { return (taken.*flag.get)() != (record.*flag.get)(); },
                [&](const Text& text) { return (taken.*text.get)().CompareNoCase((record.*text.get)()) != 0; },
                [&](const Index& index) { return (taken.*index.get)() != (record.*index.get)(); },
            },
            field.value);
    });
}

// A field with valid must also have fallback, which is called unchecked. A speed of "abc" reads as
// 0, fails IsSpeed and becomes DefaultSpeed, and the result is true.
bool CVARDORouterControls::Mend(CVARDORouter& record) {
    bool mended = false;
    for (const Field& field : kFields) {
        const Text* text = std::get_if<Text>(&field.value);
        if (text == nullptr || text->valid == nullptr || text->valid((record.*text->get)()))
            continue;
        (record.*text->set)(text->fallback());
        mended = true;
    }
    return mended;
}

bool CVARDORouterControls::IsChange(WPARAM wParam) const {
    // WM_COMMAND carries the control id in the low word and the notification code in the high
    // word.
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    const auto field = std::find_if(std::begin(kFields), std::end(kFields),
                                    [&](const Field& candidate) { return candidate.id == id; });
    if (field == std::end(kFields))
        return false;
    // An edit sends EN_CHANGE even when Show sets its text, whereas BM_SETCHECK and CB_SETCURSEL
    // cause no BN_CLICKED or CBN_SELCHANGE, so only plain text fields report a change during Show.
    return std::visit(
        Overloaded{
            [&](const Flag&) { return code == BN_CLICKED; },
            [&](const Text& text) { return code == (text.entries != nullptr ? CBN_SELCHANGE : EN_CHANGE); },
            [&](const Index&) { return code == CBN_SELCHANGE; },
        },
        field->value);
}

void CVARDORouterControls::Show(const Field& field, const CVARDORouter& record) const {
    std::visit(
        Overloaded{
            [&](const Flag& flag) {
                m_page.SendDlgItemMessage(field.id, BM_SETCHECK, (record.*flag.get)() ? BST_CHECKED : BST_UNCHECKED);
            },
            [&](const Text& text) {
                const CString value = (record.*text.get)();
                if (text.entries == nullptr)
                    m_page.SetDlgItemText(field.id, value);
                else
                    WithList(field.id,
                             [&](CComboBox& list) { list.SetCurSel(CVARDOComboEntries::BeginningWith(list, value)); });
            },
            [&](const Index& index) {
                // A final value of -1 makes CB_SETCURSEL clear the selection.
                const int value = (record.*index.get)();
                m_page.SendDlgItemMessage(field.id, CB_SETCURSEL,
                                          static_cast<WPARAM>(index.entry != nullptr ? index.entry(value) : value));
            },
        },
        field.value);
}

void CVARDORouterControls::Take(const Field& field, CVARDORouter& record) const {
    std::visit(Overloaded{
                   [&](const Flag& flag) { (record.*flag.set)(Checked(field.id)); },
                   [&](const Text& text) {
                       CString value;
                       if (text.entries == nullptr)
                           m_page.GetDlgItemText(field.id, value);
                       else
                           value = Chosen(field, text);
                       // An empty edit is a value and is stored, but an empty result from Chosen
                       // means no choice, and storing it would wipe the record's text.
                       if (text.entries == nullptr || !value.IsEmpty())
                           (record.*text.set)(value);
                   },
                   [&](const Index& index) { (record.*index.set)(Selection(field.id)); },
               },
               field.value);
}

template <class Use> void CVARDORouterControls::WithList(int id, Use&& use) const {
    CWnd* control = m_page.GetDlgItem(id);
    // The cast succeeds only where the page has bound its own CComboBox; attaching a second object
    // to that window handle would conflict with it.
    if (auto* bound = dynamic_cast<CComboBox*>(control)) {
        use(*bound);
        return;
    }
    CComboBox list;
    // Without a control to attach to, the callback does not run at all.
    if (control == nullptr || !list.Attach(control->GetSafeHwnd()))
        return;
    // Detached again on every way out, so that the list outlives the object that stood for it.
    struct Detach {
        CComboBox& list;
        ~Detach() { list.Detach(); }
    } detach{list};
    use(list);
}

// The index is looked up in a freshly built array, not in the control, so the list must hold the
// same texts in the same order. With three entries, index 2 gives the last, while -1 or 3 gives an
// empty text.
CString CVARDORouterControls::Chosen(const Field& field, const Text& text) const {
    CStringArray entries;
    text.entries(entries);
    const int chosen = Selection(field.id);
    return chosen >= 0 && chosen < entries.GetSize() ? entries[chosen] : CString();
}

// Without a selection the result is CB_ERR, which is -1, so callers must check it before indexing.
int CVARDORouterControls::Selection(int id) const {
    return static_cast<int>(m_page.SendDlgItemMessage(id, CB_GETCURSEL));
}

// An indeterminate box counts as not checked.
bool CVARDORouterControls::Checked(int id) const {
    return m_page.SendDlgItemMessage(id, BM_GETCHECK) == BST_CHECKED;
}
