#include "support/honest_fighter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/input.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"

namespace honest {

namespace {

// The screen as the game lays it out: the field view above the HUD strip, her box at x 300.
constexpr float kFieldBottom = 384;
constexpr float kCellSize = 32;  // the ground's cells
constexpr float kHerLeft = 300, kHerWidth = 32;
constexpr Box kHudFrame{0, 384, 640, 480};
constexpr Box kWholeScreen{0, 0, 640, 480};
constexpr Box kFoePortrait{544, 384, 640, 480};
constexpr float kGaugeLeft = 106, kGaugeTop = 458, kGaugeFull = 250;
constexpr Box kWeaponStrip{100, 392, 250, 422};
constexpr float kStripFirstBand = 0.1f, kStripBandStep = 0.1f;
constexpr int kHpTextX = 324, kHpTextY = 403;
constexpr int kFoeHpX = 365, kFoeHpY = 455;  // the foe's hit points, in the boss test
// The pause menu: the top list's cursor, its caption, the item page's grid and the weapon page's rows.
constexpr float kMenuCursorX = 30, kMenuCursorTop = 87, kMenuCursorStep = 33;
constexpr int kMenuCaptionX = 200, kMenuCaptionY = 120;
constexpr int kItemHpX = 150, kItemHpY = 48;
constexpr float kItemLeft = 150, kItemStepX = 90, kItemCursorTop = 140, kItemStepY = 80;
constexpr int kItemCountX = 180, kItemCountY = 190;
constexpr int kItemsPerRow = 5;
constexpr float kPlateLeft = 170, kPlateTop = 115, kPlateStep = 35;
constexpr float kRowMarkerX = 145, kRowMarkerTop = 120;
constexpr float kEquippedMarkX = 330;
constexpr int kTopListItems = 0, kTopListWeapons = 2;

// Her hands: how near she strikes from, how long she keeps at it, when she feels hurt.
constexpr float kReach = 20;
constexpr float kWidestBody = 64;     // bodies are one or two cells of 32 wide
constexpr float kNarrowestBody = 24;  // narrower figures are shots and sparks
// A foe out of sight she seeks the way she last saw it go; not found, she turns back, and seeks
// each way longer than the last.
constexpr int kSeekSpell = 480, kLongestSeek = 4 * kSeekSpell;
constexpr float kSideSlack = 8;  // a foe inside her box this near its middle is struck where she faces
constexpr int kStrikeSpell = 40, kBackOffSpell = 24;
constexpr float kDanger = 72;  // a drawn weapon or shot this near her is jumped
// Meeting a rush: a foe that comes this much nearer in a frame rushes at her; she waits this far off
// for a foe whose rush she has not seen; she steps back this many frames before her blow, keeps at
// her blows this long (her blade's longest run of strokes) and then gives way this long.
constexpr float kHerStep = 4;  // her walking step a frame
constexpr float kRushStep = 24;
constexpr float kWaitGap = 160;
constexpr int kStepBackFrames = 2, kBlowsSpell = 130, kAfterBlowsSpell = 24;
constexpr int kStandingSpell = 190;  // about three seconds of a foe that stands by her, not rushing
// Getting behind a wind-up: a shot this far from the foe's middle has shown its way; she keeps
// this far outside the foe's back, where its shot does not start.
constexpr float kBodyHalf = 16, kShotFlies = 48, kBehindKeep = 4;
constexpr int kStrokeFrames = 10;  // her blade's stroke after its wind-up
constexpr int kShotTold = 3;       // sights after it came out in which a shot has flown off
// Striking from outside: her first stroke reaches a cell beyond her; she swings so that it lands as
// the foe stands between these two gaps inside that reach, reckoning with her blade's wind-up and
// the foe's pace (steady within this slack). She learns the wind-up from one swing in the air while
// the foe is this far off (till then she takes it for the longest a blade has); a stroke lasts this
// long after it, and then she gives way a moment.
constexpr float kBladeTip = 28, kLandNear = 6, kSteadySlack = 0.5f;
constexpr float kTrySwingGap = 128;
constexpr int kLongestWindup = 50, kStrokeSpell = 24, kGiveWaySpell = 16;
// She keeps her middle this far from a gap in the ground (she stands while any of her is over
// ground); kept from a foe beyond a gap, she steps back from the edge this long and comes again.
constexpr float kEdgeKeep = 8;
constexpr int kEdgeBackOffSpell = 60;
constexpr int kHurtTenths = 4, kHealedTenths = 8;
constexpr int kMenuWait = 45;  // frames between a pause key and the next
// The healing items by what the item page says they heal, most first (the others fill the gauge).
constexpr int kMedicineByStrength[] = {9, 4, 8, 3, 7, 2, 6, 1, 5, 0};

bool Near(float a, float b, float slack = 0.5f) { return std::fabs(a - b) <= slack; }

// What a person cannot see is no figure: a quad blended at a vertex alpha below this (of 255) at
// every corner, or one whose picture cell holds no pixel that shows.
constexpr std::uint32_t kFaintestSeen = 16;

std::uint32_t AlphaOf(std::uint32_t argb) { return argb >> 24; }

// Whether the picture's cell under the quad's texture coordinates holds a pixel that shows.
bool CellShows(const headless::FanRecord& f) {
    const Picture* picture = headless::TexturePicture(f.texture);
    if (!picture || picture->width <= 0 || picture->height <= 0) return true;
    float u0 = f.corners[0].u, u1 = u0, v0 = f.corners[0].v, v1 = v0;
    for (const SpriteVertex& c : f.corners) {
        u0 = std::min(u0, c.u);
        u1 = std::max(u1, c.u);
        v0 = std::min(v0, c.v);
        v1 = std::max(v1, c.v);
    }
    // A cell is read in the picture's first repeat; a span of a whole repeat or more reads it all.
    const auto span = [](float from, float to, int size, int* first, int* end) {
        if (to - from >= 1) {
            *first = 0;
            *end = size;
            return;
        }
        const float shift = std::floor(from);
        *first = std::max(0, static_cast<int>(std::lround(static_cast<double>(from - shift) * size)));
        *end =
            std::min(size, std::max(static_cast<int>(std::lround(static_cast<double>(to - shift) * size)), *first + 1));
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    span(u0, u1, picture->width, &left, &right);
    span(v0, v1, picture->height, &top, &bottom);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (AlphaOf(picture->argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture->width) +
                                      static_cast<std::size_t>(x)]) > 0)
                return true;
    return false;
}

bool Seen(const headless::FanRecord& f) {
    if (f.mode == kGfxBlendAlpha) {
        std::uint32_t alpha = 0;
        for (const SpriteVertex& c : f.corners) alpha = std::max(alpha, AlphaOf(c.diffuse));
        if (alpha < kFaintestSeen) return false;
    }
    return f.texture == 0 || CellShows(f);
}

Box BoxOf(const headless::FanRecord& f) {
    Box b{f.corners[0].x, f.corners[0].y, f.corners[0].x, f.corners[0].y};
    for (const SpriteVertex& c : f.corners) {
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.top = std::min(b.top, c.y);
        b.bottom = std::max(b.bottom, c.y);
    }
    return b;
}
bool Is(const Box& b, const Box& want) {
    return Near(b.left, want.left) && Near(b.top, want.top) && Near(b.right, want.right) && Near(b.bottom, want.bottom);
}
int RowOf(float at, float first, float step) { return static_cast<int>(std::lround((at - first) / step)); }

void ReadText(Sight* s) {
    for (const headless::TextLine& l : headless::TextLines()) {
        if (l.x == kHpTextX && l.y == kHpTextY) std::sscanf(l.text.c_str(), "%d / %d", &s->hp, &s->maxHp);
        if (l.x == kFoeHpX && l.y == kFoeHpY) std::sscanf(l.text.c_str(), "%d", &s->foeHp);
        if (l.x == kMenuCaptionX && l.y == kMenuCaptionY) s->menuEntry = 0;  // the top list: its cursor below
        if (l.x == kItemHpX && l.y == kItemHpY) {
            s->itemPage = true;
            std::sscanf(l.text.c_str(), "ＨＰ：%d/%d", &s->hp, &s->maxHp);
        }
        const int col = (l.x - kItemCountX) / static_cast<int>(kItemStepX);
        const int row = (l.y - kItemCountY) / static_cast<int>(kItemStepY);
        if (l.x >= kItemCountX && l.y >= kItemCountY && (l.x - kItemCountX) % static_cast<int>(kItemStepX) == 0 &&
            (l.y - kItemCountY) % static_cast<int>(kItemStepY) == 0 && col < kItemsPerRow && row < 3) {
            int count = 0;
            if (std::sscanf(l.text.c_str(), "×%d", &count) == 1)
                s->itemCounts[static_cast<std::size_t>(row * kItemsPerRow + col)] = count;
        }
    }
}

void ReadMenu(const std::vector<headless::FanRecord>& fans, Sight* s) {
    bool topList = s->menuEntry == 0;
    s->menuEntry = -1;
    for (const headless::FanRecord& f : fans) {
        const Box b = BoxOf(f);
        if (Near(b.left, kMenuCursorX) && Near(b.Width(), 16) && topList)
            s->menuEntry = RowOf(b.top, kMenuCursorTop, kMenuCursorStep);
        if (s->itemPage && Near(b.Width(), 32) && b.top >= kItemCursorTop &&
            Near(std::fmod(b.top - kItemCursorTop, kItemStepY), 0))
            s->itemCursor =
                RowOf(b.left, kItemLeft, kItemStepX) + kItemsPerRow * RowOf(b.top, kItemCursorTop, kItemStepY);
        if (Near(b.left, kPlateLeft) && Near(b.Width(), 150)) {
            s->weaponPage = true;
            const int row = RowOf(b.top, kPlateTop, kPlateStep);
            if (row >= 0 && row < 9)
                s->weaponOwned[static_cast<std::size_t>(row)] = std::fmin(f.corners[0].v, f.corners[2].v) > 0.05f;
        }
        if (Near(b.left, kRowMarkerX) && Near(b.Width(), 16)) s->weaponCursor = RowOf(b.top, kRowMarkerTop, kPlateStep);
        if (Near(b.left, kEquippedMarkX) && Near(b.Width(), 30))
            s->weaponEquipped = RowOf(b.top, kPlateTop, kPlateStep);
    }
    if (!s->weaponPage) s->weaponCursor = s->weaponEquipped = -1;
}

// Her own blow's light is the last figure drawn, beside her.
bool TouchesHer(const Box& b, const Box& her) {
    constexpr float kBeside = 8;
    return b.bottom > her.top && b.top < her.bottom && b.right >= her.left - kBeside && b.left <= her.right + kBeside;
}

void ReadField(const std::vector<headless::FanRecord>& fans, std::size_t hud, Sight* s) {
    GfxTexture hers = 0;
    bool pastPortrait = false;
    for (std::size_t i = hud + 1; i < fans.size(); ++i) {
        const headless::FanRecord& f = fans[i];
        if (!Seen(f)) continue;
        const Box b = BoxOf(f);
        // The boss test draws its foe and his portrait, then her blow's light; on the story's
        // maps the HUD's portrait comes first, then the foes and the blow's light.
        if (Is(b, kFoePortrait)) {
            if (!s->foes.empty()) break;
            pastPortrait = true;
        }
        if (pastPortrait && i + 1 == fans.size() && hers != 0 && TouchesHer(b, s->her)) {
            s->blowOverHer = Near(b.left, s->her.left) && Near(b.right, s->her.right);
            s->besideHer = true;
            s->lastBeside = {b, f.texture, {f.corners[0].u, f.corners[0].v, f.corners[2].u, f.corners[2].v}};
            break;
        }
        if (Near(b.left, kGaugeLeft) && Near(b.top, kGaugeTop)) s->gauge = b.right;
        if (Is(b, kWeaponStrip))
            s->weaponInHand = static_cast<int>(
                std::lround((std::fmin(f.corners[0].v, f.corners[2].v) - kStripFirstBand) / kStripBandStep - 0.05f));
        if (b.top >= kFieldBottom) continue;
        if (hers == 0) {
            if (Near(b.left, kHerLeft, 4) && Near(b.Width(), kHerWidth)) {
                hers = f.texture;
                s->her = b;
                s->field = true;
            }
            continue;
        }
        const bool inView = b.right > 0 && b.left < kWholeScreen.right && b.bottom > 0;
        if (f.texture != hers && inView)
            s->foes.push_back({b, f.texture, {f.corners[0].u, f.corners[0].v, f.corners[2].u, f.corners[2].v}});
    }
}

}  // namespace

