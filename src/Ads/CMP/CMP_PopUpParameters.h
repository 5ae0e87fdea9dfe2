#pragma once

#include <string>
#include <utility>

#include "engine/records/Record.h"

namespace game {

/// How a consent rule asks its question. The strings are localisation keys.
struct CMP_PopUpParameters {
  /// The rule's.
  std::string Alias;
  /// How many of the three buttons are shown.
  int Options = 1;
  std::string String_Title;
  std::string String_Text;
  int FontSize_Text = 30;
  std::string String_Button1, String_Button2, String_Button3;
  /// Each button's look, counted from 1.
  int Style_Button1 = 1;
  int Style_Button2 = 2;
  int Style_Button3 = 2;
  /// The answer that each other way out gives. The first two are offered only above 0.
  int OtherButton_CloseButton = 0;
  int OtherButton_AndroidBack = 0;
  int OtherButton_BackgroundClick = 0;

  void SetAlias(std::string alias) { Alias = std::move(alias); }

  void ListFields(engine::FieldList& list) {
    list("alias", Alias);
    list("options", Options);
    list("string_title", String_Title);
    list("string_txt", String_Text);
    list("fontSize_txt", FontSize_Text);
    list("string_button1", String_Button1);
    list("string_button2", String_Button2);
    list("string_button3", String_Button3);
    list("style_button1", Style_Button1);
    list("style_button2", Style_Button2);
    list("style_button3", Style_Button3);
    list("otherButton_closeButton", OtherButton_CloseButton);
    list("otherButton_androidBack", OtherButton_AndroidBack);
    list("otherButton_backgroundClick", OtherButton_BackgroundClick);
  }
};

}  // namespace game
