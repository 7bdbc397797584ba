#include "app/ui/programview/CVARDODrawObject.h"

IMPLEMENT_DYNAMIC(CVARDODrawObject, CObject)

CVARDODrawObject::CVARDODrawObject(const CString& objectType, const CRect& position, int x, int y, int z)
    : m_position(position), m_nXPosition(x), m_nYPosition(y), m_nZPosition(z), m_strObjectType(objectType) {}

CVARDODrawObject::~CVARDODrawObject() = default;

void CVARDODrawObject::Draw(CDC*, int) {}

void CVARDODrawObject::DrawTracker(CDC*, int, int) {}

bool CVARDODrawObject::Intersects(const CRect& rect) const {
    CRect own = m_position;
    own.NormalizeRect();
    CRect other = rect;
    other.NormalizeRect();
    return own.left < other.right && other.left < own.right && own.top < other.bottom && other.top < own.bottom;
}

void CVARDODrawObject::Remove() {
    delete this;
}
