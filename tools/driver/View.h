#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/PixelRect.h"
#include "engine/records/Record.h"
#include "platform/desktop/Viewport.h"

namespace driver {

/// Whole window pixels from the top left; written as [x, y, width, height].
struct Box : engine::PixelRect {
  engine::Vec2 Center() const {
    const int middleX = x + width / 2, middleY = y + height / 2;
    return {static_cast<float>(middleX), static_cast<float>(middleY)};
  }
};

/// What a player can see and do at one moment.
struct View {
  struct Text {
    std::string path;
    std::string text;
    Box rect;

    void ListFields(engine::FieldList& list);
  };
  struct Button {
    std::string path;
    Box rect;

    void ListFields(engine::FieldList& list);
  };
  struct Cell {
    int x = 0;
    int y = 0;
    std::string letter;
    Box rect;

    void ListFields(engine::FieldList& list);
  };
  struct Word {
    std::string text;
    bool found = false;

    void ListFields(engine::FieldList& list);
  };

  /// Everything but the problems.
  static View OfScreen(const platform::Viewport& viewport);

  std::string scene;
  std::vector<std::string> popups;
  std::vector<Text> texts;
  /// Only those that a tap would reach.
  std::vector<Button> buttons;
  /// The board takes a drag.
  bool playable = false;
  std::vector<Cell> cells;
  std::vector<Word> words;
  std::vector<std::string> problems;

  void ListFields(engine::FieldList& list);

  /// The frontmost whose path ends in these names, such as "Play" or "Shop/Close"; null if none.
  const Text* FindText(std::string_view pathEnd) const;
  const Button* FindButton(std::string_view pathEnd) const;
};

}  // namespace driver

template <>
struct engine::Codec<driver::Box> {
  static void Read(driver::Box& box, const Json& json, const ReadContext& context);
  static void Write(const driver::Box& box, JsonWriter& writer);
};
