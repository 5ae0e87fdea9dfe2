/*
 * Turns the link markup of a translation into colour tags and lays clickable bars under the links.
 * TextToLayOut rewrites the text and notes each link's character positions; OnTextLaidOut then
 * schedules Rebuild for the end of the frame, which matches those positions against the layout.
 * generatedText and underlined are written together and must stay a pair, because Rebuild uses one
 * character number for the layout, the parsed tags and the links.
 */
#include "ui/Localization/LocalizationText_Hyperlink.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/graphics/Image.h"
#include "engine/input/Button.h"
#include "engine/objects/References.h"
#include "engine/scenes/Resources.h"
#include "engine/tasks/Waits.h"
#include "engine/text/RichText.h"
#include "platform/Opener.h"
#include "screens/SoundFrameWork/SoundSystem.h"
#include "ui/Localization/Underline.h"

namespace game {
namespace {

constexpr std::string_view kOpen = "<url=";
constexpr std::string_view kClose = "</url>";
// Goes with the color=blue tag that GenerateText writes, so change the two together.
const engine::Color kLinkColor{0, 0, 1, 1};

// Gives one piece even for an empty text, so front() is valid. The pieces are views into the text
// and must not outlive it.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator)) {
    pieces.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace

std::string LocalizationText_Hyperlink::GenerateText(std::string_view text,
                                                     std::vector<LinkIndexes>& links) {
  links.clear();
  const auto pieces = SplitAt(text, kOpen);
  std::string generated(pieces.front());
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string_view piece = pieces[i];
    const std::size_t targetEnd = piece.find('>');
    if (targetEnd == std::string_view::npos) {
      generated.append(kOpen).append(piece);
      continue;
    }
    const auto rest = SplitAt(piece.substr(targetEnd + 1), kClose);
    // Counted in characters, tags included, not in bytes, to match the layout's indexes. For "Go "
    // followed by a link shown as "here", start is 3 and end is 3 + 12 + 4 + 8 = 27, so index
    // holds 3 to 27.
    const int start = static_cast<int>(engine::utf8::Length(generated));
    generated.append("<color=blue>").append(rest.front()).append("</color>");
    const int end = static_cast<int>(engine::utf8::Length(generated));
    LinkIndexes link{{}, std::string(piece.substr(0, targetEnd))};
    for (int at = start; at <= end; ++at) link.index.push_back(at);
    links.push_back(std::move(link));
    if (rest.size() > 1) generated.append(rest[1]);
  }
  return generated;
}

std::string LocalizationText_Hyperlink::TextToLayOut() {
  generatedText = GenerateText(text, underlined);
  return generatedText;
}

void LocalizationText_Hyperlink::OnTextLaidOut() {
  LocalizationText::OnTextLaidOut();
  DoUnderlines();
}

void LocalizationText_Hyperlink::DoUnderlines() {
  // Several layouts in one frame share one rebuild, which reads the latest text when it runs.
  if (!pending_.Running()) pending_ = Start(RebuildAtEndOfFrame());
}

engine::Task LocalizationText_Hyperlink::RebuildAtEndOfFrame() {
  co_await engine::EndOfFrame();
  Rebuild();
}

void LocalizationText_Hyperlink::LinkClicked(const std::string& link) {
  // A link with an empty address still looks like one, but a click on it does nothing and plays no
  // sound.
  if (link.empty()) return;
  platform::Opener::Current().Open(link);
  if (!OnClickSound.empty()) {
    if (auto* sound = SoundSystem::i()) sound->PlayClipAlias(OnClickSound);
  }
}

engine::Object& LocalizationText_Hyperlink::MakePiece(int number) {
  const std::string name = "Underline" + std::to_string(number);
  if (UnderlinePrefab) {
    // The prefab must not be a child of this object: Rebuild has just destroyed all of those.
    engine::Object& piece = UnderlinePrefab->Owner().Copy(&Owner());
    piece.name = name;
    piece.SetActive(true);
    return piece;
  }
  // A bar, and above it a click area as tall as the line of text.
  engine::Object& piece = engine::Object::Create(name, &Owner());
  piece.Add<engine::Image>();
  auto& underline = piece.Add<LocUnderline>();
  engine::Object& area = engine::Object::Create("Click", &piece);
  area.transform.anchorMin = {0, 0.5f};
  area.transform.anchorMax = {1, 0.5f};
  area.transform.pivot = {0.5f, 0};
  area.Add<engine::Blocker>();
  area.Add<engine::Button>().onClick.Add(&underline, &LocUnderline::click);
  underline.buttonRT = area;
  return piece;
}

void LocalizationText_Hyperlink::Rebuild() {
  // Comes before the early returns, so that the bars of an earlier text go even when the new one
  // has no links.
  Underline::ClearLines(Owner(), lines);
  if (underlined.empty()) return;
  const engine::TextLayout& layout = Layout();
  if (layout.fontSize <= 0) return;
  const auto styled = engine::ParseRichText(generatedText);

  // Each piece is the run of a link's characters that lies on one line.
  struct Piece {
    std::size_t line, first, end;
    const LinkIndexes* link;
  };
  std::vector<Piece> pieces;
  std::size_t line = 0;
  const std::size_t count = std::min(layout.characters.size(), styled.size());
  for (std::size_t i = 0; i < count; ++i) {
    while (line + 1 < layout.lines.size() && layout.lines[line + 1].start <= i) ++line;
    // A link's last position is the one after it, which is not its own.
    const auto owner = std::ranges::find_if(underlined, [&](const LinkIndexes& link) {
      return !link.index.empty() && static_cast<int>(i) >= link.index.front() &&
             static_cast<int>(i) < link.index.back();
    });
    if (owner == underlined.end()) continue;
    // A wrapped link gets a piece per line, and two links that touch get one each.
    if (pieces.empty() || pieces.back().line != line || pieces.back().link != &*owner ||
        pieces.back().end != i) {
      pieces.push_back({line, i, i, &*owner});
    }
    pieces.back().end = i + 1;
  }

  int number = 0;
  for (const Piece& piece : pieces) {
    const auto span = Underline::SpanOf(layout, piece.line, piece.first, piece.end);
    const int k = number++;
    if (!span) continue;
    // A link's first piece begins with its colour tag, so the size is taken from the first
    // character that is not a tag.
    std::size_t sized = piece.first;
    while (sized + 1 < piece.end && styled[sized].isTag) ++sized;
    const float r = styled[sized].size.value_or(layout.fontSize) / layout.fontSize;
    const float h = span->height;

    engine::Object& object = MakePiece(k);
    if (auto* image = object.Get<engine::Image>()) {
      image->sprite = lineSprite;
      image->color = kLinkColor;
    }
    // With h 50, lineWidth 1 and characters at half the layout's size, r is 0.5: the bar is 5
    // high, scaled to 2.5, and sits 25 below the top. At r 1.5 it is scaled to 7.5 and sits the
    // full 50 below.
    object.transform.scale = {1, r};
    object.transform.size = {span->right - span->left, lineWidth * h / 10};
    object.transform.SetLocalPosition(
        {(span->left + span->right) / 2, span->top - std::min(r, 1.0f) * h});
    if (auto* underline = object.Get<LocUnderline>()) {
      // The handle is tested at click time, as the text may be gone by then. Dividing h by an r
      // above 1 makes up for the vertical scale: 50 / 1.5 * 1.5 is 50 again.
      underline->Initialize(
          piece.link->link,
          [self = engine::Handle<LocalizationText_Hyperlink>(*this)](const std::string& link) {
            if (self) self->LinkClicked(link);
          },
          h / std::max(r, 1.0f));
    }
    lines.emplace_back(object);
  }
}

void LocalizationText_Hyperlink::ListFields(engine::FieldList& list) {
  LocalizationText::ListFields(list);
  list("lineWidth", lineWidth);
  list("lineSprite", lineSprite);
  list("UnderlinePrefab", UnderlinePrefab);
  list("OnClickSound", OnClickSound);
}

}  // namespace game
