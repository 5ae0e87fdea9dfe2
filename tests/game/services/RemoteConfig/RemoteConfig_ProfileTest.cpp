/*
 * Checks that the cached profile of remote models survives a save and a load, and that it stays
 * whole when parts of it are absent. Models are built from remote text with unknown members
 * refused, put into a profile, saved, and read back by a new profile as the next run would do it.
 * Other tests cover how a model is replaced, what the two dictionary models demand of their text,
 * and whether the shipped files can be read.
 */
#include "engine/scenes/Resources.h"
#include "game/GameTest.h"
#include "services/RemoteConfig/RemoteConfigModels.h"
#include "services/RemoteConfig/RemoteConfig_Profile.h"

namespace game {

namespace {

using engine::DataError;
using engine::FromJson;
using engine::Json;
using engine::ToJson;
using testing::ElementsAre;
using RemoteConfig_ProfileTest = GameTest;

/// So that a misspelt member is an error, and not a default that goes unnoticed.
struct Strict : engine::ReadContext {
  bool RejectsUnknownMembers() const override { return true; }
};

// A model with its own FromRemote is built by it, and this is settled at compile time. Any other
// is made with its defaults and then filled, so members that the JSON leaves out keep their
// default values.
template <class Model>
std::shared_ptr<Model> Build(const Json& json) {
  if constexpr (requires { &Model::FromRemote; }) return Model::FromRemote(json, Strict());
  auto model = std::make_shared<Model>();
  engine::ReadValue(*model, json, Strict());
  return model;
}

/// For each key, a value that differs from the model's own defaults at its greatest depth.
constexpr auto kValues = R"json({
  "GAME_PLAY": {"HINT_LETTER_COST": 40},
  "EXPERIENCE_2": {"rankLevelUpExp": [{"minLevel": 2, "expToLevel": 1500}]},
  "DIFFICULTY_DATA_2": {"LangSets": [{"Blocks": [{"Block_Name": "B02", "Level": 6}]}]},
  "ROULETTE_DATA_2": {"tables": [{"loots": [{"id": {"X": 1, "Y": 2}, "reward_string": "9c"}]}]},
  "PROGRESSION": {"THRLVL_RATE": "10,40"},
  "DAILYGIFT_DATA_2": {"DAILYGIFTS": "5c,1h"},
  "MULTIPLAYER_DATA": {"active": true},
  "TOURNAMENT_DATA": {"schedule": [{"schedule_id": "spring"}]},
  "GAMEMODES_DIFFICULTY": {"CustomParameters": [{"mode": "t", "Words": ["AÑO"]}]},
  "GENERATOR_CONFIG_2": {"size6": {"wordGroups": ["1[5|4]"]}, "size7": {}},
  "INTERSTITIAL_CHECKS": {"intCheckDic": {"HOME_ALL": 12, "ALL_HOME": "3/5", "A": 3.0, "B": [[]]}},
  "GAME_FLOW": {"MENU_SWAP_CHALLENGE_N_PHRASES": 0},
  "NOTIFICATION_DATA": {"schedule": [{"hours": 24, "not": "i"}], "sets": []},
  "ANALYTICS_SESSION": {"sessionTime": ""},
  "ADS_2": {"initialInterstitialTimeout": 8.9},
  "LEGACY_DIFFICULTY_CONFIG": {"enabledForNewUsers": 0},
  "LEGACY_DIFFICULTY_DATA_SI": {"firstLevels": [6, 7]},
  "LEGACY_DIFFICULTY_DATA_NO": {"firstLevels": []},
  "LEGACY_DIFFICULTY_DATA_CANCEL": {"puzzleParametersPerDifficulty": ["B1(6,5,100,1,2)"]},
  "SPLASH": {"endSplashAnim": {"animationType": 1}},
  "TIME_REGION_CONFIG": {"isURLIpApi": false},
  "CMP": {"rules": [{"popUpData": {"options": 2}, "button1_actionList": [{"parameter7": "x"}]}]},
  "LOCALIZATION": {"localizationData": {"Key": "EN,RU", "<NO>": 7, "<HI>": "Hi,Привет"}},
  "APP_MAXIMIZED_AD_2": {"isAppMaximizedAdActive": 0},
  "CUSTOM_GAME_START_DIFF": {"startingDiff": 8}
})json";

/// What the next run would find after this one has applied kValues.
std::shared_ptr<RemoteConfig_Profile> ApplySaveAndLoad(RemoteConfig_Profile& cache) {
  const Json values = Json::Parse(kValues);
  // The lambda takes the model type as a template argument, so each place is filled with its own
  // type. A model without an entry in kValues fails here, which keeps the table complete as models
  // are added.
  cache.ForEachModel([&]<class Model>(std::string_view, std::shared_ptr<Model>& place) {
    EXPECT_TRUE(cache.SetSetting(Build<Model>(values.At(place->key())))) << Model::RC_KEY;
  });
  cache.Save();
  return std::make_shared<RemoteConfig_Profile>()->Load();
}

TEST_F(RemoteConfig_ProfileTest, EveryAppliedModelIsThereInTheNextRun) {
  RemoteConfig_Profile cache;
  cache.UpdatedFirstTime = true;
  cache.RawStrings->SetRawString("RATE", "{}");
  const auto next = ApplySaveAndLoad(cache);

  // Compares the whole profile as text, so a member that is written but not read back shows up as
  // a difference.
  EXPECT_EQ(ToJson(*next), ToJson(cache));
  next->ForEachModel([]<class Model>(std::string_view name, std::shared_ptr<Model>& place) {
    // Proves that the table really changes this model. With a value equal to the defaults, a model
    // lost on saving would come back as a new one and look the same.
    EXPECT_NE(ToJson(*place), ToJson(Model())) << name;
  });
  EXPECT_TRUE(next->UpdatedFirstTime);
  EXPECT_EQ(next->RawStrings->GetRawKey("RATE"), "{}");
  // The recipe was served with the mode "t", and it still means a timed game after the round trip.
  EXPECT_EQ(next->RC_GameModesDifficulty->GetCustomParameters(1).Mode(), GameMode::Timed);
}

