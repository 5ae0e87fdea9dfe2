// Placeholders until the touch detector is built: it finds no gesture.
#include "daily/TouchManager/TouchManager.h"

namespace game {

TouchManager* TouchManager::i() { return nullptr; }

}  // namespace game
