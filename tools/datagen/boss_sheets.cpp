// The bosses' sheets: each boss's figure in every pose its fight shows, and its attacks' effects.
#include "cast.h"

namespace datagen {

bool PaintBossSheet(Canvas&, std::string_view) { return false; }

}  // namespace datagen
