/*
 * Runs the remote config manager against values that the test serves in place of the network.
 * Built-in defaults, fetched values and a saved cache meet in the manager, which builds typed
 * models from them and tells its listeners after an update. The tests follow that path through
 * offline fetches, malformed values, a gate that answers late or refuses, and reads of single
 * values by type. A last test holds the shipped defaults against the models that read them.
 */
#include <fmt/core.h>

#include "GameFlow/GameBehaviour.h"
#include "engine/scenes/ContentContext.h"
#include "game/GameTest.h"
#include "platform/Device.h"
#include "services/Gate/ServiceInitializers.h"
#include "services/RemoteConfig/RemoteConfigInitializer.h"
#include "services/RemoteConfig/RemoteConfigManager.h"
#include "services/RemoteConfig/RemoteConfigModels.h"
#include "support/HeldCheck.h"

namespace game {
namespace {

using engine::Json;
using engine::Resources;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Manager = RemoteConfigManager;
using Source = RCValueSource_ex;

class RemoteConfigManagerTest : public GameTest {
 protected:
  // A built-in cost of 50 stands for "nothing was fetched" in the tests below. The listener
  // records whether each update was the first one.
  RemoteConfigManagerTest() {
    WriteAsset("settings/remote/GAME_PLAY.json", R"({"HINT_LETTER_COST": 50})");
    Manager::OnUpdated.Add(this, [this](bool first) { updates.push_back(first); });
  }

  // Replaces the whole set of served values. The models do not change until the next fetch.
  static void Serve(std::string_view values) {
    platform::Device::Current().remoteConfig = Json::Parse(values);
  }
  void Start() { StartModules<Firebase_TemplateInitializer, RemoteConfigInitializer>(); }
  // Gives no value if the callback has not run within one frame, which keeps "not told" apart from
  // "told that it failed".
  std::optional<bool> Update() {
    std::optional<bool> succeeded;
    Manager::UpdateRemoteConfig([&](bool success) { succeeded = success; });
    RunFrames();
    return succeeded;
  }
  // Asks the manager anew, since an update puts a new model in place and a kept pointer would go
  // on showing the old values.
  static int HintCost() { return Manager::GamePlaySettings()->HINT_LETTER_COST; }

