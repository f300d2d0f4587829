#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>

namespace eggshelf {

struct HttpOptions {
  float timeoutSeconds = 5.f;
  size_t maxBytes = 1 << 20;  ///< A longer answer is an error.
  int maxRedirects = 5;
  bool httpsRedirectsOnly = false;
  std::optional<std::string> jsonBody = {};  ///< Makes the request a POST.
};

/// One http or https request, run on its own thread from construction; poll `done()`.
/// Certificates are checked. Destroying it abandons the transfer at once.
class HttpRequest {
 public:
  explicit HttpRequest(std::string address, HttpOptions options = {});

  bool done() const { return done_; }
  /// Once done: empty on success.
  const std::string& error() const { return error_; }
  /// Once done: the whole answer, or nothing after an error.
  const std::string& body() const { return body_; }
  /// Once done: the answer was cut off at `maxBytes`.
  bool isTooLong() const { return isTooLong_; }

 private:
  void Run(const std::stop_token& stop);
  static size_t Receive(char* data, size_t size, size_t count, void* request);

  const std::string url_;
  const HttpOptions options_;
  std::string body_;
  std::string error_;
  bool isTooLong_ = false;
  std::atomic<bool> done_ = false;
  std::jthread worker_;  // Last, so that it is joined before the rest goes.
};

}  // namespace eggshelf
