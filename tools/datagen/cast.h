// The cast: one entry for every person with a face, from which the face cells, the fight sheets,
// the boss test's portraits and the staff roll's busts are all drawn, so that each one looks the
// same on every screen. A person the story changes (the heroine's three times, the rival's harder
// and lost forms, the raider back from the sea, the sorcerer without his mask) has one entry for
// each look the story gives.
#pragma once
#include "canvas.h"
#include "figures.h"

namespace datagen {

enum class Who {
    HeroinePrologue,  // 鴇羽 in the fortress
    Heroine,          // 鴇羽 from her waking to her fall
    HeroineLater,     // 鴇羽 after she rises again
    Sayo,             // 小夜, the lord's daughter and the second playable form
    Yoritsuna,        // 頼綱, the lord in hiding
    Gonroku,          // 権六, his retainer
    Chizuru,          // 千鶴, the elder of the villages (her face also serves the village folk)
    Prisoner,         // the fortress's prisoners
    Oito,             // お糸 of 鳴瀬
    Kageboushi,       // 影法師, the prologue's intruder (boss 0)
    Hoozuki,          // 鬼灯, the masked man (boss 1)
    Jin,              // 迅, the rival (boss 2)
    JinHard,          // 迅 at the overseer's fort (boss 12)
    JinLost,          // 迅 as the orb made him (boss 20)
    Madara,           // 斑, the cat-spirit swordsman (boss 3)
    Geiha,            // 鯨波, the pirate captain (boss 4)
    Hazame,           // 刃鮫, the sea raider (boss 5)
    HazameBack,       // 刃鮫 back from the sea (boss 17)
    Ai,               // 藍, the herbalist (bosses 6 and 21)
    Gantetsu,         // 岩鉄, the gatekeeper (boss 7)
    Jakotsu,          // 蛇骨, the orb sorcerer (bosses 8 and 22)
    Raizou,           // 雷蔵, the challenger of the southern shore (boss 9)
    Sougen,           // 宗玄, the old swordsman (boss 10)
    OrbBeast,         // the monster 蛇骨 wakes in 小夜's orb (boss 11)
    Yoichi,           // 与市, the sell-sword (boss 13)
    Gadou,            // 牙堂, the overseer (boss 14)
    Sougetsu,         // 蒼月, the fox-mask sorcerer (boss 15)
    SougetsuBare,     // 蒼月 come home without his mask
    Asagiri,          // 朝霧, the twin with the gun (boss 16)
    Yuugiri,          // 夕霧, her sister, who fights with her fists
    Kitou,            // 鬼頭, the general (boss 18)
    Hayate,           // 疾風, his duelist (boss 19)
    Chigusa,          // 千草, the keeper of orb lore (boss 23)
    Seiran,           // 青嵐, the castle's first guardian (boss 24)
    Guren,            // 紅蓮, the second (boss 25)
    Hakuro,           // 白露, the third (boss 26)
    Kokuyou,          // 黒曜, the fourth (boss 27)
    Utsuro,           // 虚, the last foe (boss 28)
    Count
};

struct Character {
    const char* name;      // as the texts write it
    Look look;             // the figure, and the hair, skin and clothes of every portrait
    Color eyes, backdrop;  // the face cells' eyes and the ground behind the head
    int extra;             // a mark of the face (FaceLook::extra)
};

const Character& CastMember(Who who);
inline const Look& LookOf(Who who) { return CastMember(who).look; }
// The face drawn from the figure: its skin, its hair (a hood or helmet in the colour the figure
// wears it), its hair style and its clothes.
FaceLook FaceOf(Who who);
// The figure of each boss by its number (boss 16: the twin with the gun).
Who BossCharacter(int boss);

// How a face cell is drawn: a plain face, the head and shoulders of a fighter with its weapon
// (every boss's cells, so a dialogue and the boss test show one person throughout), or the two
// twins side by side.
enum class FaceKind { Face, Fighter, Pair };

struct FaceCell {
    bool known;  // false: no one's face is in the cell
    Who who;
    FaceKind portrait;
};
// Whose face is in cell `cell` (0 to 63) of face sheet `sheet`
// (0 kPictureFacesHeroine, 1 kPictureFacesBosses, 2 kPictureFacesCompanions).
FaceCell FaceCellOf(int sheet, int cell);
// Draws the face in that cell into the size-pixel box at (x, y) as the face sheets show it.
void DrawFaceCell(Canvas& c, int x, int y, int size, int sheet, int cell, Mood mood);
// A bust of the person: the figure's cloak, weapon and clothes under the face's head, in the face
// cell's 96-unit box at (ox, oy), s pixels a unit, the shoulders running down to unit `foot`.
void DrawBust(Canvas& c, float ox, float oy, float s, Who who, Mood mood, float foot = 98);

}  // namespace datagen
