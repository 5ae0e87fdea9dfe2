/*
 * Shows rewards in a chest pop-up whose request lives in static fields: a SetChest call writes
 * them, and InitializePopUp reads them to lay out tiles for a list of rewards or for a single
 * rewarded offer. From then on code and animator alternate: methods here set the animator's bools,
 * and its clips call back to reveal the tiles, run the shine sweeps and close the chest.
 * ClosePopUp ends in the closed event, which also releases the functions that WhenNoneIsOpen has
 * queued. Since the request is shared, a new one replaces what the previous call left.
 */
#include "progression/Rewards/ChestPopUp.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "Ads/Core/AdManager.h"
#include "GameFlow/GameFlow_Template.h"
#include "core/Trace.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "progression/CurrencySystem/CurrencyUI.h"
#include "screens/ImageDictionary/ImageDictionary.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "ui/Fades/FadeCanvas.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;

// LayOutRewards adds rewards with these four keys together into one tile; a key missing here would
// get a tile of its own.
bool IsDoubleExp(const std::string& key) {
  return key == RewardData::DOUBLE_EXP_CUSTOM_CURR_KEY ||
         key == RewardData::DOUBLE_EXP_TOURNAMENT_CURR_KEY ||
         key == RewardData::DOUBLE_EXP_PHRASE_CURR_KEY ||
         key == RewardData::DOUBLE_EXP_PLAY_CURR_KEY;
}

void SetNoAndroidBack(bool value) {
  if (const auto flow = GameFlow_Template::i()) flow->NoAndroidBack = value;
}

}  // namespace

// The request.

void ChestPopUp::SetChest_Normal(std::vector<RewardData> data, std::string Title_Key,
                                 std::string Image_Key, bool fullScreen, bool instant,
                                 bool LaunchPopUp, bool GiveCurrencyToPlayer,
                                 bool interstitialCheck, bool handleAndroidBack) {
  FullScreen = fullScreen;
  // Granting comes before the move on the next line, which takes the rewards out of `data`.
  if (GiveCurrencyToPlayer) RewardData::GiveRewardsToPlayer(data);
  RewardsData = std::move(data);
  HasRewarded = false;
  SingleRewardData_Rewarded.reset();
  RewardTitle_Key = std::move(Title_Key);
  ChestImage_Key = std::move(Image_Key);
  Instant = instant;
  InterstitialCheck = interstitialCheck;
  GiveCurrency = false;
  HandleAndroidBack = handleAndroidBack;
  // Comes last because the pop-up reads the fields above when it opens. Without LaunchPopUp the
  // request just waits in them.
  if (LaunchPopUp) PopUp_Template::ShowAdvancedPopUp(CHEST_ADV_POPUP);
}

void ChestPopUp::SetChest_Normal(std::vector<RewardData> data, bool fullScreen, bool instant,
                                 bool LaunchPopUp, bool GiveCurrencyToPlayer,
                                 bool interstitialCheck, bool handleAndroidBack) {
  SetChest_Normal(std::move(data), "<THANKYOU>", REWARD_IMAGE_KEY_NORMAL, fullScreen, instant,
                  LaunchPopUp, GiveCurrencyToPlayer, interstitialCheck, handleAndroidBack);
}

void ChestPopUp::SetChest_Rewarded(RewardData data, std::string Title_Key, std::string Image_Key,
                                   bool fullScreen, bool LaunchPopUp, bool GiveCurrencyToPlayer,
                                   bool interstitialCheck, std::string rewardAnalyiticType,
                                   bool handleAndroidBack) {
  RewardAnalyticsType = std::move(rewardAnalyiticType);
  FullScreen = fullScreen;
  // Drops a list left by an earlier normal request. HasRewarded then decides the layout, what the
  // closed event carries and whether a tap opens the chest.
  RewardsData.reset();
  HasRewarded = true;
  SingleRewardData_Rewarded = std::move(data);
  RewardTitle_Key = std::move(Title_Key);
  ChestImage_Key = std::move(Image_Key);
  Instant = false;
  InterstitialCheck = interstitialCheck;
  GiveCurrency = GiveCurrencyToPlayer;
  HandleAndroidBack = handleAndroidBack;
  if (LaunchPopUp) PopUp_Template::ShowAdvancedPopUp(CHEST_ADV_POPUP);
}

