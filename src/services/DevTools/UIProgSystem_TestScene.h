#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"

namespace game {

class Profile;
struct Experience_RCSettings;

/// A scene for trying out the experience display: it gives the tracks a fresh profile and a model
/// of its own. Space adds 15000 points to the rank; Delete moves the manual displays on.
class UIProgSystem_TestScene final : public engine::Component {
 public:
  std::string RC_DATA;

  /// The three tracks, each of the same five steps.
  static std::shared_ptr<const Experience_RCSettings> Model();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnCreated() override;
  void OnUpdate() override;

 private:
  std::shared_ptr<Profile> profile_;
};

}  // namespace game
