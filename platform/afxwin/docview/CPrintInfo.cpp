#include "afxwin/docview/CPrintInfo.h"

void CPrintInfo::SetPageRange(UINT nFromPage, UINT nToPage) {
    m_nFromPage = nFromPage;
    m_nToPage = nToPage;
}
