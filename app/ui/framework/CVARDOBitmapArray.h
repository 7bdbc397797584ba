// A list of bitmaps kept as their headers and bits, all bits one after the other in one buffer.
// Every operation holds the machine-wide mutex "MutexToProtectBitmapArray" while it works, so
// that lists in several threads and processes never work at the same time; an operation that
// cannot have it within its wait gives its failure value and changes nothing.
#pragma once

#include "afxwin/gdi/GdiTypes.h"
#include "win/WinTypes.h"

#include <vector>

class CBitmap;

class CVARDOBitmapArray {
public:
    static constexpr const char* kMutexName = "MutexToProtectBitmapArray";
    static constexpr DWORD kAddWait = 10000;
    static constexpr DWORD kWait = 33653;

    CVARDOBitmapArray();
    virtual ~CVARDOBitmapArray();
    CVARDOBitmapArray(const CVARDOBitmapArray&) = delete;
    CVARDOBitmapArray& operator=(const CVARDOBitmapArray&) = delete;

    // The new index, or -1.
    int AddCBitmap(CBitmap* pBitmap);
    int Add(const BITMAP* pBitmap);
    // The stored header, its bits in the list's buffer; valid until the list next changes.
    BITMAP* GetAt(int index);
    int Replace(int index, CBitmap* pBitmap);
    // 1, or 0 when nothing was replaced.
    int Replace(int index, const BITMAP* pBitmap);
    int Remove(int index);
    void RemoveAll();
    // The count, or -1 without the mutex.
    int GetSize();
    // Rows padded to 32 bits, times the height; 0 for a width or height of 0 or less.
    static int GetBmpLenght(const BITMAP* pBitmap);

    // Where each bitmap's bits begin, and the bytes in use: the layout of the one buffer.
    int OffsetOf(int index) const { return m_offsets.at(static_cast<std::size_t>(index)); }
    int Total() const { return m_total; }

private:
    class Hold;
    int NextOffset(int index) const;
    void PointBits();
    // The header and its bits copied out of a bitmap object; the length 0 when it has none.
    static bool ReadBitmap(CBitmap* pBitmap, BITMAP& header, std::vector<BYTE>& bits);

    int m_count = 0;
    int m_total = 0;
    HANDLE m_mutex;
    std::vector<BYTE> m_data;
    std::vector<BITMAP> m_headers;
    std::vector<int> m_offsets;
};
