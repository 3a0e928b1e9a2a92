#pragma once
// A click handler bound in a scene file: a target (an object, or one of its
// components), an operation name and an optional argument:
//   {"target": {"ref": 3, "component": "Shop"}, "operation": "Buy_Func", "arg": 5}
// A target object without a component receives the call as a message on all its
// components; an "arg" may also be a reference ({"ref": id}). A handler whose
// target has no such operation, or not for that argument, fails the load.
#include <string>

#include "platform/core/Reflection.h"

namespace engine {

struct ButtonCall {
    Ref<Object> target;
    std::string operation;
    Arg arg;
    Ref<Object> argObject;  // set when the argument is a reference

    // Calls the operation; logs (naming the target and the operation) when it
    // cannot be called. Returns whether it was called.
    bool Invoke() const;
    // Why the operation cannot be called now (naming the target and the
    // operation), or an empty text. Scene loading checks it for every handler.
    std::string Problem() const;
};

template <>
struct FieldTraits<ButtonCall> {
    static void Read(const Json& j, ButtonCall& v, ReadContext& ctx);
    static Json Write(const ButtonCall& v, WriteContext& ctx);
    static void Remap(ButtonCall& v, const RemapContext& ctx);
};

}  // namespace engine