// Opening.

void ChestPopUp::SetBool(std::string_view name, bool value) {
  if (MainAnimator && MainAnimator->HasParameter(name)) MainAnimator->SetBool(name, value);
}

void ChestPopUp::ShowChest(const ShineAnimation& shine, bool shown) {
  if (shine.ShineImage) shine.ShineImage->Owner().SetActive(shown);
}

void ChestPopUp::InitializePopUp() {
  closing_ = false;
  const engine::Handle<FadeCanvas> fade = FullScreen ? FadeCanvas::i() : nullptr;
  // Holds the animator still under the fade, so the opening clips don't play while the screen is
  // covered; the fade's callback sets it going. Without a fade it runs at once.
  if (MainAnimator) MainAnimator->speed = fade ? 0 : 1;
  if (fade) {
    const engine::Handle<engine::Animator> animator = MainAnimator;
    fade->FadeTo(1, 0, kFadeSeconds, [animator](float) {
      if (animator) animator->speed = 1;
    });
  }

  Clickable(false);
  if (HandleAndroidBack) SetNoAndroidBack(true);
  AdManager::Banner_Hide();

  ShowChest(FinalChestShineAnim, false);
  ShowChest(ChestShineAnim, true);
  if (_reclaimButton) _reclaimButton->Owner().SetActive(true);
  rewardWatched = false;

  if (_title) {
    _title->text = Localization::KeyExists(RewardTitle_Key)
                       ? Localization::Translate(RewardTitle_Key)
                       : "REWARD";
  }
  for (const auto* layout :
       {&Q1_Slates, &Q2_Slates, &Q3_Slates, &Q4_Slates, &Q5_Slates, &Q2v_Slates}) {
    for (const auto& tile : *layout) {
      if (tile) tile->Owner().SetActive(false);
    }
  }
  // Drops the tiles subscribed by the last opening; they would otherwise be activated along with
  // the new ones.
  OnShowRewards.Clear();
  SetBool("Open", Instant);
  SetBool("Instant", Instant);

  const auto picture = ImageDictionary::GetImage(ChestImage_Key);
  // Only a chest that isn't instant depends on its picture. An instant one carries on with the
  // sprites it has.
  if (!picture && !Instant) {
    Trace::LogError("ChestPopUp: La key para la imagen del Chest: " + ChestImage_Key +
                    " no se encuentra");
    ClosePopUp();
    return;
  }
  if (picture) {
    for (const ShineAnimation* shine : {&ChestShineAnim, &FinalChestShineAnim}) {
      if (shine->ShineImage) shine->ShineImage->sprite = picture;
    }
  }

  if (HasRewarded) {
    LayOutRewarded();
  } else {
    LayOutRewards();
  }
  // A layout that failed has closed the chest already; the opening is still announced after it.
  GEvent_ChestPopUp_Oppened opened;
  opened.FireEvent();
  Clickable(true);
}

