#pragma once
// The keys of music and effect records: plain numbers with a few named values.
#include "platform/core/Reflection.h"

namespace Brindle::FrameWork {

struct BgmType {
    static constexpr int None = -1;
    int ID = None;
    constexpr BgmType() = default;
    constexpr BgmType(int id) : ID(id) {}
    constexpr operator int() const { return ID; }
};

struct SfxType {
    static constexpr int None = 0;
    static constexpr int UI_Normal = 2000000000;
    int ID = None;
    constexpr SfxType() = default;
    constexpr SfxType(int id) : ID(id) {}
    constexpr operator int() const { return ID; }
};

namespace detail {
// A key is stored as its number.
template <class Key>
struct KeyFieldTraits {
    static void Read(const engine::Json& j, Key& v, engine::ReadContext& ctx) {
        if (!j.is_number_integer()) ctx.Fail("expected a key number, got " + engine::JsonText::Excerpt(j));
        v = Key(j.get<int>());
    }
    static engine::Json Write(const Key& v, engine::WriteContext&) { return v.ID; }
};
}  // namespace detail

}  // namespace Brindle::FrameWork

template <>
struct engine::FieldTraits<Brindle::FrameWork::BgmType>
    : Brindle::FrameWork::detail::KeyFieldTraits<Brindle::FrameWork::BgmType> {};
template <>
struct engine::FieldTraits<Brindle::FrameWork::SfxType>
    : Brindle::FrameWork::detail::KeyFieldTraits<Brindle::FrameWork::SfxType> {};
