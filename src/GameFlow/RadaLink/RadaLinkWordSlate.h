#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/objects/Actions.h"
#include "engine/objects/Component.h"

namespace engine {
class Graphic;
class Image;
class Sprite;
class Text;
class TextInput;
}  // namespace engine

namespace game {

/// One line that the player writes in on the send screen: the sender's name or one word. What is
/// typed is checked when the editing ends, and the checked text is both shown and told.
class RadaLinkWordSlate : public engine::Component {
 public:
  engine::Handle<engine::TextInput> inputField;
  /// Turns the typed text into the text that is kept.
  std::function<std::string(const std::string&)> validateTextFunc;
  int myIndex = 0;
  /// (index, checked text), at the end of each edit.
  std::function<void(int, const std::string&)> SlateValueChanged;
  std::function<void(int)> OnRemoveSlate;
  engine::Handle<engine::Image> InputImage;
  std::shared_ptr<engine::Sprite> SelectedImage;
  std::shared_ptr<engine::Sprite> UnselectedImage;
  /// Tinted with the text's colour of the state.
  std::vector<engine::Handle<engine::Graphic>> colorGraphics;
  engine::Color SelectedTextColor;
  engine::Color UnselectedTextColor;
  engine::Handle<engine::Text> placeholderText;
  std::string placeholderLocKey;

  /// Shows the slate unselected with `text`, limited to `maxLength` code points.
  void Initialize(const std::string& text, int index, int maxLength,
                  std::function<std::string(const std::string&)> validate,
                  std::function<void(int, const std::string&)> changed,
                  std::function<void(int)> remove);
  /// Takes the keys.
  void OnClick();
  void SetSelected(bool selected);
  void RemoveSlate();
  void UpdateIndex(int newIndex) { myIndex = newIndex; }

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnDisabled() override;

 private:
  void EndEdit(const std::string& typed);
  void Listen(bool listen);

  bool listening_ = false;
};

}  // namespace game
