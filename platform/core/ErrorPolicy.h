#pragma once
// How the engine, the framework and the game meet errors. One rule per kind:
//
// 1. Bad data (a scene, template, data asset, sprite side file, clip, save
//    text, input script) throws when it is loaded, and the message says where:
//    file, object, component, field or key (SceneError, AssetError and the
//    loaders' own errors). Nothing is dropped silently and nothing half-built
//    stays behind.
// 2. Misuse at run time (a null target, an unknown name, a value out of range
//    passed by code) logs one line "Class::Method: what went wrong" and returns,
//    leaving everything as it was. BRINDLE_RETURN_IF below writes it.
// 3. Broken invariants, which no input can cause, are asserts.
// 4. A callback into game code (a lifecycle hook, a sequence, a service's
//    frame phase, a click handler) that throws is logged with who and what
//    failed and the frame goes on; any exception kind, not only std::exception.
#include <string>

#include "platform/runtime/Log.h"

// When `condition` holds: logs "where: what" as an error and returns from the
// calling function (with the value given after `what`, if any).
//   BRINDLE_RETURN_IF(!target, "Tween_C::OnPunch_Func", "the transform is null");
//   BRINDLE_RETURN_IF(index < 0, "List::At", "index " + std::to_string(index), nullptr);
#define BRINDLE_RETURN_IF(condition, where, what, ...)                \
    do {                                                              \
        if (condition) {                                              \
            ::engine::Log::Error(std::string(where) + ": " + (what)); \
            return __VA_ARGS__;                                       \
        }                                                             \
    } while (false)
