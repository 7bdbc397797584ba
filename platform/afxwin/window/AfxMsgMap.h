// Message maps: each class that handles messages declares DECLARE_MESSAGE_MAP() in its body and
// lists its handlers in its source between BEGIN_MESSAGE_MAP(Class, Base) and END_MESSAGE_MAP().
// The map is a static constant table; each entry holds the message (or command id range and
// notification code) and a thunk made for the handler's member pointer. The thunk's template
// checks the handler's signature when the map is compiled, so a handler with the wrong
// parameters or result does not build.
#pragma once

#include "afxwin/window/OwnerDraw.h"
#include "afxwin/window/WinUserCodes.h"

#include <type_traits>

// Only pointers to these types pass through this header, so declarations are enough here. The
// class that owns a handler must be complete where its map is written, because the thunks cast to
// it.
class CCmdTarget;
class CCmdUI;
class CWnd;
struct NMHDR;

// What a thunk gets: the message as sent, and for commands and notifications their extras.
struct AFX_MSGCALL {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // For an entry that covers a range, this tells the handler which id of the range it was.
    UINT id;         // command or control id
    // One untyped pointer serves two kinds of call. The thunk casts it back without a check, so
    // whoever fills it must go by the entry's nSig.
    void* extra;     // CCmdUI* for update handlers, NMHDR* for notifications
    // Handed to notification handlers as it is. It is separate from the thunk's own return value,
    // which for the Ex forms says whether the handler took the notification.
    LRESULT* result; // notification result
};

using AFX_THUNK = LRESULT (*)(CCmdTarget*, const AFX_MSGCALL&);

// How an entry is matched.
enum AfxSig : UINT {
    AfxSig_Message,    // nMessage (a window message)
    AfxSig_Registered, // *pRegistered (a registered message)
    // The thunks of this kind return 0 whatever the handler did, so their return value cannot be
    // read as "not handled"; only the Ex kinds give it that meaning.
    AfxSig_Command,    // WM_COMMAND with nCode, ids nID..nLastID
    AfxSig_CommandEx,  // as AfxSig_Command; the handler's result says whether it took the command
    AfxSig_Update,     // update handler for ids nID..nLastID
    AfxSig_Notify,     // WM_NOTIFY with nCode from ids nID..nLastID
    // Notifications the parent reflects to the control that sent them (its own map, id 0).
    AfxSig_NotifyReflect,    // WM_NOTIFY nCode; the parent does not see it
    AfxSig_NotifyReflectEx,  // as above; the handler's result says whether the parent may not see it
    AfxSig_CommandReflect,   // WM_COMMAND nCode; the parent does not see it
    AfxSig_CommandReflectEx, // as above; the handler's result says whether the parent may not see it
};

// One row of a message map. The macros below fill it by position, so a field that is added,
// removed or moved has to be followed in each of them and in the end row of END_MESSAGE_MAP.
struct AFX_MSGMAP_ENTRY {
    // 0 for a registered message, whose number is reached through pRegistered instead.
    UINT nMessage;
    // 0 for plain commands and for window messages. For WM_NOTIFY entries it holds just the low 16
    // bits of the code.
    UINT nCode;
    // First id of a range that includes both ends; an entry for a single id repeats it in nLastID.
    // Window messages and reflected notifications leave both at 0.
    UINT nID;
    UINT nLastID;
    AfxSig nSig;
    AFX_THUNK pfn; // null ends the table
    // A registered message gets its number at run time, so the constant table keeps the address of
    // the variable that holds it. Null in the other kinds of entry.
    const UINT* pRegistered;
};

