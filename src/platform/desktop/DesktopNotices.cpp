#include "engine/scenes/Template.h"
#include "platform/Notices.h"
#include "platform/desktop/NoticeViews.h"

namespace platform {
namespace {

/// Makes the view from its template at first use. It then stays for the whole run.
template <class View>
View& Ensure(engine::Handle<View>& view, const char* templateName) {
  if (!view) {
    const auto original = engine::Resources::Require<engine::Template>(templateName);
    engine::Object& copy = original->Root().Copy();
    copy.KeepAcrossScenes();
    view = copy.Get<View>();
  }
  return *view;
}

class DesktopNotices final : public Notices {
 public:
  void ShowToast(std::string text) override {
    Ensure(toast_, "notices/Toast").Show(std::move(text));
  }
  void ShowDialog(Dialog dialog) override {
    Ensure(dialog_, "notices/Dialog").Show(std::move(dialog));
  }

 private:
  engine::Handle<ToastView> toast_;
  engine::Handle<DialogView> dialog_;
};

}  // namespace

std::unique_ptr<Notices> Notices::MakeNative() { return std::make_unique<DesktopNotices>(); }

}  // namespace platform
