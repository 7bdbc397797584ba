// The wireless receiver part of the extended connection: the receivers' configuration table, the
// radio devices heard but not known, and the table of known devices. It talks through the inner
// connection's link with that connection's address values; it owns neither.
#pragma once

#include "com/CComObjectRootEx.h"
#include "devicecom/typelib/VardoApiInterfaces.h"
#include "zukcommon/DString.h"

class CVardoConnection;

class NYXWirelessReceiver
    : public IDispatchImpl<INYXWirelessReceiver, &IID_INYXWirelessReceiver, &LIBID_VARDOINTERFACELib>,
      public CComObjectRootEx<CComMultiThreadModel> {
public:
    BEGIN_COM_MAP(NYXWirelessReceiver)
    COM_INTERFACE_ENTRY(INYXWirelessReceiver)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // The inner connection of the same extended connection; it outlives this object.
    void SetConnection(CVardoConnection* connection) { m_pConnection = connection; }
    CVardoConnection* GetConnection() const { return m_pConnection; }
    void FinalRelease() { m_pConnection = nullptr; }

    STDMETHOD(GetWirelessConfigTable)(INYXWirelessConfigData** ppWirelessConfigData) override;
    STDMETHOD(SetWirelessConfigTable)(INYXWirelessConfigData* pWirelessConfigData) override;
    STDMETHOD(GetUnknownTableEntry)(VARIANT varPos, INYXWirelessUnknownDeviceEntry** ppEntry) override;
    STDMETHOD(ReadKnownDeviceTable)(INYXWirelessKnownDeviceSet** pKnownDevices) override;
    // bResult: VT_BOOL true when every block was taken by the device.
    STDMETHOD(SendKnownDeviceTable)(INYXWirelessKnownDeviceSet* pKnownDevices) override;
    // bResult: VT_BOOL true when the device cleared its table.
    STDMETHOD(ResetKnownDeviceTable)() override;

private:
    // False (logged at level 3 with member) without a connection object.
    bool HasConnection(const char* member) const;
    bool HasLink(const char* member) const;
    // One exchange with the connection's address values; the reply code, -1 without a link.
    // replied: whether a reply arrived.
    SHORT Command(SHORT code, zuk::DString& payload, bool* replied = nullptr);
    // Reads the known-device blocks into table; false when a block failed three times.
    bool ReadKnownDeviceBlocks(zuk::DString& table);
    // Sends the set's records block by block between the start and end markers; a refused block
    // is logged and the transfer goes on. False when the device refused any of them.
    bool SendKnownDeviceBlocks(class NYXWirelessKnownDeviceSet& set);

    CVardoConnection* m_pConnection = nullptr;
};
