// What the read-outs of the master and the transceivers share: their offline file read whole,
// and the mark that a read-out has ended however it returns.
#pragma once

#include "afx/CException.h"
#include "afx/CFile.h"
#include "afx/CString.h"
#include "zukcommon/DString.h"

#include <string>

namespace mbus::detail {

// The whole file, or false when it cannot be opened.
inline bool ReadWholeFile(const CString& name, zuk::DString& data) {
    CFile file;
    if (!file.Open(name, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone))
        return false;
    try {
        const auto length = static_cast<long>(file.GetLength());
        data.putstr("", 0);
        if (length > 0) {
            std::string bytes(static_cast<std::size_t>(length), '\0');
            const UINT read = file.Read(bytes.data(), static_cast<UINT>(length));
            data.putstr(bytes.data(), static_cast<long>(read));
        }
    } catch (CException* e) {
        e->Delete();
    }
    file.Abort();
    return true;
}

// Marks the read-out ended however the member returns.
class ReadoutEnd {
public:
    explicit ReadoutEnd(int& state) : m_state(state) {}
    ~ReadoutEnd() { m_state = 1; }
    ReadoutEnd(const ReadoutEnd&) = delete;
    ReadoutEnd& operator=(const ReadoutEnd&) = delete;

private:
    int& m_state;
};

} // namespace mbus::detail
