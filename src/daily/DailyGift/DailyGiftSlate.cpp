/*
 * Turns one day of the gift run into a slate with a tile for its rewards, and handles the tap on
 * it. DailyGiftSlate::Initialize derives the state from the manager, and that state picks the
 * look, the container, the height and whether taps are heard. SpawnRewards then fills pooled
 * tiles, and each DailyReward_Slate takes its picture and colours from the theme and its text from
 * DailyRewardAmountText. Slates and tiles are reused, so each Initialize first undoes what the
 * previous use left behind.
 */
#include "daily/DailyGift/DailyGiftSlate.h"

#include "core/Trace.h"
#include "daily/DailyGift/DailyGiftManager.h"
#include "engine/objects/Object.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "engine/tasks/Waits.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUpReward_Slate.h"
#include "ui/Themes/ThemeManager.h"

namespace game {
namespace {

constexpr auto kBoosterKey = "Booster";

// SpawnRewards adds up the rewards with these keys and shows them as a single tile.
bool IsDoubleExp(const std::string& key) {
  return key == RewardData::DOUBLE_EXP_CUSTOM_CURR_KEY ||
         key == RewardData::DOUBLE_EXP_TOURNAMENT_CURR_KEY ||
         key == RewardData::DOUBLE_EXP_PHRASE_CURR_KEY ||
         key == RewardData::DOUBLE_EXP_PLAY_CURR_KEY;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

// Other rewards show the given amount, with a plus sign if they ask for one. A booster of 125
// minutes reads 2:05 with the plural unit, 90 reads 1:30 with the singular one because the hours
// decide, and 119 rounds up to 2 hours.
std::string DailyRewardAmountText(const RewardData& reward, int amount) {
  if (reward.Currency_Key != kBoosterKey) {
    return (reward.HasPlus ? "+" : "") + std::to_string(amount);
  }
  // A booster always shows its plain amount, in minutes; 59 minutes round up to the next hour.
  int hours = reward.Amount / 60;
  int minutes = reward.Amount % 60;
  if (minutes == 59) {
    minutes = 0;
    ++hours;
  }
  if (hours > 0) {
    std::string text = std::to_string(hours);
    if (minutes > 0) text += ":" + TwoDigits(minutes);
    return text + " " + Localization::Translate(hours <= 1 ? "<HOUR>" : "<HOURS>");
  }
  // Reached only below 59 minutes, since 59 has already become one hour. Both 0 and 1 take the
  // singular unit.
  return std::to_string(minutes) + " " +
         Localization::Translate(minutes <= 1 ? "<MINUTE>" : "<MINUTES>");
}

// A reward.

void DailyReward_Slate::Initialize(const RewardData* reward) {
  // The tile stays transparent until ActivateSlate at the end, so one that leaves early is never
  // seen half filled.
  if (myCG) myCG->alpha = 0;
  if (!reward) return Owner().SetActive(false);
  // Keeps its own copy, because ActivateSlate reads the reward again later and the pointer may
  // refer to a local, as the merged reward in SpawnRewards does.
  myData_ = *reward;

  const ThemeManager::Theme theme = ThemeManager::GetTheme();
  const auto sprite =
      theme ? theme->GetSprite(reward->Sprite_Key, ThemeSourceEnum::PopUps) : nullptr;
  // A missing theme also ends here, since it yields no sprite; the code below can therefore use
  // the theme without a check.
  if (!sprite) {
    Trace::LogError("PopUpReward_Slate: Cannot Find Sprite for Reward: " + reward->Sprite_Key);
    return Owner().SetActive(false);
  }
  for (const auto& image : {myRewardImage, myRewardImage_Shine}) {
    if (image) image->sprite = sprite;
  }
  if (myAmountText) {
    myAmountText->color = theme->GetColor("DailyRewardAmountColor", ThemeSourceEnum::PopUps);
    myAmountText->text = (reward->HasPlus ? "+" : "") + std::to_string(reward->Amount);
  }
  if (outline) {
    outline->color = theme->GetColor("DailyRewardAmountColor_outline", ThemeSourceEnum::PopUps);
  }
  const bool shines = reward->HasShineAnim;
  if (myRewardImage) myRewardImage->Owner().SetActive(!shines);
  if (myRewardImage_Shine) myRewardImage_Shine->Owner().SetActive(shines);
  // Comes after the shining image has been activated. The check for a running task keeps a second
  // sweep from starting on the same tile, and OnDisabled stops the sweep.
  if (shines && !shineCor_.Running() && Owner().IsActiveInHierarchy()) {
    shineCor_ = Start(ShineSweeps(ShineAnim, ShineDelay));
  }
  if (amountBackImage) amountBackImage->Owner().SetActive(reward->Amount > 0);
  // Replaces the plain number set above with the proper text, which matters for a booster's hours
  // and minutes.
  ActivateSlate(false);
}

void DailyReward_Slate::ActivateSlate(bool VideoAd_watched) {
  if (myCG) myCG->alpha = 1;
  const int amount = VideoAd_watched ? myData_.VideoRewarded_Amount : myData_.Amount;
  if (myAmountText) myAmountText->text = DailyRewardAmountText(myData_, amount);
}

void DailyReward_Slate::ListFields(engine::FieldList& list) {
  list("myRewardImage", myRewardImage);
  list("myRewardImage_Shine", myRewardImage_Shine);
  list("amountBackImage", amountBackImage);
  list("myAmountText", myAmountText);
  list("ShineAnim", ShineAnim);
  list("myCG", myCG);
  list("outline", outline);
  list("ShineDelay", ShineDelay);
}

// A day.

DailyGiftStateEnum DailyGiftSlate::DecideState() const {
  const auto manager = DailyGiftManager_Template::instance();
  // The day that giving takes, so that a run shortened under the index shows its first day due.
  const int next = manager ? manager->IndexToGive() : 0;
  // With 3 as the next index, days 0 to 2 are Opened, 4 and later are Locked, and day 3 is ToOpen
  // or LockedIsNext depending on whether the gift is ready. Without a manager day 0 is the next
  // one and stays locked.
  if (myIndex < next) return DailyGiftStateEnum::Opened;
  if (myIndex > next) return DailyGiftStateEnum::Locked;
  return manager && manager->Instant_Gift_Rdy() ? DailyGiftStateEnum::ToOpen
                                                : DailyGiftStateEnum::LockedIsNext;
}

void DailyGiftSlate::SetButtonsInteractable(bool interactable) {
  for (const auto& button : myButtons) {
    if (button) button->Interactable(interactable);
  }
}

void DailyGiftSlate::Initialize(int index, DailyGift gift, engine::Object& ContentPast,
                                engine::Object& ContentUpComing, float buttonDelay,
                                ClickListener listener, const Reporter& report) {
  myIndex = index;
  myGift = std::move(gift);
  // The button group stays hidden until the panel's fade calls SetAnimationAlpha. A tap needs both
  // this group and the buttons themselves to be interactable.
  if (buttonCG) {
    buttonCG->alpha = 0;
    buttonCG->interactable = false;
  }
  SetButtonsInteractable(false);
  // A reused slate may still hold the listener from when it was today's. Only the ToOpen branch
  // below sets a new one, and Clicked ignores a slate without one.
  OnClick = nullptr;
  // FreeTile looks for inactive tiles, so this releases those of the previous day.
  for (const auto& tile : Pool_Reward) {
    if (tile) tile->Owner().SetActive(false);
  }

  myState = DecideState();
  if (CurrentGO) CurrentGO->SetActive(myState == DailyGiftStateEnum::ToOpen);
  if (UpcomingGO) {
    UpcomingGO->SetActive(myState == DailyGiftStateEnum::LockedIsNext ||
                          myState == DailyGiftStateEnum::Locked);
  }
  if (PastGO) PastGO->SetActive(myState == DailyGiftStateEnum::Opened);

  engine::Object* container = &ContentUpComing;
  float height = UpcomingHeight;
  if (myState == DailyGiftStateEnum::Opened) {
    container = &ContentPast;
    height = PastHeight;
  } else if (myState == DailyGiftStateEnum::ToOpen) {
    height = CurrentHeight;
    OnClick = std::move(listener);
    if (buttonDelay <= 0) {
      SetButtonsInteractable(true);
    } else {
      Start(EnableButtonsAfter(buttonDelay));
    }
  }
  Owner().transform.SetExtent(engine::Axis::Y, height);
  Owner().SetParent(container);
  // Follows the change of parent, so that the slate is ordered among the children of its new
  // container.
  Owner().MoveToBack();

  SpawnRewards();
  // Reported once the look, container and tiles are in place, as the panel may act on the last
  // slate's report at once.
  if (report) report(myState, *this);
  for (const auto& text : DayTexts) {
    if (text) text->text = std::to_string(index + 1);
  }
}

engine::Task DailyGiftSlate::EnableButtonsAfter(float seconds) {
  co_await engine::Seconds(seconds);
  SetButtonsInteractable(true);
}

// Reuses the first inactive tile, moving it into the container, or copies Original_Reward, which
// must be set. The scale is reset in both cases so that the new parent does not leave the tile at
// another size.
DailyReward_Slate& DailyGiftSlate::FreeTile(engine::Object& container) {
  for (const auto& tile : Pool_Reward) {
    if (!tile || tile->Owner().IsActive()) continue;
    tile->Owner().SetActive(true);
    tile->Owner().SetParent(&container);
    tile->Owner().MoveToFront();
    tile->Owner().transform.scale = {1, 1};
    return *tile;
  }
  DailyReward_Slate& tile = engine::CopyOf(*Original_Reward, &container);
  tile.Owner().transform.scale = {1, 1};
  tile.Owner().SetActive(true);
  Pool_Reward.emplace_back(tile);
  return tile;
}

void DailyGiftSlate::SpawnRewards() {
  if (!Original_Reward) return;
  const engine::Handle<engine::Object>& spawn =
      myState == DailyGiftStateEnum::ToOpen   ? Spawn_Current
      : myState == DailyGiftStateEnum::Opened ? Spawn_Past
                                              : Spawn_UpComing;
  if (!spawn) return;
  // Double-experience amounts are summed in a wider type and cut to the int range: 10 and 20 give
  // one tile of 30, while two of 2000000000 give 2147483647. The merged tile comes after the
  // others, and a sum of 0 adds none.
  long long doubleExp = 0;
  for (const RewardData& reward : myGift.Rewards) {
    if (IsDoubleExp(reward.Currency_Key)) {
      doubleExp += reward.Amount;
    } else {
      FreeTile(*spawn).Initialize(&reward);
    }
  }
  if (doubleExp > 0) {
    const int total = static_cast<int>(std::min<long long>(doubleExp, INT32_MAX));
    const RewardData merged = RewardData::GetDoubleExpPlayRewards(total, total);
    FreeTile(*spawn).Initialize(&merged);
  }
}

void DailyGiftSlate::Clicked() {
  if (!OnClick) return;
  if (SoundSystem* sound = SoundSystem::i()) sound->PlayClipAlias("click");
  // The listener is called through a copy, because the call may initialize this slate again, which
  // would clear OnClick while it is still running.
  const ClickListener listener = OnClick;
  listener(myIndex, myGift, *this);
}

void DailyGiftSlate::SetAnimationAlpha(float alpha) {
  if (!buttonCG) return;
  buttonCG->alpha = alpha;
  // During the fade the group lets taps through just before it is fully opaque: 0.95 itself is
  // still closed, 0.96 is open.
  buttonCG->interactable = alpha > 0.95f;
}

// Pool_Reward, the day's data and the state are not listed, since Initialize fills them at run
// time.
void DailyGiftSlate::ListFields(engine::FieldList& list) {
  list("DayTexts", DayTexts);
  list("CurrentGO", CurrentGO);
  list("UpcomingGO", UpcomingGO);
  list("PastGO", PastGO);
  list("myButtons", myButtons);
  list("buttonCG", buttonCG);
  list("myAnimator", myAnimator);
  list("CurrentHeight", CurrentHeight);
  list("UpcomingHeight", UpcomingHeight);
  list("PastHeight", PastHeight);
  list("Original_Reward", Original_Reward);
  list("Spawn_Past", Spawn_Past);
  list("Spawn_Current", Spawn_Current);
  list("Spawn_UpComing", Spawn_UpComing);
}

void DailyGiftSlate::ListActions(engine::ActionTable& table) {
  table("Clicked", this, &DailyGiftSlate::Clicked);
}

}  // namespace game
