#include "ui/Logo/TitleLogo.h"

#include <algorithm>
#include <array>

#include "engine/animation/Easing.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/objects/Object.h"
#include "engine/scenes/Template.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Text.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/LocalizationFollower.h"

namespace game {
namespace {

/// Words that fit together in this many tiles share a row: "SOPA DE" does, "WORD SEARCH" does not.
constexpr std::size_t kRowLength = 7;
/// A tile's place to the next, in the template's units, before the logo shrinks them to fit.
constexpr float kPitchX = 152;
constexpr float kPitchY = 168;
/// How long a name takes to come in once it is spelt.
constexpr float kEaseIn = 0.3f;
/// Each tile leans a little, in a pattern that never repeats within a row.
constexpr std::array<float, 10> kLean{3, -2, 2, -3, 4, -2, 2, -3, 1, -2};

/// A word longer than a row breaks after its first hyphen, which stays on the first part.
void AddWord(std::vector<std::u32string>& rows, const std::u32string& word) {
  const auto hyphen = word.find(U'-');
  if (word.size() > kRowLength && hyphen != std::u32string::npos && hyphen + 1 < word.size()) {
    rows.push_back(word.substr(0, hyphen + 1));
    AddWord(rows, word.substr(hyphen + 1));
    return;
  }
  if (!rows.empty() && rows.back().back() != U'-' &&
      rows.back().size() + 1 + word.size() <= kRowLength) {
    rows.back() += U' ' + word;
  } else {
    rows.push_back(word);
  }
}

/// The rows that a name takes, upper-cased: its words, short ones sharing a row and long ones
/// broken after a hyphen.
std::vector<std::u32string> Rows(const std::string& name) {
  std::vector<std::u32string> rows;
  std::u32string word;
  for (const char32_t letter : engine::utf8::Decode(engine::utf8::ToUpper(name))) {
    if (!engine::utf8::IsSpace(letter)) {
      word += letter;
    } else if (!word.empty()) {
      AddWord(rows, std::exchange(word, {}));
    }
  }
  if (!word.empty()) AddWord(rows, word);
  return rows;
}

/// In pitches: a letter or a space takes a whole tile's place, a mark such as a hyphen half.
float SlotWidth(char32_t letter) {
  return engine::utf8::IsLetter(letter) || engine::utf8::IsSpace(letter) ? 1.0f : 0.5f;
}

float RowWidth(const std::u32string& row) {
  float width = 0;
  for (const char32_t letter : row) width += SlotWidth(letter);
  return width;
}

}  // namespace

void TitleLogo::Spell(const std::string& name) {
  for (engine::Object* old : Owner().ChildrenSnapshot()) {
    old->SetActive(false);
    old->Destroy();
  }
  const std::vector<std::u32string> rows = Rows(name);
  if (rows.empty()) return;
  easeIn_.Stop();
  easeIn_ = Start(EaseIn());

  float longest = 0;
  for (const auto& row : rows) longest = std::max(longest, RowWidth(row));
  const engine::Vec2 box{Owner().transform.Width(), Owner().transform.Height()};
  const float fit = std::min(
      {1.0f, box.x / (kPitchX * longest), box.y / (kPitchY * static_cast<float>(rows.size()))});
  const auto original = engine::Resources::Require<engine::Template>(tile);

  std::size_t count = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::u32string& row = rows[r];
    const float y =
        kPitchY * fit * ((static_cast<float>(rows.size()) - 1) / 2 - static_cast<float>(r));
    // From the left edge of the row, in pitches.
    float left = -RowWidth(row) / 2;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const float width = SlotWidth(row[i]);
      const float x = left + width / 2;
      left += width;
      if (engine::utf8::IsSpace(row[i])) continue;
      engine::Object& placed = original->Root().Copy(&Owner());
      placed.name = "Tile" + std::to_string(count);
      placed.transform.position = {kPitchX * fit * x, y};
      placed.transform.rotation = kLean[count % kLean.size()];
      placed.transform.scale = {fit, fit};
      ++count;
      if (auto* letter = placed.Find("Letter"); letter && letter->Get<engine::Text>()) {
        letter->Get<engine::Text>()->text = engine::utf8::Encode(row[i]);
      }
      const bool isLetter = engine::utf8::IsLetter(row[i]);
      for (const char* part : {"Face", "Shadow"}) {
        if (auto* under = placed.Find(part); under && !isLetter) under->SetActive(false);
      }
      auto* face = placed.Find("Face");
      if (r == 0 && isLetter && face && face->Get<engine::Image>() && !colors.empty()) {
        face->Get<engine::Image>()->color = colors[i % colors.size()];
      }
    }
  }
}

engine::Task TitleLogo::EaseIn() {
  auto* group = Owner().Get<engine::CanvasGroup>();
  const engine::Handle<engine::CanvasGroup> fader(group ? *group
                                                        : Owner().Add<engine::CanvasGroup>());
  // Real time, so that a name spelt while the game's time stands still comes in too.
  for (float time = 0; time < kEaseIn && fader; time += engine::Time::RealDelta()) {
    fader->alpha = engine::Ease(engine::Easing::SoftOut, time / kEaseIn);
    co_await engine::NextFrame();
  }
  if (fader) fader->alpha = 1;
}

void TitleLogo::OnLanguageChanged(Language) {
  const std::string name = Localization::Translate("<GAME_NAME>");
  // Texts without the name keep the tiles shown.
  if (name == "[er1]" || name == "[er2]") {
    engine::Log::Error("TitleLogo: the game's name is not in the texts");
    return;
  }
  Spell(name);
}

void TitleLogo::OnEnabled() { FollowLanguage(*this, &TitleLogo::OnLanguageChanged); }

void TitleLogo::OnDisabled() {
  Localization::OnLanguageChange.Remove(this, &TitleLogo::OnLanguageChanged);
}

void TitleLogo::ListFields(engine::FieldList& list) {
  list("tile", tile);
  list("colors", colors);
}

}  // namespace game
