#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Ads/Core/Ad_Video_Rewarded.h"
#include "engine/base/Color.h"
#include "engine/graphics/Graphic.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Component.h"
#include "engine/text/Text.h"
#include "progression/Rewards/RewardData.h"
#include "progression/Rewards/RewardPanelEvents.h"
#include "progression/Roulette/Roulette_Loot.h"
#include "ui/Buttons/TButton.h"
#include "ui/Themes/ThemeSourceEnum.h"

namespace game {

/// The choice inside a reward pop-up: take the reward with the normal button, or watch a rewarded
/// ad for a larger one. Each offer answers its opener once, with (amount, wasRewarded); the panel
/// gives nothing itself. While an ad loads the panel is greyed, and offline the player is told.
class RewardPanel : public engine::Component {
 public:
  using Answer = std::function<void(int amount, bool wasRewarded)>;

  engine::Handle<TButton> RewardedButton;
  engine::Handle<TButton> NormalButton;
  std::vector<engine::Handle<TButton>> ExtraInteractableButtons;
  engine::Handle<TButton> BackPopUpButton;
  engine::Handle<engine::Text> RewardAmountText;
  engine::Handle<engine::Text> NormalAmountText;
  engine::Handle<engine::Image> CurrencyImage_Normal;
  engine::Handle<engine::Image> CurrencyImage_Rewarded;
  /// The normal button's two faces: claim the normal amount, or go on without a reward.
  engine::Handle<engine::Object> Normal_Claim_GO;
  engine::Handle<engine::Object> Normal_Continue_GO;
  std::vector<engine::Handle<engine::Graphic>> UI_To_greyout;
  std::vector<engine::Handle<engine::Graphic>> UI_To_greyout_dark;
  engine::Color GreyColor = engine::Color::White();
  engine::Color GreyColor_Dark = engine::Color::White();
  engine::Handle<engine::Object> UILoadingGO;
  engine::Handle<engine::Object> UINotLoading;
  /// The rewarded unit of the single-amount offer.
  std::string RewardAlias = "default";
  std::string ShowToastNetError_lockey = "<NET_ERROR>";
  bool UseAdjust = false;
  float AdjustFactor = 1.3f;
  std::vector<std::string> AdjustOn;
  std::string Analytics_Origin = "Chest";
  engine::ActionList<> OnRewardedClicked;
  engine::ActionList<> OnNormalClicked;
  engine::ActionList<> OnVideoError;

  /// Raised when an ad starts and stops loading.
  engine::Signal<> UI_Loading;
  engine::Signal<> UI_NotLoading;

  /// One amount by theme sprite; the normal button goes on without a reward and answers (0, false).
  virtual void Initialize(int rewardAmount, Answer callback, const std::string& CurrencySprite_key,
                          ThemeSourceEnum source, const std::string& analyticsOrigin);
  /// The normal button claims `normalAmount`.
  virtual void Initialize(int normalAmount, int rewardAmount, Answer callback,
                          const std::string& CurrencySprite_key, ThemeSourceEnum source,
                          const std::string& analyticsOrigin);
  /// A prize of the wheel; the answer gives the prize back.
  void Initialize(const Roulette_Loot& sliceData, std::optional<int> rouletteID,
                  std::function<void(const Roulette_Loot&, bool)> callback, ThemeSourceEnum source,
                  const std::string& analyticsOrigin);
  /// Two amounts when the ad gives more, else one; the answer gives the record back.
  virtual void Initialize(const RewardData& data,
                          std::function<void(const RewardData&, bool)> callback,
                          const std::string& analyticsOrigin,
                          std::shared_ptr<engine::Sprite> CurrencySprite);
  virtual void Initialize(int rewardAmount, Answer callback, const std::string& analyticsOrigin,
                          std::shared_ptr<engine::Sprite> CurrencySprite);
  virtual void Initialize(int normalAmount, int rewardAmount, Answer callback,
                          const std::string& analyticsOrigin,
                          std::shared_ptr<engine::Sprite> CurrencySprite);

  virtual void UnSubscribe();
  /// Answers the opener; an offer is answered once, whatever else comes.
  virtual void ClosePanel(int amount, bool wasRewarded);
  virtual void AdClosed_Listener(Ad_Video_Rewarded& unit, const AdInfo& info);
  virtual void Rewarded_Listener(Ad_Video_Rewarded& unit, const AdReward& reward,
                                 const AdInfo& info);
  virtual void Set_UI_Loading_Listener(Ad_Video_Rewarded& unit);
  virtual void Set_UI_NotLoading_Listener(Ad_Video_Rewarded& unit);
  /// A loaded ad that could not be shown counts as closed without a reward.
  virtual void ShowFailed_Listener(Ad_Video_Rewarded& unit, const AdErrorInfo& error,
                                   const AdInfo& info);
  virtual void NormalClicked();
  /// Locks the buttons, unless the device is offline.
  virtual void SetInteractable(bool active);
  virtual void RewardButtonClicked();

  bool interactable() const { return _interactable; }
  void interactable(bool value);

  /// The translation of the key as a toast; nothing for an empty or unknown key.
  static void ShowToast_NetError(const std::string& key);

  /// A rewarded unit is known, so that the rewarded button can ask for a video.
  bool HasRewardedUnit() const { return myRewarded != nullptr; }

  // What the current offer stands at.
  std::optional<bool> userRewarded() const { return userRewarded_; }
  float adjust() const { return adjust_; }
  const std::optional<int>& RouletteID() const { return RouletteID_; }

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnDisabled() override;

 private:
  std::shared_ptr<engine::Sprite> FindSprite(const std::string& key, ThemeSourceEnum source);
  void SetUp(const std::string& alias, const std::string& analyticsOrigin);
  /// The normal button claims `normalAmount`, or goes on without a reward.
  void Offer(bool claims, int normalAmount, int rewardAmount, Answer callback,
             const std::shared_ptr<engine::Sprite>& sprite);
  void Subscribe();
  void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
  void ApplyNotLoadingLook();
  void RestoreColors();
  RewardPanelAnalytics Analytics() const;
  engine::Task WaitForLoad();
  engine::Task AnswerNextFrame();

  int _myReward = 0;
  int _myNormalAmount = 0;
  Answer _callback;
  std::shared_ptr<Ad_Video_Rewarded> myRewarded;
  std::optional<bool> userRewarded_;
  bool _interactable = true;
  /// The offer has been answered: nothing answers it again.
  bool answered_ = false;
  /// The tint is on, and these are the colours that it covers.
  bool tinted_ = false;
  std::vector<engine::Color> oldColors;
  std::vector<engine::Color> oldColors_dark;
  std::optional<int> RouletteID_;
  float adjust_ = 1;
  std::optional<RewardData> cachedData;
  engine::TaskHandle wait_;
  engine::TaskHandle answer_;
};

}  // namespace game
