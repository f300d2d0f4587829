/*
 * Sorts addresses by what libcurl's URL parser makes of them, and adds query keys to them. Every
 * predicate asks one helper for a single part of the address; a malformed one yields an empty
 * string, which matches no scheme or host.
 */
#include "engine/net/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace eggshelf::url {
namespace {

/// One part of an address as the HTTP client will read it; empty when the address is malformed.
std::string PartOf(const std::string& address, CURLUPart part) {
  // Taking each char as unsigned keeps UTF-8 bytes above 127 from turning negative and passing for
  // blanks.
  if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; })) return {};
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  // The flag admits schemes that libcurl cannot transfer; without it a `market` address would fail
  // to parse.
  if (curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) ||
      curl_url_get(parsed.get(), part, &text, 0)) {
    return {};
  }
  std::string result = text;
  curl_free(text);
  return result;
}

}  // namespace

bool IsWeb(const std::string& address) {
  const std::string scheme = PartOf(address, CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https";
}

bool IsStore(const std::string& address) { return PartOf(address, CURLUPART_SCHEME) == "market"; }

bool IsPrivate(const std::string& address) {
  if (PartOf(address, CURLUPART_SCHEME) == "https") return true;
  // libcurl leaves the brackets on an IPv6 host, hence `[::1]` below.
  const std::string host = PartOf(address, CURLUPART_HOST);
  return IsWeb(address) && (host == "127.0.0.1" || host == "[::1]" || host == "localhost");
}

std::string WithQuery(const std::string& address, std::string_view key, const std::string& value) {
  char* escaped = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
  const char separator = address.find('?') == std::string::npos ? '?' : '&';
  std::string result = fmt::format("{}{}{}={}", address, separator, key, escaped ? escaped : "");
  curl_free(escaped);
  return result;
}

}  // namespace eggshelf::url
