/*
 * Numbers objects upwards from 1 and clears the shared liveness flag on destruction.
 */
#include "platform/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : liveness_(std::make_shared<detail::Liveness>()), instanceId_(nextId++) {}

Object::~Object() { liveness_->alive = false; }

}  // namespace engine