bool ChestPopUp::LayOutRewards() {
  SetBool("Claim", true);
  // Takes the list out of the request, so one request serves one opening: opening again without a
  // new SetChest_Normal ends in the branch below.
  std::optional<std::vector<RewardData>> taken = std::exchange(RewardsData, std::nullopt);
  if (!taken) {
    Trace::LogError("ChestPopup: We have No data!");
    ClosePopUp();
    return false;
  }
  if (taken->empty()) {
    Trace::LogError("ChestPopup: Amount of Data is 0!");
    ClosePopUp();
    return false;
  }

  // Each currency once; every kind of double experience as one tile of their sum, at the end.
  std::vector<RewardData> shown;
  std::set<std::string> seen;
  int n = 0;
  // Wider than int so that the sum can't overflow before it is capped: 2,000,000,000 twice gives
  // 4,000,000,000 here and 2,147,483,647 in `total`.
  long long doubleExp = 0;
  bool doubleExpCounted = false;
  for (const RewardData& reward : *taken) {
    if (IsDoubleExp(reward.Currency_Key)) {
      doubleExp += reward.Amount;
      // Counts all double experience as one tile. Coins plus double experience of 10 and 20 give n
      // = 2 and one tile of 30.
      if (!std::exchange(doubleExpCounted, true)) ++n;
    } else if (seen.insert(reward.Currency_Key).second) {
      shown.push_back(reward);
      ++n;
    }
  }
  if (doubleExp > 0) {
    const int total = static_cast<int>(std::min<long long>(doubleExp, INT32_MAX));
    shown.push_back(RewardData::GetDoubleExpPlayRewards(total, total));
  }
  if (n > 5) {
    Trace::LogError(
        "ChestPopup: We got more rewards than we can show!, we will only show the first 5 "
        "rewards!");
    n = 5;
  }
  // Coins go to the front and the rest keep their order: A, B, coins becomes coins, A, B. This
  // runs before the tiles are filled, so coins listed sixth still get one when n was cut to 5.
  const auto coins =
      std::ranges::find(shown, std::string(RewardData::COINS_CURR_KEY), &RewardData::Currency_Key);
  const bool hasCoins = coins != shown.end();
  if (hasCoins) std::rotate(shown.begin(), coins, coins + 1);

  const std::vector<engine::Handle<PopUpReward_Slate>>* layout = nullptr;
  switch (n) {
    case 1:
      layout = &Q1_Slates;
      break;
    case 2:
      layout = hasCoins ? &Q2v_Slates : &Q2_Slates;
      break;
    case 3:
      layout = &Q3_Slates;
      break;
    case 4:
      layout = &Q4_Slates;
      break;
    default:
      layout = &Q5_Slates;
      break;
  }
  if (static_cast<int>(layout->size()) < n) {
    Trace::LogError("ChestPopUp: La lista de Q" + std::to_string(n) +
                    "_Slates no está lo suficientemente llena para albergar a " +
                    std::to_string(n) + " Rewards");
    ClosePopUp();
    return false;
  }
  // Both bounds matter: `shown` can be longer than n after the cut to 5, and shorter when the
  // double experience doesn't sum above zero, since that was counted but got no tile.
  for (int i = 0; i < n && i < static_cast<int>(shown.size()); ++i) {
    const engine::Handle<PopUpReward_Slate>& tile = (*layout)[i];
    if (!tile) continue;
    tile->Owner().SetActive(true);
    tile->Initialize(shown[i]);
    OnShowRewards.Add(tile.Get(), &PopUpReward_Slate::ActivateSlate);
  }
  return true;
}

bool ChestPopUp::LayOutRewarded() {
  if (!SingleRewardData_Rewarded) {
    Trace::LogError("ChestPopup: We have No single data!");
    ClosePopUp();
    return false;
  }
  if (Q1_Slates.empty() || !Q1_Slates.front()) {
    Trace::LogError("ChestPopup: We have No Q1 Slates for Rewarded!");
    ClosePopUp();
    return false;
  }
  const RewardData& reward = *SingleRewardData_Rewarded;
  if (myRewardPanel) {
    // The panel may answer later, so the callback holds a handle and does nothing if the chest is
    // gone.
    const engine::Handle<ChestPopUp> self(this);
    myRewardPanel->Initialize(
        reward.Amount, reward.VideoRewarded_Amount,
        [self](int amount, bool wasRewarded) {
          if (self) self->RewardPanelAnswer(amount, wasRewarded);
        },
        "Chest_" + reward.Currency_Key, ThemeSourceEnum::PopUps, reward.RewardSprite_Key);
  }
  SetBool("Rewarded", true);
  SetBool("Claim", false);
  const engine::Handle<PopUpReward_Slate>& tile = Q1_Slates.front();
  tile->Owner().SetActive(true);
  tile->Initialize(reward);
  OnShowRewards.Add(tile.Get(), &PopUpReward_Slate::ActivateSlate);
  return true;
}

void ChestPopUp::RewardPanelAnswer(int, bool wasRewarded) {
  rewardWatched = wasRewarded;
  // CloseLater waits before it lowers Open, so starting it first doesn't undo the Open set below.
  Start(CloseLater());
  SetBool("Rewarded", false);
  if (GiveCurrency && SingleRewardData_Rewarded) {
    RewardData::GiveRewardToPlayer(*SingleRewardData_Rewarded, wasRewarded);
  }
  SetBool("Open", true);
  Clickable(false);
}

