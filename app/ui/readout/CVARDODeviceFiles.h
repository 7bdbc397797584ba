// What the connected device keeps for its web pages: the web log's data points and the files on
// its card, each shown in its dialog over the document's current connection.
#pragma once

#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CWnd;
class IVARDOReadoutHost;

class CVARDODeviceFiles {
public:
    // `parent` owns the card's file dialog.
    CVARDODeviceFiles(IVARDOReadoutHost& host, CWnd* parent) : m_host(host), m_parent(parent) {}

    void OnWeblogDatapoints();
    void OnDatafiles();

private:
    // The document's current connection; null after "<operation> - Failed to get vardo connection
    // interface".
    CComPtr<IVardoConnection> DocumentConnection(const char* operation);

    IVARDOReadoutHost& m_host;
    CWnd* m_parent;
};
