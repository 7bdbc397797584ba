/*
 * Stores bitmaps in three parallel heap arrays: one buffer with the pixel bytes back to back, one
 * with the headers and one with the byte offset of each bitmap's start. A bitmap's length is not
 * stored but follows from the next offset, or from the total for the last entry. Public operations
 * take the named mutex first and give their failure value when they don't get it in time. Each
 * change of the buffer ends by pointing the headers at it again, since realloc may move it.
 */
#include "app/ui/controls/CVARDOBitmapArray.h"

#include "app/core/Guard.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr char kMutexName[] = "MutexToProtectBitmapArray";

} // namespace

CVARDOBitmapArray::Lock::Lock(HANDLE mutex, DWORD milliseconds) : m_mutex(mutex), m_held(false) {
    // Without a mutex handle the lock counts as not held, so the operations of the list fail
    // instead of running unprotected.
    if (m_mutex == nullptr)
        return;
    const DWORD result = ::WaitForSingleObject(m_mutex, milliseconds);
    // An abandoned mutex is still handed over: the waiter owns it and must release it.
    m_held = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED_0;
}

CVARDOBitmapArray::Lock::~Lock() {
    // A wait that timed out gave no ownership, so there is nothing to release then.
    if (m_held)
        ::ReleaseMutex(m_mutex);
}

// The mutex is created without an owner; if the name already exists, CreateMutex opens the
// existing one, which is how the lists come to share it.
CVARDOBitmapArray::CVARDOBitmapArray() : m_mutex(::CreateMutex(nullptr, FALSE, kMutexName)) {}

CVARDOBitmapArray::~CVARDOBitmapArray() {
    FreeAll();
    if (m_mutex != nullptr)
        ::CloseHandle(m_mutex);
}

int CVARDOBitmapArray::GetBmpLenght(const BITMAP& bitmap) {
    if (bitmap.bmWidth <= 0 || bitmap.bmHeight <= 0) {
        vardo::LogFailure("CVARDOBitmapArray::GetBmpLenght - Invalid bitmap width or height");
        return 0;
    }
    // Row bits are rounded up to a multiple of 32 before the division: 5 pixels of 24 bits are 120
    // bits, rounded to 128, so 16 bytes a row and 48 bytes for 3 rows. The 64-bit type keeps the
    // product of the row from overflowing.
    const long long bits = static_cast<long long>(bitmap.bmBitsPixel) * bitmap.bmWidth * bitmap.bmPlanes;
    return static_cast<int>(((bits + 31) & ~31LL) / 8 * bitmap.bmHeight);
}

unsigned char* CVARDOBitmapArray::ReadBits(CBitmap* bitmap, BITMAP& header, int& length) {
    length = 0;
    header = BITMAP{};
    if (bitmap == nullptr || bitmap->GetBitmap(&header) == 0)
        return nullptr;
    // From here on a null result with a length other than 0 means that memory ran out, while
    // length 0 means an unusable bitmap; AddCBitmap tells its two failures apart by this.
    length = GetBmpLenght(header);
    if (length == 0)
        return nullptr;
    auto* bits = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(length)));
    if (bits == nullptr)
        return nullptr;
    // GetBitmapBits may copy fewer bytes than asked for, and the rest of the buffer then stays
    // zero.
    std::memset(bits, 0, static_cast<size_t>(length));
    bitmap->GetBitmapBits(static_cast<DWORD>(length), bits);
    header.bmBits = bits;
    return bits;
}

int CVARDOBitmapArray::AddCBitmap(CBitmap* bitmap) {
    return vardo::Guarded("CVARDOBitmapArray::AddCBitmap", -1, [&]() -> int {
        BITMAP header{};
        int length = 0;
        unsigned char* bits = ReadBits(bitmap, header, length);
        if (length == 0) {
            vardo::LogFailure("CVARDOBitmapArray::AddCBitmap - Invalid bitmap structure");
            return -1;
        }
        if (bits == nullptr) {
            vardo::LogFailure("CVARDOBitmapArray::AddCBitmap - Memory error");
            return -1;
        }
        // Add copies the bytes into the list's own buffer, so the temporary one is freed whatever
        // the result.
        const int index = Add(header);
        std::free(bits);
        return index;
    });
}

