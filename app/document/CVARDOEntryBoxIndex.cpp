#include "app/document/CVARDOEntryBoxIndex.h"

#include "app/document/CVARDODrawObject.h"
#include "win/CodePage.h"

std::string CVARDOEntryBoxIndex::Folded(const CString& text) {
    std::string folded(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    for (char& c : folded)
        c = win::ToLowerCp1252(c);
    return folded;
}

void CVARDOEntryBoxIndex::Enter(CVARDODrawObject* object, Keys& keys) {
    keys.box = CVARDODrawObject::IsEntryBox(object);
    if (!keys.box)
        return;
    keys.tableId = Folded(object->GetTableId());
    keys.position = Position(object->GetXPosition(), object->GetYPosition(), object->GetZPosition());
    m_byTableId[keys.tableId].emplace(keys.order, object);
    m_byPosition[keys.position].emplace(keys.order, object);
}

void CVARDOEntryBoxIndex::Leave(CVARDODrawObject* object, const Keys& keys) {
    if (!keys.box)
        return;
    const auto byTableId = m_byTableId.find(keys.tableId);
    if (byTableId != m_byTableId.end() && byTableId->second.erase({keys.order, object}) > 0 &&
        byTableId->second.empty())
        m_byTableId.erase(byTableId);
    const auto byPosition = m_byPosition.find(keys.position);
    if (byPosition != m_byPosition.end() && byPosition->second.erase({keys.order, object}) > 0 &&
        byPosition->second.empty())
        m_byPosition.erase(byPosition);
}

void CVARDOEntryBoxIndex::Take(CVARDODrawObject* object) {
    if (object == nullptr) {
        m_usable = false;
        return;
    }
    Keys& keys = m_keys[object];
    keys.order = m_next++;
    Enter(object, keys);
}

bool CVARDOEntryBoxIndex::Follow(const Objects& objects) {
    const INT_PTR count = objects.GetCount();
    const CVARDODrawObject* head = count > 0 ? objects.GetHead() : nullptr;
    const CVARDODrawObject* tail = count > 0 ? objects.GetTail() : nullptr;
    if (!m_valid || count != m_count || head != m_head || tail != m_tail) {
        m_keys.clear();
        m_byTableId.clear();
        m_byPosition.clear();
        m_usable = true;
        m_next = 0;
        for (POSITION position = objects.GetHeadPosition(); position != nullptr;)
            Take(objects.GetNext(position));
        // The same object twice in the list: its first place would be lost.
        m_usable = m_usable && static_cast<INT_PTR>(m_keys.size()) == count;
        m_valid = true;
        m_count = count;
        m_head = head;
        m_tail = tail;
    }
    return m_usable;
}

void CVARDOEntryBoxIndex::Added(const Objects& objects, CVARDODrawObject* object) {
    if (!m_valid || objects.GetCount() != m_count + 1 || objects.GetTail() != object || m_keys.count(object) > 0) {
        m_valid = false;
        return;
    }
    Take(object);
    m_count = objects.GetCount();
    m_head = objects.GetHead();
    m_tail = object;
}

void CVARDOEntryBoxIndex::Changed(CVARDODrawObject* object) {
    const auto found = m_valid ? m_keys.find(object) : m_keys.end();
    if (found == m_keys.end())
        return; // not in the list, or the index is built anew at the next question anyway
    Leave(object, found->second);
    Enter(object, found->second);
}

template <class Map, class Key> CVARDODrawObject* CVARDOEntryBoxIndex::First(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() && !found->second.empty() ? found->second.begin()->second : nullptr;
}

CVARDODrawObject* CVARDOEntryBoxIndex::WithTableId(const Objects& objects, const CString& tableId, bool& usable) {
    usable = Follow(objects);
    return usable ? First(m_byTableId, Folded(tableId)) : nullptr;
}

CVARDODrawObject* CVARDOEntryBoxIndex::WithPosition(const Objects& objects, int x, int y, int z, bool& usable) {
    usable = Follow(objects);
    return usable ? First(m_byPosition, Position(x, y, z)) : nullptr;
}
