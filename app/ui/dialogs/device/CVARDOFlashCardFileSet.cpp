#include "app/ui/dialogs/device/CVARDOFlashCardFileSet.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "win/FileApi.h"
#include "win/WinBase.h"

#include <cmath>

namespace {

constexpr std::uint8_t kErased = 0xFF;
constexpr std::uint64_t kBytesPerMByte = 1048576;
// Progress steps the bar is given beyond those made.
constexpr int kProgressSlack = 101;
// The card's controller needs these pauses between the files it allocates.
constexpr DWORD kPauseAfterInfoMs = 500;
constexpr DWORD kPauseAfterFileMs = 1500;

// One file of the card, closed at the latest when it goes; Close() tells whether the file
// system took the last bytes.
class CardFile {
public:
    CardFile() = default;
    CardFile(const CardFile&) = delete;
    CardFile& operator=(const CardFile&) = delete;
    ~CardFile() { Close(); }

    bool Create(const CString& path) {
        m_path = path;
        m_handle = ::CreateFile(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        return m_handle != INVALID_HANDLE_VALUE;
    }
    bool Write(const std::vector<std::uint8_t>& bytes) {
        DWORD written = 0;
        return ::WriteFile(m_handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) != FALSE &&
               written == bytes.size();
    }
    bool Seek(std::uint64_t offset) {
        LONG high = static_cast<LONG>(offset >> 32);
        const DWORD low = ::SetFilePointer(m_handle, static_cast<LONG>(offset & 0xFFFFFFFFu), &high, FILE_BEGIN);
        return low == static_cast<DWORD>(offset & 0xFFFFFFFFu);
    }
    bool Close() {
        if (m_handle == INVALID_HANDLE_VALUE)
            return true;
        const bool closed = ::CloseHandle(m_handle) != FALSE;
        m_handle = INVALID_HANDLE_VALUE;
        return closed;
    }
    const CString& Path() const { return m_path; }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
    CString m_path;
};

// The progress of a write whose caller may not want to see it.
class CardProgress {
public:
    explicit CardProgress(CVARDOFlashCardProgress* progress) : m_progress(progress) {}
    void Range(int upper) {
        if (m_progress != nullptr)
            m_progress->SetRange(upper);
    }
    void Step() {
        if (m_progress != nullptr)
            m_progress->Step();
    }
    void Status(const CString& text) {
        if (m_progress != nullptr)
            m_progress->SetStatus(text);
    }
    BOOL Failed(const CardFile& file) {
        vardo::LogFailure("CVARDOFlashCardFileSet::Write - Failed to write " + file.Path());
        if (m_progress != nullptr)
            m_progress->FileFailed(file.Path());
        return FALSE;
    }

private:
    CVARDOFlashCardProgress* m_progress;
};

bool WriteErasedSectors(CardFile& file, int sectors, CardProgress& progress) {
    const std::vector<std::uint8_t> erased(CVARDOFlashCardFileSet::kSectorBytes, kErased);
    for (int i = 0; i < sectors; ++i) {
        if (!file.Write(erased))
            return false;
        progress.Step();
    }
    return true;
}

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

BOOL CVARDOFlashCardFileSet::MakePlan(int useMBytes, double sizeMBytes, CVARDOFlashCardPlan& plan) {
    int use = useMBytes;
    if (use > sizeMBytes - kReservedMBytes)
        use = static_cast<int>(std::trunc(sizeMBytes)) - kReservedMBytes;
    int files = 1;
    if (use > kLargestSingleFileMBytes) {
        files = use / 100 + 1;
        use /= files;
    }
    plan.m_nFiles = files;
    plan.m_nMBytesPerFile = use;
    return use > 1 ? TRUE : FALSE;
}

std::vector<std::uint8_t> CVARDOFlashCardFileSet::InfoHeader(const CVARDOFlashCardPlan& plan) {
    std::vector<std::uint8_t> header(kSectorBytes, kErased);
    const bool several = plan.m_nFiles > 1;
    header[0] = several ? 0x5A : 0x55;
    header[1] = several ? 0xA5 : 0xAA;
    PutLittleEndian(header, 2, static_cast<std::uint32_t>(plan.m_nMBytesPerFile) * kSectorsPerMByte, 4);
    if (several)
        PutLittleEndian(header, 6, static_cast<std::uint32_t>(plan.m_nFiles), 2);
    return header;
}

CString CVARDOFlashCardFileSet::DataFileName(const CString& driveRoot, int index) {
    CString name;
    if (index == 0)
        name = driveRoot + "QRN.DAT";
    else
        name.Format("%sQRN%03d.DAT", driveRoot.GetString(), index);
    return name;
}

int CVARDOFlashCardFileSet::ProgressRange(const CVARDOFlashCardPlan& plan) {
    return kInfoSectors - 1 + kApplicationSectors + kImageSectors + 2 * plan.m_nFiles + kProgressSlack;
}

BOOL CVARDOFlashCardFileSet::Write(const CString& driveRoot, const CVARDOFlashCardPlan& plan,
                                   CVARDOFlashCardProgress* progress) {
    return vardo::Guarded("CVARDOFlashCardFileSet::Write", FALSE, [&]() -> BOOL {
        if (plan.m_nFiles < 1 || plan.m_nMBytesPerFile <= 1)
            return FALSE;
        CardProgress report(progress);
        const CString wait = vardo::LoadText(IDS_VARDO_PREPARE_FLASH_WAIT);
        report.Range(ProgressRange(plan));
        report.Status(wait);

        CardFile info;
        if (!info.Create(driveRoot + "QRN.INF") || !info.Write(InfoHeader(plan)) ||
            !WriteErasedSectors(info, kInfoSectors - 1, report) || !info.Close())
            return report.Failed(info);
        ::Sleep(kPauseAfterInfoMs);

        CardFile application;
        if (!application.Create(driveRoot + "JAVA.APL") || !WriteErasedSectors(application, kApplicationSectors, report) ||
            !application.Close())
            return report.Failed(application);
        ::Sleep(kPauseAfterFileMs);

        CardFile previous;
        if (!previous.Create(driveRoot + "IMG.DAT") || !WriteErasedSectors(previous, kImageSectors, report))
            return report.Failed(previous);
        const std::uint64_t dataBytes = static_cast<std::uint64_t>(plan.m_nMBytesPerFile) * kBytesPerMByte;
        const std::vector<std::uint8_t> lastByte(1, kErased);
        for (int i = 0; i < plan.m_nFiles; ++i) {
            report.Step();
            if (!previous.Close())
                return report.Failed(previous);
            ::Sleep(kPauseAfterFileMs);
            CString status;
            status.Format("%d/%d - %s", i, plan.m_nFiles, wait.GetString());
            report.Status(status);
            report.Step();
            // The data file gets its whole length from its last byte, as the card allocates it.
            if (!previous.Create(DataFileName(driveRoot, i)) || !previous.Seek(dataBytes - 1) ||
                !previous.Write(lastByte))
                return report.Failed(previous);
        }
        if (!previous.Close())
            return report.Failed(previous);
        return TRUE;
    });
}
