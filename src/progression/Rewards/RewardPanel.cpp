/*
 * Runs an offer in which the player takes a normal outcome or watches a rewarded ad for another,
 * and reports the choice through one callback. The Initialize overloads narrow down to SetUp,
 * which resets state and connects the ad unit, and Offer, which fills the buttons and fires the
 * analytics event. A tap on the video shows the ad at once or waits a limited time for its load;
 * the unit's listeners then drive the buttons and the earned reward. Both outcomes end in
 * ClosePanel, where answered_ keeps the callback from running twice for one offer.
 */
#include "progression/Rewards/RewardPanel.h"

#include "Ads/Core/AdManager_Template.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "gameplay/GameController/GameController_Template.h"
#include "gameplay/Session/LevelSession.h"
#include "platform/Device.h"
#include "ui/Localization/Localization.h"
#include "ui/Themes/ThemeManager.h"
#include "ui/Toasts/Toast.h"

namespace game {
namespace {

// The longest wait for a tapped ad, in the unit of Time::RealDelta, which WaitForLoad adds up.
constexpr float kLoadWait = 4;

bool Online() { return platform::Device::Current().reachable; }

void SetText(const engine::Handle<engine::Text>& text, int amount) {
  if (text) text->text = std::to_string(amount);
}

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

const char* NameOf(LoadAdResponse response) {
  // There is no default case, so a compiler that checks enum switches can point out a missing
  // enumerator; a value outside the enum falls through to the empty name.
  switch (response) {
    case LoadAdResponse::NotInialziedError:
      return "NotInialziedError";
    case LoadAdResponse::NoAds:
      return "NoAds";
    case LoadAdResponse::Loading:
      return "Loading";
    case LoadAdResponse::Loaded:
      return "Loaded";
    case LoadAdResponse::Error:
      return "Error";
    case LoadAdResponse::Started:
      return "Started";
    case LoadAdResponse::Banner_AlreadyExists:
      return "Banner_AlreadyExists";
    case LoadAdResponse::Showing:
      return "Showing";
  }
  return "";
}

}  // namespace

// A missing theme or sprite is logged and gives null, which SetSprite takes as leave the images as
// they are. The loop over the names only finds a readable source for the log.
std::shared_ptr<engine::Sprite> RewardPanel::FindSprite(const std::string& key,
                                                        ThemeSourceEnum source) {
  const ThemeManager::Theme theme = ThemeManager::GetTheme();
  auto sprite = theme ? theme->GetSprite(key, source) : nullptr;
  if (!sprite) {
    std::string name;
    for (const auto& [text, value] : NamesOf(source)) {
      if (value == source) name = text;
    }
    Trace::LogError("Rewarded Panel: RewardPanel => No se encuentra el valor de " + key +
                    " en el source " + name);
  }
  return sprite;
}

void RewardPanel::Initialize(int rewardAmount, Answer callback,
                             const std::string& CurrencySprite_key, ThemeSourceEnum source,
                             const std::string& analyticsOrigin) {
  // Cleared before the offer is made, because Offer fires an event that reads it through
  // Analytics; an ID from an earlier roulette offer would be reported otherwise.
  RouletteID_.reset();
  Initialize(rewardAmount, std::move(callback), analyticsOrigin,
             FindSprite(CurrencySprite_key, source));
}

void RewardPanel::Initialize(int normalAmount, int rewardAmount, Answer callback,
                             const std::string& CurrencySprite_key, ThemeSourceEnum source,
                             const std::string& analyticsOrigin) {
  RouletteID_.reset();
  Initialize(normalAmount, rewardAmount, std::move(callback), analyticsOrigin,
             FindSprite(CurrencySprite_key, source));
}

// Offers the first record of the slice's text, or zero amounts if the text yields none. It always
// uses the layout with a claim, even when both amounts are equal. The lambda holds its own copy of
// the slice, so the caller's may be gone by the time the player answers, and it passes on the
// whole slice in place of the amount.
void RewardPanel::Initialize(const Roulette_Loot& sliceData, std::optional<int> rouletteID,
                             std::function<void(const Roulette_Loot&, bool)> callback,
                             ThemeSourceEnum source, const std::string& analyticsOrigin) {
  const std::vector<RewardData> parsed = RewardData::Deserialize_Rewards(sliceData.reward_string);
  const RewardData prize = parsed.empty() ? RewardData{} : parsed.front();
  // Only currencies listed in AdjustOn are rescaled. The factor falls back to 1, and the scale is
  // written in either case, so a panel that is used again loses the scale of its previous slice.
  adjust_ = UseAdjust && std::ranges::find(AdjustOn, prize.Currency_Key) != AdjustOn.end()
                ? AdjustFactor
                : 1;
  for (const auto& image : {CurrencyImage_Normal, CurrencyImage_Rewarded}) {
    if (image) image->Owner().transform.scale = {adjust_, adjust_};
  }
  Initialize(
      prize.Amount, prize.VideoRewarded_Amount,
      [sliceData, callback = std::move(callback)](int, bool wasRewarded) {
        if (callback) callback(sliceData, wasRewarded);
      },
      prize.RewardSprite_Key, source, analyticsOrigin);
  // Set last, because the overload called above clears it. Events fired from here on carry it.
  RouletteID_ = rouletteID;
}

// The layout depends on whether the video gives more. Amounts of 100 and 200 offer a claim of 100
// beside a video for 200; 100 and 100 offer the video for 100 beside a plain continue button. The
// callback receives the record and the flag but no amount, so its owner has to pick the amount by
// the flag.
void RewardPanel::Initialize(const RewardData& data,
                             std::function<void(const RewardData&, bool)> callback,
                             const std::string& analyticsOrigin,
                             std::shared_ptr<engine::Sprite> CurrencySprite) {
  cachedData = data;
  Answer answer = [data, callback = std::move(callback)](int, bool wasRewarded) {
    if (callback) callback(data, wasRewarded);
  };
  if (data.Amount < data.VideoRewarded_Amount) {
    Initialize(data.Amount, data.VideoRewarded_Amount, std::move(answer), analyticsOrigin,
               std::move(CurrencySprite));
  } else {
    Initialize(data.Amount, std::move(answer), analyticsOrigin, std::move(CurrencySprite));
  }
}

void RewardPanel::Initialize(int rewardAmount, Answer callback, const std::string& analyticsOrigin,
                             std::shared_ptr<engine::Sprite> CurrencySprite) {
  // SetUp goes first: it stores the analytics origin that the event in Offer reports, and it ends
  // the previous offer before the new callback and amounts are stored.
  SetUp(RewardAlias, analyticsOrigin);
  // The normal amount is 0, so leaving without the video answers with 0, although the button shows
  // the video's amount.
  Offer(false, 0, rewardAmount, std::move(callback), CurrencySprite);
  // The load begun in SetUp may already have put on the loading look. It is taken off so that this
  // layout starts with live buttons; a tap before the ad is ready is handled by WaitForLoad.
  ApplyNotLoadingLook();
}

void RewardPanel::Initialize(int normalAmount, int rewardAmount, Answer callback,
                             const std::string& analyticsOrigin,
                             std::shared_ptr<engine::Sprite> CurrencySprite) {
  // This layout uses a fixed alias; RewardAlias applies to the offer without a claim.
  SetUp("default", analyticsOrigin);
  Offer(true, normalAmount, rewardAmount, std::move(callback), CurrencySprite);
}

void RewardPanel::Offer(bool claims, int normalAmount, int rewardAmount, Answer callback,
                        const std::shared_ptr<engine::Sprite>& sprite) {
  SetShown(Normal_Claim_GO, claims);
  SetShown(Normal_Continue_GO, !claims);
  _callback = std::move(callback);
  _myReward = rewardAmount;
  _myNormalAmount = normalAmount;
  SetText(RewardAmountText, rewardAmount);
  // Without a claim the normal button shows what the video would give.
  SetText(NormalAmountText, claims ? normalAmount : rewardAmount);
  SetSprite(sprite);
  GEvent_RewardedOptionGaveToPlayer event;
  // Assigning through the base type copies the shared analytics fields and leaves the rest of the
  // event alone.
  static_cast<RewardPanelAnalytics&>(event) = Analytics();
  event.Description = "RP: Player saw the option for a rewarded";
  event.FireEvent();
}

void RewardPanel::SetUp(const std::string& alias, const std::string& analyticsOrigin) {
  // A new offer: whatever the last one was waiting for no longer concerns it.
  wait_.Stop();
  answer_.Stop();
  answered_ = false;
  if (AdManager_Template::Initialized) {
    // Must come before myRewarded is replaced, or the listeners would stay on the old unit with
    // nothing left to remove them.
    UnSubscribe();
    myRewarded = AdManager_Template::GetRewarded(alias);
  }
  Analytics_Origin = analyticsOrigin;
  // Three states: empty until the player chooses, false once a button has been tapped, true once
  // the ad has paid out. AdClosed_Listener relies on the empty state to ignore ads this offer did
  // not ask for.
  userRewarded_.reset();
  if (myRewarded) {
    // The listeners are added before the load is requested, so that they are in place for its
    // start.
    Subscribe();
    myRewarded->LoadAd(false);
  }
}

void RewardPanel::Subscribe() {
  // Removing first keeps each listener registered once, however often this is called. myRewarded
  // must be set, which SetUp checks.
  UnSubscribe();
  myRewarded->OnRewardedStartedLoading.Add(this, &RewardPanel::Set_UI_Loading_Listener);
  myRewarded->OnRewardedStoppedLoading.Add(this, &RewardPanel::Set_UI_NotLoading_Listener);
  myRewarded->OnRewardedUserEarnedReward.Add(this, &RewardPanel::Rewarded_Listener);
  myRewarded->OnRewardedClosed.Add(this, &RewardPanel::AdClosed_Listener);
  myRewarded->OnRewardedFailedToShow.Add(this, &RewardPanel::ShowFailed_Listener);
}

// Has to mirror Subscribe line for line; a listener added there and not removed here would outlive
// the offer.
void RewardPanel::UnSubscribe() {
  if (!myRewarded) return;
  myRewarded->OnRewardedStartedLoading.Remove(this, &RewardPanel::Set_UI_Loading_Listener);
  myRewarded->OnRewardedStoppedLoading.Remove(this, &RewardPanel::Set_UI_NotLoading_Listener);
  myRewarded->OnRewardedUserEarnedReward.Remove(this, &RewardPanel::Rewarded_Listener);
  myRewarded->OnRewardedClosed.Remove(this, &RewardPanel::AdClosed_Listener);
  myRewarded->OnRewardedFailedToShow.Remove(this, &RewardPanel::ShowFailed_Listener);
}

void RewardPanel::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (!sprite) return;
  for (const auto& image : {CurrencyImage_Rewarded, CurrencyImage_Normal}) {
    if (image) image->sprite = sprite;
  }
}

