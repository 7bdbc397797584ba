#include "BuildRegistrations.h"

#include <filesystem>
#include <system_error>

namespace zuktest {
namespace {

// Where the registry store keeps a hive below a config folder.
std::filesystem::path ClassesHive(const std::string& configHome) {
    return std::filesystem::path(configHome) / "ostrel" / "registry" / "HKEY_CLASSES_ROOT.reg";
}

} // namespace

std::string BuildConfigHome() {
    return ZUK_BUILD_CONFIG_HOME;
}

bool CopyBuildRegistrations(const std::string& configHome) {
    const std::filesystem::path source = ClassesHive(BuildConfigHome());
    std::error_code error;
    if (!std::filesystem::exists(source, error))
        return !error;
    const std::filesystem::path target = ClassesHive(configHome);
    const std::filesystem::path registry = target.parent_path();
    // The store makes its folders owner-only; so does this, for the two folders it may have made.
    std::filesystem::create_directories(registry, error);
    if (error)
        return false;
    for (const std::filesystem::path& folder : {registry.parent_path(), registry})
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    // A copy of its own: what the test registers or removes never reaches the build's store.
    return std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error) &&
           !error;
}

} // namespace zuktest
