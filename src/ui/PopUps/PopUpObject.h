#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/text/Text.h"
#include "ui/PopUps/PopUpPreset.h"

namespace game {

/// The root of a standard pop-up window: one pooled window, filled from a preset at each showing.
/// It answers the preset's callback once, and is free again when its main panel is inactive.
class PopUpObject : public engine::Component {
 public:
  /// Active exactly while the window is in use.
  engine::Handle<engine::Object> MainPanel;
  /// The blocker behind the window; a touch on it calls ButtonOutside.
  engine::Handle<engine::Object> BackgroundPanel;
  engine::Handle<engine::Object> YesNoPanel;
  engine::Handle<engine::Object> OkPanel;
  engine::Handle<engine::Text> _OkText, _YesText, _NoText;
  engine::Handle<engine::Object> _TitlePanel;
  engine::Handle<engine::Text> _TitleText;
  engine::Handle<engine::Object> _ContentPanel;
  engine::Handle<engine::Text> _ContentText;
  engine::Handle<engine::Image> _ContentImage;
  engine::Handle<engine::Animator> Animator;
  /// True while the window is open.
  std::string AnimatorControlBool;
  std::string OpeningStateName;
  std::string ClosingStateName;

  bool ButtonsActive = true;
  /// The preset being shown: the one that the service stores, whose callback this clears.
  PopUpPreset* myConfig = nullptr;
  float openingTime = 0;
  float closingTime = 0;

  virtual bool InUse() const { return MainPanel && MainPanel->IsActive(); }

  virtual void Show(PopUpPreset& preset);
  /// Shows a preset that the caller owns: the window keeps a copy for as long as it is shown.
  void ShowCopy(const PopUpPreset& preset);
  virtual void GetTimesFromAnimator();
  virtual void ChoseType();
  virtual void FillTexts(bool translate);
  virtual void DisableButtons() { ButtonsActive = false; }
  virtual void EnableButtons() { ButtonsActive = true; }
  virtual void Close();
  virtual void OnAndroidBackPress(bool ignored);
  virtual void Destroy();
  /// Stops game time, or with `resume` starts it again.
  virtual void StopTime(bool resume);
  virtual void ButtonYes();
  virtual void ButtonNo();
  virtual void ButtonOK();
  virtual void ButtonOutside();
  virtual void fireResponse(PopUpResponse response);
  virtual engine::Task ReenableButonsAfter(float seconds);
  virtual engine::Task WaitForDestroy(float seconds);

  /// Each applies the action to one element of the window, and only when that element is there:
  /// a caption while its button group is active, the title and body texts and the body image while
  /// their panel is active, the two panels whenever they exist.
  using TextAction = std::function<void(engine::Text&)>;
  using ObjectAction = std::function<void(engine::Object&)>;
  void useOkText(const TextAction& action);
  void useYesText(const TextAction& action);
  void useNoText(const TextAction& action);
  void useTitlePanel(const ObjectAction& action);
  void useTitleText(const TextAction& action);
  void useContentPanel(const ObjectAction& action);
  void useContentText(const TextAction& action);
  void useContentImage(const std::function<void(engine::Image&)>& action);

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  bool Animated() const { return Animator && !AnimatorControlBool.empty(); }
  std::string Shown(const std::string& text, bool translate) const;

  std::optional<PopUpPreset> ownedConfig_;
  /// The pending task of the opening or the closing.
  engine::TaskHandle reenable_;
  engine::TaskHandle destroy_;
};

/// A window that also animates a rating picture.
class PopUpObject_Rate : public PopUpObject {
 public:
  /// Set false at each showing; nothing reads it.
  static inline bool CloseOnFirst = false;

  engine::Handle<engine::Animator> Rate_anim;

  void Show(PopUpPreset& preset) override;
  void Close() override { PopUpObject::Close(); }
  void Destroy() override;
  void ButtonYes() override { PopUpObject::ButtonYes(); }
  void ButtonNo() override { PopUpObject::ButtonNo(); }

  void ListFields(engine::FieldList& list) override;
};

/// A target for the rating picture's animation events, which changes nothing.
class PopUp_Rate_YesTextChanger : public engine::Component {
 public:
  engine::Handle<PopUpObject_Rate> rateObj;

  void Animator_ChangeText() {}

  void ListFields(engine::FieldList& list) override { list("rateObj", rateObj); }
  void ListActions(engine::ActionTable& table) override {
    table("Animator_ChangeText", this, &PopUp_Rate_YesTextChanger::Animator_ChangeText);
  }
};

/// A button target that opens the custom-game panel.
class OpenCustomPopUp : public engine::Component {
 public:
  void OpenPopUp();

  void ListActions(engine::ActionTable& table) override {
    table("OpenPopUp", this, &OpenCustomPopUp::OpenPopUp);
  }
};

}  // namespace game
