#pragma once
// Reflection of stored fields and by-name operations.
//
// A reflected class (a component or a data asset) declares itself with
// BRINDLE_COMPONENT(Self, Base) / BRINDLE_DATA_ASSET(Self, Base) in its body,
// lists its stored fields and its by-name operations once, in
//
//     template <class V> void Reflect(V& v) {
//         v.Field("speed", speed);
//         v.Method("Attack_Func", &Self::Attack_Func);
//     }
//
// and is registered once in its .cpp with BRINDLE_REGISTER(Self). Scene
// loading, Instantiate, by-name dispatch and debug dumps all walk that one
// function. Base-class fields come first. Plain structs used as field types
// declare the same member template (fields only).
//
// Field types: bool, integers, float, double, std::string, enums (stored as
// numbers), Vector2/3/4, Color, Rect, std::vector and std::array of field
// types, Ref<T>, reflected structs, and any type with a FieldTraits
// specialization (assets add their own).
#include "platform/core/FieldTraits.h"
#include "platform/core/FieldVisitors.h"
#include "platform/core/MethodTable.h"
#include "platform/core/ReflectContext.h"
#include "platform/core/Reflectable.h"
