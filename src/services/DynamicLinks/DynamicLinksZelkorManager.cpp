/*
 * Turns a text into a link and a received link back into its text. CreateLink enciphers the
 * payload, writes the cipher bytes as decimal numbers, puts them behind the prefix in a content
 * link and asks the link service for a short form of it. A received link passes from the service's
 * handler through TreatLink and DecodePayload, which undo those steps in reverse, to the listeners
 * of OnDynamicLinkRecieved. The handler is subscribed only when the service gate is valid, and is
 * taken off when the component is disabled or destroyed.
 */
#include "services/DynamicLinks/DynamicLinksZelkorManager.h"

#include <charconv>

#include "GameFlow/GameFlow_RadaLink.h"
#include "GameFlow/RadaLink/RadaLinkManager.h"
#include "core/Saves/CipherSettings.h"
#include "core/Saves/Rijndael.h"
#include "core/Trace.h"
#include "platform/Device.h"
#include "platform/LinkService.h"
#include "platform/Uri.h"
#include "services/Gate/Firebase_Template.h"

namespace game::DynamicLinksZelkor {
namespace {

using Service = platform::LinkService;
using Answer = Service::ShortLinkAnswer;

/// Far more than a link of this game needs (a puzzle of 1,024 bytes and a name, six characters a
/// byte), and little enough to read at once.
constexpr std::size_t kMaxLinkLength = 16384;

std::string ContentBase() {
  return std::string(DynamicLinksZelkorManager::CONTENT_LINK_URL_DOMAIN);
}

// The completed case returns from inside the switch, so what follows it handles failures only and
// one answer never reaches both callbacks. A fault with the error "timeout" is passed on as "DL:
// Faulted => timeout".
void Answered(const Answer& answer, const std::function<void(ShortLinkResult)>& onLinkCompleted,
              const std::function<void(std::string)>& onFaulted) {
  std::string failure;
  switch (answer.outcome) {
    case Answer::Outcome::Cancelled:
      failure = "DL: GetShortLink canceled";
      break;
    case Answer::Outcome::Faulted:
      failure =
          answer.error.empty() ? "DL: GetShortLink faulted" : "DL: Faulted => " + answer.error;
      break;
    case Answer::Outcome::Completed:
      Trace::Log("DL: ShortLink: " + answer.url);
      for (const std::string& warning : answer.warnings) {
        Trace::LogWarning("DL: short warning => " + warning);
      }
      if (onLinkCompleted) onLinkCompleted({answer.url, answer.warnings});
      return;
  }
  Trace::LogError(failure);
  if (onFaulted) onFaulted(failure);
}

}  // namespace

void DynamicLinksZelkorManager::Initialize() {
  ClearAndroidData();
  if (Firebase_Template::DependenciesValid) return SubscribeToService();
  Firebase_Template::OnDependenciesValid.Add(this, &DynamicLinksZelkorManager::SubscribeToService);
}

void DynamicLinksZelkorManager::SubscribeToService() {
  // Makes the wait for the gate a single one: a later check that raises the signal again does not
  // subscribe a second time.
  Firebase_Template::OnDependenciesValid.RemoveAll(this);
  // The handler keeps a handle and tests it on each link, so a link that arrives after the
  // component has gone is dropped.
  const engine::Handle<DynamicLinksZelkorManager> self(this);
  Service::Current().Subscribe(std::string(CONTAINER_LINK), [self](const std::string& url) {
    if (self) self->OnDynamicLink(url);
  });
}

void DynamicLinksZelkorManager::OnDynamicLink(const std::string& url) { TreatLink(url); }

void DynamicLinksZelkorManager::CreateLink(const std::string& prefix, const std::string& payload,
                                           std::function<void(ShortLinkResult)> onLinkCompleted,
                                           std::function<void(std::string)> onFaulted) {
  // Without a connection the failure is reported before CreateLink returns, and nothing is
  // enciphered.
  if (!platform::Device::Current().reachable) {
    if (onFaulted) onFaulted("No internet");
    return;
  }
  Trace::Log("DL: Generating Long");
  std::string contentLink;
  try {
    // An exception from this block, including the one for an empty cipher result, ends in
    // onFaulted with its text, and no request is sent.
    const auto bytes = Rijndael::Encrypt(payload, CipherSettings::Require().Password);
    // Sending the payload in the clear would give away what the cipher is for.
    if (!bytes) throw std::runtime_error("DL: the payload cannot be encrypted");
    const std::string code = Code(*bytes);
    // The numbers are joined by "%", which has a meaning of its own in an address, so they are
    // escaped: the bytes 72 and 105 become "72%105" and then "72%25105". The prefix goes in
    // unescaped and must not contain "=", since DecodePayload splits at the first one.
    contentLink = ContentBase() + "?" + prefix + "=" + platform::Uri::Escape(code);
    Trace::Log("DL: " + ContentBase() + "?" + prefix + "=" + code);
  } catch (const std::exception& error) {
    if (onFaulted) onFaulted(error.what());
    return;
  }
  const std::string longLink =
      Service::BuildLongLink({.deepLink = contentLink,
                              .domain = std::string(CONTAINER_LINK),
                              .androidPackage = std::string(BUNDLE_ID),
                              .androidMinimumVersion = MINIMUN_APP_VERSION});
  Trace::Log("DL: Long " + longLink);
  // Both callbacks move into the handler, because the answer may come after this method has
  // returned.
  Service::Current().RequestShortLink(
      longLink, Service::PathLength::Unguessable,
      [onLinkCompleted = std::move(onLinkCompleted), onFaulted = std::move(onFaulted)](
          const Answer& answer) { Answered(answer, onLinkCompleted, onFaulted); });
}

void DynamicLinksZelkorManager::TreatLink(const std::string& link) {
  // A foreign link is passed over without a log line, and the length is tested before any decoding
  // work is done.
  if (!link.starts_with(CONTENT_LINK_URL_DOMAIN)) return;
  if (link.size() > kMaxLinkLength) {
    Trace::LogWarning("DL: a received link is too long to be one of ours");
    return;
  }
  const auto decoded = DecodePayload(link);
  if (!decoded) return;
  const auto& [prefix, payload] = *decoded;
  Trace::Log("Received DL [Firing] " + prefix + " " + payload);
  OnDynamicLinkRecieved.Emit(prefix, payload);
}

// Once the base is removed, "g=72%25105" splits into the prefix "g" and "72%25105", which is
// unescaped to "72%105", decoded to the bytes 72 and 105, and deciphered. A link without "=" or an
// exception on the way gives nullopt, and TreatLink then tells no listener.
std::optional<std::pair<std::string, std::string>> DynamicLinksZelkorManager::DecodePayload(
    const std::string& args) {
  const std::string base = ContentBase() + "?";
  std::string rest = args;
  // The search goes on from the place of the removal, so a second base directly behind the first
  // is removed too.
  for (std::size_t at = rest.find(base); at != rest.npos; at = rest.find(base, at)) {
    rest.erase(at, base.size());
  }
  const std::size_t equals = rest.find('=');
  if (equals == rest.npos) return std::nullopt;
  try {
    const std::string bytes =
        Decode(platform::Uri::Unescape(std::string_view(rest).substr(equals + 1)));
    std::string payload = Rijndael::Decrypt(bytes, CipherSettings::Require().Password);
    return std::pair(rest.substr(0, equals), std::move(payload));
  } catch (const std::exception& error) {
    Trace::LogError(std::string("DL ZelkorManager: Error while decoding payload: ") + error.what());
    return std::nullopt;
  }
}

std::string DynamicLinksZelkorManager::Code(std::string_view bytes) {
  std::string code;
  // A byte takes at most three digits and one "%", so the text never outgrows this reservation.
  code.reserve(bytes.size() * 4);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) code += '%';
    // Where char is signed, the byte 233 would be written as -23 without the cast, and Decode
    // would skip it.
    code += std::to_string(static_cast<unsigned char>(bytes[i]));
  }
  return code;
}

