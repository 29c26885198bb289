/*
 * Decides whether a JSON value meets a field's Check and, if not, words the reason as the phrase
 * that completes the log line after "is not"; Field::take converts a value only once refusal
 * returns nothing.
 */
#include "engine/FieldTable.h"

#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace engine::fields {

namespace sj = engine::safe_json;

std::optional<std::string> refusal(const Check& c, const nlohmann::json& v) {
    // Null is settled before the kind is looked at, so a nullable field of any kind accepts it.
    if (v.is_null() && c.nullable) return std::nullopt;
    const std::string or_null = c.nullable ? " or null" : "";
    switch (c.kind) {
        case Check::Kind::whole:
            if (sj::to_integer(v, c.lo, c.hi)) return std::nullopt;
            return "a whole number from " + std::to_string(c.lo) + " to " + std::to_string(c.hi) + or_null;
        case Check::Kind::real:
            if (sj::to_number(v, c.real_lo, c.real_hi)) return std::nullopt;
            // Bounds are printed as JSON because std::to_string would write 0.5 as 0.500000.
            return "a number from " + sj::dump_line(nlohmann::json(c.real_lo)) + " to " +
                   sj::dump_line(nlohmann::json(c.real_hi)) + or_null;
        case Check::Kind::boolean:
            if (v.is_boolean()) return std::nullopt;
            return "true or false" + or_null;
        case Check::Kind::text:
            if (sj::to_text(v, c.max_length)) return std::nullopt;
            return "a text of at most " + std::to_string(c.max_length) + " bytes" + or_null;
    }
    // Reached only if kind holds none of the enumerators, as every case returns.
    return "readable";
}

void log_refused(std::string_view where, std::string_view key, std::string_view why) {
    log_line(std::string(where) + ": \"" + std::string(key) + "\" is not " + std::string(why) + ", skipped");
}

}  // namespace engine::fields
