/*
 * Downloads a file over several frames and writes it to the device. A new copy stops the one in
 * progress, whose callback then does not run.
 */
#include "puzzle/ScriptableBBDD/DBReaderAndroidLoader.h"

#include "core/Trace.h"
#include "engine/tasks/Time.h"
#include "engine/tasks/Waits.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace game {
namespace {

constexpr float kPatience = 5;

}  // namespace

void DBReaderAndroidLoader::CopyBBDD(std::string url_path, std::string dest_path,
                                     std::function<void()> callback) {
  StopAllTasks();
  Start(Copy(std::move(url_path), std::move(dest_path), std::move(callback)));
}

// The texts and the callback are taken by value because the task outlives the call that started
// it; references could dangle after the first wait.
engine::Task DBReaderAndroidLoader::Copy(std::string url_path, std::string dest_path,
                                         std::function<void()> callback) {
  Trace::Log("DBReader: (Android) No old BBDD found, copying new one to persistent data. From: " +
             url_path + " => " + dest_path);
  std::optional<platform::HttpRequest> request(std::in_place, url_path);
  float waited = 0;
  while (!request->Done() && waited <= kPatience) {
    waited += engine::Time::Delta();
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
  co_await engine::Until([&] { return request->Done(); });

  // The response is read only once the request is done. By then the waited time serves only to
  // word the warning.
  const platform::HttpResponse& response = request->Response();
  if (response.Succeeded() && !response.body.empty()) {
    platform::Files::Current().Write(dest_path, response.body);
  } else {
    Trace::LogWarning(std::string("DBReader: Cannot Copy new BBDD... => ") + "No Download Data" +
                      (waited > kPatience ? " (TimeOut)" : ""));
  }
  // The request is released before the callback runs, so `response` must not be used from here on.
  request.reset();
  if (callback) callback();
}

}  // namespace game
