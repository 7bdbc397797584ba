#include "app/ui/framework/CVARDOBitmapArray.h"

#include "afxwin/gdi/CBitmap.h"
#include "app/core/Guard.h"
#include "win/Synch.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

// The mutex for as long as the object lives, when the wait gets it.
class CVARDOBitmapArray::Hold {
public:
    Hold(HANDLE mutex, DWORD wait) : m_mutex(mutex) {
        const DWORD result = mutex != nullptr ? WaitForSingleObject(mutex, wait) : WAIT_FAILED;
        m_held = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED_0;
    }
    ~Hold() {
        if (m_held)
            ReleaseMutex(m_mutex);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    explicit operator bool() const { return m_held; }

private:
    HANDLE m_mutex;
    bool m_held = false;
};

CVARDOBitmapArray::CVARDOBitmapArray() : m_mutex(CreateMutex(nullptr, FALSE, kMutexName)) {}

CVARDOBitmapArray::~CVARDOBitmapArray() {
    if (m_mutex != nullptr)
        CloseHandle(m_mutex);
}

int CVARDOBitmapArray::GetBmpLenght(const BITMAP* pBitmap) {
    if (pBitmap->bmWidth <= 0 || pBitmap->bmHeight <= 0) {
        vardo::LogFailure("CVARDOBitmapArray::GetBmpLenght - Invalid bitmap width or height");
        return 0;
    }
    const long rowBits = static_cast<long>(pBitmap->bmBitsPixel) * pBitmap->bmWidth * pBitmap->bmPlanes;
    return static_cast<int>(((rowBits + 31) & ~31L) / 8 * pBitmap->bmHeight);
}

int CVARDOBitmapArray::NextOffset(int index) const {
    return index + 1 < m_count ? m_offsets[static_cast<std::size_t>(index + 1)] : m_total;
}

void CVARDOBitmapArray::PointBits() {
    for (int i = 0; i < m_count; ++i)
        m_headers[static_cast<std::size_t>(i)].bmBits = m_data.data() + m_offsets[static_cast<std::size_t>(i)];
}

bool CVARDOBitmapArray::ReadBitmap(CBitmap* pBitmap, BITMAP& header, std::vector<BYTE>& bits) {
    header = BITMAP{};
    if (pBitmap == nullptr || pBitmap->m_hObject == nullptr ||
        ::GetObject(pBitmap->m_hObject, sizeof header, &header) == 0)
        return false;
    const int length = GetBmpLenght(&header);
    if (length == 0)
        return false;
    bits.assign(static_cast<std::size_t>(length), 0);
    pBitmap->GetBitmapBits(static_cast<DWORD>(length), bits.data());
    header.bmBits = bits.data();
    return true;
}

int CVARDOBitmapArray::AddCBitmap(CBitmap* pBitmap) {
    return vardo::Guarded("CVARDOBitmapArray::AddCBitmap", -1, [&] {
        BITMAP header;
        std::vector<BYTE> bits;
        try {
            if (!ReadBitmap(pBitmap, header, bits)) {
                vardo::LogFailure("CVARDOBitmapArray::AddCBitmap - Invalid bitmap structure");
                return -1;
            }
        } catch (const std::bad_alloc&) {
            vardo::LogFailure("CVARDOBitmapArray::AddCBitmap - Memory error");
            return -1;
        }
        return Add(&header);
    });
}

int CVARDOBitmapArray::Add(const BITMAP* pBitmap) {
    return vardo::Guarded("CVARDOBitmapArray::Add", -1, [&] {
        if (pBitmap == nullptr || pBitmap->bmBits == nullptr) {
            vardo::LogFailure("CVARDOBitmapArray::Add - Invalid bitmap data buffer");
            return -1;
        }
        const int length = GetBmpLenght(pBitmap);
        if (length == 0) {
            vardo::LogFailure("CVARDOBitmapArray::Add - Invalid bitmap size");
            return -1;
        }
        Hold hold(m_mutex, kAddWait);
        if (!hold)
            return -1;
        const struct {
            std::function<void()> grow;
            const char* failure;
        } steps[] = {
            {[&] { m_data.resize(static_cast<std::size_t>(m_total + length)); },
             "CVARDOBitmapArray::Add - Isn't enough available memory for bytes"},
            {[&] { m_headers.resize(static_cast<std::size_t>(m_count + 1)); },
             "CVARDOBitmapArray::Add - Isn't enough available memory for headers"},
            {[&] { m_offsets.resize(static_cast<std::size_t>(m_count + 1)); },
             "CVARDOBitmapArray::Add - Isn't enough available memory for address"},
        };
        for (const auto& step : steps) {
            try {
                step.grow();
            } catch (const std::bad_alloc&) {
                vardo::LogFailure(step.failure);
                m_data.resize(static_cast<std::size_t>(m_total));
                m_headers.resize(static_cast<std::size_t>(m_count));
                m_offsets.resize(static_cast<std::size_t>(m_count));
                PointBits();
                return -1;
            }
        }
        std::memcpy(m_data.data() + m_total, pBitmap->bmBits, static_cast<std::size_t>(length));
        m_headers[static_cast<std::size_t>(m_count)] = *pBitmap;
        m_offsets[static_cast<std::size_t>(m_count)] = m_total;
        ++m_count;
        m_total += length;
        PointBits();
        return m_count - 1;
    });
}

BITMAP* CVARDOBitmapArray::GetAt(int index) {
    return vardo::Guarded("CVARDOBitmapArray::GetAt", static_cast<BITMAP*>(nullptr), [&]() -> BITMAP* {
        Hold hold(m_mutex, kWait);
        if (!hold)
            return nullptr;
        if (index < 0 || index >= m_count) {
            vardo::LogFailure("CVARDOBitmapArray::GetAt - Invalid index");
            return nullptr;
        }
        BITMAP& header = m_headers[static_cast<std::size_t>(index)];
        header.bmBits = m_data.data() + m_offsets[static_cast<std::size_t>(index)];
        return &header;
    });
}

int CVARDOBitmapArray::Replace(int index, CBitmap* pBitmap) {
    return vardo::Guarded("CVARDOBitmapArray::Replace", -1, [&] {
        BITMAP header;
        std::vector<BYTE> bits;
        try {
            if (!ReadBitmap(pBitmap, header, bits))
                return -1;
        } catch (const std::bad_alloc&) {
            return -1;
        }
        return Replace(index, &header);
    });
}

// Refuses a header without bits, as Add does.
int CVARDOBitmapArray::Replace(int index, const BITMAP* pBitmap) {
    return vardo::Guarded("CVARDOBitmapArray::Replace", 0, [&] {
        if (pBitmap == nullptr || pBitmap->bmBits == nullptr)
            return 0;
        Hold hold(m_mutex, kWait);
        if (!hold || GetAt(index) == nullptr)
            return 0;
        const int length = GetBmpLenght(pBitmap);
        if (length == 0)
            return 0;
        const int oldOffset = m_offsets[static_cast<std::size_t>(index)];
        const int next = NextOffset(index);
        try {
            const std::vector<BYTE> behind(m_data.begin() + next, m_data.begin() + m_total);
            std::vector<BYTE> data(static_cast<std::size_t>(oldOffset + length) + behind.size());
            std::copy(m_data.begin(), m_data.begin() + oldOffset, data.begin());
            std::memcpy(data.data() + oldOffset, pBitmap->bmBits, static_cast<std::size_t>(length));
            std::copy(behind.begin(), behind.end(), data.begin() + oldOffset + length);
            m_data.swap(data);
        } catch (const std::bad_alloc&) {
            return 0;
        }
        m_headers[static_cast<std::size_t>(index)] = *pBitmap;
        const int difference = length - (next - oldOffset);
        for (int i = index + 1; i < m_count; ++i)
            m_offsets[static_cast<std::size_t>(i)] += difference;
        m_total += difference;
        PointBits();
        return 1;
    });
}

int CVARDOBitmapArray::Remove(int index) {
    return vardo::Guarded("CVARDOBitmapArray::Remove", 0, [&] {
        Hold hold(m_mutex, kWait);
        if (!hold)
            return 0;
        BITMAP* header = GetAt(index);
        if (header == nullptr)
            return 0;
        const int length = GetBmpLenght(header);
        if (length == 0 || length > m_total)
            return 0;
        const int offset = m_offsets[static_cast<std::size_t>(index)];
        m_data.erase(m_data.begin() + offset, m_data.begin() + offset + length);
        m_headers.erase(m_headers.begin() + index);
        m_offsets.erase(m_offsets.begin() + index);
        --m_count;
        m_total -= length;
        for (int i = index; i < m_count; ++i)
            m_offsets[static_cast<std::size_t>(i)] -= length;
        if (m_count == 0) {
            RemoveAll();
            return 1;
        }
        PointBits();
        return 1;
    });
}

void CVARDOBitmapArray::RemoveAll() {
    vardo::Guarded("CVARDOBitmapArray::RemoveAll", false, [&] {
        Hold hold(m_mutex, kWait);
        if (!hold)
            return false;
        std::vector<BYTE>().swap(m_data);
        std::vector<BITMAP>().swap(m_headers);
        std::vector<int>().swap(m_offsets);
        m_count = 0;
        m_total = 0;
        return true;
    });
}

int CVARDOBitmapArray::GetSize() {
    return vardo::Guarded("CVARDOBitmapArray::GetSize", -1, [&] {
        Hold hold(m_mutex, kWait);
        return hold ? m_count : -1;
    });
}
