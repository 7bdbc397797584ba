/*
 * Supplies the class information and throws a heap-allocated exception by pointer.
 */
#include "afx/CResourceException.h"

IMPLEMENT_DYNAMIC(CResourceException, CException)

void AfxThrowResourceException() {
    throw new CResourceException;
}
