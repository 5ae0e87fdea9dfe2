#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/objects/Actions.h"

namespace engine {

/// Something that a component can be found by besides its class.
class Marked {
 public:
  virtual int Mark() const = 0;

 protected:
  ~Marked() = default;
};

/// Notes its hooks in a journal, as "Object.hook", and does what a test asks of it in them.
class Probe : public Component, public Marked {
 public:
  static inline std::string journal;
  static inline std::map<std::string, std::function<void(Probe&)>> reactions;
  static inline bool notesUpdates = false;

  static std::string TakeJournal() { return std::exchange(journal, ""); }

  int mark = 0;
  Color color;
  Handle<Object> object;
  Handle<Probe> other;
  std::vector<Handle<Marked>> marked;
  ActionList<> onPoke;

  int Mark() const override { return mark; }
  void SetMark(int value) { mark = value; }
  void Ring() { Note("ring"); }

  void ListFields(FieldList& list) override {
    list("mark", mark);
    list("color", color);
    list("object", object);
    list("other", other);
    list("marked", marked);
    list("onPoke", onPoke);
  }
  void ListActions(ActionTable& table) override {
    table("SetMark", this, &Probe::SetMark);
    table("Ring", this, &Probe::Ring);
  }
  void Validate() override {
    if (mark < 0) throw std::runtime_error("the mark is negative");
  }

  void Note(std::string_view what) {
    const std::string entry = fmt::format("{}.{}", Owner().name, what);
    journal += (journal.empty() ? "" : " ") + entry;
    if (auto reaction = reactions.extract(entry)) reaction.mapped()(*this);
  }

 protected:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    if (notesUpdates) Note("update");
  }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnFocusChanged(bool focused) override { Note(focused ? "focused" : "unfocused"); }
  void OnPauseChanged(bool paused) override { Note(paused ? "paused" : "resumed"); }
  void OnQuit() override { Note("quit"); }
};

}  // namespace engine
