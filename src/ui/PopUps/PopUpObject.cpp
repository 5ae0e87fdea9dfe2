/*
 * Runs one pooled window from its showing to its release. Show points myConfig at the preset,
 * activates the main panel, picks the button group and only then fills the texts. A button or Back
 * fires the response and then closes, which releases the window at once or, with an animator bool,
 * after a timed task. One task enables the buttons after the opening and another destroys after
 * the closing; a new showing stops both.
 */
#include "ui/PopUps/PopUpObject.h"

#include "GameFlow/GameFlow_Template.h"
#include "engine/base/Log.h"
#include "engine/tasks/Waits.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUp_Template.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::Object>& object, bool active) {
  if (object) object->SetActive(active);
}

bool IsActive(const engine::Handle<engine::Object>& object) { return object && object->IsActive(); }

}  // namespace

void PopUpObject::ShowCopy(const PopUpPreset& preset) {
  // myConfig is only a pointer, so the copy has to live in the window until Destroy resets it.
  ownedConfig_ = preset;
  Show(*ownedConfig_);
}

void PopUpObject::Show(PopUpPreset& preset) {
  // fireResponse empties the callback, so a stored preset needs a new one before each showing;
  // otherwise the window is not opened.
  if (!preset.ResponseCallback) {
    engine::Log::Warning("PopUp ignorado al no tener respuesta");
    return;
  }
  myConfig = &preset;
  SetActive(MainPanel, true);
  if (!preset.DisableBackButton) {
    if (const auto flow = GameFlow_Template::i()) {
      // Once, however often the window is shown.
      flow->OnAndroidBackButtonPress.Remove(this, &PopUpObject::OnAndroidBackPress);
      flow->OnAndroidBackButtonPress.Add(this, &PopUpObject::OnAndroidBackPress);
    }
  }
  // Has to precede FillTexts, whose caption helpers skip a button group that is inactive.
  ChoseType();
  FillTexts(preset.AutoTranslate);
  SetActive(BackgroundPanel, !preset.ClickThrough);
  if (preset.StopTime) StopTime(false);

  // The window may be shown again while its last close is still running, and that task would hide
  // the new showing.
  reenable_.Stop();
  destroy_.Stop();
  // Timing needs both state names, while the bool below needs only its own name. With an opening
  // clip of 0.4 seconds, the buttons answer 0.4 seconds after the showing.
  if (Animator && !OpeningStateName.empty() && !ClosingStateName.empty()) {
    GetTimesFromAnimator();
    DisableButtons();
    reenable_ = Start(ReenableButonsAfter(openingTime));
  } else {
    // A window that has no opening to wait for is ready at once, even after an animated close.
    EnableButtons();
  }
  if (Animated()) Animator->SetBool(AnimatorControlBool, true);
}

void PopUpObject::GetTimesFromAnimator() {
  // Cleared first, so a state that the animator lacks counts as 0: an opening clip of 0.5 seconds
  // and no closing state give 0.5 and 0.
  openingTime = closingTime = 0;
  if (!Animator) return;
  if (Animator->HasState(OpeningStateName)) openingTime = Animator->ClipLength(OpeningStateName);
  if (Animator->HasState(ClosingStateName)) closingTime = Animator->ClipLength(ClosingStateName);
}

void PopUpObject::ChoseType() {
  const bool ok = myConfig->Type == PopUpType::OkPanel;
  SetActive(OkPanel, ok);
  SetActive(YesNoPanel, !ok);
}

std::string PopUpObject::Shown(const std::string& text, bool translate) const {
  return translate ? Localization::TranslateNoError(text) : text;
}

void PopUpObject::FillTexts(bool translate) {
  const PopUpPreset& preset = *myConfig;
  // Each panel is switched before its contents, which are filled only while it is active. An empty
  // title therefore hides the panel and leaves the old title text untouched.
  useTitlePanel([&](engine::Object& panel) { panel.SetActive(!preset.TitleText.empty()); });
  useTitleText([&](engine::Text& title) { title.text = Shown(preset.TitleText, translate); });
  const bool hasText = !preset.ContentText.empty();
  const bool hasImage = preset.ContentImage != nullptr;
  // Either one is enough: a preset with an image and no text shows the panel with its body text
  // disabled.
  useContentPanel([&](engine::Object& panel) { panel.SetActive(hasText || hasImage); });
  useContentText([&](engine::Text& body) {
    body.SetEnabled(hasText);
    if (hasText) body.text = Shown(preset.ContentText, translate);
  });
  useContentImage([&](engine::Image& image) {
    image.SetEnabled(hasImage);
    // The image takes room in the layout only while it is shown.
    image.Owner().SetActive(hasImage);
    if (hasImage) image.sprite = preset.ContentImage;
  });
  useOkText([&](engine::Text& caption) { caption.text = Shown(preset.OkText, translate); });
  useYesText([&](engine::Text& caption) { caption.text = Shown(preset.YesText, translate); });
  useNoText([&](engine::Text& caption) { caption.text = Shown(preset.NoText, translate); });
}

void PopUpObject::useOkText(const TextAction& action) {
  if (IsActive(OkPanel) && _OkText) action(*_OkText);
}

void PopUpObject::useYesText(const TextAction& action) {
  if (IsActive(YesNoPanel) && _YesText) action(*_YesText);
}

void PopUpObject::useNoText(const TextAction& action) {
  if (IsActive(YesNoPanel) && _NoText) action(*_NoText);
}

void PopUpObject::useTitlePanel(const ObjectAction& action) {
  if (_TitlePanel) action(*_TitlePanel);
}

