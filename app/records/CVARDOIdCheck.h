// The check of the model's Add operations that file an object under its ID: an object that is
// missing or has no ID is refused with the operation's log line.
#pragma once

#include "afx/CString.h"
#include "app/core/Guard.h"

namespace vardo {

// Whether `object` can be added; logs "<method> - Invalid <kind>" or "<method> - Empty <kind> ID"
// when it cannot.
template <class T> bool CanAddWithId(const char* method, const char* kind, const T* object) {
    if (object == nullptr) {
        LogFailure(CString(method) + " - Invalid " + kind);
        return false;
    }
    if (object->GetId().IsEmpty()) {
        LogFailure(CString(method) + " - Empty " + kind + " ID");
        return false;
    }
    return true;
}

} // namespace vardo
