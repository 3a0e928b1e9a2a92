#pragma once
// The share a gauge shows: value / max, with 0 for a max of 0 (an empty gauge,
// never a NaN that would poison the fill and its tweens).
namespace Brindle::UI {

inline float GaugePer(float _value, float _max) { return _max == 0 ? 0.0f : _value / _max; }

}  // namespace Brindle::UI
