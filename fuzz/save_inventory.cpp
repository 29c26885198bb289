// Fuzzes the reader of the inventory file on its own, with a round trip through its writer.
#include "Managers/InventoryManager.h"
#include "ReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orvik::fuzzing::Reader reader{
        orvik::InventoryManager::INVENTORY_FILE, [](orvik::Game& g) { g.InventoryManager->load_inventory(); },
        [](orvik::Game& g) { return g.InventoryManager->save_inventory(); }};
    return orvik::fuzzing::run_reader(reader, data, size);
}
