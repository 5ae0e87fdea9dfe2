// Films the splash's intro clip from the game's own logo, spelling the game's name in one of its
// languages, and writes it as Theora in an Ogg file. The same run always writes the same bytes.

#include <CLI/CLI.hpp>
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

#include "GameFlow/Splash/ZelkorSplashInitializer.h"
#include "engine/Engine.h"
#include "engine/animation/Easing.h"
#include "engine/base/Maths.h"
#include "engine/base/Utf8.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Capture.h"
#include "engine/graphics/Screen.h"
#include "engine/objects/World.h"
#include "engine/scenes/Resources.h"
#include "engine/scenes/Scenes.h"
#include "engine/scenes/Types.h"
#include "ui/Localization/LoadCSVLoader.h"
#include "ui/Localization/Localization.h"
#include "ui/Logo/TitleLogo.h"

namespace {

using namespace engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFramesPerSecond = 24;
constexpr double kLength = 5;
/// Of Theora's 0 to 63: flat shapes stay clean, and the file small.
constexpr int kQuality = 44;

/// Eases `progress` of a move that begins at `start` and lasts `length` seconds.
float Step(double time, double start, double length, Easing easing) {
  return Ease(easing, static_cast<float>((time - start) / length));
}

/// Where each tile of the logo rests, which the film moves it from and back to.
struct Tile {
  Object* object;
  Vec2 position;
  float rotation;
  /// The logo shrinks its tiles to fit a long name.
  float scale;
  CanvasGroup* group;
};

class Film {
 public:
  explicit Film(const std::string& name) {
    Object& logo = *World::Root().Find("Canvas/Stage/Logo");
    logo.Get<game::TitleLogo>()->Spell(name);
    for (const auto& child : logo.Children()) {
      tiles_.push_back({child.get(), child->transform.position, child->transform.rotation,
                        child->transform.scale.x, &child->Add<CanvasGroup>()});
    }
    glow_ = World::Root().Find("Canvas/Stage/Glow");
    stage_ = World::Root().Find("Canvas/Stage")->Get<CanvasGroup>();
  }

  /// The tiles drop in one by one with a little overshoot, hop once in a wave as if their words
  /// were found, and then the whole logo fades back to white.
  void Pose(double time) {
    const float glow = Step(time, 0.2, 1.2, Easing::SoftOut);
    glow_->Get<CanvasGroup>()->alpha = 0.3f * glow;
    glow_->transform.scale = Vec2{1, 1} * Lerp(0.6f, 1.0f, glow);

    for (std::size_t i = 0; i < tiles_.size(); ++i) {
      const Tile& tile = tiles_[i];
      const double start = 0.35 + 0.11 * static_cast<double>(i);
      const float landed = Step(time, start, 0.5, Easing::BackOut);
      const float shown = Step(time, start, 0.2, Easing::Linear);
      const float turn = i % 2 == 0 ? 16.0f : -16.0f;
      const float hop =
          std::sin(std::numbers::pi_v<float> *
                   Step(time, 2.4 + 0.07 * static_cast<double>(i), 0.36, Easing::SoftInOut));
      tile.object->transform.position = tile.position + Vec2{0, 260 * (1 - landed) + 30 * hop};
      tile.object->transform.scale = Vec2{1, 1} * tile.scale * LerpUnclamped(0.4f, 1.0f, landed);
      tile.object->transform.rotation = tile.rotation + turn * (1 - landed);
      tile.group->alpha = shown;
    }
    stage_->alpha = 1 - Step(time, 4.0, 0.75, Easing::InOut);
  }

 private:
  std::vector<Tile> tiles_;
  Object* glow_ = nullptr;
  CanvasGroup* stage_ = nullptr;
};

/// Theora's planes of one frame, in video range by the Rec. 601 matrix, chroma at half size.
class Planes {
 public:
  explicit Planes(const th_info& info)
      : width_(static_cast<int>(info.frame_width)),
        height_(static_cast<int>(info.frame_height)),
        luma_(static_cast<std::size_t>(width_) * height_),
        blue_(luma_.size() / 4),
        red_(luma_.size() / 4) {}

  void Fill(const Bitmap& picture) {
    const auto at = [&](int x, int y) {
      return picture.At(std::min(x, picture.Width() - 1), std::min(y, picture.Height() - 1));
    };
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const Rgba8 pixel = at(x, y);
        luma_[Index(x, y, width_)] =
            Byte(16 + (65.481 * pixel.r + 128.553 * pixel.g + 24.966 * pixel.b) / 255);
      }
    }
    for (int y = 0; y < height_ / 2; ++y) {
      for (int x = 0; x < width_ / 2; ++x) {
        double r = 0, g = 0, b = 0;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
          const Rgba8 pixel = at(2 * x + dx, 2 * y + dy);
          r += pixel.r / 4.0;
          g += pixel.g / 4.0;
          b += pixel.b / 4.0;
        }
        blue_[Index(x, y, width_ / 2)] = Byte(128 + (-37.797 * r - 74.203 * g + 112 * b) / 255);
        red_[Index(x, y, width_ / 2)] = Byte(128 + (112 * r - 93.786 * g - 18.214 * b) / 255);
      }
    }
  }

  void Describe(th_ycbcr_buffer planes) {
    planes[0] = {width_, height_, width_, luma_.data()};
    planes[1] = {width_ / 2, height_ / 2, width_ / 2, blue_.data()};
    planes[2] = {width_ / 2, height_ / 2, width_ / 2, red_.data()};
  }

 private:
  static std::size_t Index(int x, int y, int stride) {
    return static_cast<std::size_t>(y) * stride + x;
  }
  static unsigned char Byte(double value) {
    return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
  }

  int width_;
  int height_;
  std::vector<unsigned char> luma_;
  std::vector<unsigned char> blue_;
  std::vector<unsigned char> red_;
};

