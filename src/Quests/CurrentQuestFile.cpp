/*
 * Writes the current quest as one line of JSON and reads it back against the catalogue's record.
 * Decoding starts from a copy of that record and only lowers its amounts, so the file can report
 * progress but cannot change what the quest is. Problems are logged and flagged in `damaged`, and
 * reading goes on where something usable is left.
 */
#include "Quests/CurrentQuestFile.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SafeJson.h"

namespace orvik {

namespace sj = engine::safe_json;

namespace {

constexpr const char* WHERE = "current quest file";

sj::Limits file_limits() {
    sj::Limits l;
    l.max_bytes = 16 * 1024;
    l.max_depth = 4;
    return l;
}

}  // namespace

std::string encode_current_quest(const quest_res& quest) {
    return sj::dump_line(quest_to_json(quest)) + "\n";
}

StoredQuest decode_current_quest(std::string_view text, const quest_res& catalogue_record) {
    StoredQuest out;
    auto damaged = [&](const std::string& why) {
        engine::log_line(std::string(WHERE) + ": " + why);
        out.damaged = true;
    };
    if (!sj::is_valid_utf8(text)) {
        damaged("not UTF-8 text");
        return out;
    }
    const auto lines = sj::split_lines(text);
    // Surplus lines only mark the file as damaged; the first line is still read. An empty file has
    // nothing to go on with.
    if (lines.size() != 1) {
        damaged(lines.empty() ? "empty" : "more than one line");
        if (lines.empty()) return out;
    }
    std::string why;
    auto record = sj::parse(lines.front(), file_limits(), &why);
    if (!record || !record->is_object()) {
        damaged(record ? "not a record" : why);
        return out;
    }
    sj::FieldReader r(*record, WHERE);
    int level = 0;
    if (!r.integer("level_needed", level, 1, 1000)) {
        damaged("no level");
        return out;
    }
    if (level != catalogue_record.level_needed) return out;  // progress of an earlier quest

    quest_res q = catalogue_record;
    std::string reward;
    if (r.text("reward", reward, 128) && reward != q.reward)
        damaged("reward " + reward + " is not the quest's");
    const nlohmann::json* items = r.find("items_needed");
    if (!items || !items->is_object()) {
        damaged("no wanted goods; the quest starts over");
        out.quest = std::move(q);
        return out;
    }
    // Goes through the catalogue's goods, not the file's; a good without a usable amount keeps the
    // full one.
    for (auto& [id, amount] : q.items_needed) {
        auto it = items->find(id);
        auto stored = it == items->end() ? std::nullopt : sj::to_integer(*it, 0, MAX_QUEST_AMOUNT);
        if (!stored) {
            damaged("no usable amount of " + id + "; the quest asks for all of it");
            continue;
        }
        // With 10 asked for, a stored 4 gives 4 and a stored 50 gives 10.
        amount = std::min(amount, static_cast<int>(*stored));
    }
    for (const auto& [id, amount] : items->items())
        if (!q.wanted(id)) damaged("the quest does not want " + id.substr(0, 128));
    out.quest = std::move(q);
    return out;
}

}  // namespace orvik
