// The decoded images of resources, so that a picture shown many times (each box of a program sheet
// shows the one of its kind) is decoded once. What it keeps stands for one registration of a
// module's resource table: a language module unloaded and loaded again, or another module loaded at
// its address, has its pictures decoded anew, never handed another module's. Private to the layer.
#pragma once

#include "win/Resource.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace afxwin {

class DecodedImageCache {
public:
    static DecodedImageCache& Instance();

    // The image of `resource` of `module` (null: the program) in `form` (Format_Invalid: as decoded), `decode` run only
    // the first time for that form.
    QImage Image(HMODULE module, HRSRC resource, QImage::Format form, const std::function<QImage()>& decode);

private:
    struct ModuleImages {
        std::uint64_t serial = 0; // the module's table registration the images were decoded from
        std::map<std::pair<HRSRC, QImage::Format>, QImage> images;
    };

    std::mutex m_lock;
    std::unordered_map<HMODULE, ModuleImages> m_modules;
};

} // namespace afxwin
