/*
 * Checks which of several rival singletons i() returns, and which objects outlive a change of
 * scene. Each load replaces the scene before it, so the roots that remain from earlier loads are
 * the persistent ones.
 */
#include <fmt/core.h>

#include "core/Singleton.h"
#include "engine/scenes/Types.h"
#include "game/GameTest.h"

namespace game {
namespace {

class Chosen : public Singleton<Chosen> {};
class Lasting : public SingletonPersistant<Lasting> {};
class Passing : public SingletonNonPersistant<Passing> {};

class SingletonTest : public GameTest {
 protected:
  // Scenes name components as text, so the classes must be registered before a load.
  SingletonTest() { engine::Types::Register<Chosen, Lasting, Passing>(); }

  /// Loads a scene with one object for each letter, all with these components.
  void LoadWith(std::string_view names, std::string_view components) {
    std::string entries;
    for (const char name : names) {
      // Doubled braces are literal: A with "Lasting": {} becomes {"name": "A", "components":
      // {"Lasting": {}}}.
      entries += fmt::format(R"({}{{"name": "{}", "components": {{{}}}}})",
                             entries.empty() ? "" : ",", name, components);
    }
    LoadObjects(entries);
  }
  static std::string Roots() {
    std::string names;
    for (const auto& root : engine::World::Root().Children()) names += root->name;
    return names;
  }
};

TEST_F(SingletonTest, APersistentOneOutlivesItsSceneAndItsRivals) {
  LoadWith("AB", R"("Lasting": {})");
  LoadWith("CD", R"("Chosen": {"isPersistent": true})");
  LoadWith("E", R"("Lasting": {})");
  // E is gone although its scene is the current one: a rival of a persistent singleton loses its
  // whole object.
  EXPECT_EQ(Roots(), "AC");
  EXPECT_EQ(Lasting::i()->Owner().name, "A");
  EXPECT_EQ(Chosen::i()->Owner().name, "C");
}

TEST_F(SingletonTest, OtherwiseRivalsLiveAndTakeOver) {
  LoadWith("AB", R"("Chosen": {}, "Passing": {})");
  // Of two living rivals, Chosen gives the latest and Passing the first, until that one is
  // destroyed.
  EXPECT_EQ(Chosen::i()->Owner().name, "B");
  EXPECT_EQ(Passing::i()->Owner().name, "A");
  At("A").Destroy();
  RunFrames();
  EXPECT_EQ(Passing::i()->Owner().name, "B");
  LoadWith("", "");
  EXPECT_FALSE(Chosen::i() || Passing::i());
}

}  // namespace
}  // namespace game
