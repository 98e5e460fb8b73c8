// Boss fights on the headless backend: start the boss test's fight against any boss on the arena
// with the fight's preset heroine, run ticks with chosen keys, set the boss's hit points and read
// its record. Every tick also checks that the boss has not fallen out of the fight.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "bosses/bosses.h"
#include "engine/sound_slots.h"
#include "menus/boss_test.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "support/call_record.h"
#include "support/field_scene.h"
#include "support/scripted_heroine.h"

namespace testing_support {

class BossFight : public FieldScene {
protected:
    void SetUp() override {
        // Slots that still name the sounds of the platform's last life would not play.
        std::fill(std::begin(g_Segments), std::end(g_Segments), 0);
        FieldScene::SetUp();
        ForgetFightState();
    }

    // The heroine's running attack as at program start; the shell's start has put the bosses and
    // the boss test back to theirs.
    static void ForgetFightState() {
        RandSeed(1);
        g_AttackKind = g_AttackHitActive = g_AttackTick = g_AttackWindup = 0;
        g_HurtTimer = -1;  // on her feet
        g_VelocityY = 0;
        g_GravityPause = 0;
        g_ScrollX = -512;
    }

    // The frame of the boss test's fight set-up (arena, presets, the boss's set-up) and its first tick.
    void StartFight(int boss) {
        boss_ = boss;
        FieldStart start;
        start.state = kFightSetUp;
        start.boss = boss;
        Enter(start);
    }

    // One frame with these keys held; a boss body below the view means it fell out of the fight.
    void Tick(std::initializer_list<std::uint8_t> keys = {}) {
        FieldScene::Tick(keys);
        ExpectBossInTheFight();
    }
    void Tick(const HeldKeys& keys) {
        Hold(keys);
        Frame();
        ExpectBossInTheFight();
    }

    // A story fight on the boss's own map: the map's set-up with the heroine as `start` places her,
    // then the boss's set-up (the caller places the boss where the story does).
    void StartMapFight(int boss, FieldStart start) {
        boss_ = boss;
        Enter(start);
        FindBoss(boss)->setUp(g_Window);
    }
    static void Hold(const HeldKeys& keys) {
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        for (int i = 0; i < keys.count; ++i) g_KeyState[keys.key[static_cast<std::size_t>(i)]] = kKeyHeld;
    }
    void ExpectBossInTheFight() const {
        const BossEntry* b = FindBoss(boss_);
        if (b && b->body) {
            EXPECT_LT(b->body->v[0].y, 480) << "boss " << b->name << " fell out of the fight";
        }
    }
    void Ticks(int n, std::initializer_list<std::uint8_t> keys = {}) {
        for (int i = 0; i < n; ++i) Tick(keys);
    }

    // The boss test's fight, `ticks` ticks in, ends on the tick the boss's hit points are gone.
    void ExpectTheFightEndsOnItsHitPoints(int boss, int ticks) {
        StartFight(boss);
        ASSERT_TRUE(Fighting()) << boss;
        Ticks(ticks);
        SetBossHp(0);
        Tick();
        EXPECT_EQ(g_GameFrameNo, kSelectGrid) << boss;
    }

    EnemyStats& Stats() const { return *FindBoss(boss_)->stats; }
    void SetBossHp(std::int32_t hp) const { Stats().hp = hp; }
    static bool Fighting() { return g_GameFrameNo == kFightTick; }

    // The heroine's world x (her box stays at screen x 300).
    static float HeroineWorldX() { return 300 - g_ScrollX; }
    static void PutHeroineAtWorldX(float x) { g_ScrollX = 300 - x; }

    static constexpr std::int32_t kFightSetUp = 28;
    static constexpr std::int32_t kFightTick = 29;
    static constexpr std::int32_t kSelectGrid = 27;
    int boss_ = 0;
};

// A boss's own operations called tick by tick, without the scene: the arena's ground, the
// heroine standing at screen (300, 320) with world x 812, her attack and stats fixed.
class BossTicks : public BossFight {
protected:
    void SetUp() override {
        BossFight::SetUp();
        CopyArenaLayers();
        PutHeroineAtWorldX(812);
        AtHerSpot();
        g_Level = 20;
        g_Attack = 1000;
        g_Defence = 0;
        g_Hp = g_MaxHp = 100000;
        g_EventActive = 0;
        headless::ClearCalls();
    }