  std::vector<bool> updates;
};

TEST_F(RemoteConfigManagerTest, AnUpdateTellsWhetherItFetchedAndRebuildsEitherWay) {
  // Before the start an update reports failure at once and raises no event: the list checked below
  // has no entry for it.
  EXPECT_EQ(Update(), false);
  Start();
  const auto first = Manager::GamePlaySettings();
  EXPECT_TRUE(Manager::firstUpdate);

  Serve(R"({"GAME_PLAY": {"HINT_LETTER_COST": 7}})");
  EXPECT_EQ(Update(), true);
  EXPECT_EQ(HintCost(), 7);
  // A holder of the old model keeps what it had, because the update builds a new model and does
  // not write into this one.
  EXPECT_EQ(first->HINT_LETTER_COST, 50);

  // Spoils the model by hand, so that a rebuild can be seen. The fetch then fails, but the cost
  // returns to 7, from the values fetched before and not from the built-in 50.
  Manager::GamePlaySettings()->HINT_LETTER_COST = 0;
  platform::Device::Current().reachable = false;
  EXPECT_EQ(Update(), false);
  EXPECT_EQ(HintCost(), 7);
  EXPECT_THAT(updates, ElementsAre(true, false, false));

  Manager::GamePlaySettings()->HINT_LETTER_COST = 0;
  // Builds a single model again from the values already held, with the device still out of reach.
  Manager::ForceUpdateKey("GAME_PLAY");
  EXPECT_EQ(HintCost(), 7);
}

// One key is broken in each round while GAME_PLAY is served a fresh cost, so a broken neighbour
// must not stop the good key from being applied.
TEST_F(RemoteConfigManagerTest, AMalformedKeyKeepsItsModelAndSparesTheOthers) {
  Start();
  // Broken in different ways: cut short, empty, null, a number beyond 32 bits, a missing member,
  // and a list where an object belongs.
  const std::pair<const char*, const char*> cases[] = {
      {"GAME_FLOW", "{"},
      {"GAME_FLOW", ""},
      {"GAME_FLOW", "null"},
      {"GAME_FLOW", R"({"WIN_POPUP_AUTO_CONTINUE": 99999999999})"},
      {"INTERSTITIAL_CHECKS", "{}"},
      {"LOCALIZATION", R"({"localizationData": []})"},
      {"TOURNAMENT_DATA", "[]"},
  };
  const auto models = [] {
    return std::vector<std::shared_ptr<RemoteConfigModel>>{
        Manager::GameFlow_Settings(), Manager::Interstitial_Checks(),
        Manager::LocalizationRCSettings(), Manager::Tournament()};
  };
  int cost = 0;
  for (const auto& [key, text] : cases) {
    SCOPED_TRACE(text);
    // Holding the old models keeps their memory in use, so a new model cannot turn up at the same
    // address and pass for the old one.
    const auto before = models();
    platform::Device::Current().remoteConfig =
        Json::Members{{key, text}, {"GAME_PLAY", Json::Members{{"HINT_LETTER_COST", ++cost}}}};
    Update();
    const auto after = models();
    for (std::size_t i = 0; i < after.size(); ++i) {
      // The pointer stays the same for the broken key alone. The other three models are built anew
      // even though nothing was served for them in this round.
      EXPECT_EQ(after[i] == before[i], after[i]->key() == key);
    }
    EXPECT_EQ(HintCost(), cost);
    // Exactly one entry is logged for a round. The tournament model reports with a message of its
    // own, and the others share one that names the key and the text.
    EXPECT_THAT(TakeLog(),
                ElementsAre(StartsWith(key == std::string("TOURNAMENT_DATA")
                                           ? "Fallo al parsear el json de los datos de los torneos"
                                           : fmt::format("RC: Serialización: la key {} está mal! "
                                                         "valor: {} full error: ",
                                                         key, text))));
  }
}

// Keys that ship a default but have no model end up as text in one shared model. A served value
// wins over the built-in one, a number is kept as its text, and a served key without a default is
// not taken in. LAST_APP_VERSION has no model either, yet it is left out of the raw keys.
TEST_F(RemoteConfigManagerTest, KeysWithoutAModelShareARawOne) {
  WriteAsset("settings/remote/X_COUNT.json", "3");
  WriteAsset("settings/remote/X_WORD.json", R"("built in")");
  Serve(R"({"X_WORD": "served", "X_UNDECLARED": "ignored"})");
  Start();
  const auto raw = Manager::RawKeys();
  EXPECT_EQ(raw->GetRawKey("X_COUNT"), "3");
  EXPECT_EQ(raw->GetRawKey("X_WORD"), "served");
  EXPECT_FALSE(raw->ContainsRawKey("X_UNDECLARED") || raw->ContainsRawKey("LAST_APP_VERSION"));

  // A raw key has no model to return, so the caller gets the empty one. The text itself goes into
  // the raw model in place, which is why the pointer taken above sees "side". An unknown key is
  // dropped here too.
  EXPECT_EQ(Manager::i->Deserialize_RCModel("X_WORD", "side", "sideLoad")->key(), "Empty");
  Manager::i->Deserialize_RCModel("X_NEW", "side", "sideLoad");
  EXPECT_EQ(raw->GetRawKey("X_WORD"), "side");
  EXPECT_FALSE(raw->ContainsRawKey("X_NEW"));
}

// The gate is still checking when the manager starts, so a whole second passes without a fetch or
// a ready call. After the answer there is one fetch with one event.
TEST_F(RemoteConfigManagerTest, StartedDuringTheGatesCheckItWaitsAndFetchesOnce) {
  auto& check = platform::ServiceCheck::Replace<support::HeldCheck>();
  engine::Object& host = engine::Object::Create("Host");
  host.Add<Firebase_Template>().Initialize(nullptr);
  auto& manager = host.Add<Manager>();
  const auto settings = Resources::Load<RemoteConfigSettings>("RemoteConfigSettings");
  int readies = 0;
  manager.Initialize(settings, 21, [&] { ++readies; });
  RunSeconds(1);
  EXPECT_FALSE(Manager::tried || readies > 0);

  check.answer(Firebase_Template::Status::Available);
  RunFrames(2);
  EXPECT_EQ(HintCost(), 50);
  // A second Initialize on a manager that has already started changes nothing: the ready count
  // stays at one and no further update is recorded.
  manager.Initialize(settings, 21, nullptr);
  RunFrames(2);
  EXPECT_EQ(readies, 1);
  EXPECT_THAT(updates, ElementsAre(true));
}

// Two failures at once must not hold up the start. The gate refuses, so the built-in cost of 50
// stays in force, and the exception of a listener is caught and logged instead of reaching the
// frame loop.
TEST_F(RemoteConfigManagerTest, ItReportsReadyThoughTheGateAndAListenerFail) {
  auto& check = platform::ServiceCheck::Replace<support::HeldCheck>();
  engine::Object& host = engine::Object::Create("Host");
  host.Add<Firebase_Template>().Initialize(nullptr);
  Manager::OnUpdated.Add([](bool) { throw std::runtime_error("clumsy"); });
  bool ready = false;
  host.Add<Manager>().Initialize(Resources::Load<RemoteConfigSettings>("RemoteConfigSettings"), 21,
                                 [&] { ready = true; });
  check.answer(Firebase_Template::Status::Disabled);
  RunFrames();
  EXPECT_TRUE(ready && Manager::firstUpdate);
  EXPECT_EQ(HintCost(), 50);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Disabled"), HasSubstr("clumsy")));
}

// A cache is saved with a telling 9 before the manager exists. The third argument forces a new
// cache, so the 9 is gone. These settings hold no default for GAME_FLOW, which leaves its model at
// 0, and none for LAST_APP_VERSION, which is logged.
TEST_F(RemoteConfigManagerTest, AForcedNewCacheIgnoresTheSavedOneAndAMissingVersionIsOne) {
  Manager::GameFlow_Settings()->WIN_POPUP_AUTO_CONTINUE = 9;
  Manager::Profile_RCSettings().Save();
  const auto settings = std::make_shared<RemoteConfigSettings>();
  settings->DefaultsDictionary.Add("GAME_PLAY",
                                   {RemoteConfigSettings::RC_DefaultsValueTypes::String, 0, "{}"});
  Serve(R"({"GAME_PLAY": {"HINT_LETTER_COST": 7}})");
  engine::Object::Create("Host").Add<Manager>().Initialize(settings, 1, true, nullptr);
  EXPECT_EQ(Manager::GameFlow_Settings()->WIN_POPUP_AUTO_CONTINUE, 0);
  EXPECT_EQ(HintCost(), 7);
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("LAST_APP_VERSION DOES NOT EXIST!")));
}

