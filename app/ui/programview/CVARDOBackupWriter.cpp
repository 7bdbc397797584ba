#include "app/ui/programview/CVARDOBackupWriter.h"

#include "app/core/Guard.h"
#include "win/CodePage.h"
#include "win/ReplaceFileContent.h"

CVARDOBackupWriter::~CVARDOBackupWriter() {
    Wait();
}

void CVARDOBackupWriter::Write(const CString& path, std::string bytes, const CString& failure) {
    Wait();
    m_writing = std::thread([target = win::Cp1252ToUtf8(path.GetString()), bytes = std::move(bytes), failure] {
        if (!win::ReplaceFileContent(target, bytes, win::ReplaceMode::OwnerOnly))
            vardo::LogFailure(failure);
    });
}

void CVARDOBackupWriter::Wait() {
    if (m_writing.joinable())
        m_writing.join();
}
