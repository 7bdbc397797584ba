#include "app/sidefiles/CRSSFeedConfigCollection.h"

CRSSFeedConfigCollection::~CRSSFeedConfigCollection() {
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
}
