/*
 * Loads the pictures named in one table and compares what comes out with the row: size, stretch
 * border, and whether enough visible pixels were drawn. The table is used in two directions. Each
 * row becomes a parameterized test that loads its picture, and a separate test walks the sprite
 * folder and looks every picture up in the table. A row without a loadable picture therefore fails
 * in the first, and a picture without a row fails in the second. A new picture needs a row, and a
 * resized one needs its row changed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/core/ResourcePath.h"

using namespace engine;

namespace {

// One row of the table and the parameter of one test. The path is relative to the asset root, uses
// forward slashes and carries no extension, because the folder test strips the extension before it
// looks a file up. Width and height are whole pixels, and the border is measured in the same
// pixels from each edge inwards.
struct ShippedSprite {
    const char* path;
    int width;
    int height;
    Vector4 border;  // left, bottom, right, top; zero when the sprite does not stretch
};

// Every picture of the game, at the size the scene is laid out for. Rows come from tools/art/make.py --table.
const ShippedSprite kSprites[] = {
    // BEGIN SPRITES
    {"sprites/game/boss/front_attack_0", 340, 340, {}},
    {"sprites/game/boss/front_attack_1", 340, 340, {}},
    {"sprites/game/boss/front_damaged", 340, 340, {}},
    {"sprites/game/boss/front_walk_0", 340, 340, {}},
    {"sprites/game/boss/front_walk_1", 340, 340, {}},
    {"sprites/game/boss/hp_back", 240, 32, {16, 16, 16, 16}},
    {"sprites/game/boss/hp_fill", 240, 32, {16, 16, 16, 16}},
    {"sprites/game/boss/icon_front", 112, 112, {}},
    {"sprites/game/boss/icon_laser", 112, 112, {}},
    {"sprites/game/boss/icon_missile", 112, 112, {}},
    {"sprites/game/boss/icon_round", 112, 112, {}},
    {"sprites/game/boss/icon_whirl", 112, 112, {}},
    {"sprites/game/boss/laser_attack_0", 340, 340, {}},
    {"sprites/game/boss/laser_attack_1", 340, 340, {}},
    {"sprites/game/boss/laser_damaged", 340, 340, {}},
    {"sprites/game/boss/laser_walk_0", 340, 340, {}},
    {"sprites/game/boss/laser_walk_1", 340, 340, {}},
    {"sprites/game/boss/missile", 96, 44, {}},
    {"sprites/game/boss/missile_attack_0", 340, 340, {}},
    {"sprites/game/boss/missile_attack_1", 340, 340, {}},
    {"sprites/game/boss/missile_damaged", 340, 340, {}},
    {"sprites/game/boss/missile_walk_0", 340, 340, {}},
    {"sprites/game/boss/missile_walk_1", 340, 340, {}},
    {"sprites/game/boss/round_attack_0", 340, 340, {}},
    {"sprites/game/boss/round_attack_1", 340, 340, {}},
    {"sprites/game/boss/round_damaged", 340, 340, {}},
    {"sprites/game/boss/round_walk_0", 340, 340, {}},
    {"sprites/game/boss/round_walk_1", 340, 340, {}},
    {"sprites/game/boss/shot_fire", 80, 56, {}},
    {"sprites/game/boss/shot_ring", 72, 72, {}},
    {"sprites/game/boss/shot_wind", 80, 64, {}},
    {"sprites/game/boss/whirl_attack_0", 340, 340, {}},
    {"sprites/game/boss/whirl_attack_1", 340, 340, {}},
    {"sprites/game/boss/whirl_blade", 200, 200, {}},
    {"sprites/game/boss/whirl_damaged", 340, 340, {}},
    {"sprites/game/boss/whirl_walk_0", 340, 340, {}},
    {"sprites/game/boss/whirl_walk_1", 340, 340, {}},
    {"sprites/game/enemy/gold_attack", 170, 160, {}},
    {"sprites/game/enemy/gold_damaged", 170, 160, {}},
    {"sprites/game/enemy/gold_walk_0", 170, 160, {}},
    {"sprites/game/enemy/gold_walk_1", 170, 160, {}},
    {"sprites/game/enemy/normal_attack", 160, 160, {}},
    {"sprites/game/enemy/normal_damaged", 160, 160, {}},
    {"sprites/game/enemy/normal_walk_0", 160, 160, {}},
    {"sprites/game/enemy/normal_walk_1", 160, 160, {}},
    {"sprites/game/enemy/range_attack", 150, 190, {}},
    {"sprites/game/enemy/range_damaged", 150, 190, {}},
    {"sprites/game/enemy/range_walk_0", 150, 190, {}},
    {"sprites/game/enemy/range_walk_1", 150, 190, {}},
    {"sprites/game/enemy/speed_attack", 190, 140, {}},
    {"sprites/game/enemy/speed_damaged", 190, 140, {}},
    {"sprites/game/enemy/speed_walk_0", 190, 140, {}},
    {"sprites/game/enemy/speed_walk_1", 190, 140, {}},
    {"sprites/game/fever/bg", 1024, 1024, {}},
    {"sprites/game/fever/button", 200, 200, {}},
    {"sprites/game/fever/button_glow", 200, 200, {}},
    {"sprites/game/fever/button_ready", 200, 200, {}},
    {"sprites/game/fever/light", 200, 1200, {}},
    {"sprites/game/fever/rune_0", 96, 128, {}},
    {"sprites/game/fever/rune_1", 96, 128, {}},
    {"sprites/game/fever/rune_back", 96, 128, {}},
    {"sprites/game/fever/touch_guide", 120, 120, {}},
    {"sprites/game/fever/vignette", 1920, 1080, {}},
    {"sprites/game/field/background", 1920, 1080, {}},
    {"sprites/game/field/line_flag", 64, 96, {}},
    {"sprites/game/field/move_area", 240, 240, {60, 60, 60, 60}},
    {"sprites/game/field/party_line", 48, 512, {0, 64, 0, 64}},
    {"sprites/game/fx/bomb", 240, 180, {}},
    {"sprites/game/fx/coin", 48, 48, {}},
    {"sprites/game/fx/enemy_shot", 56, 40, {}},
    {"sprites/game/fx/heal_plus", 64, 64, {}},
    {"sprites/game/fx/hit_spark", 96, 96, {}},
    {"sprites/game/fx/laser", 512, 72, {40, 0, 40, 0}},
    {"sprites/game/fx/mana_orb", 64, 64, {}},
    {"sprites/game/fx/slash", 200, 220, {}},
    {"sprites/game/hero/fever_aura_0", 260, 260, {}},
    {"sprites/game/hero/fever_aura_1", 260, 260, {}},
    {"sprites/game/hero/fever_aura_2", 260, 260, {}},
    {"sprites/game/hero/guide_ring", 200, 200, {}},
    {"sprites/game/hero/heal_gauge_back", 120, 24, {12, 12, 12, 12}},
    {"sprites/game/hero/heal_gauge_fill", 120, 24, {12, 12, 12, 12}},
    {"sprites/game/hero/healer_damaged", 200, 220, {}},
    {"sprites/game/hero/healer_defeat", 200, 220, {}},
    {"sprites/game/hero/healer_heal", 200, 220, {}},
    {"sprites/game/hero/healer_idle", 200, 220, {}},
    {"sprites/game/hero/magnet", 96, 96, {}},
    {"sprites/game/hero/magnet_gauge_back", 140, 140, {}},
    {"sprites/game/hero/magnet_gauge_fill", 140, 140, {}},
    {"sprites/game/hero/spawn_flash", 280, 280, {}},
    {"sprites/game/hero/warrior_attack_0", 300, 220, {}},
    {"sprites/game/hero/warrior_attack_1", 300, 220, {}},
    {"sprites/game/hero/warrior_attack_2", 300, 220, {}},
    {"sprites/game/hero/warrior_damaged", 300, 220, {}},
    {"sprites/game/hero/warrior_defeat", 300, 220, {}},
    {"sprites/game/hero/warrior_idle", 300, 220, {}},
    {"sprites/game/hud/bar_back", 200, 48, {24, 24, 24, 24}},
    {"sprites/game/hud/button_options", 96, 96, {}},
    {"sprites/game/hud/counter_back", 160, 64, {32, 32, 32, 32}},
    {"sprites/game/hud/flow_arrow", 48, 56, {}},
    {"sprites/game/hud/flow_back", 200, 36, {18, 18, 18, 18}},
    {"sprites/game/hud/flow_boss", 48, 48, {}},
    {"sprites/game/hud/flow_fill", 200, 36, {18, 18, 18, 18}},
    {"sprites/game/hud/hp_fill", 200, 32, {16, 16, 16, 16}},
    {"sprites/game/hud/icon_gold", 72, 72, {}},
    {"sprites/game/hud/icon_heart", 72, 72, {}},
    {"sprites/game/hud/icon_level", 64, 64, {}},
    {"sprites/game/hud/icon_mana", 72, 72, {}},
    {"sprites/game/hud/icon_record", 64, 64, {}},
    {"sprites/game/hud/icon_try", 64, 64, {}},
    {"sprites/game/hud/mana_fill", 200, 32, {16, 16, 16, 16}},
    {"sprites/game/result/bar_back", 200, 48, {24, 24, 24, 24}},
    {"sprites/game/result/bar_fill", 200, 48, {24, 24, 24, 24}},
    {"sprites/game/result/icon_damage", 64, 64, {}},
    {"sprites/game/result/icon_gold", 64, 64, {}},
    {"sprites/game/result/icon_kill", 64, 64, {}},
    {"sprites/game/result/icon_stage", 64, 64, {}},
    {"sprites/game/result/icon_total", 64, 64, {}},
    {"sprites/game/result/score_line", 160, 64, {32, 32, 32, 32}},
    {"sprites/game/result/speech", 220, 120, {40, 48, 40, 30}},
    {"sprites/game/result/stamp", 128, 128, {}},
    {"sprites/game/result/taunt_0", 112, 112, {}},
    {"sprites/game/result/taunt_1", 112, 112, {}},
    {"sprites/game/stone/alarm_back", 128, 128, {}},
    {"sprites/game/stone/alarm_fill", 128, 128, {}},
    {"sprites/game/stone/alarm_line", 256, 40, {24, 0, 24, 0}},
    {"sprites/game/stone/stone_0", 128, 128, {}},
    {"sprites/game/stone/stone_1", 128, 128, {}},
    {"sprites/game/stone/stone_2", 128, 128, {}},
    {"sprites/game/store/button", 200, 200, {40, 40, 40, 40}},
    {"sprites/game/store/button_disabled", 200, 200, {40, 40, 40, 40}},
    {"sprites/game/store/button_pressed", 200, 200, {40, 40, 40, 40}},
    {"sprites/game/store/icon_attack", 96, 96, {}},
    {"sprites/game/store/icon_bomb", 96, 96, {}},
    {"sprites/game/store/icon_goldup", 96, 96, {}},
    {"sprites/game/store/icon_heal", 96, 96, {}},
    {"sprites/game/store/icon_hpmax", 96, 96, {}},
    {"sprites/game/store/level_back", 72, 36, {18, 18, 18, 18}},
    {"sprites/game/store/panel", 160, 160, {56, 56, 56, 56}},
    {"sprites/game/store/price_back", 160, 40, {20, 20, 20, 20}},
    {"sprites/game/title/backdrop", 1920, 1080, {}},
    {"sprites/game/title/banner_bosskill", 1000, 220, {}},
    {"sprites/game/title/banner_fever", 1000, 220, {}},
    {"sprites/game/title/banner_levelup", 1000, 220, {}},
    {"sprites/game/title/banner_victory", 1100, 260, {}},
    {"sprites/game/title/lines_plate", 1100, 280, {}},
    {"sprites/game/title/logo", 960, 340, {}},
    {"sprites/game/title/start_button", 420, 140, {}},
    {"sprites/game/title/start_button_pressed", 420, 140, {}},
    {"sprites/game/tutorial/page_drag", 1000, 600, {}},
    {"sprites/game/tutorial/page_fever", 1000, 600, {}},
    {"sprites/game/tutorial/page_heal", 1000, 600, {}},
    {"sprites/game/tutorial/page_magnet", 1000, 600, {}},
    {"sprites/game/tutorial/page_store", 1000, 600, {}},
    {"sprites/game/ui/button_blue", 192, 96, {40, 40, 40, 40}},
    {"sprites/game/ui/button_disabled", 192, 96, {40, 40, 40, 40}},
    {"sprites/game/ui/button_gold", 192, 96, {40, 40, 40, 40}},
    {"sprites/game/ui/button_green", 192, 96, {40, 40, 40, 40}},
    {"sprites/game/ui/button_pressed", 192, 96, {40, 40, 40, 40}},
    {"sprites/game/ui/button_red", 192, 96, {40, 40, 40, 40}},
    {"sprites/game/ui/button_round", 112, 112, {}},
    {"sprites/game/ui/icon_close", 64, 64, {}},
    {"sprites/game/ui/icon_giveup", 64, 64, {}},
    {"sprites/game/ui/icon_left", 64, 64, {}},
    {"sprites/game/ui/icon_music", 64, 64, {}},
    {"sprites/game/ui/icon_pause", 64, 64, {}},
    {"sprites/game/ui/icon_play", 64, 64, {}},
    {"sprites/game/ui/icon_restart", 64, 64, {}},
    {"sprites/game/ui/icon_right", 64, 64, {}},
    {"sprites/game/ui/icon_sfx", 64, 64, {}},
    {"sprites/game/ui/icon_tutorial", 64, 64, {}},
    {"sprites/game/ui/panel", 192, 192, {64, 64, 64, 64}},
    {"sprites/game/ui/panel_header", 256, 96, {64, 40, 64, 40}},
    {"sprites/game/ui/spinner", 120, 120, {}},
    {"sprites/game/ui/toast", 192, 96, {40, 40, 40, 40}},
    {"sprites/game/ui/toggle_back", 96, 96, {}},
    {"sprites/game/ui/toggle_check", 96, 96, {}},
    {"sprites/game/ui/toggle_off", 96, 96, {}},
    {"sprites/game/ui/veil", 32, 32, {8, 8, 8, 8}},
    {"sprites/game/victory/final", 640, 520, {}},
    {"sprites/game/victory/window", 420, 280, {}},
    // END SPRITES
};

// Opaque pixels of a decoded sprite; zero means the rasterizer drew nothing of the picture.
int OpaquePixels(const Sprite& s) {
    // The surface is read in place, and the code relies on 8-bit channels with four bytes to a
    // pixel and alpha in the last of them. Another pixel layout would make the count meaningless
    // without any error.
    SDL_Surface* surface = s.Surface();
    int count = 0;
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is the length of a row in bytes and may be larger than four times the width
        // when rows are padded, so rows are found through it and not through the width. The cast
        // applies to the pixel pointer before the addition, which makes the offset count bytes.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        // Byte x * 4 + 3 is the alpha of pixel x, so pixel 2 has its alpha at byte 11. Alpha runs
        // from 0 to 255, and a value of 16 or less is treated as empty: 16 is not counted, 17 is.
        // Faint edge pixels thus do not make a blank picture look drawn.
        for (int x = 0; x < surface->w; ++x) count += row[x * 4 + 3] > 16 ? 1 : 0;
    }
    return count;
}

// Adds nothing to the gtest base; it gives TEST_P a type that carries one table row, which
// GetParam returns.
class GameSprites : public ::testing::TestWithParam<ShippedSprite> {};

// Runs once for each row. The checks after the load are EXPECTs, so one run reports a wrong size,
// a wrong border and an empty picture together. The path is added to the messages because the row
// type has no printer of its own.
TEST_P(GameSprites, LoadsAtItsSizeWithItsBorderAndDrawsSomething) {
    const ShippedSprite& e = GetParam();
    SpritePtr s = Assets::LoadSprite(e.path);
    // Stops this row when nothing was loaded, because the lines below dereference the pointer. The
    // other rows still run.
    ASSERT_TRUE(s);
    // The sizes are small whole numbers that a float holds exactly, so comparing for equality
    // brings no rounding trouble.
    EXPECT_EQ(s->NativeSize(), (Vector2{float(e.width), float(e.height)})) << e.path;
    EXPECT_EQ(s->Border(), e.border) << e.path;
    // A sprite without a border is not stretched in parts, so the two limits below have no meaning
    // for it.
    if (s->HasBorder()) {
        // Here x is the left border and z the right one. The sum must stay strictly below the
        // width so that at least one column remains between them: for boss/hp_back that is 16 + 16
        // = 32 against 240.
        EXPECT_LT(e.border.x + e.border.z, e.width) << e.path << ": the borders leave no middle to stretch";
        // Here y is the bottom border and w the top one. Equality is allowed, unlike for the
        // width: boss/hp_back is 32 high with 16 + 16 = 32, so its two borders fill the height
        // exactly and it stretches sideways.
        EXPECT_LE(e.border.y + e.border.w, e.height) << e.path << ": the borders are taller than the picture";
    }
    // More than one percent of the area must be visible. A 340 by 340 boss picture needs over 1156
    // pixels; the 32 by 32 veil has 1024 / 100 = 10 after integer division and needs at least 11.
    // The largest area in the table, 1920 by 1080, is far below the limit of an int.
    EXPECT_GT(OpaquePixels(*s), e.width * e.height / 100) << e.path << " draws (almost) nothing";
}

// The last argument names each test after its picture, so a failure shows which one it was and a
// filter can pick it. Cutting off the 13 characters of the common prefix turns
// sprites/game/boss/hp_back into boss/hp_back. A row must start with that prefix, or the cut takes
// away the wrong characters.
INSTANTIATE_TEST_SUITE_P(Shipped, GameSprites, ::testing::ValuesIn(kSprites), [](const auto& info) {
    std::string name = std::string(info.param.path).substr(std::string("sprites/game/").size());
    // Parameter names in gtest may hold letters, digits and underscores, so boss/hp_back becomes
    // boss_hp_back. Names must also be unique: two paths that differ in nothing but a slash
    // against an underscore would clash.
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
});

// Guards the direction the rows cannot: a picture added to the folder and forgotten in the table
// would otherwise ship without any check.
TEST(GameSpriteFiles, EveryPictureUnderTheGameFolderIsInTheTable) {
    std::set<std::string> listed;
    for (const ShippedSprite& e : kSprites) listed.insert(e.path);
    const std::filesystem::path root = ResourcePath::Root();
    // Goes down into the subfolders. A missing folder makes the iterator throw, which gtest
    // reports as a failure, so the test cannot pass by finding no folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "sprites/game")) {
        // Directories and other kinds of file are passed over. The comparison is case-sensitive,
        // so a file ending in .PNG would be passed over as well.
        if (entry.path().extension() != ".svg" && entry.path().extension() != ".png") continue;
        // Brings a file into the form of the table's paths: root/sprites/game/boss/missile.svg
        // becomes sprites/game/boss/missile. The generic form has forward slashes on every
        // platform. An .svg and a .png of the same name give the same path and share one row.
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        // Does not stop at the first miss, so one run names each picture that lacks a row.
        EXPECT_TRUE(listed.count(path)) << path << " is shipped but not checked by this table";
    }
}

}  // namespace
