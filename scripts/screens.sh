#!/usr/bin/env bash
# Makes the game's screenshots with the headless driver into out/ (not kept in git).
# Each scene is a short orvik-sim script; add new ones below.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

# ORVIK_SIM names a driver already built; otherwise the release one is brought up to date.
sim="${ORVIK_SIM:-}"
if [ -z "$sim" ]; then
  ensure_packages "${BUILD_PACKAGES[@]}"
  build_preset release orvik-sim
  sim="$ROOT/build/release/orvik-sim"
fi
out="$ROOT/out"
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# scene NAME: runs the commands on standard input on a fresh game, then shoots out/NAME.png.
scene() {
  { cat; echo "shot $out/$1.png"; } | "$sim" --memory --seed 1 >"$out/$1.log" 2>&1
  echo "out/$1.png"
}

scene farm_fresh <<'SIM'
frame 2
SIM

# The screens: the build menu (shut and with its booster panel open and one booster
# running), the level-up screen at levels 6 and 13, a booster's information, the
# credits, the review question and build mode's darkened background.
scene build_menu <<'SIM'
call Global.open_build_menu
frame 30
SIM

scene build_menu_boosters <<'SIM'
call Global.open_build_menu
press /root/World/Farm/build_menu/build_menu/Panel/button_size
frame 30
press /root/World/Farm/build_menu/build_menu/Panel/Tokens_panel/shop_token/Button
tick 3
SIM

scene hud_boosters <<'SIM'
call Global.use_token "double_money"
call Global.use_token "production_speed"
tick 20
SIM

scene levelup_6 <<'SIM'
call Global.add_exp 30
call Global.add_exp 42
call Global.add_exp 58
call Global.add_exp 81
call Global.add_exp 113
frame 40
SIM

scene levelup_13 <<'SIM'
call Global.add_exp 30
call Global.add_exp 42
call Global.add_exp 58
call Global.add_exp 81
call Global.add_exp 113
call Global.add_exp 158
call Global.add_exp 221
call Global.add_exp 309
call Global.add_exp 432
call Global.add_exp 604
call Global.add_exp 845
call Global.add_exp 1183
frame 40
SIM

scene info_travel <<'SIM'
call Global.open_info_UI "id_token_travel"
frame 2
SIM

scene info_double_production <<'SIM'
call Global.open_info_UI "id_token_prod_double"
frame 2
SIM

scene credits <<'SIM'
call Global.open_Credits_UI
frame 2
SIM

scene review_question <<'SIM'
call Global.open_Ask_forRew_UI
frame 2
SIM

scene review_ask <<'SIM'
call Global.open_Ask_forRew_UI
press /root/World/UI/Review_question/Question/Yes
frame 2
SIM

scene build_mode <<'SIM'
call Global.open_build_menu_for_each_plot
frame 2
SIM

# Three level-ups in a row: the first level reached is on view, the others wait behind it.
scene levelup_queue <<SIM
call Global.add_exp 30
call Global.add_exp 42
call Global.add_exp 58
frame 40
shot $out/levelup_queue_first.png
press /root/World/UI/LevelUp_UI/Panel/Close_Button
frame 40
SIM

scene review_thank_you <<'SIM'
call Global.open_thank_you_UI
frame 2
SIM

# The shop screen with goods marked and the cart away, the quest screen at level 3 with
# goods of the quest already brought, and the reward screen when it is handed in.
scene shop_screen <<'SIM'
call InventoryManager.add_item_to_inventory "p_tomato" 12 "farm"
call InventoryManager.add_item_to_inventory "p_carrot" 3 "farm"
tap /root/World/Farm/shop
press /root/World/UI/Shop_UI/Panel/box_container1/shop_box/Picture
frame 2
SIM

scene shop_cart_away <<'SIM'
call InventoryManager.add_item_to_inventory "p_tomato" 12 "farm"
tap /root/World/Farm/shop
press /root/World/UI/Shop_UI/Panel/box_container1/shop_box/Picture
press /root/World/UI/Shop_UI/Panel/Buttons_panel/TextureButton
tick 4
SIM

scene quest_screen <<'SIM'
call Global.add_exp 30
call Global.add_exp 42
key Escape
key Escape
frame 200
tap /root/World/Farm/shop
press /root/World/UI/Shop_UI/Panel/Client_button
frame 2
SIM

