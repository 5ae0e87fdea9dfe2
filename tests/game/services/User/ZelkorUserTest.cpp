/*
 * Pins down the JSON form of a user, the reading of its last connection, the placeholder opponent
 * and the lookup of a user by id. The time checks compare with DateTime::Now(), so they need a
 * clock that stands still during a test.
 */
#include "game/GameTest.h"
#include "services/User/ZelkorUser.h"

namespace game {

namespace {

using ZelkorUserTest = GameTest;

TEST_F(ZelkorUserTest, ANewUserIsStoredWithTheLocalTimeAndWithoutTheEmail) {
  SetZone("Asia/Tokyo");
  const ZelkorUser user("Ana", "ana@example.com");
  const std::string stored = engine::ToJson(user);

  EXPECT_TRUE(user.IsAnonymous());
  EXPECT_EQ(stored, R"({"uid":"","username":"Ana","photoURL":"","score":0,"level":1,)"
                    R"("lastConnection":"10/03/2026 21:00:00","lastIndex":0})");
  // The stored text names no zone: 21:00 in Tokyo is 12:00 UTC.
  EXPECT_EQ(engine::FromJson<ZelkorUser>(stored).LastConnection(), DateTime::Now());
}

TEST_F(ZelkorUserTest, ALastConnectionThatIsNoDateReadsAsTheEarliest) {
  EXPECT_EQ(ZelkorUser("Ana", "", 0, 1, "yesterday").LastConnection(), DateTime());
}

TEST_F(ZelkorUserTest, ThePlaceholderOpponentHasAnId) {
  const ZelkorUser user = ZelkorUser::GetAnonymousUser(30, 4, 9);

  EXPECT_EQ(user.UserId, std::string(17, '0'));
  // The name does not decide this, so IsAnonymous cannot be used to spot the placeholder.
  EXPECT_FALSE(user.IsAnonymous());
  EXPECT_EQ(user.Username, "Anonymous");
  EXPECT_THAT(std::tuple(user.Score, user.Level, user.LastIndex), testing::FieldsAre(30, 4, 9));
  EXPECT_EQ(user.LastConnection(), DateTime::Now());
}

TEST_F(ZelkorUserTest, TheFirstUserWithExactlyThatIdIsFound) {
  const auto users =
      engine::FromJson<std::vector<ZelkorUser>>(R"([{"uid": "ab"}, {"uid": "a"}, {"uid": "a"}])");

  // "ab" comes first to catch prefix matches, and of the two equal ids the lower index wins.
  EXPECT_EQ(Extensions::FindUserIndex(users, "a"), 1);
  EXPECT_EQ(Extensions::FindUserIndex(users, "A"), -1);
}

}  // namespace

}  // namespace game
