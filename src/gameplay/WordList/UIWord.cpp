/*
 * Shows one word of the list and colours it as found or not found. Initialize binds the entry to a
 * word, picks its colours and, unless it is a dummy, registers it for written words, so that a
 * later event refreshes it from the word's own state. Entries are reused, so Initialize may run
 * many times on one object. Each run also leaves a callback in a shared list, which FireOnDisable
 * runs to end the listening.
 */
#include "gameplay/WordList/UIWord.h"

#include "core/Trace.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "gameplay/GameplayEvents.h"
#include "ui/Localization/Underline.h"
#include "ui/Themes/ThemeManager.h"

namespace game {

namespace {

// Without a theme the result is fully transparent.
engine::Color ThemeGameColor(const std::string& name) {
  const ThemeManager::Theme theme = ThemeManager::GetTheme();
  return theme ? theme->GetColor(name, ThemeSourceEnum::Game) : engine::Color{0, 0, 0, 0};
}

}  // namespace

void UIWord::Initialize(std::shared_ptr<Word> word, engine::Object* /*parent*/, bool isUnderlined,
                        bool isDummyWord, const std::string& special) {
  if (myUnderline) SetUnderline(isUnderlined);
  if (!special.empty()) {
    specialValue = special;
    if (!word) Trace::LogError("word IS NULL");
  }
  if (!word) throw std::invalid_argument("UIWord::Initialize without a word");
  myWord = std::move(word);
  if (myText) myText->text = specialValue.empty() ? myWord->value : specialValue;
  isDummy = isDummyWord;

  if (myWord->colorUsed == "HIDDEN") {
    myColor = ThemeGameColor("LineColor_Hidden");
    isHidden = true;
  } else {
    // Blue stays as the fallback when there is no theme or the theme lacks the word's colour name.
    myColor = engine::Color{0, 0, 1, 1};
    if (!isDummy) {
      if (const ThemeManager::Theme theme = ThemeManager::GetTheme()) {
        if (const auto* color = theme->ColorDic_LineRenderers.TryGetValue(myWord->colorUsed)) {
          myColor = *color;
        }
      }
    }
    isHidden = false;
  }
  // The same colour with alpha 0, (0, 0, 1, 1) becoming (0, 0, 1, 0), keeps the image invisible
  // until the word is found.
  ClearColor = myColor;
  ClearColor.a = 0;

  if (isDummy) {
    UpdateStatus(false);
  } else {
    UpdateStatus(myWord->Found);
    // A reused entry is initialised again: it listens once, whatever it did before.
    if (!listening_) {
      GEvent_Data_WordWritten::RegisterListener(this, &UIWord::written_listener);
      listening_ = true;
    }
  }
  // The handle lets the callback skip an entry that is gone by then. Several callbacks for one
  // entry do no harm, as DoDisable returns at once when the listening has ended.
  DoOnDisable.push_back([self = engine::Handle<UIWord>(*this, *this)] {
    if (self) self->DoDisable();
  });
}

void UIWord::SetUnderline(bool active) {
  if (!myUnderline) return;
  myUnderline->SetEnabled(active);
  if (!active) {
    for (engine::Object* child : myUnderline->Owner().ChildrenSnapshot()) child->SetActive(false);
  }
}

void UIWord::UpdateStatus(bool found) {
  // A found word drops its underline and shows its image in full colour; a hidden one gets white
  // letters instead of the theme's found colour.
  if (found) {
    SetUnderline(false);
    if (myText)
      myText->color = isHidden ? engine::Color::White() : ThemeGameColor("FoundColor_Letters");
    if (myImage) myImage->color = myColor;
  } else {
    if (myText) {
      myText->color = isDummy ? engine::Color::Black() : ThemeGameColor("NormalColor_Letters");
    }
    if (myImage) myImage->color = ClearColor;
  }
}

void UIWord::written_listener(const GEvent_Data_WordWritten& info) {
  // The event carries a copy of the session's word; this entry's word is the session's own, so
  // its text names it and its own state says whether it was found.
  if (myWord && info.Word.value == myWord->value) UpdateStatus(myWord->Found);
}

void UIWord::DoDisable() {
  if (!listening_) return;
  GEvent_Data_WordWritten::UnregisterListener(this, &UIWord::written_listener);
  listening_ = false;
}

void UIWord::FireOnDisable() {
  // The list is moved out first, so a callback that adds to DoOnDisable cannot disturb the loop.
  const auto callbacks = std::move(DoOnDisable);
  for (const auto& callback : callbacks) callback();
  NullOnDisable();
}

void UIWord::ListFields(engine::FieldList& list) {
  list("myText", myText);
  list("myImage", myImage);
  list("myUnderline", myUnderline);
  list("TextLE", TextLE);
  list("TextRT", TextRT);
  list("isDummy", isDummy);
  list("specialValue", specialValue);
}

}  // namespace game