const char* TacticName(Tactic t) {
    switch (t) {
    case Tactic::kCloseIn: return "close in and strike";
    case Tactic::kStrikeAndBackOff: return "strike and back off";
    case Tactic::kJumpWhatFlies: return "jump what flies";
    case Tactic::kMeetTheRush: return "meet the rush";
    case Tactic::kStrikeFromOutside: return "strike from outside";
    case Tactic::kStrikeInTheAir: return "strike in the air";
    case Tactic::kBehindTheWindUp: return "get behind the wind-up";
    }
    return "?";
}

void ForgetDrawnText() { headless::ClearTextLines(); }

Sight Look() {
    Sight s;
    s.seen = true;
    ReadText(&s);
    const std::vector<headless::FanRecord>& fans = headless::PresentedFans();
    // The pause menu's window covers the whole screen and is drawn without the HUD; a map's sky
    // may fill the screen too, under the field and the HUD.
    bool wholeScreen = false;
    GfxTexture groundSheet = 0;
    for (std::size_t i = 0; i < fans.size(); ++i) {
        const Box b = BoxOf(fans[i]);
        if (Is(b, kHudFrame)) {
            ReadField(fans, i, &s);
            return s;
        }
        if (!Seen(fans[i])) continue;
        if (Is(b, kWholeScreen)) wholeScreen = true;
        const bool cell = Near(b.Width(), kCellSize) && Near(b.bottom - b.top, kCellSize) && b.top < kFieldBottom;
        if (s.groundLeft < 0 && cell) {
            s.groundLeft = std::fmod(b.left + kCellSize * 4, kCellSize);
            groundSheet = fans[i].texture;
        }
        if (cell && fans[i].texture == groundSheet) s.ground.push_back(b);
    }
    s.menu = wholeScreen;
    if (s.menu) ReadMenu(fans, &s);
    return s;
}