// One class's table and the link to its base class's map. Following the links from the most
// derived class upwards meets a derived class's entries before those it inherits.
struct AFX_MSGMAP {
    // A function rather than a pointer to the base's map: the base's table is a static inside that
    // function, so it is built when first asked for and the order in which source files are
    // initialised does not matter.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

namespace afxwin::detail {

// Left undefined, so a map entry that names something other than a class member does not compile.
template <class M> struct MemberOf;
// Splits a member pointer's type: for `void (CView::*)(UINT)` Class is CView and Function is
// `void(UINT)`. A const or noexcept handler keeps that in Function, so it does not equal the plain
// signature the thunks ask for and is refused.
template <class C, class F> struct MemberOf<F C::*> {
    using Class = C;
    using Function = F;
};

// The handler `M` must have exactly the signature `F` (as a member of its own class).
template <auto M, class F> constexpr bool kHandlerIs = std::is_same_v<typename MemberOf<decltype(M)>::Function, F>;

// Casts to the class that declares the handler, which may be a base of the class whose map names
// it. The cast is not checked at run time, so a thunk may only be called with an object of the
// class its map belongs to, or of one derived from it.
template <auto M> auto* Target(CCmdTarget* target) {
    return static_cast<typename MemberOf<decltype(M)>::Class*>(target);
}

// Going through short keeps the sign: a low word of 0xFFFB gives -5, where LOWORD alone would give
// 65531. Coordinates left of or above the origin depend on this.
inline int LoSigned(LPARAM l) {
    return static_cast<short>(LOWORD(l));
}
// The same for the upper half: 0xFFF60014 gives -10 here and 20 from LoSigned.
inline int HiSigned(LPARAM l) {
    return static_cast<short>(HIWORD(l));
}

// One thunk per handler signature. Each names the signature it requires.
template <auto M> LRESULT Thunk_v_v(CCmdTarget* t, const AFX_MSGCALL&) {
    // Checked when the map's source is compiled, since naming the thunk in a table instantiates
    // it. The call below goes through a member pointer, so if the handler is virtual an override
    // in a derived class runs, even when the map names the base's member.
    static_assert(kHandlerIs<M, void()>, "handler must be void ()");
    (Target<M>(t)->*M)();
    // 0 is the usual answer for a window message that was handled, which lets commands and
    // parameterless window messages such as WM_DESTROY share this thunk.
    return 0;
}
template <auto M> LRESULT Thunk_v_id(CCmdTarget* t, const AFX_MSGCALL& c) {
    // The id is passed because one handler serves a whole range and could not tell the commands
    // apart without it.
    static_assert(kHandlerIs<M, void(UINT)>, "handler must be void (UINT id)");
    (Target<M>(t)->*M)(c.id);
    return 0;
}
template <auto M> LRESULT Thunk_b_id(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, BOOL(UINT)>, "handler must be BOOL (UINT id)");
    // The handler's BOOL becomes the return value: FALSE means it did not take the command.
    return (Target<M>(t)->*M)(c.id);
}
template <auto M> LRESULT Thunk_update(CCmdTarget* t, const AFX_MSGCALL& c) {
    // `extra` must have been stored as a CCmdUI*, since the cast from void* is not checked.
    static_assert(kHandlerIs<M, void(CCmdUI*)>, "handler must be void (CCmdUI*)");
    (Target<M>(t)->*M)(static_cast<CCmdUI*>(c.extra));
    return 0;
}
// Range update handlers have the same signature as single ones: they get the CCmdUI and no
// separate id, unlike the range forms for commands and notifications.
template <auto M> LRESULT Thunk_update_range(CCmdTarget* t, const AFX_MSGCALL& c) {
    return Thunk_update<M>(t, c);
}
template <auto M> LRESULT Thunk_notify(CCmdTarget* t, const AFX_MSGCALL& c) {
    // The handler gives its answer through the second parameter, which is c.result unchanged; the
    // 0 returned below is not that answer.
    static_assert(kHandlerIs<M, void(NMHDR*, LRESULT*)>, "handler must be void (NMHDR*, LRESULT*)");
    (Target<M>(t)->*M)(static_cast<NMHDR*>(c.extra), c.result);
    return 0;
}
template <auto M> LRESULT Thunk_notify_range(CCmdTarget* t, const AFX_MSGCALL& c) {
    // Adds the id of the control in front, as several controls share the handler.
    static_assert(kHandlerIs<M, void(UINT, NMHDR*, LRESULT*)>, "handler must be void (UINT, NMHDR*, LRESULT*)");
    (Target<M>(t)->*M)(c.id, static_cast<NMHDR*>(c.extra), c.result);
    return 0;
}
template <auto M> LRESULT Thunk_notify_ex(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, BOOL(NMHDR*, LRESULT*)>, "handler must be BOOL (NMHDR*, LRESULT*)");
    // Two answers leave here: the handler writes the notification's result through c.result, and
    // its BOOL says whether the parent is kept from seeing it.
    return (Target<M>(t)->*M)(static_cast<NMHDR*>(c.extra), c.result);
}
// For reflected commands: the control handles its own notification, so there is no id to pass,
// only the BOOL that decides whether the parent may see it.
template <auto M> LRESULT Thunk_b_v(CCmdTarget* t, const AFX_MSGCALL&) {
    static_assert(kHandlerIs<M, BOOL()>, "handler must be BOOL ()");
    return (Target<M>(t)->*M)();
}
// Passes both parameters on undecoded and returns the handler's LRESULT as the message's answer.
// Registered messages use it too.
template <auto M> LRESULT Thunk_message(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, LRESULT(WPARAM, LPARAM)>, "handler must be LRESULT (WPARAM, LPARAM)");
    return (Target<M>(t)->*M)(c.wParam, c.lParam);
}

