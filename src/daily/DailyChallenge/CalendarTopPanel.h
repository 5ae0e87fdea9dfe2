#pragma once

#include <memory>
#include <string>

#include "gameplay/TopPanels/TopPanels.h"

namespace game {

/// The game screen's heading in a daily challenge: the challenge's day, such as "March 3".
class CalendarTopPanel final : public TopPanel {
 public:
  engine::Handle<engine::Text> CalendarMainText;

  /// Empty without a session. The pause screen shows the same.
  static std::string GetTopPanelInfo(const std::shared_ptr<LevelSession>& currentSession);

  void ListFields(engine::FieldList& list) override;

 protected:
  engine::Text* Target() const override { return CalendarMainText.Get(); }
  std::string TextFor(const std::shared_ptr<LevelSession>& session) const override {
    return GetTopPanelInfo(session);
  }
};

}  // namespace game
