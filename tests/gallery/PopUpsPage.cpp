#include "gallery/PopUpsPage.h"

#include "GameFlow/GameFlow.h"
#include "engine/scenes/Types.h"
#include "gallery/Gallery.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUp.h"
#include "ui/Toasts/Toast.h"
#include "ui/Toasts/ToastObject.h"

namespace gallery {
namespace {

using game::PopUp_Template;
using game::PopUpResponse;

/// Starts the pop-ups as the game does, and opens one of each kind at a tap.
class PopUpsPage final : public engine::Component {
 public:
  void ListActions(engine::ActionTable& table) override {
    table("Message", this, &PopUpsPage::Message);
    table("Question", this, &PopUpsPage::Question);
    table("Panel", this, &PopUpsPage::Panel);
    table("Toast", this, &PopUpsPage::Toast);
  }

 private:
  void OnCreated() override {
    // Back reaches the pop-ups through the game flow.
    if (!game::GameFlow_Template::i()) engine::Object::Create("Flow").Add<game::GameFlow>();
    // The texts in the phone's language, as for a player who is new.
    if (!game::Localization::HasInstance()) {
      game::Localization::Initialize(nullptr, game::Language::Unknown, true, {});
    }
    if (!PopUp_Template::i()) PopUp_Template::Initialize([] { happened.Emit("pop-ups ready"); });
    if (!game::Toast::PoolGameObject) game::Toast::Initialize();
  }

  void Message() { Show("Default"); }
  void Question() { Show("Sure_Custom"); }

  void Panel() {
    PopUp_Template::ShowAdvancedPopUp("Sample");
    happened.Emit("opened Sample");
  }

  void Toast() {
    if (game::ToastObject* toast = game::Toast::GetFreePrefab("Default")) {
      toast->Show(game::Localization::Translate("<POPUP_DEFAULT_TEXT>"));
    }
  }

  static void Show(const std::string& alias) {
    PopUp_Template::ShowPopUp(alias, [alias](PopUpResponse response, float) {
      static constexpr const char* kNames[] = {"Ok", "Yes", "No", "ClickOutside"};
      happened.Emit(alias + " " + kNames[static_cast<int>(response)]);
    });
  }
};

}  // namespace

void InstallPopUpsPage() { engine::Types::Register<PopUpsPage>(); }

}  // namespace gallery