RewardPanelAnalytics RewardPanel::Analytics() const {
  RewardPanelAnalytics analytics;
  analytics.origin = Analytics_Origin;
  analytics.RouletteID = RouletteID_;
  if (GameFlow_Template::gameType() == GameType::Normal) {
    const auto flow = GameFlow_Template::i();
    const auto& session = flow ? flow->CurrentSession : nullptr;
    // Level IDs are reported for normal games only. The last level ID stands in when there is no
    // session or the session is marked new.
    analytics.levelID = !session || session->NewSession ? GameController_Template::LastIDLevel
                                                        : session->Parameters.ID;
  }
  return analytics;
}

// Three outcomes: online without a loaded ad starts the wait, offline reports an error and shows
// the toast even if an ad is loaded, and online with a loaded ad shows it.
void RewardPanel::RewardButtonClicked() {
  if (!myRewarded || answered_) return;
  userRewarded_ = false;
  // Locks the buttons against a second tap while online; offline they stay usable.
  interactable(!Online());
  const LoadAdResponse response = myRewarded->LoadAd(false);
  Trace::Log(std::string("RewardPanel_Wait: Response is ") + NameOf(response));
  if (!myRewarded->isLoaded() && Online()) {
    Trace::Log("Rewarded is not loaded");
    // Locked again, since a listener called during LoadAd can have released the buttons.
    interactable(false);
    OnRewardedClicked.Emit();
    // Only one wait may run, or two of them could each show the ad.
    wait_.Stop();
    wait_ = Start(WaitForLoad());
  } else if (!Online()) {
    interactable(true);
    OnVideoError.Emit();
    ShowToast_NetError(ShowToastNetError_lockey);
  } else {
    myRewarded->Show();
    interactable(false);
    OnRewardedClicked.Emit();
  }
}

