// The one instance in the process of an in-place editor of the assistant list: made at the first
// request and deleted on request, an exception of the deletion logged under
// "<Editor>::DeleteInstance". `Editor` names itself in `kClassName`.
#pragma once

#include "app/core/Guard.h"

template <class Editor> class CVARDOInPlaceInstance {
public:
    static Editor* GetInstance() {
        if (s_instance == nullptr)
            s_instance = new Editor;
        return s_instance;
    }
    static void DeleteInstance() {
        vardo::Guarded(vardo::Where(Editor::kClassName, "DeleteInstance").GetString(), [&] {
            delete s_instance;
            s_instance = nullptr;
        });
    }

private:
    static inline Editor* s_instance = nullptr;
};
