#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Ads/CMP/CMP_PopUpParameters.h"
#include "engine/base/Signal.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LineGroup.h"
#include "ui/Localization/LocalizationText.h"
#include "ui/Panels/Template_Animation_UIPanel.h"
#include "ui/PopUps/AdvancedPopUp.h"

namespace game {

/// One answer button of the consent pop-up, with a look for each style.
class CMP_PopUp_Button final : public engine::Component {
 public:
  engine::Handle<engine::LayoutElement> myLE;
  /// The looks, style 1 first.
  std::vector<engine::Handle<engine::Object>> button1StyleGo;
  std::vector<engine::Handle<LocalizationText>> button1Text;
  /// The answer, from 1.
  int index = 0;
  std::function<void(int)> OnClick;

  /// Shows the button as the data says and returns its height: 0 when the data offers fewer
  /// answers than its index.
  float Initialize(const CMP_PopUpParameters& data, int buttonIndex,
                   std::function<void(int)> click);
  static int GetStyleByIndex(int buttonIndex, const CMP_PopUpParameters& data);
  static std::string GetButtonText(int buttonIndex, const CMP_PopUpParameters& data);
  void ButtonClick();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;
};

/// The consent question of one rule, drawn over the loading screen. However it closes, it tells
/// the rule's alias and the answer through OnClosed, once for each showing.
class ZelkorCMP_PopUp final : public AdvancedPopUp {
 public:
  engine::Handle<Template_Animation_UIPanel> AnimPanel;
  engine::Handle<LocalizationText> titleText;
  engine::Handle<LocalizationText> descriptionText;
  /// The whole card, measured to fit the text.
  engine::Handle<engine::Object> fullPanel;
  std::vector<engine::Handle<CMP_PopUp_Button>> Buttons;
  engine::Handle<engine::Object> closeButton;
  engine::Handle<engine::LineGroup> ButtonPanelVLG;
  engine::Handle<engine::LayoutElement> ButtonPanelLE;
  /// From the end of the entrance until a close begins; clicks count only meanwhile.
  bool active = false;

  static void SetParameters(std::optional<CMP_PopUpParameters> data) {
    parameters = std::move(data);
  }
  static int Response() { return response; }
  /// The rule's alias and the answer; 0 stands for none.
  static inline engine::Signal<const std::string&, int> OnClosed;

  UsePoolCam UsePoolCamera() const override { return UsePoolCam::OverLoadingScreenCam; }
  void ClosePopUp() override;
  void InitializePopUp() override;

  void SetResponse(int answer);
  void OnButtonClick(int answer);
  void BackgroundClick();
  void CloseButtonClick();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 private:
  void UpdateUI();
  void SetTextSize();

  static inline std::optional<CMP_PopUpParameters> parameters;
  static inline int response = 0;
};

/// The privacy page's link in the consent pop-up.
class OpenLinkForGDPR final : public engine::Component {
 public:
  void OpenLink();
  void ListActions(engine::ActionTable& table) override;
};

}  // namespace game
