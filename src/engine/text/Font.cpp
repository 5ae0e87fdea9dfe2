/*
 * Loads a typeface from a JSON description and turns text into positioned glyphs, and single
 * glyphs into coverage images. FreeType and HarfBuzz read the same bytes in memory: FreeType
 * supplies glyph ids and contours, HarfBuzz advances, kerning and extents. Both identify a glyph
 * by the same id, so what `Shape` returns can go into a `GlyphPose` for `Rasterize`. Measurements
 * leave here as shares of the font size, while rasterising works in 64ths of a pixel. `LoadAsset`
 * must open the shapes before the shaper, and both before the constructor measures a capital.
 */
#include "engine/text/Font.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <array>

#include "engine/base/Files.h"
#include "engine/scenes/ContentContext.h"

namespace engine {
namespace {

/// Owns what a C library hands out as the pointer type `Pointer`.
template <class Pointer, auto release>
struct Release {
  // `std::unique_ptr` does not call its deleter on null, so `release` gets only real handles.
  void operator()(Pointer pointer) const { release(pointer); }
};
template <class Pointer, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Release<Pointer, release>>;

using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

constexpr hb_feature_t Without(hb_tag_t feature) {
  return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}
// A value of 0 switches a feature off over the whole buffer. Contextual alternates are included
// because some fonts form their ligatures through them.
constexpr std::array kNoLigatures{Without(HB_TAG('l', 'i', 'g', 'a')),
                                  Without(HB_TAG('c', 'l', 'i', 'g')),
                                  Without(HB_TAG('c', 'a', 'l', 't'))};

/// The glyph's contours in 64ths of a pixel; null if the font cannot give them.
OwnedGlyph LoadContours(FT_Face face, const GlyphPose& pose) {
  // `FT_Get_Glyph` copies the glyph out of the face's single slot, so the result outlasts the next
  // load.
  FT_Glyph glyph = nullptr;
  if (FT_Load_Glyph(face, pose.id, FT_LOAD_NO_SCALE) || FT_Get_Glyph(face->glyph, &glyph)) {
    return nullptr;
  }
  // Gives a 16.16 factor from font units to 64ths of a pixel. With 1000 units per em and an axis
  // of 3072 (48 pixels), the factor is 3.072, so a point at 500 units lands at 1536, which is 24
  // pixels.
  const auto perUnit = [&](int length) { return FT_DivFix(length, face->units_per_EM); };
  // `FT_Matrix` is listed row by row, so the two axes form its columns.
  const FT_Matrix matrix{perUnit(pose.xAxis.x), perUnit(pose.yAxis.x), perUnit(pose.xAxis.y),
                         perUnit(pose.yAxis.y)};
  // FreeType adds the shift after the matrix, so it is already in 64ths of a pixel and is not
  // scaled.
  const FT_Vector shift{pose.shift.x, pose.shift.y};
  FT_Glyph_Transform(glyph, &matrix, &shift);
  return OwnedGlyph(glyph);
}

OwnedGlyph Grow(const OwnedGlyph& contours, int growth) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(contours->library, &stroker)) return nullptr;
  const Owned<FT_Stroker, FT_Stroker_Done> owner(stroker);
  // The radius is in the units of the contours: a growth of 64 moves the edge out by one pixel.
  FT_Stroker_Set(stroker, growth, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph grown = contours.get();
  // With `destroy` off, the input stays with its owner and `grown` is pointed at a new glyph,
  // which needs an owner of its own.
  if (FT_Glyph_StrokeBorder(&grown, stroker, /*inside=*/false, /*destroy=*/false)) return nullptr;
  return OwnedGlyph(grown);
}

GlyphImage Fill(const OwnedGlyph& contours) {
  FT_Glyph filled = contours.get();
  if (FT_Glyph_To_Bitmap(&filled, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/false)) return {};
  const OwnedGlyph owner(filled);
  const auto& [root, left, top, bitmap] = *reinterpret_cast<FT_BitmapGlyph>(filled);

  GlyphImage image{left, top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
  for (int y = 0; y < image.height; ++y) {
    // `pitch` is the distance between rows in the buffer and may exceed the width, so rows are
    // copied one at a time to leave out padding.
    const unsigned char* row = bitmap.buffer + std::ptrdiff_t{y} * bitmap.pitch;
    image.coverage.insert(image.coverage.end(), row, row + image.width);
  }
  return image;
}

}  // namespace

/// A font file, opened twice: FreeType fills its shapes, but cannot read its kerning.
struct Font::Face {
  // Neither library copies these bytes, so they must stay unchanged while the handles live.
  // Members are destroyed in reverse order, which releases the shaper and face before the library,
  // and the bytes last.
  std::string bytes;
  Owned<FT_Library, FT_Done_FreeType> library;
  Owned<FT_Face, FT_Done_Face> shapes;
  Owned<hb_font_t*, hb_font_destroy> shaper;

