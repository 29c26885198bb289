#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace case_names {

// "wide window, left bar" -> "wide_window_left_bar": test names take letters, digits and '_' only.
inline std::string identifier(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c))
            out += char(c);
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

// The name generator of every parameterised suite: a case is named by how it prints (the PrintTo
// beside its struct), so CTest's list, the run and a failure report all read as the case does.
struct Printed {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return identifier(::testing::PrintToString(info.param));
    }
};

}  // namespace case_names
