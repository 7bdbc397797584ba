// The program's intrusive reference-counting holder. T carries its own count: AddRef adds a
// reference, Release drops one and deletes the object at 0. The holder never copies or creates
// a T; the last holder that lets go deletes it.
#pragma once

template <typename T> class NYXAutoRelease {
public:
    NYXAutoRelease(T* object = nullptr) : m_object(object) { Take(); }
    NYXAutoRelease(const NYXAutoRelease& other) : m_object(other.m_object) { Take(); }
    virtual ~NYXAutoRelease() {
        Drop();
        m_object = nullptr;
    }

    NYXAutoRelease& operator=(const NYXAutoRelease& other) { return *this = other.m_object; }
    NYXAutoRelease& operator=(T* object) {
        if (object == m_object)
            return *this;
        Drop();
        m_object = object;
        Take();
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    bool operator!() const { return m_object == nullptr; }
    bool operator!=(T* object) const { return m_object != object; }

private:
    void Take() {
        if (m_object != nullptr)
            m_object->AddRef();
    }
    void Drop() {
        if (m_object != nullptr)
            m_object->Release();
    }

    T* m_object;
};
