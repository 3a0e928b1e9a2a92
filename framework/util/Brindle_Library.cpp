/*
 * Stateless helpers for turning text into numbers and back, working out dates and clock text,
 * placing transforms and rects, and simple 2D geometry. Overloads mostly convert their arguments
 * and hand over to one worker, so number casts meet in TruncateToInt, clock texts in ClockText and
 * single-axis moves in the PositionIn and SetPositionIn pair; a change to a worker reaches all its
 * callers. The random point helpers draw from the shared default generator, so each call advances
 * it for everyone else. Most transform and rect helpers use their pointers unchecked, so callers
 * must pass live objects.
 */
#include "framework/util/Brindle_Library.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "framework/util/Math_C.h"
#include "framework/util/StringBuilder_C.h"
#include "framework/util/WhiteSpace.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Mathf.h"
#include "platform/runtime/NumberParse.h"

namespace Brindle {

using engine::DateTime;
using engine::Format;
using engine::TimeSpan;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// ---- conversions and number text

int Brindle_Library::ToInt(std::string_view text, bool isCheckComma) {
    if (text.empty()) return 0;
    if (!isCheckComma) return engine::NumberParse::Int32(text);
    // Commas are dropped wherever they stand, so "1,234" and "12,34" both reach the parser as
    // 1234.
    std::string digits;
    digits.reserve(text.size());
    for (char c : text) {
        if (c != ',') digits += c;
    }
    return engine::NumberParse::Int32(digits);
}

float Brindle_Library::ToFloat(std::string_view text) {
    if (text.empty()) return 0;
    return engine::NumberParse::TryFloat(text).value_or(0.0f);
}

double Brindle_Library::ToDouble(std::string_view text) {
    if (text.empty()) return 0;
    return engine::NumberParse::TryDouble(text).value_or(0.0);
}

std::uint8_t Brindle_Library::ToByte(std::string_view text) {
    if (text.empty()) return 0;
    return engine::NumberParse::TryByte(text).value_or(0);
}

bool Brindle_Library::ToBool(std::string_view text) {
    // The match is exact: "true" in lower case, or " True" with a space, gives false.
    return text == "True" || text == "TRUE" || text == "T" || text == "1";
}

namespace {
// Truncated towards zero; values past the int range give its ends, NaN gives 0.
int TruncateToInt(double value) {
    // NaN fails both range tests below and would reach the cast, whose result is then undefined,
    // so it is sorted out first.
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined in C++. Both limits are exact as doubles.
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
}  // namespace

int Brindle_Library::ToInt(float value, bool isRound) {
    // Without rounding the fraction is cut off, so 2.7 gives 2 and -2.7 gives -2. With it, halves
    // go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return TruncateToInt(isRound ? engine::RoundHalfEven(value) : value);
}

int Brindle_Library::ToInt(double value, bool isRound) {
    return TruncateToInt(isRound ? engine::RoundHalfEven(value) : value);
}

// Takes a fraction and cuts off what is left after scaling: 0.256 becomes 25.6 and then 25.
int Brindle_Library::GetPercent_Func(float value) { return TruncateToInt(value * 100.0f); }

std::string Brindle_Library::GetPercentStr_Func(float value, int pointNumber, bool isContainPercent) {
    std::string text = ToString_Func(value * 100.0f, pointNumber);
    if (isContainPercent) text += "%";
    return text;
}

std::string Brindle_Library::ToString_Func(int value) { return Format::ToString(value, N0); }

std::string Brindle_Library::ToString_Func(float value, int pointNumber) {
    // Zero and negative counts share the first format, and anything above 3 takes Format_N4, so
    // asking for 7 places is the same as asking for 4.
    std::string_view format = pointNumber <= 0   ? Format_N0
                              : pointNumber == 1 ? Format_N1
                              : pointNumber == 2 ? Format_N2
                              : pointNumber == 3 ? Format_N3
                                                 : Format_N4;
    return Format::Composite(format, value);
}

std::string Brindle_Library::ToString_Second_Func(float value) {
    // Smaller values get more decimals: 12.3 uses none, 5 uses one and 0.5 uses two. Negative
    // values fail both tests and use two, whatever their size.
    return ToString_Func(value, value >= 10 ? 0 : value >= 1 ? 1 : 2);
}

std::string Brindle_Library::ToString_TensionTime_Func(float value) {
    return StringBuilder_C::GetTensionTime_Func(value);
}

std::string Brindle_Library::ToString_Fill_Func(int value, int fillZero) {
    // Formats twice: the inner call puts fillZero into Format_D to build the format, and the outer
    // call applies that to the value.
    return Format::ToString(value, Format::Composite(Format_D, fillZero));
}

bool Brindle_Library::IsNullOrWhiteSpace_Func(std::string_view text) { return WhiteSpace::IsBlank(text); }

// ---- dates and times

DateTime Brindle_Library::GetMidNight_Func(DateTime dt) { return dt.Date().AddDays(1); }

DateTime Brindle_Library::GetNextDayOfWeek_Func(DateTime dt, engine::DayOfWeek day) {
    // Adding 7 keeps the dividend from going negative, since % in C++ keeps the sign. From day
    // value 5 to day value 1 it gives (1 - 5 + 7) % 7 = 3 days.
    int days = (static_cast<int>(day) - static_cast<int>(dt.DayOfWeek()) + 7) % 7;
    // The same weekday means a full week ahead, so the result is always a later date, at 00:00.
    if (days == 0) days = 7;
    return dt.Date().AddDays(days);
}

DateTime Brindle_Library::GetNextBeginningOfMonth_Func(DateTime dt) {
    // Steps back to the 1st before adding the month, so a day such as the 31st never meets a
    // shorter month. 31 January gives 1 February, and the 1st itself gives the 1st of the
    // following month.
    return DateTime(dt.Year(), dt.Month(), 1, dt.Kind()).AddMonths(1);
}

DateTime Brindle_Library::GetAfterDay_Func(DateTime dt, int days, bool isMidnight) {
    DateTime after = dt.AddDays(days);
    // The midnight is the one that ends the day reached: from 10 March 15:00 with days = 1, it is
    // 12 March 00:00. With days = 0 it is the coming midnight.
    return isMidnight ? GetMidNight_Func(after) : after;
}

bool Brindle_Library::IsPassedDay_Func(DateTime dt, DateTime target) {
    if (target <= dt) return false;
    // One larger field is enough only because the target is already known to be later. From 31
    // January to 1 February the day falls but the month rises; from 31 December to 1 January only
    // the year rises.
    return dt.Day() < target.Day() || dt.Month() < target.Month() || dt.Year() < target.Year();
}

namespace {
// The clock text of hours (not limited to a day), minutes, seconds and milliseconds.
std::string ClockText(std::int64_t h, int m, int s, int ms, bool isIncludeMinuteToHour, bool isIncludeMilliSecond,
                      bool isIncludeHour, bool isIncludeSecondToMinute) {
    // Folds the hours into the minutes, and on request those into seconds: 2 h 5 min 7 s gives 125
    // minutes and 7 seconds, or 7507 seconds. isIncludeHour has no effect in this branch, and
    // isIncludeSecondToMinute has none outside it.
    if (isIncludeMinuteToHour) {
        const std::int64_t minutes = m + 60 * h;
        if (isIncludeSecondToMinute) {
            const std::int64_t seconds = minutes * 60 + s;
            return isIncludeMilliSecond ? Format::Composite(Brindle_Library::TimeFormat_Sms, seconds, ms)
                                        : Format::Composite(Brindle_Library::TimeFormat_S, seconds);
        }
        return isIncludeMilliSecond ? Format::Composite(Brindle_Library::TimeFormat_MSms, minutes, s, ms)
                                    : Format::Composite(Brindle_Library::TimeFormat_MS, minutes, s);
    }
    // Here the hours are dropped, not carried over, when isIncludeHour is false: 2 h 5 min 7 s
    // shows only 5 and 7.
    if (isIncludeMilliSecond) {
        return isIncludeHour ? Format::Composite(Brindle_Library::TimeFormat_HMSms, h, m, s, ms)
                             : Format::Composite(Brindle_Library::TimeFormat_MSms, m, s, ms);
    }
    return isIncludeHour ? Format::Composite(Brindle_Library::TimeFormat_HMS, h, m, s)
                         : Format::Composite(Brindle_Library::TimeFormat_MS, m, s);
}
}  // namespace

std::string Brindle_Library::ToString_HMS_Func(TimeSpan span, bool isIncludeHour, bool isIncludeMilliSecond) {
    // A span of a day or more shows its total hours ("25:30:00"), as a clock never would.
    const TimeSpan t(span.Ticks() < 0 ? 0 : span.Ticks());
    // Only the hours are a total; the other parts are what remains below them, so 25 h 30 min
    // gives 25 and 30. Negative spans were raised to zero above.
    return ClockText(t.Ticks() / TimeSpan::TicksPerHour, t.Minutes(), t.Seconds(), t.Milliseconds(), false,
                     isIncludeMilliSecond, isIncludeHour, false);
}

std::string Brindle_Library::ToString_HMS_Func(DateTime dt, bool isIncludeMilliSecond, bool isIncludeHour) {
    // The two flags come in the opposite order to the TimeSpan overload. Both are bool, so the
    // compiler does not notice a swap when a call changes from one type to the other.
    return ToString_Time_Func(dt, false, isIncludeMilliSecond, isIncludeHour, false);
}

std::string Brindle_Library::ToString_MS_Func(DateTime dt, bool isIncludeMilliSecond, bool isIncludeSecondToMinute) {
    // Hours are folded into minutes, so 02:05 counts as 125 minutes.
    return ToString_Time_Func(dt, true, isIncludeMilliSecond, false, isIncludeSecondToMinute);
}

DateTime Brindle_Library::ToDateTime_Func(TimeSpan span) {
    // The span becomes a point counted from the start of the calendar, with negative spans held at
    // that start. Hours wrap at a day: 25 hours reads back as hour 1 of the second day, so long
    // spans should be formatted through the TimeSpan overload.
    return DateTime(span.Ticks() < 0 ? 0 : span.Ticks());
}

std::string Brindle_Library::ToString_Time_Func(DateTime value, bool isIncludeMinuteToHour, bool isIncludeMilliSecond,
                                                bool isIncludeHour, bool isIncludeSecondToMinute) {
    return ClockText(value.Hour(), value.Minute(), value.Second(), value.Millisecond(), isIncludeMinuteToHour,
                     isIncludeMilliSecond, isIncludeHour, isIncludeSecondToMinute);
}

void Brindle_Library::LogPickError(int pickNum, int length) {
    engine::Log::Error("_pickNum : " + std::to_string(pickNum));
    engine::Log::Error("_arr.Length : " + std::to_string(length));
}

// ---- transforms, rects and 2D geometry

void Brindle_Library::SetDefault_Func(Transform* transform) {
    transform->SetLocalPosition(Vector3::Zero());
    // This sets the world rotation, while the calls around it set local values, so a turned parent
    // does not turn the object.
    transform->SetRotation(engine::Quaternion::Identity());
    transform->SetLocalScale(Vector3::One());
}

void Brindle_Library::LookAt_Func(Transform* transform, const Transform* target) {
    LookAt_Func(transform, target->Position().XY());
}

void Brindle_Library::LookAt_Func(Transform* transform, Vector2 target) {
    // Only x and y of the target count; its z is taken as 0, while the transform's own position is
    // passed whole.
    transform->SetRotation(Math_C::GetLookAt_Func(transform->Position(), Vector3(target.x, target.y, 0)));
}

float Brindle_Library::GetAngle_Func(const Transform* from, const Transform* target, bool isRelativeToRotate) {
    return Math_C::GetAngle_Func(from->Position().XY(), target->Position().XY(), isRelativeToRotate);
}

float Brindle_Library::GetAngle_Func(Vector3 from, Vector3 target, bool isRelativeToRotate) {
    return Math_C::GetAngle_Func(from.XY(), target.XY(), isRelativeToRotate);
}

float Brindle_Library::GetAngle_Func(Vector2 from, Vector2 target, bool isRelativeToRotate) {
    return Math_C::GetAngle_Func(from, target, isRelativeToRotate);
}

namespace {
// Reading and writing must use the same space. Otherwise the two coordinates a single-axis setter
// means to keep would shift by the parent's offset.
Vector3 PositionIn(const Transform* t, Space space) { return space == Space::Self ? t->LocalPosition() : t->Position(); }
void SetPositionIn(Transform* t, Vector3 p, Space space) {
    if (space == Space::Self) {
        t->SetLocalPosition(p);
    } else {
        t->SetPosition(p);
    }
}
}  // namespace

void Brindle_Library::SetPos_Func(Transform* transform, Vector3 pos, Space space) { SetPositionIn(transform, pos, space); }

void Brindle_Library::SetPosX_Func(Transform* transform, float x, Space space) {
    Vector3 p = PositionIn(transform, space);
    p.x = x;
    SetPositionIn(transform, p, space);
}

void Brindle_Library::SetPosY_Func(Transform* transform, float y, Space space) {
    Vector3 p = PositionIn(transform, space);
    p.y = y;
    SetPositionIn(transform, p, space);
}

void Brindle_Library::SetPosZ_Func(Transform* transform, float z, Space space) {
    Vector3 p = PositionIn(transform, space);
    p.z = z;
    SetPositionIn(transform, p, space);
}

void Brindle_Library::SetRotZ_Func(Transform* transform, float angle, Space space) {
    if (space == Space::Self) {
        // The x and y angles are set to 0 too; unlike the position setters, nothing of the old
        // rotation is kept.
        transform->SetLocalEulerAngles({0, 0, angle});
    } else {
        transform->SetEulerAngles({0, 0, angle});
    }
}

void Brindle_Library::SetScale_Func(Transform* transform, float v) { transform->SetLocalScale({v, v, v}); }

void Brindle_Library::SetScaleUp_Func(Transform* transform, float v) {
    Vector3 s = transform->LocalScale();
    // "Up" is the y axis and, in the next method, "Right" is the x axis; the other two factors are
    // written back as read.
    s.y = v;
    transform->SetLocalScale(s);
}

void Brindle_Library::SetScaleRight_Func(Transform* transform, float v) {
    Vector3 s = transform->LocalScale();
    s.x = v;
    transform->SetLocalScale(s);
}

float Brindle_Library::GetDistance_Func(const Transform* a, const Transform* b) {
    return Vector2::Distance(a->Position().XY(), b->Position().XY());
}

float Brindle_Library::GetDistance_Func(const Transform* a, Vector2 b) {
    return Vector2::Distance(a->Position().XY(), b);
}

std::string Brindle_Library::GetPath_Func(const Transform* transform) {
    std::vector<const Transform*> chain;
    // The chain is gathered from the object up to its root and then read backwards, giving "Root /
    // Panel / Button". A null transform gives an empty text.
    for (const Transform* t = transform; t; t = t->Parent()) chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += " / ";
        path += (*it)->gameObject()->name;
    }
    return path;
}

void Brindle_Library::SetParent_Func(Transform* transform, Transform* parent, Vector3 localPos, Vector3 localScale) {
    // The parent comes first because the local position and scale below are relative to it and
    // replace what the move left there. The rotation is not written, so it stays as SetParent
    // leaves it.
    transform->SetParent(parent, true);
    transform->SetLocalPosition(localPos);
    transform->SetLocalScale(localScale);
}

bool Brindle_Library::TryFind_Func(const Transform* transform, std::string_view childNameStr, Transform*& child) {
    // The out parameter is overwritten even on failure, so a child found earlier is lost and
    // becomes null.
    child = transform->Find(childNameStr);
    return child != nullptr;
}

engine::RectTransform* Brindle_Library::GetRtrf_Func(const engine::Component* component) {
    // Null has two meanings here: there was no component, or its transform is not a RectTransform.
    return component ? dynamic_cast<engine::RectTransform*>(component->transform()) : nullptr;
}

engine::Color Brindle_Library::GetGradientColor_Func(engine::Color color, float value) {
    // Blends from white at 0 to the colour at 1, always fully opaque. A channel of 0.2 at value
    // 0.5 gives 1 - 0.8 * 0.5 = 0.6. The value is not clamped, so one above 1 can push channels
    // below 0.
    return {1 - (1 - color.r) * value, 1 - (1 - color.g) * value, 1 - (1 - color.b) * value, 1};
}

void Brindle_Library::SetHeight_Func(engine::RectTransform* rect, float height) {
    // Pins the rect to the parent's top edge over its full width. With the x anchors apart, a size
    // delta of 0 means the parent's width; with the y anchors together, the delta is the height
    // itself.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, height});
}

void Brindle_Library::SetStretch_Func(engine::RectTransform* rect, bool isScaleReset) {
    // This also clears z, which the two-component anchored position below cannot reach.
    rect->SetLocalPosition(Vector3::Zero());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    if (isScaleReset) rect->SetLocalScale(Vector3::One());
}

Vector2 Brindle_Library::GetAnchor_Func(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft: return {0, 1};
        case Pivot::Top: return {0.5f, 1};
        case Pivot::TopRight: return {1, 1};
        case Pivot::Left: return {0, 0.5f};
        case Pivot::Center: return {0.5f, 0.5f};
        case Pivot::Right: return {1, 0.5f};
        case Pivot::BottomLeft: return {0, 0};
        case Pivot::Bottom: return {0.5f, 0};
        case Pivot::BottomRight: return {1, 0};
        case Pivot::None: break;
    }
    // None and values outside the enum share the bottom-left corner, so a caller cannot tell them
    // from BottomLeft.
    return {0, 0};
}

