/*
 * Gives economy tests a purse loaded with the currency settings and a game flow whose profile they
 * can change directly.
 */
#pragma once

#include <memory>

#include "GameFlow/GameFlow.h"
#include "core/Profile/Profile.h"
#include "engine/scenes/Resources.h"
#include "game/GameTest.h"
#include "progression/CurrencySystem/CurrencyManager.h"
#include "services/RemoteConfig/Models/GamePlay_RCSettings.h"
#include "services/RemoteConfig/RemoteConfigManager.h"

namespace game {

/// A store over the shipped currency settings, and a game flow with a new player.
class EconomyTest : public GameTest {
 protected:
  // Both references below are bound to their new components before this body runs, so they can be
  // used here.
  EconomyTest() {
    store.Initialize(engine::Resources::Load<CurrencySettings>("CurrencySettings"));
    flow.Initialize(engine::Resources::Load<GameBehaviour>("GameBehaviour"), nullptr);
  }

  // Edits a copy and then swaps the pointer, so whoever still holds the earlier settings object
  // sees no change in it.
  static void SetBees(bool on, std::string replacement = "1h") {
    auto settings = std::make_shared<GamePlay_RCSettings>(*RemoteConfigManager::GamePlaySettings());
    settings->BEE_ACTIVE = on ? 1 : 0;
    settings->BEE_REPLACEMENT_FOREACH = std::move(replacement);
    RemoteConfigManager::Profile_RCSettings().RC_GamePlaySettings = settings;
  }

  int Balance(const std::string& key) { return store.GetCurrency(key); }

  CurrencyManager& store = engine::Object::Create("Purse").Add<CurrencyManager>();
  GameFlow& flow = engine::Object::Create("Flow").Add<GameFlow>();
};

}  // namespace game
