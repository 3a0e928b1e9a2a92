/*
 * Arithmetic, comparison and text for a non-negative number held as five base-1000 groups under a
 * movable top index. Constructors, parsing, sums, products and quotients feed groups to AddGroup,
 * which carries upward and moves the window. Differences go through SubGroup, which borrows from
 * above and clears a number that would turn negative. Comparison and text rely on a non-zero top
 * group unless the number is 0, so a subtraction must end in Normalize. Cached powers share one
 * map, which Initialize has to create before a key can be found.
 */
#include "framework/numbers/Infinite.h"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "framework/numbers/DigitText.h"
#include "framework/numbers/FloatSplit.h"
#include "framework/numbers/GroupParser.h"
#include "framework/numbers/InfiniteSystemManager.h"
#include "framework/numbers/Vast.h"
#include "framework/util/Brindle_Library.h"
#include "platform/runtime/Format.h"

namespace Brindle::Infinite {

using Brindle::Vast::DigitText;
using Brindle::Vast::FloatSplit;

namespace {

// Goes from the top group down, so the window is placed first and groups more than four below it
// are ignored by AddGroup. groups[0] is the units group, hence index g + 1.
void AddSplit(Infinite& v, const FloatSplit& s) {
    for (int g = s.groupCount - 1; g >= 0; --g) v.AddGroup(s.groups[static_cast<size_t>(g)], g + 1);
    v.AddGroup(s.thousandths, 0);
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

Infinite::Infinite(int value) {
    if (value > 0) AddGroup(value, 1);
}

Infinite::Infinite(float value) : Infinite(value, true) {}

Infinite::Infinite(float value, bool isQuickCalculating) {
    AddSplit(*this, FloatSplit::Split(value, isQuickCalculating));
}

// The last element is the units group, so {12, 345} is 12,345. The index comes from the full size
// although at most five elements are read: a list of six keeps its magnitude and loses its units.
Infinite::Infinite(const std::vector<int>& list) {
    const int size = static_cast<int>(list.size());
    for (int p = 0; p < size && p < IntArrangement::Length; ++p) {
        const int g = list[static_cast<size_t>(p)];
        if (g > 0) AddGroup(g, size - p);
    }
}

Infinite::Infinite(const Brindle::Vast::Vast& value) {
    if (value.IsNull()) return;
    const int top = value.CurrentDigit();
    for (int k = top; k >= 0 && k > top - IntArrangement::Length; --k) {
        const int g = value.GetValue(k);
        if (g > 0) AddGroup(g, k);
    }
}

Infinite::operator float() const {
    const float top = static_cast<float>(values.groups[0]);
    const float second = static_cast<float>(values.groups[1]);
    switch (currentDigit) {
        case 0: return top * 0.001f;
        case 1: return top + second * 0.001f;
        case 2: return top * 1000.0f + second + static_cast<float>(values.groups[2]) * 0.001f;
        default: break;
    }
    // Larger values as the float nearest the window's value (infinity past
    // the float range).
    double sum = 0;
    // Five groups are at most fifteen digits, which a double holds exactly.
    for (int p = 0; p < IntArrangement::Length; ++p) sum = sum * 1000.0 + values[p];
    // For 1,234,567 (index 3) the sum is 1234567000000 and the scale 1000^-2.
    const int exponent = currentDigit - IntArrangement::Length;  // of the last position, in groups
    return static_cast<float>(sum * std::pow(1000.0, exponent));
}

Infinite Infinite::ToInfinite(std::string_view text) {
    const bool comma = text.find(',') != std::string_view::npos;
    const bool point = text.find('.') != std::string_view::npos;
    return ToInfinite(text, comma, point);
}

Infinite Infinite::ToInfinite(std::string_view text, bool isCommaHave) { return ToInfinite(text, isCommaHave, false); }

Infinite Infinite::ToInfinite(std::string_view text, bool isCommaHave, bool isPointValueHave) {
    Infinite v;
    // Groups are added, not set, so an oversized piece carries: "1,2345" reads as 3,345.
    Brindle::Vast::GroupParser::Parse(
        text, isCommaHave, isPointValueHave, "Infinite",
        [&v](std::uint64_t group, int index) { v.AddGroup(static_cast<std::int64_t>(group), index); });
    return v;
}

// ---------------------------------------------------------------------------
// Group steps

void Infinite::AddGroup(std::int64_t value, int digit) {
    if (value <= 0) return;
    // Index -1 holds millionths from a product or quotient. Below 500 they are dropped, 500 ...
    // 999 become one thousandth, and larger values are scaled down with the fraction cut off (1500
    // adds 1).
    if (digit < 0) {
        if (digit != -1 || value < 500) return;
        if (value < 1000) return AddGroup(1, 0);
        return AddGroup(static_cast<std::int64_t>(static_cast<float>(value) * 0.001f), 0);
    }
    // The part above three digits goes in first, one index higher. What remains is below 1000, so
    // the loop carries at most 1 per step.
    if (value >= 1000) {
        AddGroup(value / 1000, digit + 1);
        value %= 1000;
        if (value == 0) return;
    }
    // One pass per carry. Adding 1 to 999 stores 0 in the units; the carried 1 then lies above the
    // top, so the window moves up and the result is 1,000.
    while (true) {
        int p = currentDigit - digit;
        if (p > 4) return;  // below the window
        if (p < 0) {        // above the top: the window moves up
            currentDigit = digit;
            // A jump of five or more groups leaves no old group inside the window.
            if (-p > 4) values.Clear();
            else values.ShiftDigit(p);
            p = 0;
        }
        const std::int64_t cell = value + values[p];
        if (cell < 1000) {
            values.Set(p, static_cast<int>(cell));
            return;
        }
        values.Set(p, static_cast<int>(cell % 1000));
        value = cell / 1000;
        ++digit;
    }
}

bool Infinite::SubGroup(std::int64_t value, int digit) {
    if (digit < 0 || value <= 0) return true;
    if (value >= 1000) {
        // False means the number is already cleared, so the lower part must not be taken from it.
        if (!SubGroup(value / 1000, digit + 1)) return false;
        value %= 1000;
        if (value == 0) return true;
    }
    if (currentDigit < digit) {
        Clear();
        return false;
    }
    const int p = currentDigit - digit;
    if (p > 4) return true;  // below the window
    const int a = values[p] - static_cast<int>(value);
    if (a >= 0) {
        values.Set(p, a);
        return true;
    }
    if (p == 0) {
        Clear();
        return false;
    }
    // Looks upward for a group to lower by 1; zeros passed on the way become 999. For 1,000,000 -
    // 1 the thousands become 999, the millions 0 and the units 0 - 1 + 1000 = 999.
    int lowered = -1;
    for (int q = p - 1; q >= 0; --q) {
        if (values[q] > 0) {
            values.Set(q, values[q] - 1);
            lowered = q;
            break;
        }
        values.Set(q, 999);
    }
    // Reached when an earlier step used up the top group: 5,300 - 5,400 first takes the 5, then
    // finds no group to borrow from for 300 - 400.
    if (lowered < 0) {  // nothing above to borrow from: the result is negative
        Clear();
        return false;
    }
    values.Set(p, a + 1000);
    // The borrow emptied the top group. One shift is enough, as the next group is either a passed
    // 999 or a + 1000, which is at least 1.
    if (lowered == 0 && values.groups[0] == 0) {
        --currentDigit;
        values.ShiftDigit(1);
    }
    return true;
}

// Restores the non-zero top group after a subtraction and gives zero a single form, at index 0.
void Infinite::Normalize() {
    if (values == IntArrangement{}) {
        currentDigit = 0;
        return;
    }
    while (values.groups[0] == 0 && currentDigit > 0) {
        --currentDigit;
        values.ShiftDigit(1);
    }
}

void Infinite::Subtraction(int value, int digit) {
    // SubGroup can leave a 0 on top: 5,300 - 5,000 ends as 0 and 300 at index 2, which Normalize
    // turns into 300 at index 1.
    SubGroup(value, digit);
    Normalize();
}

void Infinite::Clear() {
    currentDigit = 0;
    values.Clear();
}

Infinite Infinite::ToFloor() {
    // The thousandths sit at position currentDigit; from index 5 up they are below the window and
    // the number is already whole. The number itself is changed, and a copy returned.
    if (currentDigit <= 4) {
        values.Set(currentDigit, 0);
        Normalize();
    }
    return *this;
}

Infinite Infinite::ToRound() {
    if (currentDigit <= 4) {
        const int decimals = values[currentDigit];
        values.Set(currentDigit, 0);
        // Added after the decimals are cleared, so the carry does the rest: 999.5 becomes 999,
        // then 1,000.
        if (decimals >= 500) AddGroup(1, 1);
        Normalize();
    }
    return *this;
}

// ---------------------------------------------------------------------------
// Arithmetic

Infinite Infinite::Sum(const Infinite& a, const Infinite& b) {
    // The number with the higher top is the starting copy. The limit in the loop reads
    // r.currentDigit again each time, since a carry may have moved the window.
    const bool leftStarts = a.currentDigit >= b.currentDigit;
    Infinite r = leftStarts ? a : b;
    const Infinite& other = leftStarts ? b : a;
    for (int p = 0; p < IntArrangement::Length; ++p) {
        const int index = other.currentDigit - p;
        if (index < 0 || index < r.currentDigit - 4) break;
        r.AddGroup(other.values[p], index);
    }
    return r;
}

Infinite Infinite::Difference(const Infinite& a, const Infinite& b) {
    // An equal or larger b ends here with 0, so the loop below works on a positive result.
    if (!(b < a)) return Infinite();
    Infinite r = a;
    for (int p = 0; p < IntArrangement::Length; ++p) {
        // The index is counted from b, because a borrow may lower r's top between steps.
        const int index = b.currentDigit - p;
        if (index < 0 || index < r.currentDigit - 4) break;
        if (!r.SubGroup(b.values[p], index)) break;
    }
    r.Normalize();
    return r;
}

Infinite Infinite::Product(const Infinite& a, const Infinite& b) {
    Infinite r;
    if (a.IsEmpty() || b.IsEmpty()) return r;
    for (int i = 0; i < IntArrangement::Length; ++i) {
        const std::int64_t x = a.values[i];
        if (x <= 0) continue;
        for (int j = 0; j < IntArrangement::Length; ++j) {
            const std::int64_t product = x * b.values[j];
            // Index k is worth 1000^(k - 1), so two indices combine to their sum less 1.
            // Thousandths times thousandths land at -1: 0.5 x 0.5 puts 250000 there, which
            // AddGroup turns into 250 thousandths.
            const int index = a.currentDigit - i + b.currentDigit - j - 1;
            if (product > 0 && index >= -1) r.AddGroup(product, index);
        }
    }
    return r;
}

// The product is finished before it is assigned, so calcInf may be this same number.
Infinite Infinite::Multiplication(const Infinite& calcInf) {
    *this = Product(*this, calcInf);
    return *this;
}

Infinite Infinite::Division(int divideValue, int digit) const {
    if (divideValue <= 0) return Infinite();
    // The divisor's last group counts as index digit - 2 from digit 2 up, and as thousandths for
    // digits 0 and 1. The offset makes up for that scale and for the factor 1000000 in
    // DivideGroups.
    const int offset = digit >= 2 ? 1 - digit : digit >= 0 ? -1 : -1 - digit;
    return DivideGroups(divideValue, offset);
}

Infinite Infinite::DivideGroups(std::int64_t d, int offset) const {
    Infinite r;
    std::int64_t rem = 0;
    for (int i = 0; i < IntArrangement::Length; ++i) {
        const int target = currentDigit - i + offset;
        if (target < -1) break;
        // Scaling by 1000000 keeps digits below the group. 10 / 4 divides 10000000 by 4000
        // thousandths and places 2500 at index 0, which is 2.5.
        const std::int64_t acc = rem + static_cast<std::int64_t>(values[i]) * 1000000;
        const std::int64_t q = acc / d;
        if (q > 0) r.AddGroup(q, target);
        const std::int64_t rest = acc - q * d;
        // One group lower the remainder counts 1000 times as much. 2 / 3 gives 666 at index 0,
        // then 666 at -1, which rounds the result to 0.667.
        rem = rest > 0 ? rest * 1000 : 0;
    }
    return r;
}

Infinite Infinite::Quotient(const Infinite& a, int b) {
    // As the divisor b taken as a number: b units are b * 1000 thousandths, so
    // the dividend's own thousandths are divided too.
    if (b > 1) return a.DivideGroups(static_cast<std::int64_t>(b) * 1000, -1);
    if (b == 1) return a;
    return Infinite();
}

Infinite Infinite::Quotient(const Infinite& a, const Infinite& b) {
    // Division by zero gives 0, not an error.
    if (a.IsEmpty() || b.IsEmpty()) return Infinite();
    // At most three groups of the divisor are used, so d stays within 999,999,999 and fits an int;
    // lower groups have no effect. A divisor of 2.5 gives 2500.
    const int c = b.currentDigit < 2 ? b.currentDigit : 2;
    int d = 0;
    for (int p = 0; p <= c; ++p) d = d * 1000 + b.values[p];
    return a.Division(d, b.currentDigit);
}

Infinite operator+(const Infinite& a, int b) {
    Infinite r = a;
    if (b > 0) r.AddGroup(b, 1);
    return r;
}
Infinite operator+(int a, const Infinite& b) { return b + a; }
Infinite operator+(const Infinite& a, float b) {
    // Written as a negation so that NaN, too, leaves a unchanged.
    if (!(b > 0)) return a;
    return a + Infinite(b);
}
Infinite operator+(float a, const Infinite& b) { return b + a; }

Infinite operator-(const Infinite& a, int b) {
    Infinite r = a;
    if (b > 0) r.Subtraction(b, 1);
    return r;
}
Infinite operator-(int a, const Infinite& b) { return Infinite(a) - b; }
Infinite operator-(const Infinite& a, float b) { return a - Infinite(b); }
Infinite operator-(float a, const Infinite& b) { return Infinite(a) - b; }

Infinite operator*(const Infinite& a, int b) { return b > 0 ? a * Infinite(b) : Infinite(); }
Infinite operator*(int a, const Infinite& b) { return b * a; }
Infinite operator*(const Infinite& a, float b) { return b > 0 ? a * Infinite(b) : Infinite(); }
Infinite operator*(float a, const Infinite& b) { return b * a; }

// The base goes through the fast split, so 1.05f is raised as 1.049.
Infinite Infinite::Pow(float value, int cnt) { return Pow(Infinite(value), cnt); }

Infinite Infinite::Pow(const Infinite& value, int cnt, const Infinite& powValue) {
    if (cnt <= 0) return Infinite(1);
    Infinite r = powValue;
    // powValue stands in for the first factor: powValue 5, value 2 and cnt 4 give 5 x 2 x 2 x 2 =
    // 40.
    for (int i = 1; i < cnt; ++i) r = Product(r, value);
    return r;
}

// ---------------------------------------------------------------------------
// Cached powers

namespace {
// Null until Initialize runs; returned by reference so that Initialize can create the map in
// place.
std::unique_ptr<std::unordered_map<std::string, Infinite::Pow_C::PowControl>>& PowControlDic() {
    static std::unique_ptr<std::unordered_map<std::string, Infinite::Pow_C::PowControl>> dic;
    return dic;
}
}  // namespace

void Infinite::Pow_C::Initialize(const std::string& key, const Infinite& defaultPowValue) {
    auto& dic = PowControlDic();
    if (!dic) dic = std::make_unique<std::unordered_map<std::string, PowControl>>();
    // A new control also discards the powers cached for the key's previous base.
    PowControl control;
    control.defaultPowValue = defaultPowValue;
    (*dic)[key] = std::move(control);
}

bool Infinite::Pow_C::IsHavePowControl_Func(const std::string& key) {
    const auto& dic = PowControlDic();
    return dic && dic->count(key) > 0;
}

Infinite Infinite::Pow_C::Pow(const std::string& key, int cnt) {
    auto& dic = PowControlDic();
    if (!dic) return Infinite();
    auto it = dic->find(key);
    if (it == dic->end()) return Infinite();
    PowControl& control = it->second;
    // Entries are kept per exponent and stay valid because the base changes only through
    // Initialize.
    auto cached = control.powValueDic.find(cnt);
    if (cached != control.powValueDic.end()) return cached->second;
    Infinite value = Infinite::Pow(control.defaultPowValue, cnt);
    control.powValueDic.emplace(cnt, value);
    return value;
}

// ---------------------------------------------------------------------------
// Comparisons

int Infinite::Compare(const Infinite& a, const Infinite& b) {
    // The higher top index decides alone, which holds only while top groups are non-zero.
    if (a.currentDigit != b.currentDigit) return a.currentDigit < b.currentDigit ? -1 : 1;
    for (int p = 0; p < IntArrangement::Length; ++p) {
        const int x = a.values[p], y = b.values[p];
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

int Infinite::CompareInt(const Infinite& a, int n) {
    // Index 5 starts at 1000^4, beyond any int.
    if (a.currentDigit > 4) return 1;
    // A negative n counts as 0. A fraction such as 0.5 is greater than 0.
    if (n <= 0) return a.IsEmpty() ? 0 : 1;
    if (n >= 1000000000) return Compare(a, Infinite(n));
    const int groups = n < 1000 ? 1 : n < 1000000 ? 2 : 3;
    // A whole number's group count equals its top index, so differing counts settle the order.
    if (a.currentDigit != groups) return a.currentDigit < groups ? -1 : 1;
    std::int64_t whole = 0;
    for (int p = 0; p < groups; ++p) whole = whole * 1000 + a.values[p];
    return whole < n ? -1 : whole > n ? 1 : 0;
}

bool Infinite::Compare(const Infinite& left, const Infinite& right, CompareType type) {
    // The operands are swapped, so c tells how right stands to left: left 3, right 5 is Over.
    const int c = Compare(right, left);
    switch (type) {
        case CompareType::Equal: return c == 0;
        case CompareType::Unequal: return c != 0;
        case CompareType::Over: return c > 0;
        case CompareType::Under: return c < 0;
        case CompareType::EqualOrOver: return c >= 0;
        case CompareType::EqualOrUnder: return c <= 0;
    }
    return false;
}

bool Infinite::Equals(const Infinite& other) const { return *this == other; }

std::size_t Infinite::GetHashCode() const {
    std::size_t h = static_cast<std::size_t>(currentDigit);
    // Covers the same fields as Compare, so equal numbers hash alike.
    for (int p = 0; p < IntArrangement::Length; ++p) h = h * 1000003u ^ static_cast<std::size_t>(values[p]);
    return h;
}

// ---------------------------------------------------------------------------
// Text

void Infinite::AppendString(std::string& out, int point) const {
    const InfiniteSystemManager& m = InfiniteSystemManager::Instance();
    if (point < 0) point = m.DefaultPoint();
    // Below 1 the fraction is formatted as a float, and point has no effect.
    if (currentDigit == 0) {
        out += engine::Format::General(static_cast<float>(values.groups[0]) * 0.001f);
        return;
    }
    DigitText::AppendInt(out, values.groups[0]);
    // Decimals come from the second group and are cut, not rounded: 1,234,567 with point 1 gives
    // "1.2" and the unit for index 1.
    if (point > 0 && values.groups[1] > 0) {
        out.push_back('.');
        DigitText::AppendPoint(out, values.groups[1], point);
    }
    if (currentDigit >= 2) m.defaultSetting().AppendDigitUnit(out, currentDigit - 2);
}

std::string Infinite::GetString(int point) const {
    std::string out;
    out.reserve(24);
    AppendString(out, point);
    return out;
}

void Infinite::AppendFull(std::string& out, int point, bool isHaveComma) const {
    if (point < 0) point = InfiniteSystemManager::Instance().DefaultPoint();
    if (currentDigit == 0) out.push_back('0');
    else DigitText::AppendInt(out, values.groups[0]);
    for (int index = currentDigit - 1; index >= 1; --index) {
        const int p = currentDigit - index;
        if (isHaveComma) out.push_back(',');
        DigitText::AppendGroup(out, p <= 4 ? values[p] : 0);  // below the window: 000
    }
    if (point > 0) {
        // Up to index 4 the thousandths are in the window and zero decimals are left out; above
        // that, zeros are written for them.
        if (currentDigit <= 4) {
            const int decimals = values[currentDigit];
            if (decimals > 0) {
                out.push_back('.');
                DigitText::AppendPoint(out, decimals, point);
            }
        } else {
            out.push_back('.');
            DigitText::AppendPoint(out, 0, point);
        }
    }
}

std::string Infinite::GetStringFull(int point, bool isHaveComma) const {
    std::string out;
    out.reserve(32);
    AppendFull(out, point, isHaveComma);
    return out;
}

std::string Infinite::GetStringLong(int longDigit, int longValue, int point, bool isHaveComma) const {
    const InfiniteSystemManager::LongData d = InfiniteSystemManager::Instance().LongDataValue();
    if (longDigit < 0) longDigit = d.longDigit;
    if (longValue < 0) longValue = d.longValue;
    // Only the top group is held against longValue: with limits 3 and 10, 10,999,999 is still
    // written in full and 11,000,000 is shortened.
    if (currentDigit > longDigit || (currentDigit == longDigit && values.groups[0] > longValue))
        return GetString(point);
    return GetStringFull(point, isHaveComma);
}

std::string Infinite::ToStringForLog() const {
    return Brindle::Brindle_Library::ToString_Fill_Func(values.groups[0], 3) +
           Brindle::Brindle_Library::ToString_Fill_Func(values.groups[1], 3) + "_" + std::to_string(currentDigit);
}

}  // namespace Brindle::Infinite