class OggWriter {
 public:
  explicit OggWriter(std::ostream& out) : out_(out) { ogg_stream_init(&stream_, 1); }
  ~OggWriter() { ogg_stream_clear(&stream_); }

  void Add(ogg_packet& packet) { ogg_stream_packetin(&stream_, &packet); }
  /// Writes the pages that are full; with `flush`, also the one begun.
  void Write(bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream_, &page) : ogg_stream_pageout(&stream_, &page)) {
      out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
      out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

 private:
  std::ostream& out_;
  ogg_stream_state stream_{};
};

/// The game's name in `language`, as its texts write it.
std::string GameName(game::Language language) {
  std::string name;
  game::LoadCSVLoader::CalculateDictAndLanguages(
      game::LoadCSVLoader::ReadCSVResource("Localization_Child"),
      [&](const std::optional<game::LocalizationTable>& table, const auto&) {
        const auto* row = table ? table->TryGetValue("<GAME_NAME>") : nullptr;
        if (const std::string* text = row ? row->TryGetValue(language) : nullptr) name = *text;
      });
  if (name.empty()) throw std::runtime_error("the texts do not name the game in that language");
  return name;
}

int Encode(const std::string& name, const std::filesystem::path& output) {
  th_info info;
  th_info_init(&info);
  info.frame_width = (kWidth + 15) & ~15;
  info.frame_height = (kHeight + 15) & ~15;
  info.pic_width = kWidth;
  info.pic_height = kHeight;
  info.fps_numerator = kFramesPerSecond;
  info.fps_denominator = 1;
  info.aspect_numerator = 1;
  info.aspect_denominator = 1;
  info.colorspace = TH_CS_UNSPECIFIED;
  info.pixel_fmt = TH_PF_420;
  info.quality = kQuality;
  info.keyframe_granule_shift = 6;
  th_enc_ctx* encoder = th_encode_alloc(&info);
  if (!encoder) throw std::runtime_error("the encoder refuses the format");

  std::ofstream file(output, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error("cannot write " + output.string());
  OggWriter ogg(file);
  th_comment comment;
  th_comment_init(&comment);
  ogg_packet packet;
  // The first header has a page of its own, which is what tells a reader that this is Theora.
  for (bool first = true; th_encode_flushheader(encoder, &comment, &packet) > 0; first = false) {
    ogg.Add(packet);
    if (first) ogg.Write(true);
  }
  ogg.Write(true);

  Engine engine;
  Scenes::Load("SplashClip");
  engine.LoadFirstScenes();
  engine.RunFrame(0);
  Film film(name);
  Planes planes(info);
  const int frames = static_cast<int>(kLength * kFramesPerSecond);
  for (int frame = 0; frame < frames; ++frame) {
    film.Pose(static_cast<double>(frame) / kFramesPerSecond);
    engine.RunFrame(1.0 / kFramesPerSecond);
    planes.Fill(CaptureScreen());
    th_ycbcr_buffer buffer;
    planes.Describe(buffer);
    if (th_encode_ycbcr_in(encoder, buffer) != 0) throw std::runtime_error("a frame was refused");
    while (th_encode_packetout(encoder, frame == frames - 1, &packet) > 0) {
      ogg.Add(packet);
      ogg.Write(false);
    }
  }
  ogg.Write(true);
  file.close();
  th_comment_clear(&comment);
  th_encode_free(encoder);
  th_info_clear(&info);
  std::cout << "Wrote " << frames << " frames of " << kWidth << " x " << kHeight << " to "
            << output.string() << " (" << std::filesystem::file_size(output) << " bytes)\n";
  return 0;
}

}  // namespace

// Whatever fails, from finding the program's own folder to writing the clip, is reported.
int main(int argc, char** argv) try {
  CLI::App commandLine("Films the splash's intro clip from the game's logo.", "wordsearch-clip");
  const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe").parent_path();
  std::string code = "en";
  commandLine.add_option("--language", code, "The language whose name for the game it spells")
      ->type_name("CODE")
      ->capture_default_str();
  std::filesystem::path output;
  commandLine
      .add_option("output", output, "Where to write it; by default the game's clip of the language")
      ->type_name("FILE.ogv");
  CLI11_PARSE(commandLine, argc, argv);
  const game::Language language = game::Localization::StringToLanguage(utf8::ToUpper(code));
  if (language == game::Language::Unknown) throw std::runtime_error("no language " + code);
  if (output.empty()) {
    output = exe / "assets/videos" / (game::ZelkorSplashInitializer::ClipOf(language) + ".ogv");
  }

  Screen::SetSize(kWidth, kHeight);
  Resources::Mount(exe / "assets");
  Resources::Mount(exe / "clip-assets");
  Log::Written.Add([](Log::Level, const std::string& message) { std::cerr << message << '\n'; });
  Types::Register<game::TitleLogo>();
  return Encode(GameName(language), output);
} catch (const std::exception& error) {
  std::cerr << "wordsearch-clip: " << error.what() << '\n';
  return 1;
}
