#include "progression/Rewards/RewardPanel.h"

// Placeholders until the reward panel is built: nothing is offered and nothing answers.

namespace game {

void RewardPanel::Initialize(int, Answer, const std::string&, ThemeSourceEnum, const std::string&) {
}
void RewardPanel::Initialize(int, int, Answer, const std::string&, ThemeSourceEnum,
                             const std::string&) {}
void RewardPanel::Initialize(const Roulette_Loot&, std::optional<int>,
                             std::function<void(const Roulette_Loot&, bool)>, ThemeSourceEnum,
                             const std::string&) {}
void RewardPanel::SetInteractable(bool) {}
void RewardPanel::NormalClicked() {}
void RewardPanel::RewardButtonClicked() {}

}  // namespace game
