/*
 * Registers the gallery's components, and sets the app's asset folder and first scene for it.
 * Scene data reaches a component by name: ListFields ties names to handles and values, ListActions
 * ties them to methods. Host then answers the controls, Board turns a press and a drag over its
 * grid into a line, Sheen recolours vertices, and KitSwitch keeps a toggle's state in step with
 * its animator. What happens goes out as short text through the shared signal happened, so a
 * listener can follow the scene without knowing the components.
 */
#include "gallery/Gallery.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Line.h"
#include "engine/graphics/Particles.h"
#include "engine/input/PointerTargets.h"
#include "engine/scenes/Types.h"
#include "engine/text/TextInput.h"
#include "gallery/BoardPage.h"
#include "gallery/PopUpsPage.h"
#include "gallery/WordListsPage.h"
#include "platform/desktop/Folders.h"
#include "ui/Buttons/TButton.h"

namespace gallery {
namespace {

using namespace engine;

/// Answers the controls, and tells of the app's notices.
class Host : public Component {
 public:
  void ListFields(FieldList& list) override {
    list("counter", counter_);
    list("progress", progress_);
    list("input", input_);
    list("popUp", popUp_);
    list("confetti", confetti_);
  }

  void ListActions(ActionTable& table) override {
    table("Count", this, &Host::Count);
    table("Submit", this, &Host::Submit);
    table("Open", this, &Host::Open);
    table("Close", this, &Host::Close);
  }

 private:
  void Count() {
    ++count_;
    counter_->text = fmt::format("Count {}", count_);
    // Moves in fifths and wraps without ever being empty: count 1 gives 2/5, count 4 gives 5/5,
    // count 5 gives 1/5.
    progress_->fill = static_cast<float>(count_ % 5 + 1) / 5;
    happened.Emit(fmt::format("count {}", count_));
  }

  void Submit() { happened.Emit("submitted " + input_->text); }

  void Open() {
    popUp_->Owner().SetActive(true);
    confetti_->Play();
    happened.Emit("opened");
  }

  void Close() {
    // Starts the closing animation and leaves the object active, so "closing" is told before the
    // pop-up has gone.
    popUp_->Play("Exit");
    happened.Emit("closing");
  }

  void OnUpdate() override {
    if (!Input::BackPressed()) return;
    // Back closes a live pop-up first, and asks to quit when there is none.
    if (popUp_->IsLive()) return Close();
    Engine::RequestQuit();
  }

  void OnFocusChanged(bool focused) override { happened.Emit(focused ? "focused" : "unfocused"); }
  void OnPauseChanged(bool paused) override { happened.Emit(paused ? "paused" : "resumed"); }
  void OnQuit() override { happened.Emit("quit"); }

  Handle<Text> counter_;
  Handle<Image> progress_;
  Handle<TextInput> input_;
  Handle<Animator> popUp_;
  Handle<Particles> confetti_;
  int count_ = 0;
};

/// Fills a grid with letters, and draws a line from the one that is pressed to the one under the
/// pointer.
class Board : public Component, public PressHandler {
 public:
  void ListFields(FieldList& list) override {
    list("letters", letters_);
    list("cell", cell_);
    list("found", found_);
    list("selection", selection_);
  }

  // Both ends start at the pressed object, so a press without a drag reports the same letter
  // twice.
  void OnPointerDown(const PointerEvent& event) override { first_ = last_ = event.over; }
  void OnPointerUp(const PointerEvent&) override {
    happened.Emit(fmt::format("dragged {} {}", first_->name, last_->name));
  }
  bool IsButton() const override { return false; }

 private:
  void OnCreated() override {
    for (const std::string& letter : utf8::Characters(letters_)) {
      // The copies go under the board's own object, because OnLaidOut takes its cells from there.
      Text& cell = CopyOf(*cell_, &Owner());
      // The name repeats the letter so that OnPointerUp can report the two ends by name.
      cell.Owner().name = cell.text = letter;
    }
  }

  void OnLaidOut() override {
    Object* under = Input::PrimaryHeld() ? ObjectUnder(Input::PointerPosition()) : nullptr;
    // A pointer that is off the letters, or no longer held, leaves the line's end at the last
    // letter it reached.
    if (first_ && under && under->Parent() == &Owner()) last_ = under;
    const auto& cells = Owner().Children();
    // Positions are read after layout has placed the cells. The fixed line runs from the first
    // cell to the fifth, so the grid needs at least five children.
    found_->points = {cells[0]->transform.WorldPosition(), cells[4]->transform.WorldPosition()};
    if (first_) {
      selection_->points = {first_->transform.WorldPosition(), last_->transform.WorldPosition()};
    }
  }

  std::string letters_;
  Handle<Text> cell_;
  Handle<Line> found_;
  Handle<Line> selection_;
  Handle<Object> first_;
  Handle<Object> last_;
};

/// Tints the vertices of its graphic from left to right.
class Sheen : public MeshEffect {
 public:
  void ListFields(FieldList& list) override { list("colors", colors_); }

  void ModifyMesh(Mesh& mesh, const PlacedGraphic& placed) override {
    for (Vertex& vertex : mesh.vertices) {
      // Runs from 0 at the left edge to 1 at the right: with the left edge at 10 and a width of
      // 200, a vertex at 60 gives 0.25.
      const float across = (vertex.position.x - placed.rect.min.x) / placed.rect.Width();
      vertex.color = (Color::From(vertex.color) * colors_.At(across)).ToRgba8();
    }
  }

 private:
  Gradient colors_;
};

/// Holds a kit toggle's state: a click flips it, and it opens in its state without sliding.
class KitSwitch : public Component {
 public:
  void ListFields(FieldList& list) override { list("on", on_); }

 private:
  void OnStart() override {
    Show(/*instant=*/true);
    // The button is optional, but Show needs an Animator on the same object.
    if (auto* button = Owner().Get<game::TButton>()) button->OnClick(this, &KitSwitch::Flip);
  }

  void Flip() {
    on_ = !on_;
    Show(/*instant=*/false);
    happened.Emit(fmt::format("{} {}", Owner().name, on_ ? "on" : "off"));
  }

  void Show(bool instant) {
    auto* animator = Owner().Get<Animator>();
    animator->SetBool("instant", instant);
    animator->SetBool("on", on_);
  }

  bool on_ = false;
};

}  // namespace

// Call it after the command line is parsed and before the program runs: a first scene that still
// equals the default counts as not chosen, and the scenes need the types registered here.
void Install(app::Options& options) {
  Types::Register<Host, Board, Sheen, KitSwitch>();
  InstallPopUpsPage();
  InstallWordListsPage();
  InstallBoardPage();
  options.extraAssets = platform::ProgramFolder() / "gallery-assets";
  // Unless another page was asked for.
  if (options.firstScene == app::Options().firstScene) options.firstScene = "Gallery";
}

}  // namespace gallery
