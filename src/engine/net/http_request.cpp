/*
 * Performs one HTTP transfer with libcurl on a thread of its own and leaves either a body or an
 * error text. The constructor rejects other addresses at once, and otherwise starts Run, which
 * sets up the transfer and sorts its outcome. Receive gathers the answer as it arrives and
 * enforces the size limit. Stopping the thread ends the transfer early, as an error.
 */
#include "engine/net/http_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

#include "engine/net/url.h"

namespace eggshelf {
namespace {

constexpr const char* kWebProtocols = "http,https";
constexpr int kPollMilliseconds = 500;

template <typename T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

/// Runs one transfer to its end, or until asked to stop.
CURLcode Transfer(CURL* easy, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  // Cuts the poll below short, so a stop needn't wait up to 500 ms. Declared after `multi`, it is
  // unregistered before that handle is freed.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), easy);
  int running = 1;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
         running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int remaining = 0;
  const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining);
  // No message means that the transfer did not finish, as after a stop. The result is copied out
  // because removing the handle invalidates the message.
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

}  // namespace

HttpRequest::HttpRequest(std::string address, HttpOptions options)
    : url_(std::move(address)), options_(std::move(options)) {
  if (!url::IsWeb(url_)) {
    error_ = "Not an http or https address";
    done_ = true;
    return;
  }
  // A static local, so curl is initialised once, before the first worker starts.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  worker_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void HttpRequest::Run(const std::stop_token& stop) {
  // Curl keeps only a pointer to the list. Declared before the handle, it is freed after it.
  const Owned<curl_slist, curl_slist_free_all> headers(
      curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8"));
  const Owned<CURL, curl_easy_cleanup> handle(curl_easy_init());
  CURL* easy = handle.get();
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                   options_.httpsRedirectsOnly ? "https" : kWebProtocols);
  // With no redirects allowed, a 302 is not followed and ends as an error by its status.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, options_.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeoutSeconds * 1000));
  // Keeps curl from using signals for timeouts, which would not suit a process with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  if (options_.jsonBody) {
    // Makes the request a POST. Curl doesn't copy the text, so `options_` must stay unchanged
    // during the transfer.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, options_.jsonBody->c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
  }

  const CURLcode result = Transfer(easy, stop);
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  // Curl reports this when Receive takes fewer bytes than it was given.
  isTooLong_ = result == CURLE_WRITE_ERROR;
  if (isTooLong_) {
    error_ = fmt::format("The answer is longer than {} bytes", options_.maxBytes);
  } else if (result != CURLE_OK) {
    error_ = curl_easy_strerror(result);
  } else if (status / 100 != 2) {
    error_ = fmt::format("HTTP status {}", status);
  }
  // A partial answer, or the page that came with a 404, is never left beside an error.
  if (!error_.empty()) body_.clear();
  // Set last, when the body and the error have their final values.
  done_ = true;
}

size_t HttpRequest::Receive(char* data, size_t size, size_t count, void* request) {
  HttpRequest& self = *static_cast<HttpRequest*>(request);
  const size_t bytes = size * count;
  // Refuses the whole chunk, which makes curl abort. With a limit of 1000 and 900 bytes held, 100
  // more still fit but 101 do not.
  if (self.body_.size() + bytes > self.options_.maxBytes) return 0;
  self.body_.append(data, bytes);
  return bytes;
}

}  // namespace eggshelf
