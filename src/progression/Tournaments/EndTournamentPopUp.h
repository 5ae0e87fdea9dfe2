#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "progression/Rewards/RewardData.h"
#include "progression/Tournaments/ContestPanelContainer.h"
#include "ui/Buttons/TButton.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

struct GEvent_ChestPopUp_Closed;

/// The whole-screen pop-up "EndTournamentPopUp": where the player finished a tournament and what
/// that earned, which its close hands out through the chest. Nothing opens it yet; whoever does
/// sets `prize`, `currency` and `position` first.
class EndTournamentPopUp : public AdvancedPopUp {
 public:
  engine::Handle<Template_Animation_UIPanel> animator;
  engine::Handle<engine::Text> placedText;
  engine::Handle<engine::Text> prizeText;
  engine::Handle<engine::Image> prizeImg;
  /// Seconds over which the prize counts up.
  float animatedTime = 1;
  engine::Handle<engine::Object> PrizeGO;
  engine::Handle<TButton> ClaimButton;
  engine::Handle<TButton> ContinueButton;
  engine::Handle<engine::Object> panelRT;
  float noPrizeHeight = 1075;
  float prizeHeight = 1400;
  engine::Handle<ContestPanelContainer> contestPanelContainer;

  std::int32_t prize = 0;
  std::string currency;
  std::int64_t position = 0;

  /// Run once, when the pop-up has gone.
  static inline std::function<void()> DoOnClose;

  bool Interactable() const { return interactable; }
  void Interactable(bool value) { interactable = value; }

  /// The looks of the tournament events; null without a container.
  TournamentUISerialized* tournamentsUIMgr();

  void InitializePopUp() override;
  /// Without a prize it goes at once; with one it opens the chest, and goes when that closes.
  void ClosePopUp() override;
  /// Shows the prize's picture and counts its amount up; no prize hides them.
  void ShowPrize(const std::string& currency, int prize);
  static std::shared_ptr<engine::Sprite> GetCurrencySprite(const std::string& currency,
                                                           std::int64_t position);
  /// The flying images of a currency.
  static std::string GetParticleInstance(const std::string& currency);
  RewardData CreateRewardData() const;

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override;

 private:
  engine::Task CountUp(int amount);
  void ChestClosed(const GEvent_ChestPopUp_Closed& event);
  void FinalClose();

  bool interactable = false;
  /// A close is under way: the chest is open, or the pop-up is going.
  bool closing_ = false;
  engine::TaskHandle countUp_;
};

}  // namespace game