engine::Task RewardPanel::WaitForLoad() {
  // Real time: the pop-ups that hold a panel often stop game time.
  float waited = 0;
  while (waited < kLoadWait && myRewarded && !myRewarded->isLoaded()) {
    co_await engine::NextFrame();
    waited += engine::Time::RealDelta();
  }
  // Read again after the loop, which also ends on the time limit, so an ad that arrives in the
  // last frame still counts.
  const bool loaded = myRewarded && myRewarded->isLoaded();
  Trace::Log(loaded ? "RewardPanel_Wait: True" : "RewardPanel_Wait: False");
  if (loaded) {
    // The player asked for the ad, and it came in time: show it rather than make them ask twice.
    // The end of its load has given the buttons back meanwhile; they stay locked while it runs.
    if (!answered_) {
      myRewarded->Show();
      interactable(false);
    }
  } else {
    Trace::Log("RewardPanel_Wait: not loaded");
    interactable(true);
    OnVideoError.Emit();
  }
}

void RewardPanel::NormalClicked() {
  // A reward that has been earned is answered in the next frame, and not undone by a late tap.
  if (answered_ || userRewarded_ == true) return;
  userRewarded_ = false;
  // Emitted before ClosePanel, so its handlers run ahead of the callback.
  OnNormalClicked.Emit();
  ClosePanel(_myNormalAmount, false);
}

