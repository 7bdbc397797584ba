// The frame every read-out of a device record shares: where it finds the connected device and
// its connection, how it logs a failure under the program view's name, and the records of the
// connected device that it writes into. It writes what it learns of the unit in place, into the
// connected unit its host lends it.
#pragma once

#include "afx/CString.h"
#include "app/device/CVARDOConnectedUnit.h"
#include "app/device/IVARDOUnitReadoutHost.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <functional>

class CVARDOCalibrationCollection;
class CVARDOConfigurationCollection;

class CVARDOReadoutStep {
public:
    // The connected unit is the one the host holds now, for the whole step.
    explicit CVARDOReadoutStep(IVARDOUnitReadoutHost& host) : m_host(host), m_unit(host.ConnectedUnit()) {}

    // Logs "CVARDOManagerView::<operation> - <text>" at level 3 and gives FALSE.
    static BOOL ReadoutFailure(const char* operation, const char* text);
    // The unit text of a device unit code, through `connection`.
    static CString UnitText(IVardoConnection& connection, BYTE code);
    // "0x" and the lower-case hexadecimal digits of `value`, and of its low byte.
    static CString FormatIntAsHex(unsigned value);
    static CString FormatByteAsHex(int value);

protected:
    // The host's wait indication for the lifetime of a scope.
    class Waiting {
    public:
        explicit Waiting(IVARDOUnitReadoutHost& host) : m_host(host) { m_host.BeginWait(); }
        ~Waiting() { m_host.EndWait(); }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

    private:
        IVARDOUnitReadoutHost& m_host;
    };

    // The frame of a read-out step: the connected check first when `connectedFirst` (logging
    // "Invalid connection"), the wait cursor, the connection (FALSE without one, after
    // `noConnection` when it is given), then `read`; an exception logs the step's line.
    struct StepFrame {
        const char* step;
        bool connectedFirst;
        const char* noConnection;
    };
    BOOL RunReadoutStep(const StepFrame& frame, const std::function<BOOL(IVardoConnection&)>& read);
    // `read` of the record when there is one, else FALSE after `missing`.
    template <class Record, class Read>
    static BOOL WithRecord(const char* step, Record* record, const char* missing, Read&& read) {
        return record != nullptr ? read(*record) : ReadoutFailure(step, missing);
    }
    // The connected device's record collections; null without a device.
    CVARDOConfigurationCollection* ConnectedConfiguration();
    CVARDOCalibrationCollection* ConnectedCalibration();
    // A step that reads into one record of the connected device: `frame` around `read` with the
    // connection and the record that `part` gives, FALSE after `missing` when there is none.
    template <class Record, class Read>
    BOOL ReadRecord(const StepFrame& frame, Record* (CVARDOConfigurationCollection::*part)() const, const char* missing,
                    Read&& read) {
        return ReadRecordOf(frame, &CVARDOReadoutStep::ConnectedConfiguration, part, missing, read);
    }
    template <class Record, class Read>
    BOOL ReadRecord(const StepFrame& frame, Record* (CVARDOCalibrationCollection::*part)() const, const char* missing,
                    Read&& read) {
        return ReadRecordOf(frame, &CVARDOReadoutStep::ConnectedCalibration, part, missing, read);
    }
    // The stored document's connection; none after `noDocument` or `noConnection` (after
    // `prefix`).
    CComPtr<IVardoConnection> StoredDocumentConnection(const CString& prefix, const char* noDocument,
                                                       const char* noConnection);

    IVARDOUnitReadoutHost& m_host;
    CVARDOConnectedUnit& m_unit;

private:
    // The collection is looked up once the frame has found the connection.
    template <class Collection, class Record, class Read>
    BOOL ReadRecordOf(const StepFrame& frame, Collection* (CVARDOReadoutStep::*collection)(),
                      Record* (Collection::*part)() const, const char* missing, Read& read) {
        return RunReadoutStep(frame, [&](IVardoConnection& connection) {
            Collection* records = (this->*collection)();
            return WithRecord(frame.step, records != nullptr ? (records->*part)() : nullptr, missing,
                              [&](Record& record) { return read(connection, record); });
        });
    }
};