std::string DynamicLinksZelkorManager::Decode(std::string_view text) {
  std::string bytes;
  while (true) {
    // Without a further "%", find gives npos, and the minimum makes the rest of the text the last
    // piece.
    const std::size_t end = std::min(text.find('%'), text.size());
    const std::string_view piece = text.substr(0, end);
    unsigned value = 0;
    const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The number must fill its whole piece: "72%%12a%256%105" gives only the bytes 72 and 105, as
    // the empty piece, the one with a letter and the one above 255 are skipped.
    if (!piece.empty() && error == std::errc() && last == piece.data() + piece.size() &&
        value <= 255) {
      bytes += static_cast<char>(value);
    }
    // This test must come before the removal below, which would otherwise go past the end of the
    // view.
    if (end == text.size()) return bytes;
    text.remove_prefix(end + 1);
  }
}

void DynamicLinksZelkorManager::ClearAndroidData() { Service::Current().ClearPending(); }

void DynamicLinksZelkorManager::OnUpdate() { Service::Current().Poll(); }

// Runs on gaining the focus as well as on losing it.
void DynamicLinksZelkorManager::OnFocusChanged(bool) { ClearAndroidData(); }

void DynamicLinksZelkorManager::OnDisabled() {
  Firebase_Template::OnDependenciesValid.RemoveAll(this);
  Service::Current().Unsubscribe();
}

// Takes the same way out as disabling, so that neither the gate's signal nor the service is left
// with an entry for this component.
void DynamicLinksZelkorManager::OnDestroyed() { OnDisabled(); }

void DynamicLinksZelkorInitializer::Initialize(const ZelkorInitParameters& parameters) {
  parameters.gameObject->Add<DynamicLinksZelkorManager>().Initialize();
  GameFlow_RadaLink::Initialize();
  parameters.gameObject->Add<RadaLinkManager>().Initialize();
  // The module reports ready without waiting for the gate, so links may still be unsubscribed at
  // this point.
  if (parameters.Callback) parameters.Callback();
}

}  // namespace game::DynamicLinksZelkor
