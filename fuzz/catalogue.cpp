// Feeds arbitrary bytes to the catalogue and inventory readers: as one item record file, as one
// crop record file, and as the inventory file of a running game. Neither may crash, hang or
// leave a stack that breaks the inventory's rules; a loaded inventory must survive its own
// rewrite unchanged.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "Items/InventoryFile.h"
#include "Items/Item_class.h"
#include "Items/RecordFiles.h"
#include "Managers/Game.h"
#include "Managers/InventoryManager.h"
#include "Managers/ItemsDatabase.h"
#include "engine/FileStore.h"
#include "engine/Log.h"
#include "plants/plant_resource.h"

namespace {

struct Fixture {
    std::unique_ptr<engine::FileStore> files = engine::make_memory_file_store();
    std::unique_ptr<orvik::Game> game;
    Fixture() {
        engine::set_log_sink([](std::string_view) {});
        orvik::GameServices s;
        s.files = files.get();
        s.seed = 1;
        game = std::make_unique<orvik::Game>(s);
        game->start();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void check(bool ok) {
    if (!ok) std::abort();
}

void fuzz_record(std::string_view text) {
    std::string why;
    auto record = orvik::parse_record_text(text, why);
    if (!record) return;
    std::string error;
    if (auto item = orvik::item_from_json(*record, "fuzz", error)) {
        check(item->max_stack_size >= 1 && !item->ID.empty());
        (void)item->shop_sprite_for(0);
        (void)item->shop_sprite_for(1 << 30);
        (void)orvik::item_to_json(*item).dump();
    }
    if (auto plant = orvik::plant_from_json(*record, "fuzz", error)) {
        check(plant->stage_growtime >= 1 && plant->product_quantity_min <= plant->product_quantity_max);
        (void)plant->frame_for_stage(-1);
        (void)plant->frame_for_stage(1 << 30);
        (void)orvik::plant_to_json(*plant).dump();
    }
}

void fuzz_inventory(std::string_view text) {
    Fixture& f = fixture();
    orvik::InventoryManager& inv = *f.game->InventoryManager;
    // The real start path: read, keep aside when damaged, replace, rewrite.
    f.files->write(orvik::InventoryManager::INVENTORY_FILE, text);
    inv.start();
    for (const auto& s : inv.get_items()) {
        check(s->item_reference != nullptr);
        check(s->quantity >= 1 && s->quantity <= s->item_reference->stack_limit());
    }
    const std::string written = orvik::encode_inventory(inv.inventory);
    auto again = orvik::decode_inventory(written, f.game->ItemsDatabase->items(),
                                         orvik::InventoryManager::MAX_STACKS_PER_ZONE);
    check(again.readable && again.bad_lines == 0 && again.stacks.size() == inv.get_items().size());
    for (std::size_t i = 0; i < again.stacks.size(); ++i) {
        check(again.stacks[i]->item_reference == inv.get_items()[i]->item_reference);
        check(again.stacks[i]->quantity == inv.get_items()[i]->quantity);
    }
    // Files kept aside pile up across runs; only the inventory itself stays.
    for (const auto& name : f.files->list())
        if (name != orvik::InventoryManager::INVENTORY_FILE) f.files->remove(name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz_record(text);
    fuzz_inventory(text);
    return 0;
}
