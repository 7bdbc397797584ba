// The firmware upload: the image, the boot program beside it and the checksum file are checked
// against each other and the connected board, then the image goes out in acknowledged packets and
// the boot program after it; the device flashes the new firmware by itself.
#include "devicecom/api/CVardoConnection.h"

#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "win/Clock.h"
#include "win/FileApi.h"
#include "win/WinBase.h"
#include "zukcommon/CInitParser.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/Ccrc32.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

using namespace QXL_VARDO;

namespace {

constexpr SHORT kFirmwarePacket = 701;
constexpr SHORT kBootPacket = 703;
constexpr int kPacketTimeout = 30;
constexpr DWORD kFirmwarePacketBytes = 1012;
constexpr DWORD kBootPacketBytes = 1000;
constexpr DWORD kMinImageBytes = 65536;
constexpr DWORD kMinBootBytes = 16384;
constexpr int kFirstRetries = 3;
constexpr int kRetriesAfterGoodPacket = 4;
constexpr int kMinNamePosition = 5;
constexpr const char* kImageMarker = ".bin.DCZ";
constexpr const char* kBootProgram = "RAMDLM.bin";
constexpr SHORT kResendPacket = 2;

// Progress texts (string resources of the server).
enum ProgressText : UINT {
    kChecking = 102,
    kImageMissing = 103,
    kImageNameInvalid = 104,
    kBootMissing = 105,
    kCrcFileMissing = 106,
    kImageCrcWrong = 107,
    kBootCrcWrong = 108,
    kCrcIncomplete = 109,
    kImageTooShort = 110,
    kUploadStarts = 111,
    kSendingImage = 112,
    kSendingBoot = 113,
    kBootFailed = 114,
    kException = 115,
    kBootTooShort = 116,
    kPositionWrong = 117,
    kPacketFailed = 118,
    kInvalidAnswers = 119,
    kBoardMismatch = 124,
};

using FileBytes = std::vector<char>;

std::optional<FileBytes> ReadWholeFile(const CString& path) {
    std::ifstream file(win::PosixPath(path.GetString()), std::ios::binary);
    if (!file)
        return std::nullopt;
    return FileBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool Exists(const CString& path) {
    return GetFileAttributes(path.GetString()) != INVALID_FILE_ATTRIBUTES;
}

DWORD Crc32(const FileBytes& bytes) {
    zuk::Ccrc32 crc;
    return crc.crc32block(bytes.data(), bytes.size());
}

// The folder part of a path, its last separator included; empty without one.
CString FolderOf(const CString& path) {
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return slash < 0 ? CString() : path.Left(slash + 1);
}

VARIANT IntVariant(std::int32_t value) {
    VARIANT variant;
    VariantInit(&variant);
    CVariantArg::Write<std::int32_t>(&variant, value);
    return variant;
}

void SetRange(IZukProgressCtrl* control, std::int32_t maximum) {
    VARIANT empty;
    VariantInit(&empty);
    control->SetRange(IntVariant(0), IntVariant(maximum), empty);
}

// Outcome of the checksum file's entries against the image, the boot program and the board.
enum class CrcCheck { Passed, BoardMismatch, ImageWrong, BootWrong, Incomplete };

CrcCheck CheckSums(zuk::DString text, DWORD imageCrc, DWORD bootCrc, const CString& board) {
    bool imageChecked = false;
    bool bootChecked = false;
    CString key, value, rest;
    while (zuk::CInitParser::GetNextToken(text, key, value, rest)) {
        if (key.CompareNoCase("BOARD") == 0) {
            const bool matches =
                !board.IsEmpty() && (value.CompareNoCase(board) == 0 ||
                                     (board.CompareNoCase("Trovibox") == 0 && value.CompareNoCase("QV") == 0));
            if (!matches)
                return CrcCheck::BoardMismatch;
        } else if (key.CompareNoCase("FIRMWARECRC") == 0) {
            if (std::strtoul(value.GetString(), nullptr, 16) != imageCrc)
                return CrcCheck::ImageWrong;
            imageChecked = true;
        } else if (key.CompareNoCase("DLMCRC") == 0) {
            if (std::strtoul(value.GetString(), nullptr, 16) != bootCrc)
                return CrcCheck::BootWrong;
            bootChecked = true;
        }
    }
    return imageChecked && bootChecked ? CrcCheck::Passed : CrcCheck::Incomplete;
}

struct Refusal {
    CrcCheck check;
    const char* log;
    UINT text;
};
constexpr Refusal kCrcRefusals[] = {
    {CrcCheck::BoardMismatch,
     "CVardoConnection::UploadFirmware - supplied files does not fit into connected board type", kBoardMismatch},
    {CrcCheck::ImageWrong, "CVardoConnection::UploadFirmware - crc of firmware file is invalid!", kImageCrcWrong},
    {CrcCheck::BootWrong, "CVardoConnection::UploadFirmware - crc of bootloader is invalid!", kBootCrcWrong},
    {CrcCheck::Incomplete, "CVardoConnection::UploadFirmware - missing crc", kCrcIncomplete},
};
constexpr DWORD kCrcRefusalMs = 5000;
constexpr DWORD kFileRefusalMs = 4000;
constexpr DWORD kUploadRefusalMs = 10000;

} // namespace

STDMETHODIMP CVardoConnection::UploadNewFirmware(BSTR PathToFirmware, IZukProgressCtrl* pZukProgressCtrl,
                                                 VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    CComPtr<IZukProgressCtrl> control(pZukProgressCtrl);
    bool uploaded = false;
    try {
        uploaded = SendFirmware(PathToFirmware, control);
    } catch (...) {
        LogLine(CMonitor::Error, "CVardoConnection::UploadNewFirmware - exception");
    }
    CVariantArg::Write<bool>(bResult, uploaded);
    return S_OK;
}

bool CVardoConnection::SendFirmware(BSTR path, IZukProgressCtrl* control) {
    if (!LinkOrLog(CMonitor::Notice, "CVardoConnection::UploadFirmware - no connection"))
        return false;
    // Every refusal leaves its text readable in the control for a while.
    const auto refuse = [control](const char* log, UINT text, DWORD ms) {
        LogLine(CMonitor::Error, log);
        Progress(control, text, ms);
        return false;
    };
    try {
        if (control != nullptr) {
            SetRange(control, 145);
            CComVariant previous; // the control's previous position, of no use here
            control->SetPos(IntVariant(0), &previous);
        }
        Progress(control, kChecking, 200);
        const CString image = zuk::CStringUtility::bstrToCString(path);
        if (!Exists(image))
            return refuse("CVardoConnection::UploadFirmware - file does not exist", kImageMissing, kFileRefusalMs);
        if (image.Find(kImageMarker) < kMinNamePosition)
            return refuse("CVardoConnection::UploadFirmware - invalid firmware file", kImageNameInvalid,
                          kFileRefusalMs);
        const CString boot = FolderOf(image) + kBootProgram;
        const CString sums = image.Left(image.GetLength() - 7) + "crc";
        if (!Exists(boot))
            return refuse("CVardoConnection::UploadFirmware - boot program does not exist", kBootMissing,
                          kFileRefusalMs);
        if (!Exists(sums))
            return refuse("CVardoConnection::UploadFirmware - crc checksum file does not exist", kCrcFileMissing,
                          kFileRefusalMs);
        LogLine(CMonitor::Info, "CVardoConnection::UploadFirmware - testing crc's of supplied files...");
        const std::optional<FileBytes> imageBytes = ReadWholeFile(image);
        const std::optional<FileBytes> bootBytes = ReadWholeFile(boot);
        const std::optional<FileBytes> sumText = ReadWholeFile(sums);
        if (!imageBytes || !bootBytes || !sumText)
            return refuse("CVardoConnection::UploadFirmware - exception", kException, kFileRefusalMs);
        const CrcCheck check = CheckSums(zuk::DString(sumText->data(), static_cast<long>(sumText->size())),
                                         Crc32(*imageBytes), Crc32(*bootBytes), m_boardName);
        for (const Refusal& refusal : kCrcRefusals)
            if (refusal.check == check)
                return refuse(refusal.log, refusal.text, kCrcRefusalMs);
        if (bootBytes->size() < kMinBootBytes)
            return refuse("CVardoConnection::UploadFirmware - bootloader file is invalid", kBootTooShort,
                          kFileRefusalMs);
        if (imageBytes->size() < kMinImageBytes)
            return refuse("CVardoConnection::UploadFirmware - firmware file invalid", kImageTooShort, kCrcRefusalMs);
        LogLine(CMonitor::Info, "CVardoConnection::UploadFirmware - firmware files ok. Start uploading...");
        if (control != nullptr)
            SetRange(control, static_cast<std::int32_t>(imageBytes->size() / kFirmwarePacketBytes +
                                                        bootBytes->size() / kBootPacketBytes + 15));
        Progress(control, kUploadStarts, 800);
        if (!SendFirmwareImage(*imageBytes, control) || !SendBootProgram(*bootBytes, control))
            return false;
        LogLine(CMonitor::Info,
                "CVardoConnection::UploadFirmware - successfully done. Flashing starts automatically...");
        LogLine(CMonitor::Notice,
                "CVardoConnection::UploadFirmware - wait for at least 90 seconds before reconnecting!");
        return true;
    } catch (...) {
        return refuse("CVardoConnection::UploadFirmware - exception", kException, kFileRefusalMs);
    }
}

bool CVardoConnection::SendFirmwareImage(const std::vector<char>& image, IZukProgressCtrl* control) {
    const DWORD size = static_cast<DWORD>(image.size());
    DWORD position = 0;
    int retries = kFirstRetries;
    while (position < size) {
        const DWORD count = std::min(kFirmwarePacketBytes, size - position);
        zuk::DString packet(image.data() + position, static_cast<long>(count));
        position += count;
        LogFormat(CMonitor::Info, "CVardoConnection::UploadFirmware - sending %.1f kBytes (%.0f%%)", count / 1024.0,
                  100.0 * position / size);
        Progress(control, kSendingImage, 2);
        const WORD crc = CalcCRC16Bytes(count, reinterpret_cast<const BYTE*>(image.data() + position - count), 0);
        const SHORT code = Exchange(kFirmwarePacket, packet, kPacketTimeout);
        if (code >= 1 && packet.laenge() == 6) {
            CRecordCursor answer(packet);
            const DWORD held = answer.ReadAt<std::uint32_t>(0);
            const WORD deviceCrc = answer.ReadAt<std::uint16_t>(4);
            if (code == kResendPacket) {
                if (--retries <= 0) {
                    LogLine(CMonitor::Error, "CVardoConnection::UploadFirmware - failed - restart device!");
                    Progress(control, kPacketFailed, kUploadRefusalMs);
                    return false;
                }
                position -= count;
                if (held != position) {
                    Progress(control, kPacketFailed, kUploadRefusalMs);
                    return false;
                }
                LogLine(CMonitor::Error,
                        "CVardoConnection::UploadFirmware -  datapacket failed - trying to resend it...");
                win::Clock::SleepMs(4500);
                continue;
            }
            if (held != position) {
                LogLine(CMonitor::Error,
                        "CVardoConnection::UploadFirmware - previous upload/datapacket failed - wait for 60 "
                        "seconds or reboot device!");
                Progress(control, kPositionWrong, kUploadRefusalMs);
                return false;
            }
            if (deviceCrc != crc) {
                LogLine(CMonitor::Error,
                        "CVardoConnection::UploadFirmware - invald packet crc - try to restart device!");
                Progress(control, kPacketFailed, kUploadRefusalMs);
                return false;
            }
            retries = kRetriesAfterGoodPacket;
            continue;
        }
        if (--retries <= 0) {
            LogLine(CMonitor::Error,
                    "CVardoConnection::UploadFirmware - invalid response -> upload aborted. Wait for 60 "
                    "seconds or reboot device!");
            Progress(control, kInvalidAnswers, kUploadRefusalMs);
            return false;
        }
        LogLine(CMonitor::Notice, "CVardoConnection::UploadFirmware - invalid response - trying to resend package...");
        position -= count;
        win::Clock::SleepMs(4800);
    }
    LogLine(CMonitor::Info, "CVardoConnection::UploadFirmware - successfull done. Start sending boot program ...");
    win::Clock::SleepMs(5);
    return true;
}

bool CVardoConnection::SendBootProgram(const std::vector<char>& boot, IZukProgressCtrl* control) {
    const DWORD size = static_cast<DWORD>(boot.size());
    DWORD position = 0;
    int retries = kFirstRetries;
    while (position < size) {
        const DWORD count = std::min(kBootPacketBytes, size - position);
        const BYTE* data = reinterpret_cast<const BYTE*>(boot.data() + position);
        zuk::DString packet;
        packet.addstr("\0\0\0\0\0\0\0\0\0\0", 10);
        CRecordCursor header(packet);
        header.Write<std::uint32_t>(position);
        header.Write<std::uint32_t>(size);
        header.Write<std::uint16_t>(CalcCRC16Bytes(count, data, 0));
        packet.addstr(reinterpret_cast<const char*>(data), static_cast<long>(count));
        position += count;
        LogFormat(CMonitor::Info, "CVardoConnection::UploadFirmware - sending %.1f kBytes (%.0f%%)", count / 1024.0,
                  100.0 * position / size);
        Progress(control, kSendingBoot, 0);
        // The device starts flashing on the last packet and answers it no more.
        const bool last = position >= size;
        win::Clock::SleepMs(2);
        const SHORT code = Exchange(kBootPacket, packet, last ? 0 : kPacketTimeout);
        if (code == 1 || last) {
            retries = kFirstRetries;
            continue;
        }
        if (--retries <= 0) {
            LogLine(CMonitor::Error,
                    "CVardoConnection::UploadFirmware - invalid response -> upload aborted -> wait for at "
                    "least 60 seconds for a new try !!");
            Progress(control, kBootFailed, kFileRefusalMs);
            return false;
        }
        position -= count;
        LogLine(CMonitor::Notice, "CVardoConnection::UploadFirmware - invalid response - trying to resend package...");
        win::Clock::SleepMs(3500);
    }
    return true;
}