void Brindle_Library::SetAnchor_Func(engine::RectTransform* rect, Pivot pivot) {
    Vector2 a = GetAnchor_Func(pivot);
    // Equal anchors make a single point, so the rect keeps its own size when the parent is
    // resized.
    SetAnchor_Func(rect, a, a);
}

void Brindle_Library::SetAnchor_Func(engine::RectTransform* rect, Vector2 anchorMin, Vector2 anchorMax) {
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
}

float Brindle_Library::GetScrollRtrfHeightDynamic_Func(int elemNum, int columnNum, float elemHeight, int& rowNum) {
    if (columnNum > 0) {
        // A partly filled last row counts as a whole one: 10 elements in 3 columns need 3 + 1 = 4
        // rows. Zero or negative columns mean one element per row, which also avoids dividing by
        // zero.
        rowNum = elemNum / columnNum + (elemNum % columnNum != 0 ? 1 : 0);
    } else {
        rowNum = elemNum;
    }
    return static_cast<float>(rowNum) * elemHeight;
}

float Brindle_Library::SetScrollRtrfHeightDynamic_Func(engine::RectTransform* rect, int elemNum, int columnNum,
                                                       float elemHeight, float moreUnderSpaceY, int& rowNum) {
    float height = GetScrollRtrfHeightDynamic_Func(elemNum, columnNum, elemHeight, rowNum);
    SetHeight_Func(rect, height + moreUnderSpaceY);
    // Returns the height of the rows alone, although the rect also got the extra space: 4 rows of
    // 100 with 50 below set 450 and return 400.
    return height;
}