// The ON_WM_* handlers.
template <auto M> LRESULT Thunk_create(CCmdTarget* t, const AFX_MSGCALL& c); // defined with CWnd (needs CREATESTRUCT)
// wParam is the kind of sizing, lParam holds the width in its low word and the height in its high
// word: 0x00C80140 arrives as 320 by 200.
template <auto M> LRESULT Thunk_size(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(UINT, int, int)>, "OnSize must be void (UINT, int, int)");
    (Target<M>(t)->*M)(static_cast<UINT>(c.wParam), LoSigned(c.lParam), HiSigned(c.lParam));
    return 0;
}
// The halves must be read as signed, as a window may lie left of or above the origin.
template <auto M> LRESULT Thunk_move(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(int, int)>, "OnMove must be void (int, int)");
    (Target<M>(t)->*M)(LoSigned(c.lParam), HiSigned(c.lParam));
    return 0;
}
template <auto M> LRESULT Thunk_showwindow(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(BOOL, UINT)>, "OnShowWindow must be void (BOOL, UINT)");
    (Target<M>(t)->*M)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
    return 0;
}
template <auto M> LRESULT Thunk_timer(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(UINT_PTR)>, "OnTimer must be void (UINT_PTR)");
    (Target<M>(t)->*M)(static_cast<UINT_PTR>(c.wParam));
    return 0;
}
// Splits lParam into the repeat count and the flags: 0x01480001 gives a count of 1 and flags of
// 0x0148. The bits keep their places within the high word, so the extended-key bit, bit 24 of
// lParam, is 0x0100 in the handler's flags.
template <auto M> LRESULT Thunk_key(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(UINT, UINT, UINT)>, "key handlers must be void (UINT, UINT, UINT)");
    (Target<M>(t)->*M)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
    return 0;
}
// Declared here so that the macros below can name it while the types it unpacks stay out of this
// header. A source whose map uses it must also see the definition, or the program does not link.
// The other thunks without a body work the same way.
template <auto M> LRESULT Thunk_mouse(CCmdTarget* t, const AFX_MSGCALL& c);      // defined with CWnd (needs CPoint)
template <auto M> LRESULT Thunk_focus(CCmdTarget* t, const AFX_MSGCALL& c);      // defined with CWnd (needs CWnd*)
template <auto M> LRESULT Thunk_erasebkgnd(CCmdTarget* t, const AFX_MSGCALL& c); // defined with CDC
template <auto M> LRESULT Thunk_nchittest(CCmdTarget* t, const AFX_MSGCALL& c);
template <auto M> LRESULT Thunk_nccalcsize(CCmdTarget* t, const AFX_MSGCALL& c); // defined with CWnd
template <auto M> LRESULT Thunk_getdlgcode(CCmdTarget* t, const AFX_MSGCALL&) {
    static_assert(kHandlerIs<M, UINT()>, "OnGetDlgCode must be UINT ()");
    // The handler's value is itself the answer to the message, a set of DLGC_ bits, so it is
    // returned and not replaced by 0.
    return (Target<M>(t)->*M)();
}
template <auto M> LRESULT Thunk_enable(CCmdTarget* t, const AFX_MSGCALL& c) {
    static_assert(kHandlerIs<M, void(BOOL)>, "OnEnable must be void (BOOL)");
    (Target<M>(t)->*M)(static_cast<BOOL>(c.wParam));
    return 0;
}
template <auto M> LRESULT Thunk_initmenupopup(CCmdTarget* t, const AFX_MSGCALL& c);
// The owner-draw records a parent reflects back to its control.
template <auto M> LRESULT Thunk_drawitemreflect(CCmdTarget* t, const AFX_MSGCALL& c) {
    // lParam carries the address of the sender's record, so the handler works on that record
    // itself and must not keep the pointer after it returns.
    static_assert(kHandlerIs<M, void(LPDRAWITEMSTRUCT)>, "DrawItem must be void (LPDRAWITEMSTRUCT)");
    (Target<M>(t)->*M)(reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam));
    // TRUE is the answer that says an owner-draw message was processed.
    return TRUE;
}
template <auto M> LRESULT Thunk_measureitemreflect(CCmdTarget* t, const AFX_MSGCALL& c) {
    // The handler answers by writing the item's size into the record, which the sender reads once
    // the call is back.
    static_assert(kHandlerIs<M, void(LPMEASUREITEMSTRUCT)>, "MeasureItem must be void (LPMEASUREITEMSTRUCT)");
    (Target<M>(t)->*M)(reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam));
    return TRUE;
}
template <auto M> LRESULT Thunk_drawitem(CCmdTarget* t, const AFX_MSGCALL& c);      // defined with CWnd
template <auto M> LRESULT Thunk_measureitem(CCmdTarget* t, const AFX_MSGCALL& c);   // defined with CWnd
template <auto M> LRESULT Thunk_scroll(CCmdTarget* t, const AFX_MSGCALL& c);        // defined with CWnd
template <auto M> LRESULT Thunk_mousewheel(CCmdTarget* t, const AFX_MSGCALL& c);    // defined with CWnd
template <auto M> LRESULT Thunk_contextmenu(CCmdTarget* t, const AFX_MSGCALL& c);   // defined with CWnd
template <auto M> LRESULT Thunk_getminmaxinfo(CCmdTarget* t, const AFX_MSGCALL& c); // defined with CWnd
template <auto M> LRESULT Thunk_windowposchanged(CCmdTarget* t, const AFX_MSGCALL& c); // defined with CWnd

} // namespace afxwin::detail

