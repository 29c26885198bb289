/*
 * Looks up display texts by level or by booster identifier, and answers an unknown one with an
 * empty result.
 */
#include "UI/ScreenTexts.h"

#include "Managers/Global.h"
#include "Zones/Zone.h"

namespace UI {

std::optional<Unlocked> unlocked_at_level(int level) {
    // Zones come first, so a labelled zone opening at level 9 hides that level's quest. A zone
    // with an empty label is passed over.
    for (const orvik::ZoneFacts& zone : orvik::zones())
        if (*zone.unlock_label && level == zone.unlock_level)
            return Unlocked{zone.unlock_label, zone.unlock_picture};
    // One quest every third level, up to the last quest at 45.
    if (level >= 3 && level <= 45 && level % 3 == 0) return Unlocked{"New Quest", ""};
    // Level 10 ends here unless a zone matched, and so does 48, being past the last quest.
    return std::nullopt;
}

namespace {
constexpr TokenInfo TOKEN_INFOS[] = {
    {orvik::Global::ID_INFO_TOKEN_BUILD, "Build time Token", "Reduces build time", icon_token_build},
    {orvik::Global::ID_INFO_TOKEN_TRAVEL, "Travel time Token", "Reduces travel time", icon_token_travel},
    {orvik::Global::ID_INFO_TOKEN_PROD_DOUBLE, "Double production Token",
     "Doubles crops/items you gather. Doubles factory production", icon_token_prod_double},
    {orvik::Global::ID_INFO_TOKEN_PROD_SPEED, "Production speed Token", "Grow/Production speed increases",
     icon_token_prod_speed},
    {orvik::Global::ID_INFO_TOKEN_MONEY, "Double money Token", "Doubles all income", icon_token_money},
};
}  // namespace

// The result points into the constant table, so callers may keep it but must not free it.
const TokenInfo* token_info(std::string_view info_id) {
    for (const auto& info : TOKEN_INFOS)
        if (info_id == info.id) return &info;
    return nullptr;
}

}  // namespace UI