TEST_F(RemoteConfig_ProfileTest, TheChecksAndTheTranslationsAreThereInTheNextRun) {
  RemoteConfig_Profile cache;
  const auto next = ApplySaveAndLoad(cache);

  const auto& checks = next->RC_IntsChecks->intCheckDic;
  ASSERT_TRUE(checks);
  EXPECT_THAT(checks->Keys(), ElementsAre("HOME_ALL", "ALL_HOME", "A", "B"));
  // An integer and a text keep their values. The 3.0 and the nested list become null, but their
  // keys stay in place and in order.
  EXPECT_THAT(checks->Values(), ElementsAre(Json(12), Json("3/5"), Json(), Json()));
  const auto& rows = next->RC_LocalizationRCSettings->ExtraKeysDic;
  // The row "<NO>" has a number where text belongs and is dropped as a whole, unlike the checks
  // above, which keep the key.
  EXPECT_THAT(rows.Keys(), ElementsAre("Key", "<HI>"));
  EXPECT_THAT(rows.Values(), ElementsAre("EN,RU", "Hi,Привет"));
}

// Null and absent are treated alike: the place gets a model with its defaults, so callers can use
// it without a check. A model that is given in part keeps the defaults of its other members, here
// the replacement "1h".
TEST_F(RemoteConfig_ProfileTest, AModelThatIsMissingOrNullIsANewOne) {
  auto cache = FromJson<RemoteConfig_Profile>(
      R"({"RawStrings": null, "RC_GameFlow": null, "RC_GamePlaySettings": {"BEE_ACTIVE": 1}})");

  ASSERT_TRUE(cache.RawStrings);
  cache.ForEachModel([](std::string_view name, auto& place) { ASSERT_TRUE(place) << name; });
  EXPECT_EQ(cache.RC_GameFlow->MENU_SWAP_CHALLENGE_N_PHRASES, 1);
  EXPECT_TRUE(cache.RC_GamePlaySettings->IsBeeActive());
  EXPECT_EQ(cache.RC_GamePlaySettings->BEE_REPLACEMENT_FOREACH, "1h");
}

TEST_F(RemoteConfig_ProfileTest, SettingAModelReplacesItAndLeavesTheOldToItsHolders) {
  RemoteConfig_Profile cache;
  // This second holder keeps the old model alive after the profile lets go of it, and its starting
  // difficulty is still 5 at the end.
  const auto held = cache.RC_CustomGameDiff;
  const auto newer = Build<CustomGameStartDiff>(Json::Parse(R"({"startingDiff": 0})"));
  const auto raw = std::make_shared<RC_RawString_RCSettings>();

  EXPECT_TRUE(cache.SetSetting(newer));
  EXPECT_TRUE(cache.SetSetting(raw));
  // The profile stores the very object that was handed in and not a copy, so a later change
  // through either pointer is seen by both.
  EXPECT_EQ(cache.RC_CustomGameDiff, newer);
  EXPECT_EQ(cache.RawStrings, raw);
  EXPECT_EQ(held->StartingDiff, 5);

  // The empty model, a legacy type that has no place of its own and a null pointer are all turned
  // down with false. The text taken before shows that the profile is left as it was.
  const std::string before = ToJson(cache);
  EXPECT_FALSE(cache.SetSetting(std::make_shared<RemoteConfigModel_Empty>()));
  EXPECT_FALSE(cache.SetSetting(std::make_shared<DiffData_Legacy>()));
  EXPECT_FALSE(cache.SetSetting(nullptr));
  EXPECT_EQ(ToJson(cache), before);
}

// Other models accept an empty object and keep their defaults, but these two throw when their
// member is missing or the text is no object.
TEST_F(RemoteConfig_ProfileTest, TheTwoDictionariesNeedTheirMemberInTheRemoteText) {
  for (const char* text : {"[]", "null", "7", "{}"}) {
    EXPECT_THROW(Build<AdsRCSettings>(Json::Parse(text)), DataError) << text;
    EXPECT_THROW(Build<LocalizationRCData>(Json::Parse(text)), DataError) << text;
  }
  // With the member there but holding a list, the two part ways: the checks come back without a
  // dictionary, so users of it must test the pointer, while the translations still throw.
  const Json noObjects = Json::Parse(R"({"intCheckDic": [], "localizationData": []})");
  EXPECT_FALSE(Build<AdsRCSettings>(noObjects)->intCheckDic);
  EXPECT_THROW(Build<LocalizationRCData>(noObjects), DataError);
}

// Reads the shipped file of each key as strictly as the table above, so a misspelt member in it
// fails here.
TEST_F(RemoteConfig_ProfileTest, EveryKeyShipsAValueThatItsModelReads) {
  RemoteConfig_Profile().ForEachModel([]<class Model>(std::string_view, std::shared_ptr<Model>&) {
    const auto value =
        engine::Resources::ReadJson(std::string("settings/remote/") + Model::RC_KEY + ".json");
    // Leaves just this call of the lambda when the file is missing, so the remaining models are
    // still checked.
    ASSERT_TRUE(value) << Model::RC_KEY;
    EXPECT_NO_THROW(Build<Model>(*value));
  });
}

}  // namespace

}  // namespace game
