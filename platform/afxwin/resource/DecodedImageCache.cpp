/*
 * Keeps decoded images in one process-wide table, per module and then per resource and form, and
 * drops a module's images once its table serial has changed.
 */
#include "afxwin/resource/DecodedImageCache.h"

#include "win/Module.h"

namespace afxwin {

DecodedImageCache& DecodedImageCache::Instance() {
    static DecodedImageCache cache;
    return cache;
}

QImage DecodedImageCache::Image(HMODULE module, HRSRC resource, QImage::Format form,
                                const std::function<QImage()>& decode) {
    // Null and the program's own handle must share one entry.
    if (module == nullptr)
        module = GetModuleHandle(nullptr);
    const std::uint64_t serial = win::ResourceTableSerial(module);
    const std::lock_guard<std::mutex> guard(m_lock);
    ModuleImages& known = m_modules[module];
    if (known.serial != serial) { // the module was loaded anew since: what it had is not its now
        known.images.clear();
        known.serial = serial;
    }
    const auto key = std::make_pair(resource, form);
    const auto found = known.images.find(key);
    if (found != known.images.end())
        return found->second;
    // decode runs with the lock held, so it must not call Image itself. Whatever it returns is
    // kept, a null image included.
    return known.images.emplace(key, decode()).first->second;
}

} // namespace afxwin
