/*
 * Reads the stored reminders back from the data folder's JSON, and steps a player through the win
 * pop-up while noting its bonus.
 */
#include "journeys/Daily.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace journeys {

engine::Json PendingNotifications(const std::filesystem::path& dataFolder) {
  std::ifstream file(dataFolder / "notifications.json");
  if (!file) return engine::Json(engine::Json::Array());
  std::ostringstream text;
  text << file.rdbuf();
  return engine::Json::Parse(text.str()).At("pending");
}

int PendingNotificationId(const std::filesystem::path& dataFolder, std::string_view key) {
  const engine::Json pending = PendingNotifications(dataFolder);
  for (const auto& each : pending.AsArray()) {
    // `data` is a string that itself holds JSON, so it needs a second parse before the key can be
    // compared; the first match wins.
    const auto data = engine::Json::Parse(each.At("data").AsString());
    if (data.At("notificationsType").AsString() == key) {
      return static_cast<int>(each.At("id").AsInteger());
    }
  }
  return 0;
}

bool TakeTheWin(driver::Player& player) {
  EXPECT_THAT(player.Look().popups, testing::ElementsAre("WinPopUp"));
  bool tripled = false;
  // Thirty looks, 0.1 seconds apart, span about three seconds; one sighting of "x3" is enough,
  // even if the label changes afterwards.
  for (int i = 0; i < 30; ++i) {
    const driver::View view = player.Look();
    const auto* mark = view.FindText("x3Rank/Label");
    tripled |= mark && mark->text == "x3";
    player.Run(0.1);
  }
  player.TapButton("WinPopUp/SafeArea/Card/Continue");
  return tripled;
}

}  // namespace journeys
