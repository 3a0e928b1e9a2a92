/*
 * Keeps one identity for the process behind a mutex: Set checks the new values before it takes the
 * lock and replaces the whole struct, and Current returns a copy, so readers never see a
 * half-written mix.
 */
#include "platform/device/AppIdentity.h"

#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

std::mutex& IdentityMutex() {
    static std::mutex m;
    return m;
}

// Use the reference only while holding IdentityMutex.
AppIdentity& Stored() {
    static AppIdentity identity;
    return identity;
}

}  // namespace

AppIdentity AppIdentity::Current() {
    std::lock_guard lock(IdentityMutex());
    return Stored();
}

std::string AppIdentity::FolderNameProblem(std::string_view name) {
    if (name.empty()) return "it is empty";
    if (name == "." || name == "..") return "'" + std::string(name) + "' names no folder of its own";
    for (char c : name) {
        if (c == '/' || c == '\\') return "'" + std::string(name) + "' holds a path separator";
        // Without the cast, bytes of UTF-8 names are negative where char is signed and would count
        // as below 0x20.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "it holds a control character";
    }
    return {};
}

void AppIdentity::Set(const AppIdentity& identity) {
    if (std::string p = FolderNameProblem(identity.organization); !p.empty())
        throw std::invalid_argument("organization: " + p);
    if (std::string p = FolderNameProblem(identity.product); !p.empty())
        throw std::invalid_argument("productName: " + p);
    if (identity.appIdentifier.empty()) throw std::invalid_argument("appIdentifier: it is empty");
    if (identity.windowTitle.empty()) throw std::invalid_argument("windowTitle: it is empty");
    std::lock_guard lock(IdentityMutex());
    Stored() = identity;
}

}  // namespace engine
