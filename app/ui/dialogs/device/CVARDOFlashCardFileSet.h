// The file set a memory card carries before it goes into a device: the info file QRN.INF with
// the data files' length, the application and image files JAVA.APL and IMG.DAT, and the data
// files QRN.DAT, QRN001.DAT, ... into which the device logs. The device link's card reader opens
// the same files. Every number is little-endian, every sector 512 bytes.
#pragma once

#include "afx/CString.h"
#include "app/ui/dialogs/device/CVARDOFlashCardProgress.h"
#include "win/WinTypes.h"

#include <cstdint>
#include <vector>

// How a reservation for logged data is split into data files.
struct CVARDOFlashCardPlan {
    int m_nFiles = 1;
    int m_nMBytesPerFile = 0;
};

class CVARDOFlashCardFileSet {
public:
    static constexpr int kSectorBytes = 512;
    static constexpr int kSectorsPerMByte = 2048;
    // The card keeps this much room beside the reservation for the three fixed files.
    static constexpr int kReservedMBytes = 3;
    // Above this a reservation is split into files of a hundredth of it or so.
    static constexpr int kLargestSingleFileMBytes = 2000;
    static constexpr int kInfoSectors = 128;
    static constexpr int kApplicationSectors = 1920;
    static constexpr int kImageSectors = 3840;

    // The data files for `useMBytes` on a card of `sizeMBytes`: the reservation cut to the card
    // less the fixed files, then split; FALSE when a data file would be 1 MB or less.
    static BOOL MakePlan(int useMBytes, double sizeMBytes, CVARDOFlashCardPlan& plan);
    // The file set in the root `driveRoot` (which ends with its separator), with the pauses the
    // card needs between files; TRUE only when every file was created, written and closed.
    static BOOL Write(const CString& driveRoot, const CVARDOFlashCardPlan& plan,
                      CVARDOFlashCardProgress* progress = nullptr);

    // The header sector of the info file.
    static std::vector<std::uint8_t> InfoHeader(const CVARDOFlashCardPlan& plan);
    // The name of data file `index` (0 is QRN.DAT) below `driveRoot`.
    static CString DataFileName(const CString& driveRoot, int index);
    // The steps the progress bar is given: 101 more than Write makes, so it ends short of full.
    static int ProgressRange(const CVARDOFlashCardPlan& plan);
};