// Declares two ways to the same map. The virtual one finds the map of an object's actual class,
// where a search begins; the static one lets a derived class name exactly this class's map as its
// base. `override` requires a base that already has GetMessageMap. Members written after the macro
// are protected until the next access specifier.
#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

// Opens GetThisMessageMap and the table inside it, and END_MESSAGE_MAP closes both, so nothing but
// entry macros can stand between the two. The entries reach the class through ThisClass, and the
// end macro reaches the base through TheBaseClass. `baseClass` must have a message map of its own:
// a wrong name that still has one compiles, but the search then skips the classes in between.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                                                \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                                  \
        using ThisClass [[maybe_unused]] = theClass; /* an empty map names no handler */                               \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// Adds the end row and links the table to the base. The null pfn alone marks the end: a registered
// message's entry has an nMessage of 0 as well, so a search that stopped at 0 would miss the
// entries after it. The base's function is stored and not called, so building one map does not
// build the others.
#define END_MESSAGE_MAP()                                                                                              \
    { 0, 0, 0, 0, AfxSig_Message, nullptr, nullptr }                                                                   \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};                      \
    return &messageMap;                                                                                                \
    }

// `thunk` is a bare name that is completed with the detail namespace, `member` a full member
// pointer. The trailing comma belongs to the entry, so maps list their macros without separators.
// The thunk takes the member as an `auto` template argument, which cannot choose among overloads:
// a handler's name must be unique in its class.
#define AFX_MSG_ENTRY(message, thunk, member)                                                                          \
    {message, 0, 0, 0, AfxSig_Message, &afxwin::detail::thunk<member>, nullptr},

// Notification codes are negative numbers; routing compares their low word, as WM_NOTIFY's
// routing code carries only that.
#define AFX_NOTIFY_CODE(code) static_cast<UINT>(static_cast<WORD>(code))

