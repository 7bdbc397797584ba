// A doubly linked list of values, walked with POSITION. Reading from an empty list or through
// a null POSITION throws a new CInvalidArgException instead of reading freed or absent nodes.
#pragma once

#include "afx/CException.h"
#include "afx/CObject.h"
#include "afx/Position.h"

template <class TYPE, class ARG_TYPE = const TYPE&> class CList : public CObject {
public:
    // The block size of the class library's node allocator; nodes are allocated one by one here.
    explicit CList(INT_PTR blockSize = 10) { static_cast<void>(blockSize); }
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    TYPE& GetHead() { return Checked(m_head)->value; }
    const TYPE& GetHead() const { return Checked(m_head)->value; }
    TYPE& GetTail() { return Checked(m_tail)->value; }
    const TYPE& GetTail() const { return Checked(m_tail)->value; }

    TYPE RemoveHead() {
        TYPE value = GetHead();
        Unlink(m_head);
        return value;
    }
    TYPE RemoveTail() {
        TYPE value = GetTail();
        Unlink(m_tail);
        return value;
    }

    POSITION AddHead(ARG_TYPE element) { return LinkBefore(m_head, element); }
    POSITION AddTail(ARG_TYPE element) { return LinkAfter(m_tail, element); }
    void AddHead(const CList* list) {
        for (Node* node = list ? list->m_tail : nullptr; node; node = node->prev)
            AddHead(node->value);
    }
    void AddTail(const CList* list) {
        for (Node* node = list ? list->m_head : nullptr; node; node = node->next)
            AddTail(node->value);
    }
    void RemoveAll() {
        while (m_head)
            Unlink(m_head);
    }

    POSITION GetHeadPosition() const { return ToPosition(m_head); }
    POSITION GetTailPosition() const { return ToPosition(m_tail); }
    // The element at position; position moves on to the next (null after the last).
    TYPE& GetNext(POSITION& position) { return Step(position, &Node::next); }
    const TYPE& GetNext(POSITION& position) const { return Step(position, &Node::next); }
    TYPE& GetPrev(POSITION& position) { return Step(position, &Node::prev); }
    const TYPE& GetPrev(POSITION& position) const { return Step(position, &Node::prev); }

    TYPE& GetAt(POSITION position) { return Checked(FromPosition(position))->value; }
    const TYPE& GetAt(POSITION position) const { return Checked(FromPosition(position))->value; }
    void SetAt(POSITION position, ARG_TYPE element) { Checked(FromPosition(position))->value = element; }
    void RemoveAt(POSITION position) { Unlink(Checked(FromPosition(position))); }

    POSITION InsertBefore(POSITION position, ARG_TYPE element) {
        return position ? LinkBefore(Checked(FromPosition(position)), element) : AddHead(element);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE element) {
        return position ? LinkAfter(Checked(FromPosition(position)), element) : AddTail(element);
    }

    // The first element equal to value after startAfter (from the head when null), or null.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
        Node* node = startAfter ? Checked(FromPosition(startAfter))->next : m_head;
        for (; node; node = node->next)
            if (node->value == value)
                return ToPosition(node);
        return nullptr;
    }
    // The element with a 0-based index, or null outside the list.
    POSITION FindIndex(INT_PTR index) const {
        if (index < 0 || index >= m_count)
            return nullptr;
        Node* node = m_head;
        while (index-- > 0)
            node = node->next;
        return ToPosition(node);
    }

private:
    struct Node {
        TYPE value;
        Node* prev;
        Node* next;
    };

    static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* FromPosition(POSITION position) { return reinterpret_cast<Node*>(position); }
    static Node* Checked(Node* node) {
        if (!node)
            AfxThrowInvalidArgException();
        return node;
    }

    TYPE& Step(POSITION& position, Node* Node::*direction) const {
        Node* node = Checked(FromPosition(position));
        position = ToPosition(node->*direction);
        return node->value;
    }

    POSITION LinkBefore(Node* next, ARG_TYPE element) {
        Node* prev = next ? next->prev : m_tail;
        return Link(prev, next, element);
    }
    POSITION LinkAfter(Node* prev, ARG_TYPE element) {
        Node* next = prev ? prev->next : m_head;
        return Link(prev, next, element);
    }
    POSITION Link(Node* prev, Node* next, ARG_TYPE element) {
        Node* node = new Node{TYPE(element), prev, next};
        (prev ? prev->next : m_head) = node;
        (next ? next->prev : m_tail) = node;
        ++m_count;
        return ToPosition(node);
    }
    void Unlink(Node* node) {
        (node->prev ? node->prev->next : m_head) = node->next;
        (node->next ? node->next->prev : m_tail) = node->prev;
        --m_count;
        delete node;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
};