scene quest_complete <<'SIM'
call Global.add_exp 30
call Global.add_exp 42
key Escape
key Escape
call QuestManager.submit_to_quest "p_tomato" 8
frame 200
tap /root/World/Farm/shop
frame 80
SIM

# Taps that have nothing to do answer with a bubble: plots outside build mode (for sale,
# locked) and an upgrade the player cannot pay in build mode.
scene tap_hints <<'SIM'
tap /root/World/Farm/plot_1
tap /root/World/Farm/plot_3
frame 10
SIM

scene build_mode_not_enough <<'SIM'
call Global.open_build_menu_for_each_plot
frame 1
press /root/World/Farm/compost/compost_without_worker/Board/Content/Upgrade_Button
frame 10
SIM

# The world objects and the plot and building menus.
# levels N: raises the player to level N+1 through N level-ups and closes their screens.
LEVEL_UP_8="$(for i in 1 2 3 4 5 6 7 8; do echo "call Global.add_exp 1000000"; done
echo "press /root/World/UI/LevelUp_UI/Panel/Close_Button"
for i in 2 3 4 5 6 7 8; do echo "press /root/World/UI/LevelUp_UI$i/Panel/Close_Button"; done)"

# Every plot state and fence level: 1 empty (no fence), 2 fertilised (fence 1, with its
# bar), 3 planted (fence 2), 4 ripe with its sign, 6 being built, 7 for sale, the rest locked.
scene plot_states <<SIM
call Global.give_money 100000 0 0
$LEVEL_UP_8
call FarmManager.buy_plot 1
call FarmManager.buy_plot 2
call FarmManager.buy_plot 3
call FarmManager.buy_plot 4
tick 10
call FarmManager.upgrade_plot_by_ID 2
call FarmManager.upgrade_plot_by_ID 3
tick 10
call FarmManager.upgrade_plot_by_ID 3
tick 10
call Global.plant_crop "farm" 2 "p_tomato"
call Global.plant_crop "farm" 3 "p_tomato"
call Global.plant_crop "farm" 4 "p_tomato"
call FarmManager.add_compost
call FarmManager.add_compost
call FarmManager.add_compost
call FarmManager.add_compost_to_plot 4
tick 5
call FarmManager.add_compost_to_plot 4
tick 5
call FarmManager.buy_plot 6
tick 2
call FarmManager.add_compost_to_plot 2
tick 1
frame 30
call Global.close_all_UI_for_plots
frame 20
SIM

# A ripe crop and the goods of its harvest on their way to the shop.
scene harvest_flying <<SIM
call FarmManager.buy_plot 1
tick 10
call Global.close_all_UI_for_plots
call Global.plant_crop "farm" 1 "p_tomato"
call FarmManager.add_compost
call FarmManager.add_compost_to_plot 1
tick 5
call FarmManager.add_compost
call FarmManager.add_compost_to_plot 1
tick 5
shot $out/ripe_crop.png
tap /root/World/Farm/plot_1
frame 24
SIM

# The crop menu of an empty plot, opened from its plot menu in build mode.
scene crop_menu <<'SIM'
call FarmManager.buy_plot 1
tick 10
call Global.open_build_menu_for_each_plot
frame 1
press /root/World/Farm/plot_1/ocuppied_plot/Board/Plant_section/Plant_Button
frame 2
SIM

# Build mode with owned plots: both forms of the plot menu and the heap's upgrade.
scene build_mode_owned <<SIM
call Global.give_money 100000 0 0
$LEVEL_UP_8
call FarmManager.buy_plot 1
call FarmManager.buy_plot 2
call FarmManager.buy_plot 3
tick 10
call Global.plant_crop "farm" 2 "p_tomato"
call Global.open_build_menu_for_each_plot
frame 2
SIM

# The other two zones, on a player far enough to have opened them.
scene plane_zone <<SIM
call Global.give_money 200000 50 0
$LEVEL_UP_8
$LEVEL_UP_8
call LevelChanger.goto_plane
call PlaneManager.buy_plot 1
call PlaneManager.buy_plot 2
tick 10
call Global.close_all_UI_for_plots
call Global.plant_crop "plane" 1 "p_chicken"
frame 2
SIM

