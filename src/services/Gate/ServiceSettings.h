/*
 * Holds the initial values of three groups of service settings and pairs each field with a name in
 * ListFields. Those names are separate strings, so renaming a member does not rename its field,
 * and a new member stays out of the list until it is added there.
 */
#pragma once

// Settings of services that the game declares but does not use. Nothing loads them.

#include <string>

#include "engine/objects/References.h"
#include "engine/scenes/Settings.h"

namespace game {

struct AuthSettings final : engine::Settings {
  // The initial text is a prompt to be replaced, not an identifier.
  std::string WebIdClient = "Enter the service client's number";
  bool RequestEmail = true;
  bool RequestIdToken = true;
  bool UseGameSignIn = false;

  void ListFields(engine::FieldList& list) override {
    list("WebIdClient", WebIdClient);
    list("RequestEmail", RequestEmail);
    list("RequestIdToken", RequestIdToken);
    list("UseGameSignIn", UseGameSignIn);
  }
};

struct FirebaseCloudMessagingSettings final : engine::Settings {
  engine::Handle<engine::Object> InAppNotificationSystemPrefab;

  void ListFields(engine::FieldList& list) override {
    list("InAppNotificationSystemPrefab", InAppNotificationSystemPrefab);
  }
};

struct FirebaseDBSettings final : engine::Settings {
  std::string databaseURL = "https://database.example.com/";

  void ListFields(engine::FieldList& list) override { list("databaseURL", databaseURL); }
};

}  // namespace game
