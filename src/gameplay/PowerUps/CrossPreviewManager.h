#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "gameplay/Satellites/GC_Satellite.h"

namespace game {

class GridManager;
class Letter;
struct GEvent_UI_CrossPreviewUpdate;
struct GEvent_UI_CrossDropped;
struct GEvent_Data_CrossApplied;

/// The bar across the row and the column of a cell, drawn from a centre square and four arms that
/// reach the board's edges. It follows the cross while it is dragged, and grows, pulses and
/// flashes the letters under it when a cross is applied.
class CrossPreviewManager : public GC_Satellite {
 public:
  engine::Handle<engine::Object> MainGridRT;
  engine::Handle<GridManager> GridManagerI;
  engine::Handle<engine::Object> myRT;
  engine::Handle<engine::Object> CenterRT;
  engine::Handle<engine::Object> TopRT;
  engine::Handle<engine::Object> BottomRT;
  engine::Handle<engine::Object> LeftRT;
  engine::Handle<engine::Object> RightRT;
  engine::Curve InitialContraction_Curve;
  float InitialContraction_Time = 0.1f;
  engine::Curve CrossScale_Curve;
  float CrossScale_Time = 0.2f;
  float CrossScale_Factor = 0.1f;
  int lastSize = 5;
  float gridWidth = 0;
  float gridHeigt = 0;
  bool updateSizes = true;

  static inline bool AnimatingCross = false;

  int PuzzleSize();
  /// The bar's thickness for the board's size, or the last size seen without a puzzle.
  float LineWidth();

  void CalculateInitialSizes();
  /// Places the centre square at (x, y) of the bar's own space, and the arms out to the edges.
  void PositionCrossAt(float x, float y);
  void SetActive(bool shown);

  void Initialize(const GEvent_GC_InitializeSatellites& event) override;
  void RegisterListeners() override;
  void UnRegisterListeners() override;
  void ListFields(engine::FieldList& list) override;

 protected:
  void OnDisabled() override;

 private:
  /// The arms' full lengths from the centre square to the board's edges: left, right, top, bottom.
  struct Arms {
    float left, right, top, bottom;
  };
  Arms FullArms();
  void SetArms(const Arms& arms, float factor);
  void calculatePivot(engine::Vec2 worldPoint);
  engine::Vec2 ToLocal(engine::Vec2 worldPoint) const;

  void OnPreviewUpdate(const GEvent_UI_CrossPreviewUpdate& event);
  void OnDropped(const GEvent_UI_CrossDropped& event);
  void OnApplied(const GEvent_Data_CrossApplied& event);
  engine::Task AnimateBar(engine::Vec2 start);
  engine::Task CheckBubbles(std::vector<engine::Handle<Letter>> letters);
  void CompleteOne();

  std::vector<engine::Handle<Letter>> affected_;
  int pending_ = 0;
};

}  // namespace game
