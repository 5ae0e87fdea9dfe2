/*
 * Shows, times and hides one toast window and breaks its text into lines. Show opens the panel,
 * starts the countdown and sets the text. When the time is up, the control bool goes false and the
 * end of the animation leads to CloseToast; without an animator or a bool name, the countdown
 * calls it directly. Renew acts on a running countdown through the shared _timer and _waiting.
 */
#include "ui/Toasts/ToastObject.h"

#include <cmath>

#include "Ads/Core/AdManager.h"
#include "GameFlow/GameFlow_Template.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/Screen.h"
#include "engine/tasks/Waits.h"

namespace game {
namespace {

bool NoAds() {
  const auto flow = GameFlow_Template::i();
  return flow && flow->Profile && flow->Profile->NoAds();
}

// Runs of blanks give no empty words: "a  b " becomes "a" and "b".
std::vector<std::string> SplitOnBlanks(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(std::exchange(word, {}));
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

}  // namespace

void ToastObject::Show(const std::string& text) {
  if (MainPanel) MainPanel->SetActive(true);
  if (BannerGO) BannerGO->SetActive(AdManager::Banner_Shown() && !NoAds());
  if (animator && !AnimControlBool.empty()) animator->SetBool(AnimControlBool, true);
  if (MaxDuration > 0) StartCountdown();
  changeText(text);
}

void ToastObject::StartCountdown() {
  if (Owner().IsActiveInHierarchy()) countdown_ = Start(Countdown());
}

engine::Task ToastObject::Countdown() {
  // A member, so that Renew can set it back while this waits: with a MaxDuration of 3 and a Renew
  // at 2 seconds, the time is up at about 5.
  _timer = 0;
  _waiting = true;
  while (_timer < MaxDuration) {
    co_await engine::NextFrame();
    _timer += engine::Time::RealDelta();
  }
  _waiting = false;
  if (animator && !AnimControlBool.empty()) {
    animator->SetBool(AnimControlBool, false);  // Its end calls AnimationFinished.
  } else {
    CloseToast();
  }
}

void ToastObject::Renew(const std::string& text) {
  _timer = 0;
  if (animator && !AnimControlBool.empty()) {
    animator->SetBool(AnimControlBool, true);
    // The toast may already be on its way out; jumping to the shown state brings it back at once.
    if (!AnimShownState.empty() && animator->CurrentState() != AnimShownState) {
      animator->Play(AnimShownState);
    }
  }
  // A countdown still waiting picks up the zeroed _timer; only a finished one needs a new task.
  if (MaxDuration > 0 && !_waiting) StartCountdown();
  if (text != oldText) changeText(text);
}

void ToastObject::Skip() {
  StopAllTasks();
  // The stopped countdown can't clear this itself, and left true it would keep Renew from starting
  // another.
  _waiting = false;
  if (animator && !AnimControlBool.empty()) {
    animator->SetBool(AnimControlBool, false);
  } else {
    CloseToast();
  }
}

void ToastObject::CloseToast() {
  if (!MainPanel || !MainPanel->IsActive()) return;
  MainPanel->SetActive(false);
  // Emptied before it runs, so a callback may set a new OnFinished that survives.
  if (OnFinished) std::exchange(OnFinished, {})();
}

void ToastObject::changeText(const std::string& text) {
  OldCalculations ? WrapByWords(text) : WrapByCharacters(text);
}

float ToastObject::LineWidth() {
  if (!scaler && MainPanel) scaler = MainPanel->GetInParents<engine::CanvasScaler>();
  const float width = scaler ? std::floor(scaler->referenceSize.x) : engine::Screen::Size().x;
  const float margins =
      HorizontalLayout ? HorizontalLayout->padding.left + HorizontalLayout->padding.right : 0;
  // With a reference width of 1080 and padding of 20 on each side: 1080 - 40 - 100 = 940.
  return width - margins - 100;
}

void ToastObject::WrapByCharacters(const std::string& text) {
  if (!MainText) return;
  oldText = text;
  const engine::Font& font = MainText->UsedFont();
  const float size = MainText->fontSize;
  const float line = LineWidth();
  // Decoded so that an index is a character, not a byte; a blank is swapped for a break in place,
  // which keeps the indices valid.
  std::u32string characters = engine::utf8::Decode(text);
  // A line is broken only at a blank, the last one before it grows too wide; a word that is wider
  // than a line alone runs on to the next blank.
  float sinceBreak = 0;
  float sinceBlank = 0;
  constexpr std::size_t kNone = std::u32string::npos;
  std::size_t blank = kNone;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const char32_t c = characters[i];
    const float advance = font.HasGlyph(c) ? font.Advance(c, size) : 0;
    if (c == U' ') {
      blank = i;
      sinceBlank = 0;
    } else {
      sinceBlank += advance;
    }
    sinceBreak += advance;
    if (sinceBreak > line && blank != kNone) {
      characters[blank] = U'\n';
      blank = kNone;
      // What follows the blank already stands on the new line. With a line of 100 and advances of
      // 10, "aaaa bbbb cccc" reaches 110 at the first c, breaks at the blank before it and goes on
      // from 10.
      sinceBreak = sinceBlank;
    }
  }
  MainText->text = engine::utf8::Encode(characters);
}

void ToastObject::WrapByWords(const std::string& text) {
  if (!MainText) return;
  oldText = text;
  // The screen's width in the canvas's units, which the text measures in.
  const float scale = engine::Screen::ReferenceScale();
  screenWidth = scale > 0 ? engine::Screen::Size().x / scale : engine::Screen::kReferenceSize.x;
  const float margins =
      HorizontalLayout ? HorizontalLayout->padding.left + HorizontalLayout->padding.right : 0;
  Divided = SplitOnBlanks(text);
  first = true;
  lastWord.clear();
  std::string shown;
  // Each word is taken once: it joins the line if the line still fits, or else opens a new one,
  // which it holds alone even when it is wider than the screen.
  for (const std::string& word : Divided) {
    if (first) {
      shown = word;
      first = false;
    } else {
      const std::size_t lineStart = shown.rfind('\n');
      // The text object serves as the ruler: it holds just the last line plus the word, until the
      // whole text is set at the end.
      MainText->text =
          (lineStart == std::string::npos ? shown : shown.substr(lineStart + 1)) + " " + word;
      const bool fits = MainText->PreferredWidth() + margins <= screenWidth;
      shown += (fits ? " " : "\n ") + word;
    }
    lastWord = shown;
  }
  Divided.clear();
  MainText->text = shown;
}

void ToastObject::ListFields(engine::FieldList& list) {
  list("MainPanel", MainPanel);
  list("MainText", MainText);
  list("HorizontalLayout", HorizontalLayout);
  list("MaxDuration", MaxDuration);
  list("animator", animator);
  list("AnimControlBool", AnimControlBool);
  list("AnimShownState", AnimShownState);
  list("OldCalculations", OldCalculations);
  list("BannerGO", BannerGO);
}

void ToastObject::ListActions(engine::ActionTable& table) {
  // The end of the hiding animation reaches the method by this name.
  table("AnimationFinished", this, &ToastObject::AnimationFinished);
}

}  // namespace game
