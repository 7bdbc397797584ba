// What the connected device keeps for its web pages: the web log's data points and the files on
// its card, each shown in its dialog over the document's current connection.
#pragma once

class CWnd;
class IVARDOReadoutHost;

class CVARDODeviceFiles {
public:
    // `parent` owns the card's file dialog.
    CVARDODeviceFiles(IVARDOReadoutHost& host, CWnd* parent) : m_host(host), m_parent(parent) {}

    void OnWeblogDatapoints();
    void OnDatafiles();

private:
    IVARDOReadoutHost& m_host;
    CWnd* m_parent;
};