  bool OpenShapes() {
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary)) return false;
    library.reset(newLibrary);
    FT_Face face = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
    if (FT_New_Memory_Face(library.get(), data, std::ssize(bytes), 0, &face)) return false;
    shapes.reset(face);
    // Contours need a scalable font, and HarfBuzz reads its tables from the SFNT container.
    return FT_IS_SCALABLE(face) && FT_IS_SFNT(face);
  }

  void OpenShaper() {
    // The face keeps a reference to the blob and the font one to the face, so the local owners may
    // let go at the end.
    const Owned<hb_blob_t*, hb_blob_destroy> blob(
        hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t*, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    shaper.reset(hb_font_create(face.get()));
  }

  unsigned GlyphOf(char32_t codePoint) const { return FT_Get_Char_Index(shapes.get(), codePoint); }
  // HarfBuzz's default scale is the units per em, so its positions are font units. An advance of
  // 600 in a font of 1000 units becomes 0.6, or 12 pixels at size 20.
  float ShareOfSize(hb_position_t units) const {
    return static_cast<float>(units) / static_cast<float>(shapes->units_per_EM);
  }
};

std::shared_ptr<Font> Font::LoadAsset(const std::string& name) {
  const auto json = Resources::ReadJson("fonts/" + name + ".json");
  if (!json) return nullptr;

  std::string file;
  std::string package;
  float lineHeight = 0;
  const auto fields = [&](FieldList& list) {
    list("file", file);
    list("package", package);
    list("lineHeight", lineHeight);
  };
  ReadFields(fields, *json, ContentContext());
  // NaN would pass the comparison with 0, hence the separate test for finite values.
  if (!std::isfinite(lineHeight) || lineHeight <= 0) json->Fail("lineHeight must be above 0");

  auto face = std::make_unique<Face>();
  // An unreadable file becomes empty bytes, which FreeType refuses, so it ends in the same message
  // as a file that is no font.
  face->bytes = ReadWholeFile(file).value_or("");
  if (!face->OpenShapes()) {
    json->Fail(fmt::format("there is no font at \"{}\"; install the package {}", file, package));
  }
  face->OpenShaper();
  return std::shared_ptr<Font>(new Font(std::move(face), lineHeight));
}

const Font& Font::Default() {
  // Loaded on the first call and then kept. If loading throws, the static stays uninitialised and
  // the next call tries again.
  static const std::shared_ptr<Font> font = Resources::Require<Font>(Json("Body"));
  return *font;
}

Font::Font(std::unique_ptr<Face> face, float lineHeight)
    : face_(std::move(face)), lineHeight_(lineHeight) {
  // Stays zero if the font gives no extents. With a line height of 1.2 and capitals of 0.7,
  // `Ascent` is 0.95, which leaves 0.25 both above and below them.
  hb_glyph_extents_t capital{};
  hb_font_get_glyph_extents(face_->shaper.get(), face_->GlyphOf(U'H'), &capital);
  capitalHeight_ = face_->ShareOfSize(capital.y_bearing);
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t codePoint) const {
  return face_->GlyphOf(codePoint) != Glyph::kMissing;
}

float Font::Advance(char32_t codePoint, float fontSize) const {
  if (!HasGlyph(codePoint)) return 0;
  const auto units = hb_font_get_glyph_h_advance(face_->shaper.get(), face_->GlyphOf(codePoint));
  return face_->ShareOfSize(units) * fontSize;
}

std::vector<Glyph> Font::Shape(std::u32string_view text) const {
  const Owned<hb_buffer_t*, hb_buffer_destroy> owner(hb_buffer_create());
  hb_buffer_t* buffer = owner.get();
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The index serves as the cluster, which HarfBuzz carries through shaping; it is the way back
  // from a glyph to its character.
  for (std::size_t i = 0; i < text.size(); ++i) hb_buffer_add(buffer, text[i], i);
  // Set before the guess below, which fills in only what is still unset, here the script.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // Left open, the language would be the locale's, and some locales have letter forms of their own.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face_->shaper.get(), buffer, kNoLigatures.data(), kNoLigatures.size());

  const hb_glyph_info_t* shapes = hb_buffer_get_glyph_infos(buffer, nullptr);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // The count may differ from the text's length. An "e" followed by a combining accent may give
  // one glyph or two, with cluster 0 on either.
  std::vector<Glyph> glyphs(hb_buffer_get_length(buffer));
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Vec2 offset{face_->ShareOfSize(places[i].x_offset),
                      face_->ShareOfSize(places[i].y_offset)};
    glyphs[i] = {shapes[i].codepoint, shapes[i].cluster, face_->ShareOfSize(places[i].x_advance),
                 offset};
  }
  return glyphs;
}

GlyphImage Font::Rasterize(const GlyphPose& pose) const {
  OwnedGlyph contours = LoadContours(face_->shapes.get(), pose);
  // `Grow` finishes reading the old contours before the assignment frees them. If it fails, the
  // result is an empty image, not the glyph without its growth.
  if (contours && pose.growth > 0) contours = Grow(contours, pose.growth);
  return contours ? Fill(contours) : GlyphImage();
}

}  // namespace engine
