/*
 * Shows one consent question from the shared parameters and reports the chosen button through
 * OnClosed. The parameters must be set before the pop-up opens: InitializePopUp reads them, fills
 * in texts and buttons through UpdateUI, and accepts clicks once the enter animation is over. A
 * click on a button, the background or the close button stores its answer and goes through
 * ClosePopUp, which emits after the exit animation. The flag active sees to it that one opening
 * gives one answer.
 */
#include "Ads/CMP/ZelkorCMP_PopUp.h"

#include <cmath>

#include "engine/graphics/Canvas.h"
#include "engine/layout/Layout.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "services/Linker/Linker.h"
#include "ui/Localization/Localization.h"

namespace game {

int CMP_PopUp_Button::GetStyleByIndex(int buttonIndex, const CMP_PopUpParameters& data) {
  switch (buttonIndex) {
    case 1:
      return data.Style_Button1;
    case 2:
      return data.Style_Button2;
    case 3:
      return data.Style_Button3;
    default:
      // Matches no style, so Initialize would switch all the style objects off.
      return -1;
  }
}

std::string CMP_PopUp_Button::GetButtonText(int buttonIndex, const CMP_PopUpParameters& data) {
  switch (buttonIndex) {
    case 1:
      return data.String_Button1;
    case 2:
      return data.String_Button2;
    case 3:
      return data.String_Button3;
    default:
      return "";
  }
}

// Returns the height the button adds to the panel, 0 if it is hidden.
float CMP_PopUp_Button::Initialize(const CMP_PopUpParameters& data, int buttonIndex,
                                   std::function<void(int)> click) {
  Owner().SetActive(true);
  index = buttonIndex;
  const int style = GetStyleByIndex(buttonIndex, data);
  // Options is the number of buttons in use: with 2, buttons 1 and 2 stay and button 3 is hidden.
  if (data.Options < buttonIndex) {
    Owner().SetActive(false);
    return 0;
  }
  OnClick = std::move(click);
  for (std::size_t k = 0; k < button1StyleGo.size(); ++k) {
    // Styles count from 1 and the list from 0, so style 1 shows the first object.
    if (button1StyleGo[k]) button1StyleGo[k]->SetActive(static_cast<int>(k) + 1 == style);
  }
  const std::string caption = Localization::TranslateNoError(GetButtonText(buttonIndex, data));
  for (const auto& text : button1Text) {
    if (text) text->SetUntrustedText(caption);
  }
  return myLE ? std::max(myLE->minHeight, 0.0f) : 0;
}

void CMP_PopUp_Button::ButtonClick() {
  if (OnClick) OnClick(index);
}

void CMP_PopUp_Button::ListFields(engine::FieldList& list) {
  list("myLE", myLE);
  list("button1StyleGo", button1StyleGo);
  list("button1Text", button1Text);
  list("index", index);
}

void CMP_PopUp_Button::ListActions(engine::ActionTable& table) {
  table("ButtonClick", this, &CMP_PopUp_Button::ButtonClick);
}

void ZelkorCMP_PopUp::InitializePopUp() {
  if (!parameters) {
    Owner().SetActive(false);
    return;
  }
  AndroidBackClosable = parameters->OtherButton_AndroidBack > 0;
  // Set in advance as the answer for a close that does not go through SetResponse.
  response = parameters->OtherButton_AndroidBack;
  UpdateUI();
  // Clicks during the enter animation are ignored.
  active = false;
  // The animation may end after the pop-up is gone; the handle then tests false.
  const engine::Handle<ZelkorCMP_PopUp> self(this);
  const auto entered = [self] {
    if (self) self->active = true;
  };
  if (!AnimPanel) return entered();
  AnimPanel->StartEnterAnimation(entered);
}

void ZelkorCMP_PopUp::UpdateUI() {
  if (titleText) titleText->SetUntrustedText(Localization::Translate(parameters->String_Title));
  if (descriptionText) {
    descriptionText->SetUntrustedText(Localization::Translate(parameters->String_Text));
  }
  SetTextSize();
  const engine::Handle<ZelkorCMP_PopUp> self(this);
  float total = 0;
  // Empty slots are counted too, so a button's number is its place in the list.
  int buttonIndex = 1;
  for (const auto& button : Buttons) {
    if (!button) {
      ++buttonIndex;
      continue;
    }
    if (total != 0 && ButtonPanelVLG) total += ButtonPanelVLG->spacing;
    total += button->Initialize(*parameters, buttonIndex++, [self](int answer) {
      if (self) self->OnButtonClick(answer);
    });
  }
  if (ButtonPanelLE) {
    const float padding =
        ButtonPanelVLG ? ButtonPanelVLG->padding.top + ButtonPanelVLG->padding.bottom : 0;
    // Two buttons of 100 with spacing 10 and padding 5 above and below give 100 + 10 + 100 + 10 =
    // 220.
    ButtonPanelLE->minHeight = total + padding;
  }
  // Shown only if an answer is configured for it.
  if (closeButton) closeButton->SetActive(parameters->OtherButton_CloseButton > 0);
}

// Starts from the configured size each time and shrinks the text until the panel is below nine
// tenths of the reference height. Call it after the texts are set, since they decide the height.
void ZelkorCMP_PopUp::SetTextSize() {
  if (!descriptionText) return;
  descriptionText->fontSize = static_cast<float>(parameters->FontSize_Text);
  const auto* scaler = Owner().Get<engine::CanvasScaler>();
  if (!scaler || !fullPanel) return;
  // The height is read from the layout, which must first take in the new text and size.
  engine::Layout::Update(Owner().Root());
  const float limit = std::floor(0.9f * scaler->referenceSize.y);
  // At most ten steps of 4, so a size of 60 ends no lower than 20, even if the panel still does
  // not fit.
  for (int tries = 0; tries < 10 && fullPanel->transform.Height() >= limit; ++tries) {
    descriptionText->fontSize -= 4;
    engine::Layout::Update(Owner().Root());
  }
}

void ZelkorCMP_PopUp::SetResponse(int answer) {
  // Stored before closing, because the close may emit it at once.
  response = answer;
  ClosePopUp();
}

void ZelkorCMP_PopUp::OnButtonClick(int answer) {
  if (active) SetResponse(answer);
}

void ZelkorCMP_PopUp::BackgroundClick() {
  if (active && parameters) SetResponse(parameters->OtherButton_BackgroundClick);
}

void ZelkorCMP_PopUp::CloseButtonClick() {
  if (active && parameters) SetResponse(parameters->OtherButton_CloseButton);
}

void ZelkorCMP_PopUp::ClosePopUp() {
  if (!active) return;
  // Cleared before the animation, so a second click cannot emit a second answer.
  active = false;
  const engine::Handle<engine::Object> object(Owner());
  const auto gone = [object] {
    // Hidden before the signal: a listener may open this same pop-up for the next rule, and hiding
    // it afterwards would take that question away.
    if (object) object->SetActive(false);
    OnClosed.Emit(parameters ? parameters->Alias : std::string(), response);
  };
  if (!AnimPanel) return gone();
  AnimPanel->StartExitAnimation(gone);
}

void ZelkorCMP_PopUp::ListFields(engine::FieldList& list) {
  AdvancedPopUp::ListFields(list);
  list("AnimPanel", AnimPanel);
  list("titleText", titleText);
  list("descriptionText", descriptionText);
  list("fullPanel", fullPanel);
  list("Buttons", Buttons);
  list("closeButton", closeButton);
  list("ButtonPanelVLG", ButtonPanelVLG);
  list("ButtonPanelLE", ButtonPanelLE);
}

void ZelkorCMP_PopUp::ListActions(engine::ActionTable& table) {
  AdvancedPopUp::ListActions(table);
  table("BackgroundClick", this, &ZelkorCMP_PopUp::BackgroundClick);
  table("CloseButtonClick", this, &ZelkorCMP_PopUp::CloseButtonClick);
}

void OpenLinkForGDPR::OpenLink() {
  // Without a linker the click does nothing.
  if (const auto linker = Linker_Template::i()) linker->OPEN_COOKIES_LINK();
}

void OpenLinkForGDPR::ListActions(engine::ActionTable& table) {
  table("OpenLink", this, &OpenLinkForGDPR::OpenLink);
}

}  // namespace game