const Figure* FoeBody(const Sight& s) {
    for (const Figure& f : s.foes)
        if (f.box.Width() >= kNarrowestBody && f.box.Width() <= kWidestBody) return &f;
    return nullptr;
}

bool SomethingComesAtHer(const Sight& s, const Figure* body) {
    for (const Figure& f : s.foes) {
        if (&f == body) continue;
        const Box& w = f.box;
        const float wGap = std::max(w.left - s.her.right, s.her.left - w.right);
        const bool level = w.bottom > s.her.top && w.top < s.her.bottom;
        if (level && wGap < kDanger) return true;
    }
    return false;
}

bool GroundAt(const Sight& s, float x, float feet) {
    if (x < 0 || x >= kWholeScreen.right) return true;  // out of sight: she cannot tell
    for (const Box& c : s.ground)
        if (c.left <= x && x < c.right && c.bottom > feet + 1) return true;
    return false;
}

void Fighter::Press(std::uint8_t key) { headless::SetKey(key, true); }

bool Fighter::MenuPress(std::uint8_t key) {
    if (frame_ < menu_.nextPress) return false;
    Press(key);
    menu_.nextPress = frame_ + kReactionFrames + 2;
    return true;
}

namespace {

// How far the steps kept frame by frame in `ring` took her since the sight she acts on.
template <std::size_t N>
float StepsSince(const std::array<int, N>& ring, int frame) {
    float walked = 0;
    for (int f = std::max(0, frame - Fighter::kReactionFrames); f < frame; ++f)
        walked += kHerStep * static_cast<float>(ring[static_cast<std::size_t>(f) % N]);
    return walked;
}

}  // namespace

