/*
 * Opens pages whose addresses come from the settings. The store and the two social links go
 * through StartTwoTries and OpenShare to OpenTwoTries and share one pair of flags, so only one of
 * them can be under way at a time.
 */
#include "services/Linker/Linker.h"

#include "engine/objects/Actions.h"
#include "platform/Opener.h"
#include "services/Linker/TwoTries.h"

namespace game {

using platform::Opener;

void Linker_Template::Initialize(std::shared_ptr<const LinkerSettings> mySettings) {
  // Null keeps the present settings, so settings_ is never null and the other methods use it
  // without a test.
  if (mySettings) settings_ = std::move(mySettings);
}

void Linker_Template::OPEN_MARKET_LINK() {
  // The pieces are joined with nothing between them, so any separator must be part of the
  // settings.
  StartTwoTries(settings_->AndroidInAppPreURL + settings_->AndroidInAppBundleId,
                settings_->AndroidBrowserURL);
}

void Linker_Template::OPEN_FB_LINK() {
  StartTwoTries(settings_->FBInAppPreURL + settings_->FBInAppPostURL, settings_->FBBrowserURL);
}

void Linker_Template::OPEN_TWITTER_LINK() {
  StartTwoTries(settings_->TWInAppURL + settings_->TWUsername, settings_->TwitterBrosserURL);
}

void Linker_Template::OPEN_COOKIES_LINK() { Opener::Current().Open(settings_->CookiesAndroid); }

void Linker_Template::ListActions(engine::ActionTable& table) {
  table("OPEN_MARKET_LINK", this, &Linker_Template::OPEN_MARKET_LINK);
  table("OPEN_FB_LINK", this, &Linker_Template::OPEN_FB_LINK);
  table("OPEN_TWITTER_LINK", this, &Linker_Template::OPEN_TWITTER_LINK);
  table("OPEN_COOKIES_LINK", this, &Linker_Template::OPEN_COOKIES_LINK);
}

void Linker_Template::StartTwoTries(std::string firstURL, std::string secondURL) {
  Start(OpenShare(std::move(firstURL), std::move(secondURL), settings_->WaitForSecond));
}

engine::Task Linker_Template::OpenShare(std::string firstURL, std::string secondURL, float wait) {
  // The flags go in as pointers so that the pause and focus handlers can still change IsAppLeft
  // during the wait.
  return OpenTwoTries("Linker", &Sharing, &IsAppLeft, std::move(firstURL), std::move(secondURL),
                      wait);
}

}  // namespace game
