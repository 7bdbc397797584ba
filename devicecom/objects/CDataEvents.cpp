#include "devicecom/objects/CDataEvents.h"

STDMETHODIMP CDataEvents::NewValue(IData*) {
    return S_OK;
}
