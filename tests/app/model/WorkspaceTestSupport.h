// What the workspace tests share: an application object of a chosen edition with its own
// registry store, and a root handler of the workspace file's form (APPINFO, then WORKSPACE one
// level deeper, the workspace's ID read from the WORKSPACE element).
#pragma once

#include "AppTestSupport.h"

#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/NYXAutoRelease.h"
#include "app/records/CVARDOAppInfo.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/CVARDOWorkSpace.h"

#include <memory>
#include <string>

namespace modeltest {

using Device = NYXAutoRelease<CVARDOTroviBox>;

class WorkspaceRoot : public zuk::CXmlHandler {
public:
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    CVARDOAppInfo appInfo;
    std::unique_ptr<CVARDOWorkSpace> workspace;
};

// The workspace file's bytes as WorkspaceRoot writes them; empty when the write fails.
std::string WriteWorkspace(WorkspaceRoot& root);

// A device of `type` with that ID and MAC address.
Device NewDevice(const char* id, const char* type, const char* mac = "");

class ModelApp {
public:
    explicit ModelApp(CVARDOManagerAppCore::Edition edition = CVARDOManagerAppCore::TBQ) : m_app(edition) {}

private:
    apptest::ScopedConfigHome m_config;
    CVARDOManagerAppCore m_app;
};

} // namespace modeltest