// One form returns the value and gives zero on failure, optionally with its source; the other
// returns success and fills a variable. Before the start the first still answers from the built-in
// defaults, while the second refuses, and both log it.
TEST_F(RemoteConfigManagerTest, SingleValuesAreReadByType) {
  Source source{};
  int number = 9;
  EXPECT_EQ(Manager::GetValue<int>("LAST_APP_VERSION", source), 21);
  EXPECT_EQ(source, Source::DefaultValue);
  EXPECT_FALSE(Manager::GetValue("LAST_APP_VERSION", number));
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("called before RC Initialization"),
                                     StartsWith("RemoteConfig Error! ")));

  // Served text is converted leniently: "TRUE" and "yes" are both true, and the comma in "1,5" is
  // taken as a grouping mark and dropped, which gives 15 and not 1.5.
  Serve(R"({"loud": "TRUE", "yes": "yes", "grouped": "1,5", "power": "1e3", "huge": 5000000000})");
  Start();
  EXPECT_TRUE(Manager::GetValue<bool>("loud", source));
  EXPECT_EQ(source, Source::RemoteValue);
  EXPECT_TRUE(Manager::GetValue<bool>("yes"));
  EXPECT_EQ(Manager::GetValue<double>("grouped"), 15);
  EXPECT_EQ(Manager::GetValue<double>("power"), 1000);
  // 5,000,000,000 fits 64 bits but not an int, whose limit is 2,147,483,647, so the same key fails
  // further down when it is read as int.
  EXPECT_EQ(Manager::GetValue<std::int64_t>("huge"), 5'000'000'000);
  EXPECT_THAT(Manager::GetValue<std::vector<std::uint8_t>>("yes"), ElementsAre('y', 'e', 's'));
  EXPECT_TRUE(Manager::GetValue("LAST_APP_VERSION", number) && number == 21);
  EXPECT_THAT(TakeLog(), testing::IsEmpty());

  // The type is refused before the value matters: the same text was read as a double above.
  EXPECT_EQ(Manager::GetValue<float>("power", source), 0);
  EXPECT_EQ(source, Source::Error);
  EXPECT_EQ(Manager::GetValue<int>("huge"), 0);
  // This one call logs two entries, one from the conversion and one from the form that fills a
  // variable. That is how four calls come to five entries.
  EXPECT_FALSE(Manager::GetValue("yes", number));
  EXPECT_FALSE(Manager::GetValue("absent", number));
  EXPECT_THAT(TakeLog(),
              ElementsAre("RemoteConfig Error: Type float Unsuported",
                          "RemoteConfig Error: data on huge is not int",
                          "RemoteConfig Error: Cannot convert data on yes to int",
                          "RemoteConfig Error! yes no es del tipo solicitado",
                          "RemoteConfig Error! absent Cannot be found on the RemoteConfig"));
}

using ShippedRemoteDefaultsTest = GameTest;

// At run time a misspelt member is skipped in silence, and a missing key is never built.
TEST_F(ShippedRemoteDefaultsTest, EveryModelHasOneWithoutUnknownMembers) {
  const auto defaults =
      Manager::GetDefaults(*Resources::Load<RemoteConfigSettings>("RemoteConfigSettings"));
  // A new profile serves here as the list of models. Its key leads to the default, which is kept
  // as JSON text and so is read as a string first.
  Manager::Profile_RCSettings().ForEachModel([&](std::string_view, const auto& model) {
    const std::string key(model->key());
    SCOPED_TRACE(key);
    EXPECT_TRUE(Manager::ReadModel(key, defaults.At(key).AsString(), engine::ContentContext()));
  });
  // Were it higher than the game's own, the cached models would stay in force for good.
  EXPECT_EQ(defaults.At("LAST_APP_VERSION").AsInteger(),
            Resources::Load<GameBehaviour>("GameBehaviour")->VersionCode);
}

}  // namespace
}  // namespace game