// Commands, updates, notifications and messages by number.
#define ON_COMMAND(id, memberFxn)                                                                                      \
    {WM_COMMAND, 0, id, id, AfxSig_Command, &afxwin::detail::Thunk_v_v<&ThisClass::memberFxn>, nullptr},
// The handler can turn the command down by returning FALSE. It is given the id even though the
// entry has just one, so it can share a handler with the range form.
#define ON_COMMAND_EX(id, memberFxn)                                                                                   \
    {WM_COMMAND, 0, id, id, AfxSig_CommandEx, &afxwin::detail::Thunk_b_id<&ThisClass::memberFxn>, nullptr},
// Both ends belong to the range: 100 to 103 covers four commands.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                                        \
    {WM_COMMAND, 0, id, idLast, AfxSig_Command, &afxwin::detail::Thunk_v_id<&ThisClass::memberFxn>, nullptr},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                                     \
    {WM_COMMAND, 0, id, idLast, AfxSig_CommandEx, &afxwin::detail::Thunk_b_id<&ThisClass::memberFxn>, nullptr},
// Carries WM_COMMAND like the command entries and differs from them in nSig alone, so one id can
// have both an update and a command entry in the same map.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                            \
    {WM_COMMAND, 0, id, id, AfxSig_Update, &afxwin::detail::Thunk_update<&ThisClass::memberFxn>, nullptr},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                              \
    {WM_COMMAND, 0, id, idLast, AfxSig_Update, &afxwin::detail::Thunk_update_range<&ThisClass::memberFxn>, nullptr},
// With a code of 0 this makes the same entry as ON_COMMAND. The code goes into a UINT field
// without a cast, so a negative constant does not compile here; negative codes belong to
// ON_NOTIFY.
#define ON_CONTROL(code, id, memberFxn)                                                                                \
    {WM_COMMAND, code, id, id, AfxSig_Command, &afxwin::detail::Thunk_v_v<&ThisClass::memberFxn>, nullptr},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                                                  \
    {WM_COMMAND, code, id, idLast, AfxSig_Command, &afxwin::detail::Thunk_v_id<&ThisClass::memberFxn>, nullptr},
// The code is cut to its low word: NM_CLICK, which is -2, is stored as 0xFFFE. A comparison with
// the full 32-bit code, 0xFFFFFFFE, would not match.
#define ON_NOTIFY(code, id, memberFxn)                                                                                 \
    {WM_NOTIFY, AFX_NOTIFY_CODE(code), id, id, AfxSig_Notify, &afxwin::detail::Thunk_notify<&ThisClass::memberFxn>,    \
     nullptr},
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                                   \
    {WM_NOTIFY, AFX_NOTIFY_CODE(code), id,                                                                             \
     idLast,    AfxSig_Notify,         &afxwin::detail::Thunk_notify_range<&ThisClass::memberFxn>,                     \
     nullptr},
// For the control's own map. The offset WM_REFLECT_BASE keeps the entry apart from WM_NOTIFY
// entries for notifications that the control receives from its children, and the ids are 0 because
// the sender is the control itself.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                             \
    {WM_REFLECT_BASE + WM_NOTIFY,                                                                                      \
     AFX_NOTIFY_CODE(code),                                                                                            \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSig_NotifyReflect,                                                                                             \
     &afxwin::detail::Thunk_notify<&ThisClass::memberFxn>,                                                             \
     nullptr},
// Use this form when the parent should still get a say: the handler returns a BOOL, while
// ON_NOTIFY_REFLECT always keeps the notification from it.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                                          \
    {WM_REFLECT_BASE + WM_NOTIFY,                                                                                      \
     AFX_NOTIFY_CODE(code),                                                                                            \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSig_NotifyReflectEx,                                                                                           \
     &afxwin::detail::Thunk_notify_ex<&ThisClass::memberFxn>,                                                          \
     nullptr},
// The code is cast but not cut to a word, unlike in the WM_NOTIFY forms, as WM_COMMAND codes are
// small positive numbers. The handler takes no parameters.
#define ON_CONTROL_REFLECT(code, memberFxn)                                                                            \
    {WM_REFLECT_BASE + WM_COMMAND,                                                                                     \
     static_cast<UINT>(code),                                                                                          \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSig_CommandReflect,                                                                                            \
     &afxwin::detail::Thunk_v_v<&ThisClass::memberFxn>,                                                                \
     nullptr},
