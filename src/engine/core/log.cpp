/*
 * Passes log lines to the registered sinks and makes outside text fit to print. One mutex guards
 * the sink list and is held while receivers run, which keeps lines from different threads apart.
 * Escaping walks the text one UTF-8 character at a time, copying the valid printable ones and
 * spelling out the rest byte by byte.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eggshelf {
namespace {

// Recursive, so that a receiver that logs on its own thread doesn't deadlock.
std::recursive_mutex mutex;
// Points at the `receiver_` members of living sinks, called in order of registration.
std::vector<const LogSink::Receiver*> receivers;

/// The length of the UTF-8 character that begins the text, or 0 when it begins with none. The
/// second byte also rules out the overlong forms, the surrogates and what lies past U+10FFFF.
size_t CharacterLength(std::string_view text) {
  // The text must not be empty. Leads 0xC0 and 0xC1 could only begin overlong forms, and 0x80 to
  // 0xBF only continue a character, so all of them give 0.
  const auto lead = static_cast<unsigned char>(text.front());
  const size_t length = lead < 0x80                   ? 1
                        : lead >= 0xC2 && lead < 0xE0 ? 2
                        : lead >= 0xE0 && lead < 0xF0 ? 3
                        : lead >= 0xF0 && lead < 0xF5 ? 4
                                                      : 0;
  // A character cut off by the end of the text is invalid, and this keeps the loop below within
  // bounds.
  if (length > text.size()) return 0;
  // Only four leads narrow the second byte: after 0xE0 it starts at 0xA0, after 0xF0 at 0x90,
  // after 0xED it ends at 0x9F and after 0xF4 at 0x8F.
  const unsigned char least = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned char most = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if (next < (i == 1 ? least : 0x80) || next > (i == 1 ? most : 0xBF)) return 0;
  }
  return length;
}

/// The controls of ASCII, and those after it (U+0080 to U+009F), which some terminals obey too.
bool IsControl(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  // U+0080 to U+009F are encoded as 0xC2 followed by 0x80 to 0x9F; from 0xA0 on the characters are
  // printable.
  return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

void AppendEscaped(std::string& text, char byte) {
  switch (byte) {
    case '\n':
      text += "\\n";
      return;
    case '\r':
      text += "\\r";
      return;
    case '\t':
      text += "\\t";
      return;
    default:
      text += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
  }
}

}  // namespace

std::string EscapeControls(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty()) {
    const size_t length = CharacterLength(text);
    // An invalid byte is taken alone, so the loop always advances and tries again at the very next
    // byte.
    const std::string_view character = text.substr(0, std::max<size_t>(length, 1));
    if (length == 0 || IsControl(character)) {
      for (const char byte : character) AppendEscaped(escaped, byte);
    } else {
      escaped += character;
    }
    text.remove_prefix(character.size());
  }
  return escaped;
}

void WriteLog(LogLevel level, std::string_view message) {
  const std::lock_guard lock(mutex);
  if (receivers.empty() && level != LogLevel::Info) fmt::print(stderr, "{}\n", message);
  for (const LogSink::Receiver* receiver : receivers) (*receiver)(level, message);
}

LogSink::LogSink(Receiver receiver) : receiver_(std::move(receiver)) {
  const std::lock_guard lock(mutex);
  receivers.push_back(&receiver_);
}

LogSink::~LogSink() {
  // Waits for a line being delivered on another thread, so no receiver is called once its sink is
  // gone.
  const std::lock_guard lock(mutex);
  std::erase(receivers, &receiver_);
}

}  // namespace eggshelf
