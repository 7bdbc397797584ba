#include "win/ReplaceFileContent.h"

#include "win/FileReplacement.h"

namespace win {

bool ReplaceFileContent(const std::string& path, std::string_view bytes, ReplaceMode mode, ReplaceSync sync) {
    FileReplacement replacement(path, mode);
    replacement.Write(bytes);
    return replacement.Commit(sync);
}

} // namespace win