// The handler must be BOOL (), not the void () of the form above; giving it the other one's
// handler stops the build.
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                                                                         \
    {WM_REFLECT_BASE + WM_COMMAND,                                                                                     \
     static_cast<UINT>(code),                                                                                          \
     0,                                                                                                                \
     0,                                                                                                                \
     AfxSig_CommandReflectEx,                                                                                          \
     &afxwin::detail::Thunk_b_v<&ThisClass::memberFxn>,                                                                \
     nullptr},
#define ON_MESSAGE(message, memberFxn)                                                                                 \
    {message, 0, 0, 0, AfxSig_Message, &afxwin::detail::Thunk_message<&ThisClass::memberFxn>, nullptr},
// Takes the variable itself, not its value, and stores its address. It must therefore be a UINT
// that lives as long as the program; a number assigned after the table was built is still seen
// through the pointer.
#define ON_REGISTERED_MESSAGE(messageVariable, memberFxn)                                                              \
    {0, 0, 0, 0, AfxSig_Registered, &afxwin::detail::Thunk_message<&ThisClass::memberFxn>, &messageVariable},

// BN_CLICKED is 0, so this gives the same entry as ON_COMMAND for that id. The shorthands down to
// ON_LBN_KILLFOCUS expand to ON_CONTROL and so need handlers of the form void (), which are not
// told which control sent the notification.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)

