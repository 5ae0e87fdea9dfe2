/*
 * Collects the profile and three sessions as JSON rows for a report, looking up each game flow
 * anew on every call.
 */
#include "services/DevTools/DebugConsoleExtraReport.h"

#include <memory>

#include "GameFlow/GameFlow_Challenge.h"
#include "GameFlow/GameFlow_CustomGame.h"
#include "GameFlow/GameFlow_Template.h"
#include "engine/records/Record.h"
#include "gameplay/Session/LevelSession.h"

namespace game {
namespace {

template <class Record>
std::vector<std::string> Section(const char* title, const std::shared_ptr<Record>& record) {
  // The pointer is tested first, because ToJson is given the record itself.
  return {"Log", title, record ? engine::ToJson(*record) : "null"};
}

}  // namespace

std::vector<std::vector<std::string>> DebugConsoleExtraReport::extractExtras() {
  const auto flow = GameFlow_Template::i();
  GameFlow_Challenge* challenge = GameFlow_Challenge::i();
  GameFlow_CustomGame* custom = GameFlow_CustomGame::i();
  // A missing flow passes an empty pointer, so its row stays and the order of the four does not
  // shift.
  return {
      Section("[Profile/JSON]", flow ? flow->Profile : nullptr),
      Section("[Session/JSON]", flow ? flow->CurrentSession : nullptr),
      Section("[ChallengeSession/JSON]",
              challenge ? challenge->ChallengeSession() : std::shared_ptr<LevelSession>()),
      Section("[CustomSession/JSON]",
              custom ? custom->CustomSession() : std::shared_ptr<LevelSession>()),
  };
}

}  // namespace game
