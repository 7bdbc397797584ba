#include "app/programs/CVARDOIdMapFile.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"

#include "zukcommon/CFileUtility.h"

namespace {

constexpr const char* kLineEnd = "\r\n";
// The date and time as the German locale writes them.
constexpr LCID kGerman = 1031;

} // namespace

CString CVARDOIdMapFile::Text(const std::map<int, int>& pairs, const zuk::CDateTime& created, int firmware,
                              const Device* device) {
    CString text = "Mapping IDs created: " + created.Format(kGerman, 0) + kLineEnd;
    text += "FW Version: " + vardo::DecimalText(firmware) + kLineEnd;
    if (device != nullptr) {
        text += "Device Name: " + device->name + kLineEnd;
        text += "Device MAC: " + device->mac + kLineEnd;
    }
    text += CString("OldID NewID") + kLineEnd;
    for (const auto& [oldId, newId] : pairs)
        text += vardo::DecimalText(oldId) + " " + vardo::DecimalText(newId) + kLineEnd;
    return text;
}

bool CVARDOIdMapFile::Write(const CString& path, const CString& text) {
    return vardo::Guarded("CVARDOIdMapFile::Write", false, [&] {
        return zuk::CFileUtility::replaceFile(path.GetString(), std::string(text.GetString(), text.GetLength()),
                                              win::ReplaceMode::Usual);
    });
}
