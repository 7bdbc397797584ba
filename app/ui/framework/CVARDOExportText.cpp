#include "app/ui/framework/CVARDOExportText.h"

#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "win/ReplaceFileContent.h"
#include "win/WinBase.h"

#include <cstdlib>
#include <cstring>

CString CVARDOExportText::FormatVariableValue(const CString& shown, int precision, bool comma) {
    if (shown.IsEmpty())
        return CString();
    CString field;
    field.Format("%.6f", std::atof(shown));
    if (precision >= 1 && precision <= 5)
        field = field.Left(field.GetLength() - precision);
    return WithDecimalMark(field, comma);
}

CString CVARDOExportText::ChannelNumberOf(const CString& id) {
    const int last = id.ReverseFind(':');
    return last > 0 && id[last - 1] == ':' ? id.Mid(last + 1) : CString();
}

CString CVARDOExportText::SeparatorFromChoice(const CString& choice) {
    const struct {
        UINT choice;
        const char* separator;
    } separators[] = {{IDS_VARDO_READFLASH_SEPARATOR_TAB, "\t"},
                      {IDS_VARDO_READFLASH_SEPARATOR_SEMICOLON, ";"},
                      {IDS_VARDO_READFLASH_SEPARATOR_SPACE, " "}};
    for (const auto& separator : separators) {
        if (choice.CompareNoCase(vardo::LoadText(separator.choice)) == 0)
            return separator.separator;
    }
    return CString();
}

CString CVARDOExportText::WithDecimalMark(const CString& text, bool comma) {
    CString marked = text;
    if (comma)
        marked.Replace('.', ',');
    else
        marked.Replace(',', '.');
    return marked;
}

void CVARDOExportText::AddLine(const CString& line) {
    m_bytes.append(line.GetString(), static_cast<std::size_t>(line.GetLength()));
    m_bytes.append(m_end == LineEnd::CrLf ? "\r\n" : "\n");
}

BOOL CVARDOExportText::WriteFile(const CString& path) const {
    return win::ReplaceFileContent(win::PosixPath(path), m_bytes, win::ReplaceMode::KeepExisting) ? TRUE : FALSE;
}

BOOL CVARDOExportText::PutOnClipboard(HWND owner, const char* memoryFailure) const {
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, m_bytes.size() + 1);
    void* bytes = block != nullptr ? ::GlobalLock(block) : nullptr;
    if (bytes == nullptr) {
        if (block != nullptr)
            ::GlobalFree(block);
        vardo::LogFailure(memoryFailure);
        return FALSE;
    }
    std::memcpy(bytes, m_bytes.c_str(), m_bytes.size() + 1);
    ::GlobalUnlock(block);
    if (!::OpenClipboard(owner)) {
        ::GlobalFree(block);
        return FALSE;
    }
    ::EmptyClipboard();
    const BOOL given = ::SetClipboardData(CF_TEXT, block) != nullptr;
    if (!given)
        ::GlobalFree(block);
    ::CloseClipboard();
    return given;
}
