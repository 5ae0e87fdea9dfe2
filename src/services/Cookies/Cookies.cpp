/*
 * Decides when the component starts whether the cookie notice is shown, and records in the profile
 * that the player has seen it. OnStart combines the profile's flag with the European Union check.
 * Both buttons end in CloseCookies, which works on the registered instance.
 */
#include "services/Cookies/Cookies.h"

#include "GameFlow/GameFlow_Template.h"
#include "engine/objects/Actions.h"
#include "engine/objects/References.h"
#include "engine/records/Record.h"
#include "services/Linker/Linker.h"
#include "services/ZelkorAndroidUtils.h"

namespace game {

void Cookies::OnCreated() {
  if (_instance && _instance != this) return Owner().Destroy();
  _instance = engine::Handle<Cookies>(this);
}

void Cookies::OnDestroyed() {
  // A duplicate destroyed by OnCreated must not clear the registration of the first.
  if (_instance == this) _instance = {};
}

void Cookies::OnStart() {
  const auto flow = GameFlow_Template::i();
  bool show = flow && flow->Profile && !flow->Profile->CookiesSeen;
  // The platform is asked only when there is a profile that has not seen the notice.
  if (show) {
    try {
      show = ZelkorAndroidUtils::isEuUser();
    } catch (const std::exception&) {
      // Without an answer the notice stays: better shown once too often than never.
    }
  }
  if (cookiesObject) cookiesObject->SetActive(show);
  if (!show) Collapse();
}

void Cookies::Collapse() {
  if (!cookiesLE) return;
  cookiesLE->preferredHeight = 0;
  cookiesLE->minHeight = 0;
}

void Cookies::CloseCookies() {
  const auto notice = i();
  if (!notice) return;
  notice->Collapse();
  // Tested before hiding: afterwards Shown() is false and CookiesSeen would stay unset.
  if (!notice->Shown()) return;
  notice->cookiesObject->SetActive(false);
  if (const auto flow = GameFlow_Template::i(); flow && flow->Profile) {
    flow->Profile->CookiesSeen = true;
  }
}

void Cookies::OpenCookiesURL() {
  if (const auto linker = Linker_Template::i()) linker->OPEN_COOKIES_LINK();
  CloseCookies();
}

void Cookies::ListFields(engine::FieldList& list) {
  list("cookiesObject", cookiesObject);
  list("cookiesLE", cookiesLE);
}

void Cookies::ListActions(engine::ActionTable& table) {
  table("CloseCookies", this, &Cookies::CloseButton);
  table("OpenCookiesURL", this, &Cookies::OpenButton);
}

}  // namespace game
