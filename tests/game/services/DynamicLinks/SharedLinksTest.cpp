/*
 * Builds the part of the game that shared puzzle links need and offers helpers to make, forge and
 * deliver such links. The constructor brings up the flow, the language, the puzzle database, the
 * service modules and the pop-ups, and then listens for received puzzles, which it collects in
 * delivered. A test can make a link by the normal route or wrap any payload itself, then hand it
 * to Receive and look at what was delivered.
 */
#include "game/services/DynamicLinks/SharedLinksTest.h"

#include <algorithm>

#include "GameFlow/GameFlow.h"
#include "GameFlow/RadaLink/RadaLinkManager.h"
#include "core/Saves/CipherSettings.h"
#include "core/Saves/Rijndael.h"
#include "engine/base/Utf8.h"
#include "engine/scenes/Resources.h"
#include "platform/LinkInbox.h"
#include "platform/Uri.h"
#include "puzzle/ScriptableBBDD/BBDDManager.h"
#include "puzzle/ScriptableBBDD/ScriptableBBDD.h"
#include "services/Gate/ServiceInitializers.h"
#include "services/RemoteConfig/Models/GameModesDifficulty_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigInitializer.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationPrefs.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {

SharedLinksTest::SharedLinksTest() {
  engine::Object::Create("Flow").Add<GameFlow>();
  // Written before the pop-ups are initialised further down, so that they find these settings.
  WriteAsset("settings/AdvancedPopUpSettings.json", R"({"$type": "AdvancedPopUpSettings",
    "AdvancedPopUp": { "CMPPopUp": "popups/FullPanel", "Other": "popups/FullPanel" } })");
  Localization::Initialize(std::make_shared<LocalizationPrefs>(), Language::English, false, {});
  BBDDManager::Initialize(
      engine::Resources::Load<ScriptableBBDD>(BBDDManager::prefsPathFromResources));
  StartModules<Firebase_TemplateInitializer, RemoteConfigInitializer,
               DynamicLinksZelkor::DynamicLinksZelkorInitializer>();
  bool popUpsReady = false;
  PopUp_Template::Initialize([&] { popUpsReady = true; });
  // Waits at most ten frames, so pop-ups that never answer cannot hang the constructor. The
  // callback refers to a local and must come before the constructor returns.
  for (int frame = 0; frame < 10 && !popUpsReady; ++frame) RunFrames();
  // Those of a whole game, which this is not.
  ZelkorController::RequiredZelkorsReady = true;
  RadaLinkManager::OnRadaLinkRecieved.Add(
      this, [this](const RadaLinkData& d) { delivered.push_back(d); });
}

std::string SharedLinksTest::SentSignature(const std::vector<std::string>& words, int seed,
                                           const std::string& language) {
  PuzzleParameters recipe = RemoteConfigManager::GameModes_Difficulty()->SendGameParameters;
  recipe.Words = words;
  // Sized in letters, not bytes, as the send screen sizes it.
  std::size_t longest = 0;
  for (const std::string& word : words) longest = std::max(longest, engine::utf8::Length(word));
  // The grid is as wide as the longest word: "AÑO" counts as 3 although it takes 4 bytes in UTF-8.
  // An empty list gives 0.
  recipe.GridSize = static_cast<int>(longest);
  recipe.SetLanguage(language);
  recipe.SetSeed(seed);
  return recipe.ToString();
}

std::string SharedLinksTest::MadeLink(const RadaLinkData& data) {
  std::string made;
  // The result is written into a local and is expected within one frame. An error fails the test
  // and leaves the returned link empty.
  RadaLinkManager::CreateLink(
      data, [&](DynamicLinksZelkor::ShortLinkResult result) { made = result.Url; },
      [](const std::string& error) { ADD_FAILURE() << error; });
  RunFrames();
  return made;
}

std::string SharedLinksTest::LinkCarrying(std::string_view payload) {
  // The same three steps as a real link, encrypt, code and escape, but with any text as payload,
  // so broken content can be sent as well. If encryption fails, the link carries an empty code.
  const auto bytes = Rijndael::Encrypt(payload, CipherSettings::Require().Password);
  return std::string(DynamicLinksZelkorManager::CONTENT_LINK_URL_DOMAIN) +
         "?rada=" + platform::Uri::Escape(DynamicLinksZelkorManager::Code(bytes.value_or("")));
}

void SharedLinksTest::Receive(const std::string& link) {
  platform::LinkInbox::Deliver(link);
  // One frame is run after the delivery, so callers can check the listeners right away.
  RunFrames();
}

}  // namespace game
