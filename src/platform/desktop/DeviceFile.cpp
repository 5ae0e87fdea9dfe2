/*
 * Fills in the current device, first from the locale in the environment and then from a JSON
 * description, whose values take precedence. Plain members are read straight into the device,
 * while the time zone, the safe area and the ads are held as JSON first, since each needs its own
 * check or goes to the engine instead. A wrong value is reported through the JSON it came from.
 * Letter case is settled last, for both sources at once.
 */
#include "platform/desktop/DeviceFile.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/Screen.h"
#include "engine/scenes/ContentContext.h"
#include "platform/Device.h"

namespace platform {
namespace {

using engine::Json;

/// Such as "pt_BR.UTF-8".
std::string UserLocale() {
  // The order is that of POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable
  // that is set but empty counts as unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && value[0] != '\0') return value;
  }
  return "";
}

void ReadLocale(Device& device) {
  std::string locale = UserLocale();
  // The encoding and modifier go first, so that "C.UTF-8" is also recognized as "C", which names
  // no language.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale == "C" || locale == "POSIX") locale.clear();
  // "pt_BR" splits at 2 into "pt" and "BR". Without an underscore the separator is the size, so
  // "de" gives the language "de" and an empty country; the second min keeps substr within the
  // text.
  const std::size_t separator = std::min(locale.find('_'), locale.size());
  device.language = locale.substr(0, separator);
  device.country = locale.substr(std::min(separator + 1, locale.size()));
}

void SetSafeArea(const Json& json) {
  std::vector<float> box;
  // Anything but an array leaves the box empty, so the count below rejects it with the same
  // message.
  if (json.IsArray()) engine::ReadValue(box, json, engine::ReadContext());
  if (box.size() != 4) json.Fail("expected [x, y, width, height] in pixels from the top left");

  const engine::Vec2 screen = engine::Screen::Size();
  const auto inside = engine::Rect::FromSize({box[0], box[1]}, {box[2], box[3]})
                          .Intersection(engine::Screen::Bounds());
  if (inside.Empty()) json.Fail("it leaves nothing of the screen");
  // The engine takes margins, not a box. On a screen of 1080 by 1920, [0, 100, 1080, 1700] ends at
  // y = 1800 and leaves 0, 100, 0 and 120 for left, top, right and bottom.
  engine::Screen::SetUnsafeEdges(
      {inside.min.x, inside.min.y, screen.x - inside.max.x, screen.y - inside.max.y});
}

/// Fails unless `value` is one of `known`.
void Expect(const Json& json, const std::string& value, std::initializer_list<const char*> known) {
  // Collects the choices for the message, as in: "answer", "fail" or "late".
  std::string list;
  std::size_t index = 0;
  for (const char* each : known) {
    if (value == each) return;
    list += index == 0 ? "" : index + 1 == known.size() ? " or " : ", ";
    list += std::string("\"") + each + "\"";
    ++index;
  }
  json.Fail("expected " + list);
}

void ReadAdService(Device::AdService& ads, const Json& json) {
  const auto fields = [&](engine::FieldList& list) {
    list("start", ads.start);
    list("load", ads.load);
    list("show", ads.show);
    list("thread", ads.thread);
  };
  engine::ReadFields(fields, json, engine::ContentContext());
  const auto check = [&](const char* member, const std::string& value,
                         std::initializer_list<const char*> known) {
    // Only a member that the file gives is checked, so a failure has a JSON value to point at.
    if (const Json* given = json.Find(member)) {
      engine::Within(member, [&] { Expect(*given, value, known); });
    }
  };
  check("start", ads.start, {"answer", "late"});
  check("load", ads.load, {"answer", "fail", "late"});
  check("show", ads.show, {"answer", "fail"});
  check("thread", ads.thread, {"main", "worker"});
}

void ReadDescription(Device& device, const Json& description) {
  // These stay null if the file does not give them, and then their steps below are skipped.
  Json timeZone;
  Json safeArea;
  Json ads;
  const auto fields = [&](engine::FieldList& list) {
    list("language", device.language);
    list("country", device.country);
    list("timeZone", timeZone);
    list("reachable", device.reachable);
    list("safeArea", safeArea);
    list("remoteConfig", device.remoteConfig);
    list("links", device.linkService);
    list("system", device.system);
    list("review", device.reviewService);
    list("ads", ads);
  };
  engine::ReadFields(fields, description, engine::ContentContext());

  engine::Within("timeZone", [&] {
    if (!timeZone.IsNull() && !engine::Clock::SetZone(timeZone.AsString())) {
      timeZone.Fail("unknown zone; expected a name such as \"Europe/Madrid\"");
    }
  });
  if (!safeArea.IsNull()) engine::Within("safeArea", [&] { SetSafeArea(safeArea); });
  if (!ads.IsNull()) engine::Within("ads", [&] { ReadAdService(device.adService, ads); });
  if (device.linkService != "answer" && device.linkService != "fail" &&
      device.linkService != "cancel") {
    description.At("links").Fail("expected \"answer\", \"fail\" or \"cancel\"");
  }
  if (device.reviewService != "answer" && device.reviewService != "fail") {
    description.At("review").Fail("expected \"answer\" or \"fail\"");
  }
  const Json& remote = device.remoteConfig;
  if (!remote.IsNull() && !remote.IsObject() && !remote.IsString()) {
    remote.Fail("remoteConfig: expected an object or an address");
  }
}

}  // namespace

void DescribeDevice(const std::filesystem::path& file) {
  Device& device = Device::Current();
  ReadLocale(device);
  if (!file.empty()) {
    const auto text = engine::ReadWholeFile(file);
    if (!text) throw std::runtime_error("cannot read the device file " + file.string());
    ReadDescription(device, Json::Parse(*text, file.string()));
  }
  device.language = engine::utf8::ToLower(device.language);
  // DesktopWhereabouts compares the country with codes in upper case, so "es" in a file must
  // become "ES".
  device.country = engine::utf8::ToUpper(device.country);
}

}  // namespace platform
