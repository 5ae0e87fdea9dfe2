#pragma once

#include <string>

#include "engine/scenes/Settings.h"

namespace game {

struct LinkerSettings final : engine::Settings {
  /// Each page has an address for its app, in two pieces, and one for the browser.
  std::string FBInAppPreURL, FBInAppPostURL, FBBrowserURL;
  std::string TWInAppURL, TWUsername, TwitterBrosserURL;
  std::string AndroidInAppPreURL, AndroidInAppBundleId, AndroidBrowserURL;
  std::string IOSInAppPreURL, IOSInAppId, IOSBrowserURL;
  /// The page of the terms and cookies.
  std::string CookiesAndroid, CookiesIOS;
  /// The seconds that an app is given to open before the browser is tried.
  float WaitForSecond = 1;

  void ListFields(engine::FieldList& list) override {
    list("FBInAppPreURL", FBInAppPreURL);
    list("FBInAppPostURL", FBInAppPostURL);
    list("FBBrowserURL", FBBrowserURL);
    list("TWInAppURL", TWInAppURL);
    list("TWUsername", TWUsername);
    list("TwitterBrosserURL", TwitterBrosserURL);
    list("AndroidInAppPreURL", AndroidInAppPreURL);
    list("AndroidInAppBundleId", AndroidInAppBundleId);
    list("AndroidBrowserURL", AndroidBrowserURL);
    list("IOSInAppPreURL", IOSInAppPreURL);
    list("IOSInAppId", IOSInAppId);
    list("IOSBrowserURL", IOSBrowserURL);
    list("CookiesAndroid", CookiesAndroid);
    list("CookiesIOS", CookiesIOS);
    list("WaitForSecond", WaitForSecond);
  }
};

}  // namespace game