int CVARDOBitmapArray::Add(const BITMAP& bitmap) {
    return vardo::Guarded("CVARDOBitmapArray::Add", -1, [&]() -> int {
        if (bitmap.bmBits == nullptr) {
            vardo::LogFailure("CVARDOBitmapArray::Add - Invalid bitmap data buffer");
            return -1;
        }
        const int length = GetBmpLenght(bitmap);
        if (length == 0) {
            vardo::LogFailure("CVARDOBitmapArray::Add - Invalid bitmap size");
            return -1;
        }
        Lock lock(m_mutex, kAddWait);
        if (!lock.Held())
            return -1;
        auto* data = static_cast<unsigned char*>(std::realloc(m_data, static_cast<size_t>(m_total + length)));
        if (data == nullptr) {
            vardo::LogFailure("CVARDOBitmapArray::Add - Isn't enough available memory for bytes");
            return -1;
        }
        // Each pointer is stored as soon as its realloc succeeds, because the old block is gone by
        // then. Count and total change after all three calls, so a failure halfway leaves the list
        // with its old contents and some spare room.
        m_data = data;
        auto* headers = static_cast<BITMAP*>(std::realloc(m_headers, sizeof(BITMAP) * (m_count + 1)));
        if (headers == nullptr) {
            vardo::LogFailure("CVARDOBitmapArray::Add - Isn't enough available memory for headers");
            return -1;
        }
        m_headers = headers;
        auto* offsets = static_cast<int*>(std::realloc(m_offsets, sizeof(int) * (m_count + 1)));
        if (offsets == nullptr) {
            vardo::LogFailure("CVARDOBitmapArray::Add - Isn't enough available memory for address");
            return -1;
        }
        m_offsets = offsets;
        std::memcpy(m_data + m_total, bitmap.bmBits, static_cast<size_t>(length));
        m_headers[m_count] = bitmap;
        m_offsets[m_count] = m_total;
        ++m_count;
        m_total += length;
        PointHeadersIntoData(); // the data buffer may have moved
        return m_count - 1;
    });
}

BITMAP* CVARDOBitmapArray::GetAt(int index) {
    return vardo::Guarded("CVARDOBitmapArray::GetAt", static_cast<BITMAP*>(nullptr), [&]() -> BITMAP* {
        // A Win32 mutex can be taken again by the thread that holds it; Replace and Remove rely on
        // this when they call GetAt under their own lock to check the index.
        Lock lock(m_mutex, kWait);
        if (!lock.Held())
            return nullptr;
        if (index < 0 || index >= m_count) {
            vardo::LogFailure("CVARDOBitmapArray::GetAt - Invalid index");
            return nullptr;
        }
        m_headers[index].bmBits = m_data + m_offsets[index];
        return &m_headers[index];
    });
}

int CVARDOBitmapArray::Replace(int index, CBitmap* bitmap) {
    return vardo::Guarded("CVARDOBitmapArray::Replace", -1, [&]() -> int {
        BITMAP header{};
        int length = 0;
        unsigned char* bits = ReadBits(bitmap, header, length);
        if (length == 0 || bits == nullptr) {
            std::free(bits);
            return -1;
        }
        // The result mixes two kinds of value: -1 when the bitmap could not be read, otherwise the
        // BOOL of the other overload, so 0 is a failure too and 1 is success.
        const int result = Replace(index, header);
        std::free(bits);
        return result;
    });
}