void RewardPanel::Rewarded_Listener(Ad_Video_Rewarded&, const AdReward&, const AdInfo&) {
  // An empty userRewarded_ does not equal true, so only a repeated payout or an offer already
  // answered is turned away.
  if (answered_ || userRewarded_ == true) return;
  userRewarded_ = true;
  GEvent_PlayerWatchedRewarded event;
  static_cast<RewardPanelAnalytics&>(event) = Analytics();
  event.Description = "RP: Player Watched a rewarded fully";
  event.FireEvent();
  // ClosePanel removes this very listener and runs the owner's callback, so it is put off until
  // the unit has finished calling out.
  answer_ = Start(AnswerNextFrame());
}

engine::Task RewardPanel::AnswerNextFrame() {
  co_await engine::NextFrame();
  ClosePanel(_myReward, true);
}

void RewardPanel::AdClosed_Listener(Ad_Video_Rewarded&, const AdInfo&) {
  // Empty means that nobody tapped a button of this offer, so the closed ad is none of its
  // concern.
  if (!userRewarded_.has_value()) return;
  if (*userRewarded_) {
    Trace::Log("AdClosed: user Rewarded");
  } else {
    // The ad ended without a payout, so the player may try again or take the normal outcome. The
    // listeners remain, and a payout that arrives after the close is still answered.
    interactable(true);
    Trace::Log("AdClosed: user not Rewarded");
  }
}

void RewardPanel::ShowFailed_Listener(Ad_Video_Rewarded& unit, const AdErrorInfo&,
                                      const AdInfo& info) {
  // A failed show is handled like an ad closed early, which gives the buttons back.
  AdClosed_Listener(unit, info);
}

void RewardPanel::ClosePanel(int amount, bool wasRewarded) {
  // Marked before anything else runs, so a call that arrives from within a handler or the callback
  // returns here.
  if (std::exchange(answered_, true)) return;
  // Done by hand because the next line cuts off the event that would normally end the loading
  // look. It also enables the buttons, whose later taps are stopped by answered_.
  ApplyNotLoadingLook();
  UnSubscribe();
  // answer_ is left alone, as it may be the very task that is making this call.
  wait_.Stop();
  // The callback comes last, when the offer is fully closed, and the panel is not touched after
  // it.
  if (_callback) _callback(amount, wasRewarded);
}

// Changes only the look. The buttons keep their state, so a tap during a load is possible and
// leads to WaitForLoad.
void RewardPanel::Set_UI_Loading_Listener(Ad_Video_Rewarded&) {
  UI_Loading.Emit();
  // A second load before the first has ended must not take the grey for the colours to restore.
  if (!tinted_) {
    tinted_ = true;
    oldColors.clear();
    oldColors_dark.clear();
    // A missing graphic still gets an entry, so that each saved colour keeps the index of its
    // graphic for RestoreColors.
    for (const auto& graphic : UI_To_greyout)
      oldColors.push_back(graphic ? graphic->color : engine::Color{});
    for (const auto& graphic : UI_To_greyout_dark) {
      oldColors_dark.push_back(graphic ? graphic->color : engine::Color{});
    }
  }
  for (const auto& graphic : UI_To_greyout) {
    if (graphic) graphic->color = GreyColor;
  }
  for (const auto& graphic : UI_To_greyout_dark) {
    if (graphic) graphic->color = GreyColor_Dark;
  }
  SetShown(UILoadingGO, true);
  SetShown(UINotLoading, false);
}

