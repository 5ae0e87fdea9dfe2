#include <gmock/gmock.h>

#include "engine/records/Json.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Json, KeepsOrderIntegersAndText) {
  const std::string text =
      R"({"z":9223372036854775807,"a":[-9223372036854775808,0.1,true,null,{},[]],)"
      R"("é":"q\"\\\n\u0001Ж"})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
}

TEST(Json, WritesWhatItCanReadBack) {
  // A float NaN widens to a double exactly. NOLINTNEXTLINE(bugprone-narrowing-conversions)
  const Json odd = Json::Array{"a\xFF", NAN, -INFINITY};
  EXPECT_EQ(Json::Parse(odd.Dump()), Json(Json::Array{"a\uFFFD", "NaN", "-Infinity"}));
}

TEST(Json, ValuesKnowTheirLines) {
  const Json json =
      Json::Parse("{ // note\n \"a\": 1\n, /* more\n */ \"b\": [\n\"x\"] }", "f.json");
  EXPECT_EQ(json.At("a").Origin().line, 2);
  EXPECT_EQ(json.At("b").Origin().line, 4);
  EXPECT_THAT([&] { json.At("b").AsArray()[0].AsBool(); },
              ThrowsMessage<DataError>("f.json:5: expected true or false"));
  EXPECT_THAT([] { Json::Parse("{\n\"a\": 1,\n}", "f.json"); },
              ThrowsMessage<DataError>(StartsWith("f.json:3: not valid JSON")));
}

TEST(Json, RefusesBrokenAndHostileTexts) {
  using namespace std::string_literals;
  for (const std::string& text : {""s, "{"s, "{} x"s, "{}\0x"s, "[1e999]"s, "\"\xFF\""s}) {
    EXPECT_THROW(Json::Parse(text), DataError) << text;
  }
  EXPECT_THAT([] { Json::Parse(std::string(1'000'000, '[')); },
              ThrowsMessage<DataError>(HasSubstr("too deeply")));
}

}  // namespace
}  // namespace engine
