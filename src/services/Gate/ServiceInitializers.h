#pragma once

#include "core/Modules/ZelkorInitializer.h"
#include "services/Gate/Firebase_Template.h"

namespace game {

/// Ready when the gate's check has answered, whether or not the services are available.
class Firebase_TemplateInitializer final : public ZelkorModule<Firebase_TemplateInitializer> {
 public:
  static constexpr auto Name = "Firebase";
  static constexpr auto ScriptingSymbol = "Z_FRB";

  void Initialize(const ZelkorInitParameters& parameters) override {
    parameters.gameObject->Add<Firebase_Template>().Initialize(parameters.Callback);
  }
};

// The services below need no start of their own; they are modules so that others can wait for them.

class AuthInitializer final : public ReadyAtOnceModule<AuthInitializer> {
 public:
  static constexpr auto Name = "Authentication";
  static constexpr auto ScriptingSymbol = "Z_AUT";
  static constexpr std::array Dependencies{"Firebase"};
};

class FirebaseCloudMessagingInitializer final
    : public ReadyAtOnceModule<FirebaseCloudMessagingInitializer> {
 public:
  static constexpr auto Name = "FirebaseCloudMessaging";
  static constexpr auto ScriptingSymbol = "Z_FCM";
  static constexpr std::array Dependencies{"Firebase", "Remote Config", "GameFlow: Data Load",
                                           "PopUps"};
};

class FirebaseDBInitializer final : public ReadyAtOnceModule<FirebaseDBInitializer> {
 public:
  static constexpr auto Name = "FirebaseDB";
  static constexpr auto ScriptingSymbol = "Z_FDB";
  static constexpr std::array Dependencies{"Firebase", "Remote Config"};
};

class CrashlyticsInitializer final : public ReadyAtOnceModule<CrashlyticsInitializer> {
 public:
  static constexpr auto Name = "Crashlytics";
  static constexpr auto ScriptingSymbol = "Z_CSH";
  static constexpr std::array Dependencies{"Firebase"};
};

}  // namespace game