void ChestPopUp::OpenChest() {
  // A rewarded chest ignores taps; it opens through RewardPanelAnswer. Turning taps off below
  // keeps a second tap from acting.
  if (!Clickable() || HasRewarded) return;
  SetBool("Open", true);
  Clickable(false);
}

// What the clips call.

void ChestPopUp::Animator_ShowFinalChestAnimation() {
  ShowChest(FinalChestShineAnim, true);
  ShowChest(ChestShineAnim, false);
  PlayShine(FinalChestShineAnim);
}

void ChestPopUp::ANIMATOR_ShowRewards() {
  ShowChest(FinalChestShineAnim, false);
  ShowChest(ChestShineAnim, false);
  // Passes rewardWatched to the tiles' ActivateSlate. For a rewarded chest RewardPanelAnswer has
  // to set it first; a normal one keeps the false from InitializePopUp.
  OnShowRewards.EmitOnce(rewardWatched);
}

void ChestPopUp::ANIMATOR_PlaySound() {
  if (SoundSystem* sound = SoundSystem::i()) sound->PlayClipAlias("chest", true);
}

void ChestPopUp::ANIMATOR_Rewards_Opened() {
  // A rewarded chest already started its timer in RewardPanelAnswer; a second one here would lower
  // Open again.
  if (!HasRewarded) Start(CloseLater());
}

// Only lowers Open after the wait. The pop-up itself goes when a clip calls ANIMATOR_CLOSEPOPUP.
engine::Task ChestPopUp::CloseLater() {
  co_await engine::Seconds(WaitAfterOpened);
  SetBool("Open", false);
}

void ChestPopUp::PlayShine(const ShineAnimation& shine, std::function<void()> followUp) {
  // A shine already in the list is mid-sweep: a second task would fight over the same image, so
  // only the follow-up runs.
  if (std::ranges::find(shinePlaying_, &shine) != shinePlaying_.end()) {
    if (followUp) followUp();
    return;
  }
  shinePlaying_.push_back(&shine);
  if (!shine.ShineImage || !Owner().IsActiveInHierarchy()) {
    std::erase(shinePlaying_, &shine);
    if (followUp) followUp();
    return;
  }
  Start(Sweep(&shine, std::move(followUp)));
}

engine::Task ChestPopUp::Sweep(const ShineAnimation* shine, std::function<void()> followUp) {
  float t = 0;
  co_await engine::NextFrame();
  do {
    // t is the share of the sweep done. With a Duration of 0.5 and frames of 0.125 seconds it goes
    // 0.25, 0.5, 0.75, 1; a Duration of zero or less ends it in one step. The last value can pass
    // 1 with uneven frames.
    t += shine->Duration > 0 ? engine::Time::Delta() / shine->Duration : 1;
    if (shine->ShineImage && shine->ShineImage->IsLive()) SetShineAt(*shine, t);
    if (t < 1) co_await engine::NextFrame();
  } while (t < 1);
  // Unmarked before the follow-up, so that the follow-up can play the same shine again.
  std::erase(shinePlaying_, shine);
  if (followUp) followUp();
}

// Closing.

void ChestPopUp::ClosePopUp() {
  // A second call during the closing fade, or one on a pop-up already inactive, does nothing, so
  // one closing fires one closed event.
  if (closing_ || !Owner().IsActive()) return;
  closing_ = true;
  const engine::Handle<FadeCanvas> fade = FullScreen ? FadeCanvas::i() : nullptr;
  if (!fade) return FinishClosing();
  const engine::Handle<ChestPopUp> self(this);
  fade->FadeTo(0, 1, kFadeSeconds, [self](float) {
    if (self) self->FinishClosing();
  });
}

void ChestPopUp::FinishClosing() {
  GEvent_ChestPopUp_Closed closed;
  closed.Description = "ChestPopUp: Closed";
  if (HasRewarded && SingleRewardData_Rewarded) {
    closed.RewardWatched = rewardWatched;
    closed.RewardedData = SingleRewardData_Rewarded;
  }
  closed.FireEvent();
  if (HandleAndroidBack) SetNoAndroidBack(false);
  CurrencyUI::UpdateAndAnimate_AllInstances(0.5f, nullptr);
  // Switched off after the event, so listeners still find the pop-up active; handingOver below
  // exists for this.
  Owner().SetActive(false);
}

