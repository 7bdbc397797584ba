/*
 * Finds the handler for a control's event by walking the sink maps from the window's own class to
 * its bases, and calls it with converted arguments. A matching entry whose arguments do not
 * convert, or whose handler returns FALSE, does not end the search.
 */
#include "afxwin/ole/EventSinkMap.h"

#include <vector>

namespace afxwin {

namespace {

// The variant types of a VTS_* string: a reference code is VT_BYREF of its type.
std::vector<VARTYPE> TypesOf(const char* params) {
    std::vector<VARTYPE> types;
    for (const char* code = params; code != nullptr && *code != '\0'; ++code) {
        const auto byte = static_cast<BYTE>(*code);
        types.push_back((byte & VT_MFCBYREF) ? static_cast<VARTYPE>(VT_BYREF | (byte & ~VT_MFCBYREF)) : byte);
    }
    return types;
}

BOOL CallEntry(CWnd& container, const AFX_EVENTSINKMAP_ENTRY& entry, const DISPPARAMS& params) {
    std::vector<VARIANT> args;
    if (FAILED(com::CoerceArguments(params, TypesOf(entry.params), 0, args, nullptr)))
        return FALSE;
    const BOOL handled = entry.call(&container, args.data());
    // Cleared only after the handler has returned, because its VARIANT and IDispatch pointers can
    // refer to these converted arguments.
    for (VARIANT& arg : args)
        VariantClear(&arg);
    return handled;
}

} // namespace

BOOL DispatchControlEvent(CWnd& container, UINT ctrlId, DISPID dispid, const DISPPARAMS& params) {
    for (const AFX_EVENTSINKMAP* map = container.GetEventSinkMap(); map != nullptr; map = map->base()) {
        for (const AFX_EVENTSINKMAP_ENTRY* entry = map->entries; entry->call != nullptr; ++entry) {
            if (entry->ctrlId == ctrlId && entry->dispid == dispid && CallEntry(container, *entry, params))
                return TRUE;
        }
    }
    return FALSE;
}

} // namespace afxwin
