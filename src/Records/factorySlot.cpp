#include "Records/factorySlot.h"

#include <cmath>

#include "engine/Log.h"

namespace orvik {

nlohmann::ordered_json factorySlot::getData() const {
    nlohmann::ordered_json d;
    d["slotID"] = slotID;
    d["productID"] = productID;
    d["ingredient_id"] = ingredient_id;
    d["product_current_timer"] = product_current_timer;
    d["product_timer"] = product_timer;
    d["zone"] = zone;
    d["paused"] = paused;
    d["no_res"] = no_res;
    d["ID"] = ID;
    return d;
}

bool factorySlot::apply_saved(const nlohmann::json& saved) {
    if (!saved.is_object()) return false;
    bool ok = true;
    auto bad = [&](const char* key) {
        ok = false;
        engine::log_line(std::string("factory slot ") + std::to_string(ID) + ": bad saved value for " + key);
    };
    auto text = [&](const char* key, std::string& out) {
        auto it = saved.find(key);
        if (it == saved.end()) return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            bad(key);
    };
    auto flag = [&](const char* key, bool& out) {
        auto it = saved.find(key);
        if (it == saved.end()) return;
        if (it->is_boolean())
            out = it->get<bool>();
        else
            bad(key);
    };
    auto number = [&](const char* key, double lo, double hi, bool whole, double& out) {
        auto it = saved.find(key);
        if (it == saved.end()) return;
        double d = it->is_number() ? it->get<double>() : NAN;
        if (std::isfinite(d) && d >= lo && d <= hi && (!whole || d == std::floor(d)))
            out = d;
        else
            bad(key);
    };
    double slot_id = slotID, timer = product_timer;
    number("slotID", 0, 1e9, true, slot_id);
    text("productID", productID);
    text("ingredient_id", ingredient_id);
    number("product_current_timer", 0, 1e9, false, product_current_timer);
    number("product_timer", 0, 1e9, true, timer);
    text("zone", zone);
    flag("paused", paused);
    flag("no_res", no_res);
    slotID = static_cast<int>(slot_id);
    product_timer = static_cast<int>(timer);
    return ok;
}

}  // namespace orvik