void ChestPopUp::OnEnabled() {
  for (const ShineAnimation* shine :
       {&TopShineAnim, &ChestShineAnim, &ButtonShineAnim, &FinalChestShineAnim}) {
    ResetShine(*shine);
  }
  Clickable(false);
}

void ChestPopUp::OnDisabled() {
  // Its sweeps die with the object; a sweep left marked as running would never play again.
  shinePlaying_.clear();
  closing_ = false;
}

void ChestPopUp::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("WaitAfterOpened", WaitAfterOpened);
  list("myRewardPanel", myRewardPanel);
  list("_reclaimButton", _reclaimButton);
  list("_title", _title);
  list("MainAnimator", MainAnimator);
  list("TopShineAnim", TopShineAnim);
  list("ChestShineAnim", ChestShineAnim);
  list("ButtonShineAnim", ButtonShineAnim);
  list("FinalChestShineAnim", FinalChestShineAnim);
  list("Q1_Slates", Q1_Slates);
  list("Q2_Slates", Q2_Slates);
  list("Q3_Slates", Q3_Slates);
  list("Q4_Slates", Q4_Slates);
  list("Q5_Slates", Q5_Slates);
  list("Q2v_Slates", Q2v_Slates);
}

void ChestPopUp::ListActions(engine::ActionTable& table) {
  AdvancedPopUp::ListActions(table);
  table("OpenChest", this, &ChestPopUp::OpenChest);
  table("ANIMATOR_SETCLICKABLE", this, &ChestPopUp::ANIMATOR_SETCLICKABLE);
  table("ANIMATOR_PlayTopShine", this, &ChestPopUp::ANIMATOR_PlayTopShine);
  table("ANIMATOR_PlayChestShine", this, &ChestPopUp::ANIMATOR_PlayChestShine);
  table("ANIMATOR_PlayButtonShine", this, &ChestPopUp::ANIMATOR_PlayButtonShine);
  table("Animator_ShowFinalChestAnimation", this, &ChestPopUp::Animator_ShowFinalChestAnimation);
  table("ANIMATOR_ShowRewards", this, &ChestPopUp::ANIMATOR_ShowRewards);
  table("ANIMATOR_PlaySound", this, &ChestPopUp::ANIMATOR_PlaySound);
  table("ANIMATOR_Rewards_Opened", this, &ChestPopUp::ANIMATOR_Rewards_Opened);
  table("ANIMATOR_CLOSEPOPUP", this, &ChestPopUp::ANIMATOR_CLOSEPOPUP);
}

namespace {

/// What waits for the chest that is open to close.
std::vector<std::function<void()>>& AfterTheChest() {
  static std::vector<std::function<void()>> waiting;
  return waiting;
}

/// While the chest that has closed hands over: it is still active until the closed event returns.
bool handingOver = false;

void ChestClosed(const GEvent_ChestPopUp_Closed& /*closed*/) {
  // Listens for one closing only; WhenNoneIsOpen registers it again with the next function it
  // queues.
  GEvent_ChestPopUp_Closed::UnregisterListener(&ChestClosed);
  handingOver = true;
  // The list is emptied before the run, so nothing queued meanwhile can disturb the loop; while
  // handingOver is set, WhenNoneIsOpen runs new functions directly anyway.
  for (const auto& go : std::exchange(AfterTheChest(), {})) go();
  handingOver = false;
}

}  // namespace

void ChestPopUp::WhenNoneIsOpen(std::function<void()> go) {
  if (handingOver || !PopUp_Template::i() ||
      !PopUp_Template::IsAdvancedPopUpActive(CHEST_ADV_POPUP)) {
    return go();
  }
  // Registers only with the first waiting function: three queued functions share one registration
  // and run in the order they came.
  if (AfterTheChest().empty()) GEvent_ChestPopUp_Closed::RegisterListener(&ChestClosed);
  AfterTheChest().push_back(std::move(go));
}

}  // namespace game
