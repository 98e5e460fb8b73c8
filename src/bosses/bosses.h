// Every boss's record and operations, for the callers: the map set-ups that place figures, the
// story events and the boss test that run fights, and the field loader that fills their sheets.
#pragma once

#include "bosses/boss03.h"
#include "bosses/boss15.h"
#include "bosses/boss10.h"
#include "bosses/boss16.h"
#include "bosses/boss18.h"
#include "bosses/boss19.h"
#include "bosses/boss28.h"
#include "bosses/bosses05_17.h"
#include "bosses/bosses07_11.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses00_01.h"
#include "bosses/bosses02_12.h"
#include "bosses/bosses04_23.h"
#include "bosses/bosses06_21.h"
#include "bosses/bosses08_22.h"
#include "bosses/bosses09_14.h"
#include "bosses/bosses13.h"
#include "bosses/bosses20_24.h"
#include "bosses/bosses25_27.h"