float Fighter::WalkedSince() const { return StepsSince(steps_.stepped, frame_); }

bool Fighter::GapAhead(bool right, bool turning) const {
    if (!eyes_.acting) return false;
    const Sight& s = *eyes_.acting;
    const float feet = std::max(s.her.bottom, steps_.floorTop + kHerWidth);
    const auto groundAt = [&](float x) { return GroundAt(s, x, feet); };
    const float seen = s.her.Centre();
    if (!groundAt(seen) && !groundAt(s.her.left) && !groundAt(s.her.right - 1))
        return false;  // her footing is not drawn: nothing to tell a gap by
    // Where she stands by now lies between where she was seen and where her keys would have
    // taken her since (a wall or a foe may have held her): every place between is tried.
    const float walked = WalkedSince();
    const float way = right ? 1.0f : -1.0f;
    const float ahead = kHerStep + (turning ? 0 : kEdgeKeep);
    const float from = seen + std::min(0.0f, walked), to = seen + std::max(0.0f, walked);
    for (float middle = from;; middle = std::min(to, middle + kHerStep)) {
        if (!groundAt(middle + way * ahead)) return true;
        if (middle >= to) return false;
    }
}

float Fighter::TakenSince() const { return StepsSince(steps_.taken, frame_); }

void Fighter::Walk(bool right) {
    // At a gap's edge she stands (turning, when she must, without stepping over it).
    if (GapAhead(right, steps_.facingRight != right)) return;
    Press(right ? vk::kRight : vk::kLeft);
    steps_.facingRight = right;
    steps_.stepped[static_cast<std::size_t>(frame_) % steps_.stepped.size()] = right ? 1 : -1;
    if (frame_ >= timers_.swingEndsAt)
        steps_.taken[static_cast<std::size_t>(frame_) % steps_.taken.size()] = right ? 1 : -1;
}

void Fighter::Keep(Sight sight) {
    if (sight.besideHer && sight.lastBeside.sheet == foe_.sheet) {
        sight.foes.push_back(sight.lastBeside);
        sight.blowOverHer = false;
    }
    eyes_.seen[static_cast<std::size_t>(frame_) % eyes_.seen.size()] = std::move(sight);
}

void Fighter::Frame() {
    const std::size_t depth = eyes_.seen.size();
    steps_.stepped[static_cast<std::size_t>(frame_) % steps_.stepped.size()] = 0;
    steps_.taken[static_cast<std::size_t>(frame_) % steps_.taken.size()] = 0;
    Keep(Look());
    const Sight& s = eyes_.seen[static_cast<std::size_t>(frame_ + 1) % depth];  // twelve frames ago
    if (s.seen) Act(s);
    ++frame_;
}

void Fighter::Watch() {
    Keep(Look());
    ++frame_;
}

void Fighter::Act(const Sight& s) {
    switch (menu_.pause) {
    case Pause::kNotPressed:
        if (s.menu) return OnTheMenu(s);
        if (s.field) return OnTheField(s);
        return;
    case Pause::kOpening:
        if (s.menu) return OnTheMenu(s);
        // She waits to see the menu; if it never comes, she fights on and presses again.
        if (s.field && frame_ - menu_.openedAt > kMenuWait) menu_.pause = Pause::kClosing;
        return;
    case Pause::kClosing:  // she waits to see the field again
        if (s.field) return OnTheField(s);
        return;
    }
}

bool Fighter::OpenMenu(Errand errand) {
    if (frame_ - menu_.closedAt <= kMenuWait) return false;
    menu_.errand = errand;
    Press(vk::kSpace);
    menu_.openedAt = frame_;
    menu_.pause = Pause::kOpening;
    return true;
}

int Fighter::BestMedicine(const Sight& s) const {
    for (int item : kMedicineByStrength)
        if (s.itemCounts[static_cast<std::size_t>(item)] > 0) return item;
    return -1;
}

void Fighter::OnTheMenu(const Sight& s) {
    if (s.menuEntry >= 0) return OnTheTopList(s);
    if (s.itemPage) return OnTheItemPage(s);
    if (s.weaponPage) return OnTheWeaponPage(s);
    MenuPress(vk::kC);  // another page: back to the list
}

