#pragma once

#include <string>

#include "core/SerializableDictionary.h"
#include "engine/graphics/Image.h"
#include "engine/objects/Component.h"
#include "engine/text/Text.h"

namespace game {

struct GEvent_ChestPopUp_Oppened;

/// A badge of the charges that multiply experience: how many there are, and "x2" (or "x3" for the
/// daily bonus). Hidden while there are none, unless forced.
class ExtraExpMarker : public engine::Component {
 public:
  engine::Handle<engine::Object> MainPanelGO;
  engine::Handle<engine::Image> MainImage;
  engine::Handle<engine::Object> AmountGO;
  engine::Handle<engine::Text> Amount;
  engine::Handle<engine::Text> MultiplerText;
  bool ColorImageAsKey = false;
  bool ColorTextAsKey = false;

  virtual void UpdateUI(const std::string& CURR_KEY, bool forceEnable, bool showAmount);
  virtual void ForceDisable();

  void ListFields(engine::FieldList& list) override;
};

/// Keeps a set of badges up to date, by key. A "*" in a key is ignored, so that several badges can
/// show one key.
class DoubleExpMarkerManager final : public engine::Component {
 public:
  using DoubleExpDic = SerializableDictionary<std::string, engine::Handle<ExtraExpMarker>>;

  bool UpdateOnStart = true;
  DoubleExpDic markers;

  void Initialize();

  void ListFields(engine::FieldList& list) override;

 protected:
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnChestOpened(const GEvent_ChestPopUp_Oppened&) { Initialize(); }
};

}  // namespace game
