/*
 * Sets up the static services a level is made from inside the fixture's constructor, so each
 * derived test starts with its texts, words and difficulty tables in place.
 */
#include "game/gameplay/Session/LevelMakingTest.h"

#include "puzzle/Difficulty/AlgDiffInitialize.h"
#include "puzzle/Difficulty/AlgDiffLegacy_Initializer.h"
#include "puzzle/Difficulty/AlgDiff_Legacy.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/ScriptableBBDD/ScriptableBBDD.h"
#include "services/Gate/ServiceInitializers.h"
#include "services/RemoteConfig/RemoteConfigInitializer.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"

namespace game {

LevelMakingTest::LevelMakingTest() {
  Localization::Initialize(std::make_shared<LocalizationPrefs>(), Language::English, false, {});
  BBDDManager::Initialize(
      engine::Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
  // The member initializer has made `player` before this body runs, so the pointer passed here is
  // not null.
  AlgDiff_Legacy::Initialize(player);
  StartModules<Firebase_TemplateInitializer, RemoteConfigInitializer, AlgDiffInitialize,
               AlgDiffLegacy_Initializer>();
}

}  // namespace game