void Fighter::OnTheTopList(const Sight& s) {
    if (menu_.errand == Errand::kNone) {
        if (frame_ - menu_.openedAt > kMenuWait) {
            Press(vk::kSpace);
            menu_.closedAt = frame_;
            menu_.pause = Pause::kClosing;
        }
        return;
    }
    const int want = menu_.errand == Errand::kWeapon ? kTopListWeapons : kTopListItems;
    if (s.menuEntry != want) {
        MenuPress(s.menuEntry < want ? vk::kDown : vk::kUp);
        return;
    }
    MenuPress(vk::kX);
}

void Fighter::OnTheItemPage(const Sight& s) {
    const int medicine = BestMedicine(s);
    if (menu_.errand != Errand::kMedicine || medicine < 0 || s.hp * 10 >= s.maxHp * kHealedTenths) {
        if (menu_.errand == Errand::kMedicine && medicine < 0) menu_.outOfMedicine = true;
        menu_.errand = Errand::kNone;
        MenuPress(vk::kC);
        return;
    }
    if (s.itemCursor != medicine) {
        MenuPress(s.itemCursor < medicine ? vk::kRight : vk::kLeft);
        return;
    }
    if (MenuPress(vk::kX)) ++menu_.medicineTaken;
}

void Fighter::OnTheWeaponPage(const Sight& s) {
    const int want = plan_.weapon;
    if (menu_.errand != Errand::kWeapon || want < 0 || s.weaponEquipped == want ||
        !s.weaponOwned[static_cast<std::size_t>(want)]) {
        if (menu_.errand == Errand::kWeapon) menu_.weaponChosen = true;
        menu_.errand = Errand::kNone;
        MenuPress(vk::kC);
        return;
    }
    if (s.weaponCursor != want) {
        MenuPress(s.weaponCursor < want ? vk::kDown : vk::kUp);
        return;
    }
    MenuPress(vk::kX);
}

void Fighter::OnTheField(const Sight& s) {
    if (!GoesToTheMenu(s)) Fight(s);
}

bool Fighter::GoesToTheMenu(const Sight& s) {
    if (!menu_.weaponChosen && plan_.weapon >= 0 && s.weaponInHand >= 0) {
        if (s.weaponInHand == plan_.weapon) {
            menu_.weaponChosen = true;
        } else if (OpenMenu(Errand::kWeapon)) {
            return true;
        }
    }
    return !menu_.outOfMedicine && s.maxHp > 0 && s.hp * 10 < s.maxHp * kHurtTenths && OpenMenu(Errand::kMedicine);
}

void Fighter::Fight(const Sight& s) {
    eyes_.acting = &s;
    LearnSwingWindUp(s);
    // Her footing: the lowest her box has stood is the floor.
    steps_.floorTop = std::max(steps_.floorTop, s.her.top);
    const bool down = s.her.top >= steps_.floorTop;
    const Figure* body = FoeToWatch(s);
    if (!body) return Seek();
    InSight(s, *body);
    const Box& foe = body->box;
    const float dx = foe.Centre() - s.her.Centre();
    const bool right = dx > 0;
    const float gap = right ? foe.left - s.her.right : s.her.left - foe.right;
    switch (plan_.tactic) {
    case Tactic::kCloseIn: break;
    case Tactic::kStrikeAndBackOff:
        if (BacksOff(right)) return;
        break;
    case Tactic::kJumpWhatFlies:
        if (down && SomethingComesAtHer(s, body)) return Press(vk::kC);
        break;
    case Tactic::kMeetTheRush: return MeetTheRush(s, foe, right, gap);
    case Tactic::kStrikeFromOutside: return StrikeFromOutside(s, foe, right, gap);
    case Tactic::kStrikeInTheAir:
        if (down) return Press(vk::kC);
        break;
    case Tactic::kBehindTheWindUp:
        LearnWindUp(s, *body);
        if (const int way = WindUpWay(*body)) return GoBehind(s, foe, way);
        break;
    }
    CloseIn(s, dx, right, gap);
}

const Figure* Fighter::FoeToWatch(const Sight& s) {
    const Figure* body = FoeBody(s);
    if (plan_.tactic != Tactic::kStrikeFromOutside) return body;
    // Striking from outside a wide foe she keeps her eyes on the widest body, not on a figure that
    // stands by; one drawn last beside her is taken for her blow's light, and out of sight so it
    // stands where she last saw it.
    for (const Figure& f : s.foes)
        if (body && f.box.Width() > body->box.Width() && f.box.Width() <= kWidestBody) body = &f;
    if (body && body->box.Width() >= kWidestBody) {
        foe_.wide = *body;
        foe_.wideSeen = true;
    } else if (foe_.wideSeen) {
        body = &foe_.wide;
    }
    return body;
}

void Fighter::InSight(const Sight& s, const Figure& body) {
    foe_.sheet = body.sheet;
    foe_.right = body.box.Centre() > s.her.Centre();
    timers_.seekSince = -1;
    timers_.seekSpell = kSeekSpell;
}

bool Fighter::BacksOff(bool right) {
    if (frame_ < timers_.backOffUntil) {
        Walk(!right);
        return true;
    }
    if (timers_.strikingSince < 0 || frame_ - timers_.strikingSince <= kStrikeSpell) return false;
    timers_.strikingSince = -1;
    timers_.backOffUntil = frame_ + kBackOffSpell;
    Walk(!right);
    return true;
}

