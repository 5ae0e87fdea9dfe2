#pragma once

#include "core/Singleton.h"
#include "engine/layout/LayoutElement.h"

namespace game {

/// The cookie notice of the menu: shown once, to players in the European Union, until closed.
class Cookies final : public engine::Component, public SceneInstance<Cookies> {
 public:
  engine::Handle<engine::Object> cookiesObject;
  engine::Handle<engine::LayoutElement> cookiesLE;

  /// Folds the notice away; one that was shown counts as seen.
  static void CloseCookies();
  /// Opens the cookies and terms page, then closes the notice.
  static void OpenCookiesURL();

  void ListFields(engine::FieldList& list) override;
  void ListActions(engine::ActionTable& table) override;

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

 private:
  void CloseButton() { CloseCookies(); }
  void OpenButton() { OpenCookiesURL(); }
  void Collapse();
  bool Shown() const { return cookiesObject && cookiesObject->IsActive(); }
};

}  // namespace game