void RewardPanel::Set_UI_NotLoading_Listener(Ad_Video_Rewarded&) { ApplyNotLoadingLook(); }

void RewardPanel::ApplyNotLoadingLook() {
  UI_NotLoading.Emit();
  // Passing true always unlocks, online or not.
  SetInteractable(true);
  RestoreColors();
  SetShown(UILoadingGO, false);
  SetShown(UINotLoading, true);
}

void RewardPanel::RestoreColors() {
  // Does nothing unless the grey is on, so calling it without a load cannot write old colours over
  // current ones. The size checks below cover lists that changed in between.
  if (!std::exchange(tinted_, false)) return;
  for (std::size_t i = 0; i < UI_To_greyout.size() && i < oldColors.size(); ++i) {
    if (UI_To_greyout[i]) UI_To_greyout[i]->color = oldColors[i];
  }
  for (std::size_t i = 0; i < UI_To_greyout_dark.size() && i < oldColors_dark.size(); ++i) {
    if (UI_To_greyout_dark[i]) UI_To_greyout_dark[i]->color = oldColors_dark[i];
  }
}

// Offline the buttons are never locked, so a tap can still reach the network message.
void RewardPanel::SetInteractable(bool active) { interactable(!Online() || active); }

void RewardPanel::interactable(bool value) {
  _interactable = value;
  // The back button is locked together with the others, so it cannot be used to leave while an ad
  // is awaited or running.
  for (const auto& button : {RewardedButton, NormalButton, BackPopUpButton}) {
    if (button) button->Interactable(value);
  }
  for (const auto& button : ExtraInteractableButtons) {
    if (button) button->Interactable(value);
  }
}

void RewardPanel::ShowToast_NetError(const std::string& key) {
  // An empty or untranslated key shows nothing rather than a raw key.
  if (!key.empty() && Localization::KeyExists(key)) Toast::ShowToast(Localization::Translate(key));
}

void RewardPanel::OnDisabled() {
  // Its pop-up closed without an answer: the unit must no longer reach a panel that is gone.
  wait_.Stop();
  answer_.Stop();
  UnSubscribe();
  // With the listeners gone, no end of a load would take off the grey, so it is removed here.
  RestoreColors();
}

// Lists what is configured from outside. The state of a running offer, such as answered_ and
// userRewarded_, is left out and is reset by SetUp.
void RewardPanel::ListFields(engine::FieldList& list) {
  list("RewardedButton", RewardedButton);
  list("NormalButton", NormalButton);
  list("ExtraInteractableButtons", ExtraInteractableButtons);
  list("BackPopUpButton", BackPopUpButton);
  list("RewardAmountText", RewardAmountText);
  list("NormalAmountText", NormalAmountText);
  list("CurrencyImage_Normal", CurrencyImage_Normal);
  list("CurrencyImage_Rewarded", CurrencyImage_Rewarded);
  list("Normal_Claim_GO", Normal_Claim_GO);
  list("Normal_Continue_GO", Normal_Continue_GO);
  list("UI_To_greyout", UI_To_greyout);
  list("UI_To_greyout_dark", UI_To_greyout_dark);
  list("GreyColor", GreyColor);
  list("GreyColor_Dark", GreyColor_Dark);
  list("UILoadingGO", UILoadingGO);
  list("UINotLoading", UINotLoading);
  list("RewardAlias", RewardAlias);
  list("ShowToastNetError_lockey", ShowToastNetError_lockey);
  list("UseAdjust", UseAdjust);
  list("AdjustFactor", AdjustFactor);
  list("AdjustOn", AdjustOn);
  list("Analytics_Origin", Analytics_Origin);
  list("OnRewardedClicked", OnRewardedClicked);
  list("OnNormalClicked", OnNormalClicked);
  list("OnVideoError", OnVideoError);
}

// Only the two taps are offered by name; the ad unit's listeners are connected in Subscribe.
void RewardPanel::ListActions(engine::ActionTable& table) {
  table("RewardButtonClicked", this, &RewardPanel::RewardButtonClicked);
  table("NormalClicked", this, &RewardPanel::NormalClicked);
}

}  // namespace game