void Fighter::CloseIn(const Sight& s, float dx, bool right, float gap) {
    const bool overlapping = gap < 0;
    const bool faces = (overlapping && std::fabs(dx) < kSideSlack) || steps_.facingRight == right;
    if (frame_ < timers_.edgeBackOffUntil) return Walk(!right);
    if (gap > kReach || !faces) {
        timers_.strikingSince = -1;
        // A foe beyond a gap she cannot walk to: she steps back from the edge and lets it come.
        if (faces && GapAhead(right, false)) {
            timers_.edgeBackOffUntil = frame_ + kEdgeBackOffSpell;
            return Walk(!right);
        }
        return Walk(right);
    }
    if (timers_.strikingSince < 0) timers_.strikingSince = frame_;
    Strike(s);
}

void Fighter::LearnSwingWindUp(const Sight& s) {
    const int sightFrame = frame_ - kReactionFrames;
    if (learnt_.swingWindup < 0 && timers_.swingStartedAt >= 0 && s.blowOverHer && sightFrame >= timers_.swingStartedAt)
        learnt_.swingWindup = sightFrame - timers_.swingStartedAt;
}

void Fighter::Strike(const Sight& s) {
    progress_.strikeKey = !progress_.strikeKey;
    if (!progress_.strikeKey) return;
    Press(s.gauge >= kGaugeFull ? vk::kX : vk::kZ);  // the special once the gauge is full
    // A swing begun holds her feet through its wind-up (as she has seen her blow come) and stroke.
    if (frame_ >= timers_.swingEndsAt) {
        timers_.swingStartedAt = frame_;
        timers_.swingEndsAt =
            frame_ + (learnt_.swingWindup >= 0 ? learnt_.swingWindup : kLongestWindup) + kStrokeFrames;
    }
}

void Fighter::LearnWindUp(const Sight& s, const Figure& body) {
    // The figure level with the foe farthest from its middle: a shot that flies, if any.
    const Figure* shot = nullptr;
    const auto off = [&](const Figure& f) { return std::fabs(f.box.Centre() - body.box.Centre()); };
    for (const Figure& f : s.foes)
        if (&f != &body && f.box.bottom > body.box.top && f.box.top < body.box.bottom && (!shot || off(f) > off(*shot)))
            shot = &f;
    // A figure comes out of the foe where none was: the pose before it may be a wind-up. It was
    // one if the figure flies off in the next sights, quicker than sparks and numbers drift.
    if (shot && !foe_.shotInLastSight && foe_.launchSince < 0 && off(*shot) < kBodyHalf) {
        foe_.launchSince = 0;
        foe_.launchPose = foe_.lastPose;
    } else if (foe_.launchSince >= 0 && ++foe_.launchSince > kShotTold) {
        foe_.launchSince = -1;
    }
    if (foe_.launchSince > 0 && shot && off(*shot) >= kShotFlies) {
        foe_.launchSince = -1;
        const int way = shot->box.Centre() > body.box.Centre() ? 1 : -1;
        WindUp* known = nullptr;
        for (int i = 0; i < learnt_.windUpsKnown; ++i)
            if (learnt_.windUps[static_cast<std::size_t>(i)].pose == foe_.launchPose)
                known = &learnt_.windUps[static_cast<std::size_t>(i)];
        if (known)
            known->way = way;
        else if (learnt_.windUpsKnown < static_cast<int>(learnt_.windUps.size()))
            learnt_.windUps[static_cast<std::size_t>(learnt_.windUpsKnown++)] = {foe_.launchPose, way};
    }
    foe_.shotInLastSight = shot != nullptr;
    foe_.lastPose = body.cell;
}

int Fighter::WindUpWay(const Figure& body) const {
    for (int i = 0; i < learnt_.windUpsKnown; ++i)
        if (learnt_.windUps[static_cast<std::size_t>(i)].pose == body.cell)
            return learnt_.windUps[static_cast<std::size_t>(i)].way;
    return 0;
}

void Fighter::GoBehind(const Sight& s, const Box& foe, int shotWay) {
    // Behind is the side the shot flies away from; the foe stands as it winds up, so where she
    // stands by now is where she was seen and what she has walked since.
    const float left = s.her.left + TakenSince(), right = left + s.her.Width();
    const bool behindOnLeft = shotWay > 0;
    const float gap = behindOnLeft ? foe.left - right : left - foe.right;
    if (gap < kBehindKeep) return Walk(!behindOnLeft);  // through it and out at its back
    if (gap > kReach) return Walk(behindOnLeft);
    // Turned away from it, she turns with a step its way, or a step off first where that would
    // take her into it.
    if (steps_.facingRight != behindOnLeft) return Walk(gap >= kBehindKeep + kHerStep ? behindOnLeft : !behindOnLeft);
    Strike(s);
}

void Fighter::Seek() {
    if (timers_.seekSince < 0) {
        timers_.seekSince = frame_;
        timers_.seekSpell = std::max(timers_.seekSpell, kSeekSpell);
    }
    if (frame_ - timers_.seekSince > timers_.seekSpell) {
        foe_.right = !foe_.right;
        timers_.seekSince = frame_;
        timers_.seekSpell = std::min(2 * timers_.seekSpell, kLongestSeek);
    }
    Walk(foe_.right);
}