scene cave_zone <<SIM
call Global.give_money 200000 50 0
$LEVEL_UP_8
$LEVEL_UP_8
$LEVEL_UP_8
$LEVEL_UP_8
call LevelChanger.goto_cave
call CaveManager.buy_plot 1
tick 10
call Global.close_all_UI_for_plots
call Global.plant_crop "cave" 1 "c_brown_mush"
frame 2
SIM

# Build mode in the other two zones, where prices come in two and three currencies.
scene plane_build_mode <<SIM
call Global.give_money 200000 5000 500
$LEVEL_UP_8
$LEVEL_UP_8
call LevelChanger.goto_plane
call PlaneManager.buy_plot 1
call PlaneManager.buy_plot 2
tick 10
call Global.plant_crop "plane" 1 "p_chicken"
call Global.open_build_menu_for_each_plot
frame 2
SIM

scene cave_build_mode <<SIM
call Global.give_money 500000 90000 20000
$LEVEL_UP_8
$LEVEL_UP_8
$LEVEL_UP_8
$LEVEL_UP_8
call LevelChanger.goto_cave
call CaveManager.buy_plot 1
call CaveManager.buy_plot 2
tick 10
call CaveManager.upgrade_plot_by_ID 2
tick 10
call Global.plant_crop "cave" 1 "c_brown_mush"
call Global.open_build_menu_for_each_plot
frame 2
SIM

# The buildings after their upgrades: the heap at its top level with compost in stock,
# the shop at level 3 and the factory's first construction counting down.
scene buildings <<'SIM'
call Global.give_money 100000 0 0
call FarmManager.upgrade_compost
call FarmManager.upgrade_compost
call FarmManager.add_compost
call FarmManager.add_compost
call FarmManager.add_compost
call Global.open_build_menu_for_each_plot
press /root/World/Farm/shop/compost_without_worker/Board/Content/Upgrade_Button
press /root/World/Farm/shop/compost_without_worker/Board/Content/Upgrade_Button
press /root/World/Farm/factory/compost_without_worker/Board/Content/Upgrade_Button
call Global.close_all_UI_for_plots
tick 3
tap /root/World/Farm/compost
frame 3
SIM

# The factory screen with a running, a paused and a missing-ingredient slot (level 7, the
# farm factory at level 1, two tomatoes for three ketchup slots), its recipe chooser after the
# first two quests, the factory at work in the world, and the cave's lot before its build.
FACTORY_SETUP='call Global.add_exp 30
call Global.add_exp 42
call QuestManager.submit_to_quest "p_tomato" 8
call QuestManager.check_if_quest_complete
frame 80
press /root/World/UI/Quest_complete_UI/Panel/Picture
call Global.add_exp 58
call Global.add_exp 81
call Global.add_exp 113
call QuestManager.submit_to_quest "p_tomato" 10
call QuestManager.submit_to_quest "p_carrot" 8
call QuestManager.check_if_quest_complete
frame 80
press /root/World/UI/Quest_complete_UI/Panel/Picture
call Global.add_exp 158
key Escape
key Escape
key Escape
key Escape
key Escape
key Escape
call Global.give_money 100000 0 0
call InventoryManager.add_item_to_inventory "p_tomato" 2 "farm"
call InventoryManager.add_item_to_inventory "p_carrot" 4 "farm"
call FarmManager.upgrade_factory
tick 10
call FarmManager.upgrade_factory
tick 10
call FactoryManager.choose_recipe "farm" 1 "f_ketchup"
call FactoryManager.choose_recipe "farm" 2 "f_carrot_sticks"
call FactoryManager.choose_recipe "farm" 5 "f_ketchup"
call FactoryManager.choose_recipe "farm" 6 "f_ketchup"
tick 6'
scene factory_at_work <<SIM
$FACTORY_SETUP
SIM

scene factory_screen <<SIM
$FACTORY_SETUP
tap /root/World/Farm/factory
press /root/World/UI/Factory_UI/Panel/slot_2/locked/PauseButton
tick 3
SIM

scene factory_chooser <<SIM
$FACTORY_SETUP
tap /root/World/Farm/factory
press /root/World/UI/Factory_UI/Panel/slot_5/TextureButton
SIM

scene factory_lot_cave <<'SIM'
call LevelChanger.goto_cave
frame 2
SIM
