#include "daily/Share/Share.h"

namespace game {

// Placeholders until sharing is built: there is no sheet to open.
void Share_Template::Share(const std::string&, const std::string&, const std::string&) {}
void Share_Template::ShareScreenshot(std::vector<engine::Handle<engine::Object>>,
                                     std::vector<engine::Handle<engine::Object>>, std::string,
                                     std::string, std::string, int, int, int, int) {}
void Share_Template::ShareScreenshot(std::vector<engine::Handle<engine::Object>>,
                                     std::vector<engine::Handle<engine::Object>>, std::string,
                                     std::string, std::string, engine::Handle<engine::Object>,
                                     bool) {}
Share_Template::ScreenShotCoordinates Share_Template::GetRectScreenShotCoordinates(
    const engine::Object&, bool) {
  return {};
}
void Share::DoShareTEXT(const std::string&) {}
void Share::DoShareWithSCREENSHOT(const std::string&) {}
void Share::ListActions(engine::ActionTable&) {}
void Share::OnFocusChanged(bool) {}
void ShareInitializer::Initialize(const ZelkorInitParameters& parameters) { parameters.Callback(); }

}  // namespace game