bool Fighter::PinnedGivingWay(bool right) const {
    if (steps_.groundStill <= 2 * kReactionFrames) return false;
    const int away = right ? -1 : 1;
    return 2 * std::count(steps_.stepped.begin(), steps_.stepped.end(), away) >=
           static_cast<int>(steps_.stepped.size());
}

// How much nearer than in the sight before the foe came on its own, over the last few sights (a
// foe that sways to and fro is not coming); and what its stops and rushes teach her.
float Fighter::FoePace(const Sight& s, const Box& foe, bool right, float gap) {
    // The ground moves under her as she walks; what the foe moved besides is its own.
    float groundMove = steps_.lastGroundLeft < 0 || s.groundLeft < 0 ? 0 : s.groundLeft - steps_.lastGroundLeft;
    if (groundMove > kCellSize / 2) groundMove -= kCellSize;
    if (groundMove < -kCellSize / 2) groundMove += kCellSize;
    steps_.lastGroundLeft = s.groundLeft;
    steps_.drift -= groundMove;
    steps_.groundStill = s.groundLeft >= 0 && groundMove == 0 ? steps_.groundStill + 1 : 0;
    const float foeAt = foe.Centre() + steps_.drift;  // against the ground
    const float step = foe_.lastAt < 0 ? 0 : (right ? foe_.lastAt - foeAt : foeAt - foe_.lastAt);
    foe_.lastAt = foeAt;
    // A foe that stood short of her and then rushed at her shows how near it comes before it rushes.
    const bool rushed = step >= kRushStep;
    if (rushed && learnt_.stoppedAt >= 0) learnt_.rushFrom = learnt_.stoppedAt;
    if (step > 0) learnt_.stoppedAt = -1;
    if (step == 0 && learnt_.stoppedAt < 0) learnt_.stoppedAt = gap;

    const std::size_t at = static_cast<std::size_t>(foe_.waySights) % foe_.way.size();
    const float before = foe_.way[at];
    foe_.way[at] = foeAt;
    if (++foe_.waySights <= static_cast<int>(foe_.way.size()) || rushed) return 0;
    const float pace = (foeAt - before) / static_cast<float>(foe_.way.size());
    return right ? -pace : pace;
}

// She lets the foe come to her. Once she has seen how near it comes before it rushes at her, she
// steps back as it comes that near, so that its rush falls short of her, and strikes it as it
// stands in its rush, and keeps at her blows; then she steps back out of its reach and waits for
// it again.
void Fighter::MeetTheRush(const Sight& s, const Box& foe, bool right, float gap) {
    const float came = FoePace(s, foe, right, gap);
    // Backed against a wall she cannot give way: she turns and strikes.
    if (timers_.meetAt < 0 && PinnedGivingWay(right)) timers_.meetAt = frame_ - kStepBackFrames;
    if (MeetsTheRush(right)) return;
    const int sinceBlows = timers_.blowsEndedAt < 0 ? 2 * kAfterBlowsSpell : frame_ - timers_.blowsEndedAt;
    if (!progress_.standAfterBlows && sinceBlows < kAfterBlowsSpell) return Walk(!right);

    const float gapNow = GapNow(gap, came, right);
    if (learnt_.rushFrom >= 0 && came > 0 && gapNow <= learnt_.rushFrom) {
        timers_.meetAt = frame_;
        return Walk(!right);
    }
    // She waits for a foe that comes, goes to meet one that keeps away, and steps back from one
    // that stands too near for her to meet its rush.
    if (came > 0) timers_.standingSince = -1;
    if (came > 0 || (progress_.standAfterBlows && sinceBlows < 2 * kAfterBlowsSpell)) return;
    // One that stands by her a long while, neither coming nor keeping away, will not rush: she
    // goes at it and strikes.
    if (progress_.goingAt) {
        if (gap > kReach) return Walk(right);
        progress_.goingAt = false;
        timers_.meetAt = frame_ - kStepBackFrames;
        return;
    }
    if (gap > (learnt_.rushFrom >= 0 ? learnt_.rushFrom + kWaitGap / 2 : kWaitGap)) {
        timers_.standingSince = -1;
        return Walk(right);
    }
    if (learnt_.rushFrom >= 0 && gapNow < learnt_.rushFrom + kHerStep) return Walk(!right);
    // Met at close quarters before she has seen it rush, she makes room to watch it come.
    if (learnt_.rushFrom < 0 && gap < kWaitGap / 2 && !PinnedGivingWay(right)) return Walk(!right);
    if (timers_.standingSince < 0) timers_.standingSince = frame_;
    if (frame_ - timers_.standingSince > kStandingSpell) {
        timers_.standingSince = -1;
        progress_.goingAt = true;
    }
}

