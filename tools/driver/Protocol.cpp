/*
 * Turns one line of text into one call on the Player, and the outcome into one line of JSON.
 * Answer hands the line to Perform, which splits off the first word, finds its entry in kCommands
 * and runs that entry's function on the rest. Arguments that do not fit raise BadArguments, which
 * Perform turns into a usage message; that and any other std::exception end in Answer as an error
 * object.
 */
#include "driver/Protocol.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/Numbers.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/ImageFiles.h"
#include "engine/objects/World.h"

namespace driver {
namespace {

using engine::Json;
using engine::Vec2;

/// A command's arguments do not fit its usage.
struct BadArguments {};

/// Exactly `count` numbers.
std::vector<double> Numbers(const std::string& text, std::size_t count) {
  std::vector<double> numbers;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const auto number = engine::ParseNumber<double>(word);
    if (!number) throw BadArguments();
    numbers.push_back(*number);
  }
  // Too few and too many are both refused, so callers can index up to count without a check.
  if (numbers.size() != count) throw BadArguments();
  return numbers;
}

std::vector<Vec2> Points(const std::string& text, std::size_t count) {
  constexpr double kFurthest = 1e6;
  const std::vector<double> numbers = Numbers(text, 2 * count);
  if (std::ranges::any_of(numbers, [](double n) { return std::abs(n) > kFurthest; })) {
    throw BadArguments();
  }
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < count; ++i) {
    // The numbers pair up in order: 10 20 30 40 gives {10, 20} and {30, 40}.
    points.push_back({static_cast<float>(numbers[2 * i]), static_cast<float>(numbers[2 * i + 1])});
  }
  return points;
}

void Drag(Player& player, const std::string& text) {
  const std::vector<Vec2> ends = Points(text, 2);
  player.Drag(ends[0], ends[1]);
}

void Focus(Player& player, const std::string& state) {
  if (state != "on" && state != "off") throw BadArguments();
  player.SetFocus(state == "on");
}

void Shot(Player& player, const std::string& file) {
  const std::string png = engine::EncodePng(player.Shot());
  // The flush comes before the test, so that a failure to write buffered bytes shows here and is
  // not lost when the temporary stream closes.
  if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
    throw std::runtime_error("cannot write " + file);
  }
}

std::string CountFrames(Player& player) {
  const Player::FrameWork work = player.TakeFrameWork();
  std::int64_t objects = 0;
  engine::World::Root().ForEach(engine::Search::IncludeInactive,
                                [&](engine::Object&) { ++objects; });
  return Json(Json::Members{{"frames", work.frames},
                            {"meanMs", work.meanMs},
                            {"longestMs", work.longestMs},
                            {"longestProcessorMs", work.longestProcessorMs},
                            {"objects", objects - 1},  // Less the world's own root.
                            {"tracked", engine::Tracked::LiveCount()}})
      .Dump();
}

struct Command {
  using Act = void (*)(Player&, const std::string& arguments);
  using Ask = std::string (*)(Player&);

  std::string_view name;
  /// Empty if it takes no arguments.
  std::string_view usage;
  // One of act and ask must be set: Perform tries ask first and otherwise calls act without a null
  // check.
  Act act = nullptr;
  Ask ask = nullptr;
};

using Text = const std::string&;

// An empty usage also means that arguments are refused. A name can hold no blank, since Perform
// reads it up to the first one.
constexpr Command kCommands[] = {
    {"run", "SECONDS", [](Player& p, Text text) { p.Run(Numbers(text, 1)[0]); }},
    {"tap", "X Y", [](Player& p, Text text) { p.Tap(Points(text, 1)[0]); }},
    {"drag", "X1 Y1 X2 Y2", Drag},
    {"type", "TEXT", [](Player& p, Text text) { p.Type(text); }},
    {"back", "", [](Player& p, Text) { p.Back(); }},
    {"focus", "on|off", Focus},
    {"skip", "SECONDS", [](Player& p, Text text) { p.Skip(Numbers(text, 1)[0]); }},
    {"link", "URL", [](Player& p, Text text) { p.ReceiveLink(text); }},
    {"look", "", nullptr, [](Player& p) { return engine::ToJson(p.Look()); }},
    {"profile", "", nullptr, [](Player& p) { return p.Profile().Dump(); }},
    {"frames", "", nullptr, CountFrames},
    {"shot", "FILE.png", Shot},
    {"quit", "", [](Player& p, Text) { p.Quit(); }},
};

const Command& CommandNamed(std::string_view name) {
  std::string known;
  for (const Command& command : kCommands) {
    if (command.name == name) return command;
    known.append(" ").append(command.name);
  }
  throw std::runtime_error("unknown command \"" + std::string(name) + "\"; use one of:" + known);
}

std::string Perform(Player& player, std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  // On a blank line the search gives npos, which is cut to the line's length; the name is then
  // empty and CommandNamed refuses it.
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  const Command& command = CommandNamed(line.substr(0, line.find(' ')));
  // For "tap 270 480" this copies from index 4. For "back" the index 5 is cut to 4, as substr
  // throws beyond the end.
  std::string arguments(line.substr(std::min(command.name.size() + 1, line.size())));
  // Blanks can be typed; elsewhere they only separate.
  if (command.name != "type") arguments = engine::utf8::Trim(arguments);

  try {
    // Refuses both "back 1" and a bare "tap".
    if (arguments.empty() != command.usage.empty()) throw BadArguments();
    if (command.ask) return command.ask(player);
    command.act(player, arguments);
    return R"({"ok":true})";
  } catch (const BadArguments&) {
    // BadArguments is no std::exception, so Answer would not catch it. The trim drops the blank
    // that an empty usage leaves.
    throw std::runtime_error(
        engine::utf8::Trim(fmt::format("usage: {} {}", command.name, command.usage)));
  }
}

}  // namespace

std::string Answer(Player& player, std::string_view line) {
  try {
    return Perform(player, line);
  } catch (const std::exception& error) {
    return Json(Json::Members{{"error", error.what()}}).Dump();
  }
}

}  // namespace driver