    // The boss's own set-up and tick, as the boss table names them.
    void Start(int boss) {
        boss_ = boss;
        FindBoss(boss)->setUp(g_Window);
    }
    void Update() const {
        HerStep();
        FindBoss(boss_)->update(g_Window);
    }
    // What her own step, first in a map tick, does to the fight: it counts her reel from a blow down.
    static void HerStep() {
        if (g_HurtTimer >= 0) --g_HurtTimer;
    }

    // Her box and hurtbox back where she stands, as a blow that moved her is undone.
    static void AtHerSpot() {
        SetSpriteRect(g_HeroineSprite, 300, 332, 320, 352);
        SetSpriteRect(g_HeroineHurtbox, 312, 320, 320, 352);
    }

    // Her attack box over a screen box, striking.
    static void AttackOver(float left, float top, float right, float bottom) {
        SetSpriteRect(g_AttackSprite, left, right, top, bottom);
        g_AttackKind = kAttackNormal;
        g_AttackHitActive = 1;
    }
    static void StopAttacking() {
        g_AttackKind = kAttackNone;
        g_AttackHitActive = 0;
    }
    // Seeds the generator so that its next value passes the test.
    template <typename Pred>
    static void SeedSoNextRand(Pred pred) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandSeed(seed);
            if (pred(RandNext())) {
                RandSeed(seed);
                return;
            }
        }
    }
    // Her attack is active but nowhere near the boss.
    static void AttackElsewhere() { AttackOver(0, 0, 1, 1); }
    static void SetClock(std::uint32_t ms) { ClockSleepMs(ms - ClockNowMs()); }
    static int EffectsPlayed(SoundSlot slot) { return CallsStartingWith(testing_support::EffectPlayCall(slot)); }
};

// One tick of an attack's table: the body's picture (its left u facing right) and the attack's box
// for either facing, with its picture as drawn facing right (mirrored facing left).
struct AttackRow {
    std::int32_t tick;
    float bodyU;
    float left0, right0, left1, right1, top, bottom;  // facing right; facing left
    float u0, u1, v0, v1;
};

// Boss ticks on the record of one boss (or of the bosses that share it): where it stands against
// her, and ticks with her hurts held off.
template <auto& record>
class RecordTicks : public BossTicks {
protected:
    static auto& R() { return record; }
    static float ScreenX() { return R().worldX + g_ScrollX; }
    // Its body at this screen x.
    static void AtScreenX(float x) {
        R().worldX = x - g_ScrollX;
        PlaceBossBody(R().body, R().worldX, R().worldY);
    }
    // `gap` px between its body and her box: on her right for a positive gap, on her left otherwise.
    static void StandBesideHer(float gap) { AtScreenX(gap > 0 ? 332 + gap : 300 + gap - 32); }
    static void StandRightOfHer(float gap) { R().worldX = HeroineWorldX() + 32 + gap; }
    static void StandLeftOfHer(float gap) { R().worldX = HeroineWorldX() - 32 - gap; }
    // Ticks with her hurts held off, so no knock-back moves her.
    void Untouched(int n) const {
        for (int t = 0; t < n; ++t) {
            R().touchCooldown = 0;
            Update();
        }
    }
    // Its attack box and body as the row says, facing left or right.
    static void ExpectAttackAsRow(const AttackRow& row, bool left) {
        const Sprite& s = R().attackBox;
        SCOPED_TRACE(testing::Message() << (left ? "facing left" : "facing right") << ", tick " << row.tick);
        EXPECT_FLOAT_EQ(BoxLeft(s), left ? row.left1 : row.left0);
        EXPECT_FLOAT_EQ(BoxRight(s), left ? row.right1 : row.right0);
        EXPECT_FLOAT_EQ(BoxTop(s), row.top);
        EXPECT_FLOAT_EQ(BoxBottom(s), row.bottom);
        EXPECT_FLOAT_EQ(s.v[0].u, left ? row.u1 - 0.001f : row.u0);
        EXPECT_FLOAT_EQ(s.v[1].u, left ? row.u0 : row.u1);
        EXPECT_FLOAT_EQ(s.v[0].v, row.v0);
        EXPECT_FLOAT_EQ(s.v[2].v, row.v1);
        EXPECT_FLOAT_EQ(R().body.v[left ? 1 : 0].u, row.bodyU);
    }
};

}  // namespace testing_support