bool Fighter::MeetsTheRush(bool right) {
    if (timers_.meetAt < 0) return false;
    const int since = frame_ - timers_.meetAt;
    if (since < kStepBackFrames) {
        Walk(!right);
        return true;
    }
    if (since < kStepBackFrames + kBlowsSpell) {
        if (since == kStepBackFrames) Walk(right);  // she turns to it as her blow starts
        progress_.strikeKey = since == kStepBackFrames ? true : !progress_.strikeKey;
        if (progress_.strikeKey) Press(vk::kZ);
        return true;
    }
    // After her blows she gives way, and every other time stands and lets the foe's rush carry
    // it past her, so that she is not driven to the arena's end.
    timers_.meetAt = -1;
    progress_.standAfterBlows = !progress_.standAfterBlows;
    timers_.blowsEndedAt = frame_;
    return false;
}

float Fighter::GapNow(float gap, float came, bool right) const {
    // With the ground standing still under her walk, her steps take her nowhere: a wall.
    const float walked = steps_.groundStill <= kReactionFrames ? WalkedSince() : 0;
    return gap - came * kReactionFrames - (right ? walked : -walked);
}

// She keeps outside the foe and strikes it only as it comes onto the tip of her blade, so that her
// stroke reaches no further into it than its near side; one stroke, never the combination's later
// ones, which reach behind her or further; then she gives way and waits for it to come again.
void Fighter::StrikeFromOutside(const Sight& s, const Box& foe, bool right, float gap) {
    const float lately = FoePace(s, foe, right, gap);
    bool trailFull = false;
    const float came = TrailPace(right, &trailFull);
    // Her blade's wind-up she learns on her first stroke: from the key to its light over her.
    const int sightFrame = frame_ - kReactionFrames;
    if (timers_.strokesAt >= 0 && learnt_.windup < 0 && s.blowOverHer && sightFrame >= timers_.strokesAt)
        learnt_.windup = sightFrame - timers_.strokesAt;
    const int windup = learnt_.windup >= 0 ? learnt_.windup : kLongestWindup;
    if (StrokeGoesOn(windup, right)) return;
    // With the foe still far off she swings once in the air, to see how long her blade winds up.
    if (learnt_.windup < 0 && gap > kTrySwingGap) {
        timers_.strokesAt = frame_;
        return Press(vk::kZ);
    }
    if (PassesThrough(right)) return;
    const bool steady = trailFull && came > kSteadySlack && std::fabs(lately - came) <= kSteadySlack;
    if (steady) learnt_.topPace = std::max(learnt_.topPace, came);
    const float gapNow = GapNow(gap, came, right);
    if (gapNow < 0) return Walk(!right);  // never inside it
    // Where it stands as her blade comes down, if it comes on at the quickest she has seen it come
    // (were it slower, the blade falls short of it, and no harm done).
    const float quickest = std::max(came, learnt_.topPace);
    const float lands = GapNow(gap, quickest, right) - quickest * static_cast<float>(windup);
    // She swings only at a foe in sight that comes at her at a steady pace, its quickest, and at none
    // that stands: it may set off at any moment.
    const bool inSight = &foe != &foe_.wide.box;
    if (inSight && steady && came >= learnt_.topPace - kSteadySlack && gap >= kLandNear && lands >= kLandNear &&
        lands <= kBladeTip) {
        if (steps_.facingRight != right) return Walk(right);
        timers_.strokesAt = frame_;
        return Press(vk::kZ);
    }
    // Too near to swing: she gives way till a swing would land beyond her blade's reach, and waits there.
    if (lands < kLandNear) progress_.givingWay = true;
    if (progress_.givingWay && lands > kBladeTip) progress_.givingWay = false;
    if (progress_.givingWay) return Walk(!right);
    if (came > 0 && steps_.facingRight == right) return;  // it comes to her
    if (came > 0 || gapNow > kBladeTip) return Walk(right);
}

float Fighter::TrailPace(bool right, bool* full) {
    const std::size_t at = static_cast<std::size_t>(foe_.trailSights) % foe_.trail.size();
    const float before = foe_.trail[at];
    foe_.trail[at] = foe_.lastAt;
    *full = ++foe_.trailSights > static_cast<int>(foe_.trail.size());
    const float pace = *full ? (foe_.lastAt - before) / static_cast<float>(foe_.trail.size()) : 0;
    return right ? -pace : pace;
}

bool Fighter::StrokeGoesOn(int windup, bool right) {
    if (timers_.strokesAt < 0) return false;
    const int since = frame_ - timers_.strokesAt;
    if (since <= 1) {
        Press(vk::kZ);
        return true;
    }
    if (since < windup + kStrokeSpell) return true;
    if (since < windup + kStrokeSpell + kGiveWaySpell) {
        Walk(!right);
        return true;
    }
    timers_.strokesAt = -1;
    return false;
}

bool Fighter::PassesThrough(bool right) {
    // Backed against a wall: her steps away from it, as she saw them, moved the ground no more.
    const int steppedThen = steps_.stepped[static_cast<std::size_t>(frame_ + 1) % steps_.stepped.size()];
    steps_.walledSights = steps_.groundStill > 0 && steppedThen == (right ? -1 : 1) ? steps_.walledSights + 1 : 0;
    if (progress_.passingSide == 0 && steps_.walledSights > kReactionFrames) progress_.passingSide = right ? 1 : -1;
    if (progress_.passingSide == 0) return false;
    if ((progress_.passingSide > 0) == right) {
        Walk(right);
        return true;
    }
    progress_.passingSide = 0;
    return false;
}

}  // namespace honest