void PopUpObject::useTitleText(const TextAction& action) {
  if (IsActive(_TitlePanel) && _TitleText) action(*_TitleText);
}

void PopUpObject::useContentPanel(const ObjectAction& action) {
  if (_ContentPanel) action(*_ContentPanel);
}

void PopUpObject::useContentText(const TextAction& action) {
  if (IsActive(_ContentPanel) && _ContentText) action(*_ContentText);
}

void PopUpObject::useContentImage(const std::function<void(engine::Image&)>& action) {
  if (IsActive(_ContentPanel) && _ContentImage) action(*_ContentImage);
}

void PopUpObject::Close() {
  // Done here and not in Destroy, so that Back cannot answer again while the closing animation
  // plays.
  if (const auto flow = GameFlow_Template::i()) {
    flow->OnAndroidBackButtonPress.Remove(this, &PopUpObject::OnAndroidBackPress);
  }
  if (myConfig && myConfig->StopTime) StopTime(true);
  // Nothing of the opening may enable the buttons of a window that is going.
  reenable_.Stop();
  if (!Animated()) return Destroy();
  Animator->SetBool(AnimatorControlBool, false);
  // Keeps a second press from answering during the closing, since the main panel stays active
  // until Destroy.
  DisableButtons();
  destroy_ = Start(WaitForDestroy(closingTime));
}

void PopUpObject::OnAndroidBackPress(bool) {
  // ButtonsActive is not asked, so Back also works during the opening.
  if (!InUse()) return;
  fireResponse(PopUpResponse::ClickOutside);
  Close();
}

void PopUpObject::Destroy() {
  // Makes InUse false, which frees the window. The pointer is cleared along with the copy, because
  // it may point into it.
  SetActive(MainPanel, false);
  ownedConfig_.reset();
  myConfig = nullptr;
}

void PopUpObject::StopTime(bool resume) {
  // Fixed values: the first time-stopping pop-up to close restarts time for all.
  engine::Time::SetScale(resume ? 1 : 0);
}

void PopUpObject::ButtonYes() {
  if (!ButtonsActive || !InUse()) return;
  // The answer comes before the close: a window without an animator bool is destroyed inside
  // Close, and the callback could no longer be reached through myConfig.
  fireResponse(PopUpResponse::Yes);
  Close();
}

void PopUpObject::ButtonNo() {
  if (!ButtonsActive || !InUse()) return;
  fireResponse(PopUpResponse::No);
  Close();
}

void PopUpObject::ButtonOK() {
  if (!ButtonsActive || !InUse()) return;
  fireResponse(PopUpResponse::Ok);
  Close();
}

void PopUpObject::ButtonOutside() {
  if (!ButtonsActive || !InUse() || !myConfig || !myConfig->ClickOutsideCloses) return;
  fireResponse(PopUpResponse::ClickOutside);
  Close();
}

void PopUpObject::fireResponse(PopUpResponse response) {
  if (!myConfig || !myConfig->ResponseCallback) return;
  // Taken out first: a callback that shows this preset again stores a callback that must stay.
  const PopUpCallback callback = std::exchange(myConfig->ResponseCallback, {});
  // The listener learns how long the window still needs, such as 0.3 for a closing clip of 0.3
  // seconds.
  callback(response, closingTime);
}

engine::Task PopUpObject::ReenableButonsAfter(float seconds) {
  // Real time, because a preset with StopTime has set the game's time scale to 0.
  co_await engine::RealSeconds(seconds);
  EnableButtons();
}

engine::Task PopUpObject::WaitForDestroy(float seconds) {
  co_await engine::RealSeconds(seconds);
  Destroy();
}

void PopUpObject::ListFields(engine::FieldList& list) {
  list("MainPanel", MainPanel);
  list("BackgroundPanel", BackgroundPanel);
  list("YesNoPanel", YesNoPanel);
  list("OkPanel", OkPanel);
  list("_OkText", _OkText);
  list("_YesText", _YesText);
  list("_NoText", _NoText);
  list("_TitlePanel", _TitlePanel);
  list("_TitleText", _TitleText);
  list("_ContentPanel", _ContentPanel);
  list("_ContentText", _ContentText);
  list("_ContentImage", _ContentImage);
  list("Animator", Animator);
  list("AnimatorControlBool", AnimatorControlBool);
  list("OpeningStateName", OpeningStateName);
  list("ClosingStateName", ClosingStateName);
}

void PopUpObject::ListActions(engine::ActionTable& table) {
  table("ButtonYes", this, &PopUpObject::ButtonYes);
  table("ButtonNo", this, &PopUpObject::ButtonNo);
  table("ButtonOK", this, &PopUpObject::ButtonOK);
  table("ButtonOutside", this, &PopUpObject::ButtonOutside);
}

void PopUpObject_Rate::Show(PopUpPreset& preset) {
  PopUpObject::Show(preset);
  if (Rate_anim) Rate_anim->SetBool("active", false);
  CloseOnFirst = false;
}

void PopUpObject_Rate::Destroy() {
  if (Rate_anim) {
    // Both the bool and the state are put back, so the picture does not keep its last pose for the
    // next showing.
    Rate_anim->SetBool("active", false);
    Rate_anim->Play("RateStayAnim");
  }
  PopUpObject::Destroy();
}

void PopUpObject_Rate::ListFields(engine::FieldList& list) {
  PopUpObject::ListFields(list);
  list("Rate_anim", Rate_anim);
}

void OpenCustomPopUp::OpenPopUp() { PopUp_Template::ShowAdvancedPopUp("CustomDiffPopUp"); }

}  // namespace game
