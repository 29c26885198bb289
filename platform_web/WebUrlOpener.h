#pragma once
#include "engine/Platform.h"

namespace platform_web {

// Opens web and store addresses in a new tab (the phone hands store addresses to its store).
class WebUrlOpener : public engine::UrlOpener {
public:
    bool open_url(const std::string& url) override;
};

}  // namespace platform_web