float Brindle_Library::SetScrollRtrfHeightDynamic_Func(engine::RectTransform* rect, int elemNum, float scrollWidth,
                                                       float elemWidth, float elemHeight, float moreUnderSpaceY,
                                                       int& rowNum) {
    // Counts the whole elements that fit side by side, with no gaps: 350 over 100 gives 3. An
    // element wider than the scroll area gives 0, which the row count treats as a single column.
    int columns = elemWidth > 0 ? static_cast<int>(scrollWidth / elemWidth) : 0;
    return SetScrollRtrfHeightDynamic_Func(rect, elemNum, columns, elemHeight, moreUnderSpaceY, rowNum);
}

bool Brindle_Library::CheckInside_Func(Vector2 point, Vector2 min, Vector2 max) {
    // Points on the edge count as inside. The corners must be in order on both axes; a swapped
    // pair contains no point.
    return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
}

bool Brindle_Library::CheckInside_Func(Vector2 point, const Transform* min, const Transform* max) {
    return CheckInside_Func(point, min->Position().XY(), max->Position().XY());
}

bool Brindle_Library::CheckClose_Func(Vector2 point, Vector2 target, float distance) {
    return Vector2::Distance(point, target) <= distance;
}

bool Brindle_Library::CheckClose_Func(Vector2 point, const Transform* target, float distance) {
    return CheckClose_Func(point, target->Position().XY(), distance);
}

