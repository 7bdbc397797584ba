#include "afxwin/window/CCmdTarget.h"

#include "afxwin/window/WaitCursor.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_Message, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

namespace {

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
        return (entry.nSig == AfxSig_Message && entry.nMessage == message && message != WM_COMMAND &&
                message != WM_NOTIFY) ||
               (entry.nSig == AfxSig_Registered && *entry.pRegistered == message);
    });
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindCommandEntry(AfxSig sig, UINT code, UINT id) const {
    return FindEntry(GetMessageMap(), [=](const AFX_MSGMAP_ENTRY& entry) {
        const bool sigMatches = entry.nSig == sig || (sig == AfxSig_Command && entry.nSig == AfxSig_CommandEx);
        return sigMatches && entry.nCode == code && id >= entry.nID && id <= entry.nLastID;
    });
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    const bool notify = HIWORD(static_cast<UINT>(nCode)) == WM_NOTIFY;
    const AfxSig sig = notify ? AfxSig_Notify : nCode == CN_UPDATE_COMMAND_UI ? AfxSig_Update : AfxSig_Command;
    const UINT code = notify ? LOWORD(static_cast<UINT>(nCode)) : sig == AfxSig_Update ? 0 : static_cast<UINT>(nCode);
    const AFX_MSGMAP_ENTRY* entry = FindCommandEntry(sig, code, nID);
    if (entry == nullptr)
        return FALSE;
    if (pHandlerInfo != nullptr) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    AFX_MSGCALL call{WM_COMMAND, 0, 0, nID, pExtra, nullptr};
    if (notify) {
        auto* info = static_cast<AFX_NOTIFY*>(pExtra);
        call = AFX_MSGCALL{WM_NOTIFY, 0, 0, nID, info->pNMHDR, info->pResult};
    }
    LRESULT handled = entry->pfn(this, call);
    return entry->nSig == AfxSig_CommandEx ? static_cast<BOOL>(handled != 0) : TRUE;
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