BOOL CVARDOBitmapArray::Replace(int index, const BITMAP& bitmap) {
    return vardo::Guarded("CVARDOBitmapArray::Replace", FALSE, [&]() -> BOOL {
        Lock lock(m_mutex, kWait);
        if (!lock.Held() || GetAt(index) == nullptr || bitmap.bmBits == nullptr)
            return FALSE;
        const int length = GetBmpLenght(bitmap);
        if (length == 0)
            return FALSE;
        const int start = m_offsets[index];
        const int next = index + 1 < m_count ? m_offsets[index + 1] : m_total;
        // The bytes behind the entry are saved before the realloc, since a smaller block would cut
        // them off. With lengths 100, 40 and 60, replacing entry 1 by 70 bytes gives start 100,
        // next 140 and a new total of 230; the change of 30 moves the last offset from 140 to 170.
        const std::vector<unsigned char> behind(m_data + next, m_data + m_total);
        const int newTotal = start + length + (m_total - next);
        auto* data = static_cast<unsigned char*>(std::realloc(m_data, static_cast<size_t>(newTotal)));
        if (data == nullptr)
            return FALSE;
        m_data = data;
        std::memcpy(m_data + start, bitmap.bmBits, static_cast<size_t>(length));
        if (!behind.empty())
            std::memcpy(m_data + start + length, behind.data(), behind.size());
        m_headers[index] = bitmap;
        const int change = length - (next - start);
        for (int i = index + 1; i < m_count; ++i)
            m_offsets[i] += change;
        m_total += change;
        PointHeadersIntoData();
        return TRUE;
    });
}

BOOL CVARDOBitmapArray::Remove(int index) {
    return vardo::Guarded("CVARDOBitmapArray::Remove", FALSE, [&]() -> BOOL {
        Lock lock(m_mutex, kWait);
        if (!lock.Held() || GetAt(index) == nullptr)
            return FALSE;
        const int length = LengthAt(index);
        if (length > m_total)
            return FALSE;
        // The last entry goes through FreeAll, so the reallocs below never ask for a size of 0.
        if (m_count == 1) {
            FreeAll();
            return TRUE;
        }
        const int start = m_offsets[index];
        std::memmove(m_data + start, m_data + start + length, static_cast<size_t>(m_total - start - length));
        m_total -= length;
        // Entries behind the gap move down one place, and their offsets drop by the removed
        // length. With lengths 100, 40 and 60, removing entry 0 turns the offsets 100 and 140 into
        // 0 and 40.
        for (int i = index; i + 1 < m_count; ++i) {
            m_offsets[i] = m_offsets[i + 1] - length;
            m_headers[i] = m_headers[i + 1];
        }
        --m_count;
        // Shrinking cannot fail in a way that loses data: a refused shrink keeps the larger block.
        if (auto* data = static_cast<unsigned char*>(std::realloc(m_data, static_cast<size_t>(m_total))))
            m_data = data;
        if (auto* headers = static_cast<BITMAP*>(std::realloc(m_headers, sizeof(BITMAP) * m_count)))
            m_headers = headers;
        if (auto* offsets = static_cast<int*>(std::realloc(m_offsets, sizeof(int) * m_count)))
            m_offsets = offsets;
        PointHeadersIntoData();
        return TRUE;
    });
}

void CVARDOBitmapArray::RemoveAll() {
    vardo::Guarded("CVARDOBitmapArray::RemoveAll", [&] {
        Lock lock(m_mutex, kWait);
        if (lock.Held())
            FreeAll();
    });
}

int CVARDOBitmapArray::GetSize() {
    return vardo::Guarded("CVARDOBitmapArray::GetSize", -1, [&]() -> int {
        Lock lock(m_mutex, kWait);
        return lock.Held() ? m_count : -1;
    });
}

// Needs a valid index and offsets in ascending order without gaps, which Add, Replace and Remove
// keep.
int CVARDOBitmapArray::LengthAt(int index) const {
    return (index + 1 < m_count ? m_offsets[index + 1] : m_total) - m_offsets[index];
}

void CVARDOBitmapArray::PointHeadersIntoData() {
    for (int i = 0; i < m_count; ++i)
        m_headers[i].bmBits = m_data + m_offsets[i];
}

// Takes no lock itself: Remove and RemoveAll call it while holding the mutex. Count and total go
// back to 0 with the pointers, so the list can be filled again.
void CVARDOBitmapArray::FreeAll() {
    std::free(m_data);
    std::free(m_headers);
    std::free(m_offsets);
    m_data = nullptr;
    m_headers = nullptr;
    m_offsets = nullptr;
    m_count = 0;
    m_total = 0;
}