bool Brindle_Library::CheckDistance_Func(Vector3 a, Vector3 b, float innerDist) {
    // Comparing squares saves the square root. It also removes the sign, so an innerDist of -3
    // acts like 3, whereas a negative distance in CheckClose_Func never matches.
    return (a - b).SqrMagnitude() <= innerDist * innerDist;
}

bool Brindle_Library::CheckDistance_Func(Vector2 a, Vector2 b, float innerDist) {
    return (a - b).SqrMagnitude() <= innerDist * innerDist;
}

Vector2 Brindle_Library::GetRandX_Func(Vector2 point, float minX, float maxX) {
    return {engine::Random::Default().Range(minX, maxX), point.y};
}

Vector2 Brindle_Library::GetRandY_Func(Vector2 point, float minY, float maxY) {
    return {point.x, engine::Random::Default().Range(minY, maxY)};
}

Vector2 Brindle_Library::GetRand_Func(Vector2, float minX, float maxX, float minY, float maxY) {
    float x = engine::Random::Default().Range(minX, maxX);
    float y = engine::Random::Default().Range(minY, maxY);
    // The bounds are final coordinates, not offsets from a point.
    return {x, y};
}

Vector2 Brindle_Library::GetRand_Func(Vector2 point) {
    // A point within about 0.00001 of the origin counts as the origin and uses up no random
    // numbers. Other points give a place in the box between the origin and the point.
    if (point.SqrMagnitude() <= 1e-5f * 1e-5f) return {0, 0};
    float x = engine::Random::Default().Range(0.0f, point.x);
    float y = engine::Random::Default().Range(0.0f, point.y);
    return {x, y};
}

Vector2 Brindle_Library::GetCircumferencePos_Func(Vector2 center, float radius, float angle) {
    // Turns a compass-like angle into the usual one: 0 is straight up and angles grow clockwise.
    // With radius 2, angle 0 lies 2 above the centre and angle 90 lies 2 to its right.
    const float rad = (90.0f - angle) * engine::Mathf::Deg2Rad;
    return {center.x + std::cos(rad) * radius, center.y + std::sin(rad) * radius};
}

Vector2 Brindle_Library::GetCircumferencePos_Func(Vector2 center, float radius) {
    // Picks a place on the circle's edge, not within it, since only the angle is random.
    return GetCircumferencePos_Func(center, radius, engine::Random::Default().Range(0.0f, 360.0f));
}

}  // namespace Brindle
