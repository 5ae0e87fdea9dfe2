#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/tasks/Task.h"
#include "ui/Localization/LocUnderline.h"
#include "ui/Localization/LocalizationText.h"

namespace game {

/// Where a link lies in the text that is laid out: every position from its start to the first one
/// after it, and where it leads.
struct LinkIndexes {
  std::vector<int> index;
  std::string link;
};

/// A LocalizationText whose translation may hold links, "<url=ADDRESS>shown text</url>". Links are
/// shown in blue, and a frame after each new layout every line of a link gets a blue underline
/// that opens its address and plays `OnClickSound`. The underlines are children of this object,
/// which must hold nothing else.
class LocalizationText_Hyperlink : public LocalizationText {
 public:
  /// Thickness, in tenths of the height of a line of text.
  float lineWidth = 1;
  std::shared_ptr<engine::Sprite> lineSprite;
  /// Copied for each piece of underline; with none, a plain bar with a click area is made.
  engine::Handle<LocUnderline> UnderlinePrefab;
  std::string OnClickSound;

  /// Those drawn now.
  std::vector<engine::Handle<engine::Object>> lines;
  /// The links of `generatedText`.
  std::vector<LinkIndexes> underlined;
  /// The text as it is laid out: the links' tags turned into colour tags.
  std::string generatedText;

  /// The laid-out form of a text, and where its links are. A "<url=" without a ">" after it is no
  /// link and stays as written; what follows a second "</url>" is left out.
  static std::string GenerateText(std::string_view text, std::vector<LinkIndexes>& links);

  /// Rebuilds the underlines at the end of this frame.
  void DoUnderlines();
  /// Opens the address, then plays the click sound.
  void LinkClicked(const std::string& link);

  void ListFields(engine::FieldList& list) override;

 protected:
  std::string TextToLayOut() override;
  void OnTextLaidOut() override;

 private:
  engine::Task RebuildAtEndOfFrame();
  void Rebuild();
  engine::Object& MakePiece(int number);

  engine::TaskHandle pending_;
};

}  // namespace game