// Window messages with their handlers' fixed names.
#define ON_WM_CREATE() AFX_MSG_ENTRY(WM_CREATE, Thunk_create, &ThisClass::OnCreate)
// The macros for window messages take no arguments: the handler's name is fixed, and the class
// must declare or inherit a member of that name with the signature its thunk checks.
#define ON_WM_DESTROY() AFX_MSG_ENTRY(WM_DESTROY, Thunk_v_v, &ThisClass::OnDestroy)
#define ON_WM_NCDESTROY() AFX_MSG_ENTRY(WM_NCDESTROY, Thunk_v_v, &ThisClass::OnNcDestroy)
#define ON_WM_CLOSE() AFX_MSG_ENTRY(WM_CLOSE, Thunk_v_v, &ThisClass::OnClose)
#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, Thunk_v_v, &ThisClass::OnPaint)
#define ON_WM_SIZE() AFX_MSG_ENTRY(WM_SIZE, Thunk_size, &ThisClass::OnSize)
#define ON_WM_MOVE() AFX_MSG_ENTRY(WM_MOVE, Thunk_move, &ThisClass::OnMove)
#define ON_WM_SHOWWINDOW() AFX_MSG_ENTRY(WM_SHOWWINDOW, Thunk_showwindow, &ThisClass::OnShowWindow)
#define ON_WM_TIMER() AFX_MSG_ENTRY(WM_TIMER, Thunk_timer, &ThisClass::OnTimer)
// Key-down, key-up, character and system-key messages share one thunk because their parameters are
// packed alike. The first handler parameter is a virtual key code, but for WM_CHAR it is a
// character.
#define ON_WM_KEYDOWN() AFX_MSG_ENTRY(WM_KEYDOWN, Thunk_key, &ThisClass::OnKeyDown)
#define ON_WM_KEYUP() AFX_MSG_ENTRY(WM_KEYUP, Thunk_key, &ThisClass::OnKeyUp)
#define ON_WM_CHAR() AFX_MSG_ENTRY(WM_CHAR, Thunk_key, &ThisClass::OnChar)
#define ON_WM_SYSKEYDOWN() AFX_MSG_ENTRY(WM_SYSKEYDOWN, Thunk_key, &ThisClass::OnSysKeyDown)
#define ON_WM_LBUTTONDOWN() AFX_MSG_ENTRY(WM_LBUTTONDOWN, Thunk_mouse, &ThisClass::OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MSG_ENTRY(WM_LBUTTONUP, Thunk_mouse, &ThisClass::OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MSG_ENTRY(WM_LBUTTONDBLCLK, Thunk_mouse, &ThisClass::OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MSG_ENTRY(WM_RBUTTONDOWN, Thunk_mouse, &ThisClass::OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MSG_ENTRY(WM_RBUTTONUP, Thunk_mouse, &ThisClass::OnRButtonUp)
#define ON_WM_MBUTTONDOWN() AFX_MSG_ENTRY(WM_MBUTTONDOWN, Thunk_mouse, &ThisClass::OnMButtonDown)
#define ON_WM_MOUSEMOVE() AFX_MSG_ENTRY(WM_MOUSEMOVE, Thunk_mouse, &ThisClass::OnMouseMove)
#define ON_WM_SETFOCUS() AFX_MSG_ENTRY(WM_SETFOCUS, Thunk_focus, &ThisClass::OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_MSG_ENTRY(WM_KILLFOCUS, Thunk_focus, &ThisClass::OnKillFocus)
#define ON_WM_ERASEBKGND() AFX_MSG_ENTRY(WM_ERASEBKGND, Thunk_erasebkgnd, &ThisClass::OnEraseBkgnd)
#define ON_WM_NCHITTEST() AFX_MSG_ENTRY(WM_NCHITTEST, Thunk_nchittest, &ThisClass::OnNcHitTest)
#define ON_WM_NCCALCSIZE() AFX_MSG_ENTRY(WM_NCCALCSIZE, Thunk_nccalcsize, &ThisClass::OnNcCalcSize)
// Uses the thunk without parameters, so the update region that comes in wParam does not reach
// OnNcPaint.
#define ON_WM_NCPAINT() AFX_MSG_ENTRY(WM_NCPAINT, Thunk_v_v, &ThisClass::OnNcPaint)
#define ON_WM_GETDLGCODE() AFX_MSG_ENTRY(WM_GETDLGCODE, Thunk_getdlgcode, &ThisClass::OnGetDlgCode)
#define ON_WM_ENABLE() AFX_MSG_ENTRY(WM_ENABLE, Thunk_enable, &ThisClass::OnEnable)
// For the parent's map, where OnDrawItem handles the items of its controls. The control's own map
// uses ON_WM_DRAWITEM_REFLECT instead.
#define ON_WM_DRAWITEM() AFX_MSG_ENTRY(WM_DRAWITEM, Thunk_drawitem, &ThisClass::OnDrawItem)
#define ON_WM_MEASUREITEM() AFX_MSG_ENTRY(WM_MEASUREITEM, Thunk_measureitem, &ThisClass::OnMeasureItem)
// Names DrawItem, without the "On" of the other handlers, and the handler gets the record alone:
// there is no control id, as the control draws itself.
#define ON_WM_DRAWITEM_REFLECT()                                                                                       \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_DRAWITEM, Thunk_drawitemreflect, &ThisClass::DrawItem)
#define ON_WM_MEASUREITEM_REFLECT()                                                                                    \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_MEASUREITEM, Thunk_measureitemreflect, &ThisClass::MeasureItem)
// Horizontal and vertical scrolling go through the same thunk, so OnHScroll and OnVScroll must
// have the same signature.
#define ON_WM_HSCROLL() AFX_MSG_ENTRY(WM_HSCROLL, Thunk_scroll, &ThisClass::OnHScroll)
#define ON_WM_VSCROLL() AFX_MSG_ENTRY(WM_VSCROLL, Thunk_scroll, &ThisClass::OnVScroll)
#define ON_WM_MOUSEWHEEL() AFX_MSG_ENTRY(WM_MOUSEWHEEL, Thunk_mousewheel, &ThisClass::OnMouseWheel)
#define ON_WM_CONTEXTMENU() AFX_MSG_ENTRY(WM_CONTEXTMENU, Thunk_contextmenu, &ThisClass::OnContextMenu)
#define ON_WM_GETMINMAXINFO() AFX_MSG_ENTRY(WM_GETMINMAXINFO, Thunk_getminmaxinfo, &ThisClass::OnGetMinMaxInfo)
#define ON_WM_WINDOWPOSCHANGED()                                                                                       \
    AFX_MSG_ENTRY(WM_WINDOWPOSCHANGED, Thunk_windowposchanged, &ThisClass::OnWindowPosChanged)
#define ON_WM_INITMENUPOPUP() AFX_MSG_ENTRY(WM_INITMENUPOPUP, Thunk_initmenupopup, &ThisClass::OnInitMenuPopup)
