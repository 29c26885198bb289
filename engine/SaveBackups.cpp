#include "engine/SaveBackups.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Far below the overflow of the counter: a copy every minute for longer than the sun lasts.
constexpr std::size_t kMaxDigits = 18;

std::string name_of(unsigned long long n) {
    return std::string(SaveBackups::PREFIX) + std::to_string(n) + SaveBackups::SUFFIX;
}

}  // namespace

std::optional<unsigned long long> SaveBackups::number_of(std::string_view name) {
    const std::size_t pre = std::strlen(PREFIX);
    const std::size_t suf = std::strlen(SUFFIX);
    if (name.size() <= pre + suf || name.substr(0, pre) != PREFIX || name.substr(name.size() - suf) != SUFFIX)
        return std::nullopt;
    const std::string_view digits = name.substr(pre, name.size() - pre - suf);
    // One spelling per number ("07" is no copy), so two names never claim the same place.
    if (digits.size() > kMaxDigits || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    unsigned long long n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<unsigned long long>(c - '0');
    }
    return n;
}

std::vector<std::string> SaveBackups::newest_first() const {
    std::vector<std::pair<unsigned long long, std::string>> found;
    for (std::string& name : store_.list())
        if (const auto n = number_of(name)) found.emplace_back(*n, std::move(name));
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> out;
    out.reserve(found.size());
    for (auto& [n, name] : found) out.push_back(std::move(name));
    return out;
}

bool SaveBackups::add(std::string_view content) {
    const std::vector<std::string> before = newest_first();
    const unsigned long long next = before.empty() ? 1 : *number_of(before.front()) + 1;
    if (!store_.write(name_of(next), content, true)) {
        // Not left waiting in a store that holds failed writes back for the next try: a copy
        // is far larger than what one second changes, and on a nearly full disk it would keep
        // every later save from fitting. The next copy is taken at its own time.
        store_.remove(name_of(next));
        return false;
    }
    // The new copy is in place before any old one goes.
    for (std::size_t i = keep_ > 0 ? keep_ - 1 : 0; i < before.size(); ++i) store_.remove(before[i]);
    return true;
}

}  // namespace engine
