// A growable list of bitmaps held as raw headers and bits in one byte buffer (Part 12.123).
// Every operation takes the machine-wide mutex "MutexToProtectBitmapArray", so all bitmap
// lists of all processes share one lock.
#pragma once

#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/GdiTypes.h"
#include "win/Synch.h"

class CVARDOBitmapArray {
public:
    CVARDOBitmapArray();
    virtual ~CVARDOBitmapArray();
    CVARDOBitmapArray(const CVARDOBitmapArray&) = delete;
    CVARDOBitmapArray& operator=(const CVARDOBitmapArray&) = delete;

    int AddCBitmap(CBitmap* bitmap);
    int Add(const BITMAP& bitmap);
    // The stored header, its bits pointing into the list's buffer; valid until the next change.
    BITMAP* GetAt(int index);
    int Replace(int index, CBitmap* bitmap);
    BOOL Replace(int index, const BITMAP& bitmap);
    BOOL Remove(int index);
    void RemoveAll();
    int GetSize();
    // Rows padded to 32 bits times the height; 0 (logged) for a width or height of 0 or less.
    static int GetBmpLenght(const BITMAP& bitmap);

private:
    static constexpr DWORD kAddWait = 10000;
    static constexpr DWORD kWait = 33653;

    // Holds the mutex for one operation: taken in the constructor, released in the destructor.
    class Lock {
    public:
        Lock(HANDLE mutex, DWORD milliseconds);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        bool Held() const { return m_held; }

    private:
        HANDLE m_mutex;
        bool m_held;
    };

    int LengthAt(int index) const;
    void PointHeadersIntoData();
    void FreeAll();
    // Reads a bitmap object's header and bits into a buffer the caller frees; 0 length on failure.
    static unsigned char* ReadBits(CBitmap* bitmap, BITMAP& header, int& length);

    int m_count = 0;
    int m_total = 0;
    HANDLE m_mutex = nullptr;
    unsigned char* m_data = nullptr;
    BITMAP* m_headers = nullptr;
    int* m_offsets = nullptr;
};
