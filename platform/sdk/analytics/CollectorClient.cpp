/*
 * Sends one JSON body as a blocking HTTP POST and hands the outcome back as a value. Post builds a
 * fresh curl handle for each call, and while the transfer runs curl polls the caller's abort flag
 * through Progress and drops the response body through Discard. The curl result then becomes
 * either an error text or an HTTP status. In the browser build Post only returns an error.
 */
#include "platform/sdk/analytics/CollectorClient.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <memory>
#include <mutex>

#include "platform/device/AppIdentity.h"
#include "platform/device/BuildInfo.h"

namespace engine {
#ifdef __EMSCRIPTEN__
// A page has no libcurl; the events stay queued and say why each time they are tried.
CollectorReply CollectorClient::Post(const std::string&, std::string_view, const std::atomic<bool>&) {
    CollectorReply reply;
    reply.error = "no upload from the browser build";
    return reply;
}
#else
namespace {

// Returning fewer bytes than curl passed in would fail the transfer; with no write function, curl
// would print the body to stdout.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

int Progress(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

}  // namespace

CollectorReply CollectorClient::Post(const std::string& url, std::string_view json, const std::atomic<bool>& abort) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    CollectorReply reply;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        reply.error = "cannot start an HTTP request";
        return reply;
    }
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    // No "Expect: 100-continue" round trip before the body.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));
    std::string agent = AppIdentity::Current().product + "/" + std::string(BuildInfo::kVersion);
    char error[CURL_ERROR_SIZE] = {};

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_USERAGENT, agent.c_str());
    // The view need not end in a null byte, so the length is given. Curl does not copy the body:
    // json must stay alive until curl_easy_perform returns.
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json.size()));
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, json.data());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Discard);
    // Curl calls Progress only when this is 0.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &abort);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);

    CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        reply.error = error[0] ? error : curl_easy_strerror(rc);
        return reply;
    }
    // Error statuses count as answered too: a 503, or a 302 that is not followed, comes back with
    // its code and an empty error.
    reply.answered = true;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
}

#endif

}  // namespace engine
