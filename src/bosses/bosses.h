// Every boss's record and operations, for the callers: the map set-ups that place figures, the
// story events and the boss test that run fights, and the field loader that fills their sheets.
#pragma once

#include "bosses/boss03_madara.h"
#include "bosses/boss10_sogen.h"
#include "bosses/boss15_sogetsu.h"
#include "bosses/boss16_asagiri_yugiri.h"
#include "bosses/boss18_kito.h"
#include "bosses/boss19_hayate.h"
#include "bosses/boss28_utsuro.h"
#include "bosses/boss_protocol.h"
#include "bosses/boss_table.h"
#include "bosses/bosses00_01_kageboshi_hozuki.h"
#include "bosses/bosses02_12_jin.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses05_17_hazame.h"
#include "bosses/bosses06_21_ai.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses08_22_jakotsu.h"
#include "bosses/bosses09_14_raizo_gado.h"
#include "bosses/bosses13_yoichi.h"
#include "bosses/bosses20_24_jin_seiran.h"
#include "bosses/bosses25_27_guren_hakuro_kokuyo.h"
