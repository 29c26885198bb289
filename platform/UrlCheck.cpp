/*
 * Turns down addresses by length and characters first, then accepts one only by how it begins.
 */
#include "platform/UrlCheck.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool is_openable_url(const std::string& url) {
    if (url.size() > 2048) return false;
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; }))
        return false;
    std::string lower(url.size(), '\0');
    std::transform(url.begin(), url.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* scheme : {"https://", "http://", "market://"})
        if (lower.rfind(scheme, 0) == 0 && lower.size() > std::char_traits<char>::length(scheme)) return true;
    return false;
}

}  // namespace platform
