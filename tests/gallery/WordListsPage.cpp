/*
 * Fills three word lists through the game's own list component, and opens the end pop-ups with
 * sample values. OnCreated brings up the services these need, then OnStart makes the first fill,
 * and the Fill action repeats it with another language code. A fill reads that language's word
 * file, picks words spread over it, and hands every panel it finds its share in an initialize
 * event.
 */
#include "gallery/WordListsPage.h"

#include <sstream>

#include "GameFlow/GameFlow.h"
#include "engine/scenes/Resources.h"
#include "engine/scenes/Types.h"
#include "gallery/Gallery.h"
#include "gameplay/EndPopUps/LosePopUp.h"
#include "gameplay/EndPopUps/WinPopUp.h"
#include "gameplay/GameplayEvents.h"
#include "gameplay/WordList/HintsManager_ScaleLayout.h"
#include "ui/Localization/Localization.h"
#include "ui/PopUps/PopUp.h"
#include "ui/Themes/ThemeDic.h"
#include "ui/Themes/ThemeManager.h"
#include "ui/Toasts/Toast.h"

namespace gallery {
namespace {

using game::PopUp_Template;

/// Fills the page's word lists with words of the language chosen, every third one found.
class WordListsPage final : public engine::Component {
 public:
  void ListActions(engine::ActionTable& table) override {
    table("Fill", this, &WordListsPage::Fill);
    table("Win", this, &WordListsPage::Win);
    table("Lose", this, &WordListsPage::Lose);
  }

 private:
  // Services are started only where absent, since another page may already have started the shared
  // ones.
  void OnCreated() override {
    if (!game::GameFlow_Template::i()) engine::Object::Create("Flow").Add<game::GameFlow>();
    if (!game::Localization::HasInstance()) {
      game::Localization::Initialize(nullptr, game::Language::English, true, {});
    }
    if (!game::ThemeManager::ThemeDic) {
      game::ThemeManager::Init(
          engine::Resources::Load<game::ThemeDic>(game::ThemeDic::prefsPathFromResources));
    }
    if (!PopUp_Template::i()) PopUp_Template::Initialize([] { happened.Emit("pop-ups ready"); });
    if (!game::Toast::PoolGameObject) game::Toast::Initialize();
  }

  void OnStart() override { Fill("EN"); }

  void Fill(const std::string& code) {
    std::vector<std::string> pool;
    // A file that cannot be read counts as empty text, which leaves the pool empty and the lists
    // without words.
    std::istringstream lines(engine::Resources::ReadFile("words/" + code + ".txt").value_or(""));
    for (std::string line; std::getline(lines, line);) {
      // The limits count bytes, not letters, so a letter that takes two bytes in UTF-8 counts
      // twice.
      if (line.size() >= 4 && line.size() <= 9) pool.push_back(line);
    }
    const auto theme = game::ThemeManager::GetTheme();
    const std::vector<std::string> colours =
        theme ? theme->ColorDic_LineRenderers.Keys() : std::vector<std::string>{};
    // Runs on through the three lists, so the later ones do not start again with the same words.
    // With a pool of 100, the picks are 0, 19, 38 and so on.
    std::size_t next = 0;
    for (const int count : {4, 9, 14}) {
      std::vector<std::shared_ptr<game::Word>> words;
      for (int i = 0; i < count && !pool.empty(); ++i) {
        // Spread over the list, for words of every length and letter.
        auto word = std::make_shared<game::Word>(pool[(next++ * 7919) % pool.size()], 0);
        word->colorUsed = colours.empty() ? "" : colours[i % colours.size()];
        // Marks indices 1, 4, 7 and onwards: one word of 4, three of 9 and five of 14.
        word->Found = i % 3 == 1;
        words.push_back(std::move(word));
      }
      auto* list = Owner().Find("List" + std::to_string(count) + "/WordList");
      auto* panel = list ? list->Get<game::HintsManager_ScaleLayout>() : nullptr;
      if (!panel) continue;
      // Fill can run again on the same panel, so the words of the last fill go first.
      panel->DestroyThemAll();
      // Each list lays out its own words, as the level's list does those of the level.
      game::GEvent_Game_HintsManager_Initialize event;
      event.Words = std::move(words);
      panel->initialize(event);
    }
    happened.Emit("words " + code);
  }

  void Win() {
    // These values are static and are set before the pop-up opens, so that they are in place when
    // it shows.
    game::WinPopUp::Text = game::Localization::Translate("<WIN_LEVEL_DONE>", {"12"});
    game::WinPopUp::WordsFound = "6/6";
    game::WinPopUp::TimeTaken = 75;
    game::WinPopUp::OnPopUpClose.Add(this, [] { happened.Emit("win closed"); });
    PopUp_Template::ShowAdvancedPopUp("WinPopUp");
    happened.Emit("opened WinPopUp");
  }

  void Lose() {
    game::LosePopUp::OnPopUp_Restart.Add(this, [] { happened.Emit("lose declined"); });
    game::LosePopUp::OnPopUp_Continue.Add(this, [] { happened.Emit("lose continued"); });
    PopUp_Template::ShowAdvancedPopUp("LosePopUp");
    happened.Emit("opened LosePopUp");
  }
};

}  // namespace

void InstallWordListsPage() { engine::Types::Register<WordListsPage>(); }

}  // namespace gallery
