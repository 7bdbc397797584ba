/*
 * Finds the handler for a command, notification or message by walking a chain of message maps, and
 * for commands and notifications calls it as well. OnCmdMsg decodes nCode with RoutingOf, asks
 * FindCommandEntry for a match and runs the entry's function. FindMessageEntry makes the same walk
 * for window messages but leaves the call to its caller.
 */
#include "afxwin/window/CCmdTarget.h"

#include "afxwin/window/WaitCursor.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    // The null pfn ends FindEntry's scan of this table, and the null base function below ends its
    // walk from map to map.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_Message, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

namespace {

struct Routing {
    AfxSig sig;
    UINT code;
    bool notify;
};

// What kind of entry a call of OnCmdMsg looks for: the high word of nCode tells notifications
// (WM_NOTIFY) and notifications reflected to their control (WM_REFLECT_BASE + the message).
Routing RoutingOf(int nCode) {
    const auto value = static_cast<UINT>(nCode);
    // MAKELONG(5, WM_NOTIFY) yields AfxSig_Notify with code 5. CN_UPDATE_COMMAND_UI is -1, so its
    // high word is 0xFFFF and it falls to the default.
    switch (HIWORD(value)) {
    case WM_NOTIFY:
        return {AfxSig_Notify, LOWORD(value), true};
    case WM_REFLECT_BASE + WM_NOTIFY:
        return {AfxSig_NotifyReflect, LOWORD(value), true};
    case WM_REFLECT_BASE + WM_COMMAND:
        return {AfxSig_CommandReflect, LOWORD(value), false};
    default:
        return nCode == CN_UPDATE_COMMAND_UI ? Routing{AfxSig_Update, 0, false} : Routing{AfxSig_Command, value, false};
    }
}

// The form of a signature whose handler answers whether it took the message.
AfxSig ExOf(AfxSig sig) {
    switch (sig) {
    case AfxSig_Command:
        return AfxSig_CommandEx;
    case AfxSig_NotifyReflect:
        return AfxSig_NotifyReflectEx;
    case AfxSig_CommandReflect:
        return AfxSig_CommandReflectEx;
    default:
        return sig;
    }
}

template <class Match> const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, Match match) {
    for (; map != nullptr; map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn != nullptr; ++entry)
            if (match(*entry))
                return entry;
    return nullptr;
}

} // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const {
    return FindEntry(GetMessageMap(), [message](const AFX_MSGMAP_ENTRY& entry) {
        // WM_COMMAND and WM_NOTIFY never match here, since they are routed by id through OnCmdMsg.
        // A registered message's number is read through the pointer at each lookup, because it is
        // known only at run time.
        return (entry.nSig == AfxSig_Message && entry.nMessage == message && message != WM_COMMAND &&
                message != WM_NOTIFY) ||
               (entry.nSig == AfxSig_Registered && *entry.pRegistered == message);
    });
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindCommandEntry(AfxSig sig, UINT code, UINT id) const {
    return FindEntry(GetMessageMap(), [=](const AFX_MSGMAP_ENTRY& entry) {
        const bool sigMatches = entry.nSig == sig || entry.nSig == ExOf(sig);
        // The id range includes both ends: an entry with nID 100 and nLastID 103 takes 100, 101,
        // 102 and 103.
        return sigMatches && entry.nCode == code && id >= entry.nID && id <= entry.nLastID;
    });
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    const Routing routing = RoutingOf(nCode);
    const AFX_MSGMAP_ENTRY* entry = FindCommandEntry(routing.sig, routing.code, nID);
    if (entry == nullptr)
        return FALSE;
    // A caller that passes pHandlerInfo only learns who would handle the command: no handler runs
    // and pExtra isn't read.
    if (pHandlerInfo != nullptr) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    AFX_MSGCALL call{WM_COMMAND, 0, 0, nID, pExtra, nullptr};
    if (routing.notify) {
        // For both notification forms pExtra must point to an AFX_NOTIFY; the handler writes its
        // answer through pResult.
        auto* info = static_cast<AFX_NOTIFY*>(pExtra);
        call = AFX_MSGCALL{WM_NOTIFY, 0, 0, nID, info->pNMHDR, info->pResult};
    }
    LRESULT handled = entry->pfn(this, call);
    // An entry of the answering form (…_EX) says itself whether it took the message.
    return entry->nSig != routing.sig ? static_cast<BOOL>(handled != 0) : TRUE;
}

void CCmdTarget::BeginWaitCursor() {
    afxwin::WaitCursor::Begin();
}

void CCmdTarget::EndWaitCursor() {
    afxwin::WaitCursor::End();
}

void CCmdTarget::RestoreWaitCursor() {
    afxwin::WaitCursor::Restore();
}
