/*
 * Arithmetic, text and comparison for non-negative decimals kept as three-digit groups,
 * thousandths lowest. Everything that builds a value goes through AddAt, which carries upward and
 * fills the number on overflow; subtraction goes through SubAt, which borrows and clears it
 * instead of going below zero. The static operations read their operands through Vals(), write to
 * a pooled number from VastSystemManager and return it. A handle counts itself on its body, and
 * the last one to go hands an undisposed body to the pool. Group arrays are sized by the manager's
 * GroupCount(), so Clear() or a fresh number must come before groups are written.
 */
#include "framework/numbers/Vast.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>

#include "framework/numbers/DigitText.h"
#include "framework/numbers/FloatSplit.h"
#include "framework/numbers/GroupParser.h"
#include "framework/numbers/VastSystemManager.h"
#include "platform/runtime/Log.h"

namespace Brindle::Vast {

namespace {

using Groups = std::vector<int>;

int Size(const Groups& v) { return static_cast<int>(v.size()); }
// An index outside the array reads as 0, so arrays of different lengths can be compared and copied
// without separate bounds checks.
int At(const Groups& v, int i) { return i >= 0 && i < Size(v) ? v[static_cast<size_t>(i)] : 0; }

// The highest index holding more than 0, or -1 for zero. Callers use -1 as their zero test and as
// a loop start that runs no rounds.
int Top(const Groups& v) {
    for (int i = Size(v) - 1; i >= 0; --i) {
        if (v[static_cast<size_t>(i)] > 0) return i;
    }
    return -1;
}

void SetFull(Groups& v) { std::fill(v.begin(), v.end(), 999); }
void SetZero(Groups& v) { std::fill(v.begin(), v.end(), 0); }

// Adds a non-negative value at index k, carrying upward; a carry past the last
// entry makes the number full. Index -1 (millionths) rounds into index 0.
void AddAt(Groups& v, std::uint64_t value, int k) {
    const int n = Size(v);
    // The index is tested before the value, so even a 0 placed past the last entry fills the
    // number; AddArray and Addition skip empty groups first.
    if (k >= n) return SetFull(v);
    if (k < 0) {
        if (k != -1) return;
        // From 1000 millionths up, the whole thousands go to index 0 and the rest is dropped:
        // 1,700 adds 1. Below that, 500 to 999 adds 1 and less adds nothing.
        if (value >= 1000) AddAt(v, value / 1000, 0);
        else if (value >= 500) AddAt(v, 1, 0);
        return;
    }
    // Larger values are split first: 1,234,567 at index 1 leaves 567 there, 234 at index 2 and 1
    // at index 3. This keeps the sum below at 1,998 or less.
    if (value >= 1000) {
        AddAt(v, value / 1000, k + 1);
        value %= 1000;
    }
    std::int64_t cell = v[static_cast<size_t>(k)] + static_cast<std::int64_t>(value);
    // Each round keeps three digits and moves the carry up one group. A full number stays full,
    // because a further positive amount carries through the 999s above it, runs off the end and
    // fills it again.
    while (cell >= 1000) {
        v[static_cast<size_t>(k)] = static_cast<int>(cell % 1000);
        if (++k >= n) return SetFull(v);
        cell = v[static_cast<size_t>(k)] + cell / 1000;
    }
    v[static_cast<size_t>(k)] = static_cast<int>(cell);
}

// Takes value (0 ... 999) from index k, borrowing from above; true when the
// result would be negative and the number was cleared.
bool SubAt(Groups& v, int value, int k) {
    // Nothing to take, or an index outside the array, leaves the number as it is and counts as
    // success.
    if (k < 0 || k >= Size(v) || value <= 0) return false;
    int& cell = v[static_cast<size_t>(k)];
    if (cell >= value) {
        cell -= value;
        return false;
    }
    const int t = Top(v);
    // No group above k holds anything to borrow, so the result would fall below zero.
    if (k >= t) {
        SetZero(v);
        return true;
    }
    // Empty groups on the way to the lender become 999. For 1,000,000 minus 1, index 2 goes from 0
    // to 999, index 3 from 1 to 0, and the cell ends at 0 + 1000 - 1 = 999, giving 999,999.
    for (int i = k + 1; i <= t; ++i) {
        int& g = v[static_cast<size_t>(i)];
        if (g > 0) {
            --g;
            break;
        }
        g = 999;
    }
    cell += 1000 - value;
    return false;
}

// -1, 0 or 1 comparing two group arrays from the top down.
int CompareGroups(const Groups& a, const Groups& b) {
    // Starts at the longer array's top, so a number made under a different group count still
    // compares by value.
    for (int i = std::max(Size(a), Size(b)) - 1; i >= 0; --i) {
        const int x = At(a, i), y = At(b, i);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// Copies src into dst sized for the current configuration (full when src
// holds more than fits).
void CopyGroups(Groups& dst, const Groups& src) {
    const int n = Size(dst);
    for (int i = 0; i < n; ++i) dst[static_cast<size_t>(i)] = At(src, i);
    // Groups that do not fit matter only when they hold something; empty ones are dropped without
    // changing the value.
    for (int i = n; i < Size(src); ++i) {
        if (src[static_cast<size_t>(i)] > 0) return SetFull(dst);
    }
}

// The whole number `value` placed with its units at index `at`.
Groups IntGroups(std::uint64_t value, int at) {
    // The entries below `at` are zeros that line the value up with a number's indexes: 1500 at
    // index 1 becomes {0, 500, 1}.
    Groups g(static_cast<size_t>(std::max(at, 0)), 0);
    while (value > 0) {
        g.push_back(static_cast<int>(value % 1000));
        value /= 1000;
    }
    return g;
}

// a - b on every group: 0 when b is not less than a.
void SubtractAll(Groups& a, const Groups& b) {
    // Comparing whole numbers first means b is below a from here on, so taking its groups from the
    // top down cannot run under zero halfway.
    if (CompareGroups(b, a) >= 0) return SetZero(a);
    for (int k = Top(b); k >= 0; --k) {
        if (SubAt(a, At(b, k), k)) return;
    }
}

void AddSplit(Groups& v, const FloatSplit& s) {
    // The split's groups run lowest first, so groups[0] lands on the units at index 1, next to the
    // thousandths at index 0.
    AddAt(v, static_cast<std::uint64_t>(s.thousandths), 0);
    for (int g = 0; g < s.groupCount; ++g)
        AddAt(v, static_cast<std::uint64_t>(s.groups[static_cast<size_t>(g)]), g + 1);
}

// Top-down groups of most-significant-first values: the last at index 1.
void AddArray(Groups& v, const std::vector<int>& values) {
    const int count = static_cast<int>(values.size());
    for (int p = 0; p < count; ++p) {
        const int g = values[static_cast<size_t>(p)];
        // For {1, 234, 567} the count is 3, so 1 goes to index 3, 234 to index 2 and 567 to index
        // 1. Entries of 0 or less are skipped, and one of 1000 or more carries upward.
        if (g > 0) AddAt(v, static_cast<std::uint64_t>(g), count - p);
    }
}

// The lowest group a quick operation still reads. With an accuracy of 4 and top index 10 it is 6,
// which makes five groups; small numbers are read down to index 0.
int LowestIndex(int top, bool isQuick) {
    const int accuracy = VastSystemManager::Instance().DefaultDigitOperationAccuracy();
    return isQuick && top - accuracy > 0 ? top - accuracy : 0;
}

// The long division of a by D, quotients placed cd - 1 groups lower.
void LongDivision(Groups& out, const Groups& a, int cd, std::int64_t d, bool isQuick) {
    // d holds the divisor's groups from index cd - 2 up, or from index 0 when cd is below 2.
    // Together with the factor of 1,000,000 below, that puts the quotient of group k at k + 1 -
    // cd, and at k - 1 for the smaller divisors.
    const int offset = cd >= 2 ? 1 - cd : -1;
    const int ta = Top(a);
    const int lowest = LowestIndex(ta, isQuick);
    std::int64_t rem = 0;
    for (int k = ta; k >= lowest; --k) {
        const int target = k + offset;
        // Index -1 is still worked out because AddAt rounds it into the thousandths; anything
        // lower could not change the result.
        if (target < -1) break;
        const std::int64_t acc = rem + static_cast<std::int64_t>(At(a, k)) * 1000000;
        // d must be above 0. Both callers return zero for an empty or non-positive divisor before
        // they get here.
        const std::int64_t q = acc / d;
        if (q >= 1) AddAt(out, static_cast<std::uint64_t>(q), target);
        const std::int64_t r = acc - q * d;
        // The next group down is worth 1000 times less, so the remainder grows by 1000. For 2 / 3
        // with d = 3000, index 1 gives 666 thousandths and remainder 2000; index 0 then gives 666
        // millionths, which round the result up to 0.667.
        rem = r > 0 ? r * 1000 : 0;
    }
}

// The integer read from index start: 2,147,483,647 when the number reaches
// that value placed with its units at start.
int ReadInt(const Groups& v, int start) {
    start = std::max(start, 0);
    // The groups of 2,147,483,647, lowest first. The loop compares from the top down, and any
    // non-zero group above these four already makes the number too large.
    static constexpr int kMax[4] = {647, 483, 147, 2};
    int cmp = 0;
    for (int i = std::max(Size(v) - 1, start + 3); i >= start && cmp == 0; --i) {
        const int m = i - start < 4 ? kMax[i - start] : 0;
        const int x = At(v, i);
        if (x != m) cmp = x > m ? 1 : -1;
    }
    if (cmp >= 0) return 2147483647;
    // The number is known to be below the int limit here, so the sum of at most four groups fits
    // the cast.
    std::int64_t sum = 0, scale = 1;
    for (int i = 0; i < 4 && start + i < Size(v); ++i) {
        sum += At(v, start + i) * scale;
        scale *= 1000;
    }
    return static_cast<int>(sum);
}

void Parse(Groups& v, std::string_view text, bool isCommaHave, bool isPointValueHave) {
    // Groups are added to whatever v already holds, so the callers pass a freshly spawned number.
    // Text too large for the configuration ends up full through AddAt.
    GroupParser::Parse(text, isCommaHave, isPointValueHave, "Vast",
                       [&v](std::uint64_t group, int index) { AddAt(v, group, index); });
}

void AppendString(std::string& out, const Groups& v, int cd, int point) {
    const VastSystemManager& m = VastSystemManager::Instance();
    if (cd < 0) cd = Top(v);
    if (point < 0) point = m.DefaultPoint();
    // Top() gave -1 as well, so the number is zero and is written without decimals or unit.
    if (cd < 0) {
        out.push_back('0');
        return;
    }
    if (cd == 0) out.push_back('0');
    else DigitText::AppendInt(out, At(v, cd));
    if (point > 0) {
        // The decimals come from the group just below the one shown: for 1,234 the top index is 2,
        // so "1" is followed by digits from 234. At index 0 there is no lower group, and the
        // thousandths themselves are the decimals.
        const int decimals = cd == 0 ? At(v, 0) : At(v, cd - 1);
        if (decimals > 0) {
            out.push_back('.');
            DigitText::AppendPoint(out, decimals, point);
        }
    }
    // Units and thousandths have no name; index 2, the thousands, takes the first one.
    if (cd >= 2 && cd - 2 < m.DigitSize()) out += m.DigitUnits()[static_cast<size_t>(cd - 2)];
}

void AppendFull(std::string& out, const Groups& v, int point, bool isHaveComma, int cd) {
    if (cd < 0) cd = Top(v);
    if (point < 0) point = VastSystemManager::Instance().DefaultPoint();
    if (cd < 0) {
        out.push_back('0');
        return;
    }
    if (cd == 0) out.push_back('0');
    else DigitText::AppendInt(out, At(v, cd));
    // Stops at index 1, because index 0 holds the decimals and is written after the point.
    for (int k = cd - 1; k >= 1; --k) {
        if (isHaveComma) out.push_back(',');
        DigitText::AppendGroup(out, At(v, k));
    }
    if (point > 0 && At(v, 0) > 0) {
        out.push_back('.');
        DigitText::AppendPoint(out, At(v, 0), point);
    }
}

[[noreturn]] void Missing(const char* what) {
    throw std::logic_error(std::string("Vast: ") + what + " on a missing number (a null handle)");
}

}  // namespace

// ---------------------------------------------------------------------------
// Handles

Vast::Vast(detail::VastBody* body) : body_(body) {
    // Relaxed order is enough for counting up; the acquire-release decrement in Release() is what
    // orders earlier uses before the body is handed back.
    if (body_) body_->handles.fetch_add(1, std::memory_order_relaxed);
}

// The body is allocated here and not taken from the pool, but Release() hands it to the pool like
// the others.
Vast::Vast() : Vast(new detail::VastBody) {
    body_->values.assign(static_cast<size_t>(VastSystemManager::Instance().GroupCount()), 0);
}

Vast::Vast(const std::vector<int>& values) : Vast() { AddArray(Vals(), values); }

Vast::Vast(const std::vector<int>& values, float pointValue, bool isQuickCalculating) : Vast() {
    SetValue(values, pointValue, isQuickCalculating);
}

Vast::Vast(float value, bool isQuickCalculating) : Vast() { SetValue(value, isQuickCalculating); }

Vast::Vast(std::string_view value) : Vast() {
    Vast parsed = ToVast(value);
    CopyGroups(Vals(), parsed.Vals());
}

Vast Vast::Copy(const Vast& value) {
    Vast v;
    v.SetValue(value);
    return v;
}

// Builds on a pooled number, unlike the constructors that start from Vast(). A negative int adds
// nothing and leaves it as spawned.
Vast::Vast(int value) : Vast(VastSystemManager::Spawn()) {
    if (value > 0) AddAt(Vals(), static_cast<std::uint64_t>(value), 1);
}

Vast::Vast(float value) : Vast(VastSystemManager::Spawn()) { AddSplit(Vals(), FloatSplit::Split(value, true)); }

Vast Vast::CastFromString(std::string_view text) {
    Vast v = VastSystemManager::Spawn();
    Parse(v.Vals(), text, text.find(',') != std::string_view::npos, false);
    return v;
}

Vast::Vast(const Vast& other) {
    // Spawn's result is a temporary, so this picks move assignment. Copy assignment would call
    // this constructor again without end. A missing number stays missing.
    if (other.body_) *this = VastSystemManager::Spawn(other);
}
Vast::Vast(Vast&& other) noexcept : body_(std::exchange(other.body_, nullptr)) {}

Vast& Vast::operator=(const Vast& other) {
    // The handle moves to a new body, and handles made earlier with Share() keep the old one. Use
    // SetValue to change the number that all of them see.
    if (this != &other) *this = Vast(other);
    return *this;
}

Vast Vast::Share() const { return Vast(body_); }

Vast& Vast::operator=(Vast&& other) noexcept {
    // Without this test, Release() would drop the body before it could be taken over.
    if (this != &other) {
        Release();
        body_ = std::exchange(other.body_, nullptr);
    }
    return *this;
}

Vast::~Vast() { Release(); }

void Vast::Release() {
    // The handle is emptied first, so a second Release() does nothing.
    detail::VastBody* b = std::exchange(body_, nullptr);
    if (!b) return;
    if (b->handles.fetch_sub(1, std::memory_order_acq_rel) == 1 && !b->isDispose) {
        // Never disposed: the number goes back to the pool.
        b->isDispose = true;
        VastSystemManager::poolingSystem().Despawn(b);
    }
}

void Vast::Dispose() {
    if (!body_ || body_->isDispose) return;
    // Set before the body is handed over, and tested by both Dispose() and Release(), so a
    // disposed body is not handed back again when its handles go. This handle stays attached and
    // does not become a missing number.
    body_->isDispose = true;
    VastSystemManager::poolingSystem().Despawn(body_);
}

bool Vast::IsDispose() const { return Body().isDispose; }

// Vals() comes through here, so a missing number throws in one place instead of being
// dereferenced.
detail::VastBody& Vast::Body() const {
    if (!body_) Missing("an operation");
    return *body_;
}

// ---------------------------------------------------------------------------
// Reading

int Vast::GetValue(int digit) const {
    const Groups& v = Vals();
    if (digit < 0) {
        const int t = Top(v);
        return t < 0 ? -1 : v[static_cast<size_t>(t)];
    }
    return At(v, digit);
}

int Vast::CurrentDigit() const { return Top(Vals()); }

bool Vast::IsMaxValue() const {
    const Groups& v = Vals();
    return std::all_of(v.begin(), v.end(), [](int g) { return g == 999; });
}

// Reads body_ directly because Vals() would throw for a missing number, which counts as empty
// here.
bool Vast::IsEmpty() const { return !body_ || Top(body_->values) < 0; }

const std::vector<int>& Vast::Values() const { return Vals(); }

Vast Vast::ToFloor() const {
    Vast v = VastSystemManager::Spawn(*this);
    v.Vals()[0] = 0;
    return v;
}

Vast Vast::ToFloor(bool isCopy) {
    if (isCopy) return static_cast<const Vast&>(*this).ToFloor();
    Vals()[0] = 0;
    return Share();
}

int Vast::GetInt(int start) const { return ReadInt(Vals(), start); }

Vast::operator float() const {
    const Groups& v = Vals();
    if (Top(v) <= 2)
        return static_cast<float>(At(v, 0)) * 0.001f + static_cast<float>(At(v, 1)) +
               static_cast<float>(At(v, 2)) * 1000.0f;
    // A million and more: every group, in double, then as a float (infinity
    // past the float range).
    double sum = 0;
    // The sum counts thousandths, since index 0 is added last as units; the division below puts
    // the point back. {500, 0, 0, 1} sums to 1,000,000,500 and gives 1,000,000.5 before the float
    // rounding.
    for (int i = Size(v) - 1; i >= 0; --i) sum = sum * 1000.0 + v[static_cast<size_t>(i)];
    return static_cast<float>(sum / 1000.0);
}

// ---------------------------------------------------------------------------
// Setting

void Vast::SetValue(const std::vector<int>& values, float pointValue, bool isQuickCalculating) {
    Clear();
    AddArray(Vals(), values);
    // pointValue may have a whole part, which is added to the groups already placed.
    AddSplit(Vals(), FloatSplit::Split(pointValue, isQuickCalculating));
}

void Vast::SetValue(int value, float pointValue, bool isQuickCalculating) {
    Clear();
    if (value > 0) AddAt(Vals(), static_cast<std::uint64_t>(value), 1);
    AddSplit(Vals(), FloatSplit::Split(pointValue, isQuickCalculating));
}

void Vast::SetValue(float pointValue, bool isQuickCalculating) {
    Clear();
    AddSplit(Vals(), FloatSplit::Split(pointValue, isQuickCalculating));
}

void Vast::SetValue(const std::vector<int>& values) {
    Clear();
    AddArray(Vals(), values);
}

void Vast::SetValue(const Vast& value) {
    const Groups src = value.Vals();  // value may be this number
    Clear();
    CopyGroups(Vals(), src);
}

void Vast::SetValue(int value, int digit, bool isClear) {
    if (isClear) Clear();
    // digit is a group index, not a decimal place: 5 at digit 2 adds 5,000. A value of 0 or less
    // adds nothing, though the clearing above still happens.
    if (value > 0) AddAt(Vals(), static_cast<std::uint64_t>(value), digit);
}

void Vast::SetValueFull() { SetFull(Vals()); }

void Vast::Clear() {
    Groups& v = Vals();
    // assign also resizes, so a number made under another configuration takes the current group
    // count here.
    v.assign(static_cast<size_t>(VastSystemManager::Instance().GroupCount()), 0);
}

void Vast::Clear(int digit) {
    Groups& v = Vals();
    if (digit < 0 || digit >= Size(v)) {
        engine::Log::Warning("Out Of Index : " + std::to_string(digit));
        return;
    }
    v[static_cast<size_t>(digit)] = 0;
}

// ---------------------------------------------------------------------------
// Text

std::string Vast::GetString(int currentDigit, int point) const {
    std::string out;
    out.reserve(32);
    AppendString(out, Vals(), currentDigit, point);
    return out;
}

std::string Vast::GetStringFull(int point, bool isHaveComma, int currentDigit) const {
    std::string out;
    out.reserve(128);
    AppendFull(out, Vals(), point, isHaveComma, currentDigit);
    return out;
}

std::string Vast::GetStringLong(int longDigit, int longValue, int point, bool isHaveComma, int currentDigit) const {
    const VastSystemManager::LongData d = VastSystemManager::Instance().LongDataValue();
    if (longDigit < 0) longDigit = d.longDigit;
    if (longValue < 0) longValue = d.longValue;
    const Groups& v = Vals();
    const int top = currentDigit < 0 ? Top(v) : currentDigit;
    // longValue is compared with the top group alone. With longDigit 3 and longValue 500,
    // 500,999,999 is written in full and 501,000,000 in the short form.
    if (top < longDigit || (top == longDigit && At(v, top) <= longValue)) {
        return GetStringFull(point, isHaveComma, currentDigit);
    }
    return GetString(currentDigit, -1);
}

// ---------------------------------------------------------------------------
// Parsing

Vast Vast::ToVast(std::string_view text) {
    const bool comma = text.find(',') != std::string_view::npos;
    const bool point = text.find('.') != std::string_view::npos;
    return ToVast(text, comma, point);
}

Vast Vast::ToVast(std::string_view text, bool isCommaHave) { return ToVast(text, isCommaHave, false); }

Vast Vast::ToVast(std::string_view text, bool isCommaHave, bool isPointValueHave) {
    Vast v = VastSystemManager::Spawn();
    Parse(v.Vals(), text, isCommaHave, isPointValueHave);
    return v;
}

// ---------------------------------------------------------------------------
// Arithmetic

Vast Vast::Addition(const Vast& a, const Vast& b, bool isQuickCalculating) {
    // Starts from a copy of a, so a keeps all its groups and the quick form leaves out only low
    // groups of b, counted from b's own top.
    Vast r = VastSystemManager::Spawn(a);
    const Groups& bv = b.Vals();
    const int tb = Top(bv);
    const int lowest =
        isQuickCalculating ? std::max(tb - VastSystemManager::Instance().DefaultDigitOperationAccuracy(), 0) : 0;
    for (int k = tb; k >= lowest; --k) {
        const int g = At(bv, k);
        if (g > 0) AddAt(r.Vals(), static_cast<std::uint64_t>(g), k);
    }
    return r;
}

Vast Vast::Subtraction(const Vast& a, const Vast& b, bool isQuickCalculating) {
    const Groups& av = a.Vals();
    const Groups& bv = b.Vals();
    const int ta = Top(av), tb = Top(bv);
    Vast r = VastSystemManager::Spawn();
    // When b is equal or larger, the zero number is returned as it stands. The group comparison is
    // needed only when both tops match.
    if (tb > ta || (tb == ta && !(CompareGroups(bv, av) < 0))) return r;
    CopyGroups(r.Vals(), av);
    const int lowest =
        isQuickCalculating ? std::max(tb - VastSystemManager::Instance().DefaultDigitOperationAccuracy(), 0) : 0;
    for (int k = tb; k >= lowest; --k) {
        if (SubAt(r.Vals(), At(bv, k), k)) break;
    }
    return r;
}

Vast Vast::Multiplication(const Vast& a, const Vast& b, bool isQuickCalculating) {
    const Groups& av = a.Vals();
    const Groups& bv = b.Vals();
    const int ta = Top(av), tb = Top(bv);
    Vast r = VastSystemManager::Spawn();
    Groups& out = r.Vals();
    // Groups i and j multiply into index i + j - 1, as thousands times thousands (2 and 2) gives
    // millions (3). If the two top groups already land past the end, the product is full. A zero
    // operand has top -1 and runs no loop rounds.
    if (ta + tb - 1 >= Size(out)) {
        SetFull(out);
        return r;
    }
    const int lowA = LowestIndex(ta, isQuickCalculating);
    const int lowB = LowestIndex(tb, isQuickCalculating);
    for (int j = lowB; j <= tb; ++j) {
        const int y = At(bv, j);
        for (int i = lowA; i <= ta; ++i) {
            const int x = At(av, i);
            // Two thousandths groups meet at index -1: 0.5 * 0.5 adds 250,000 millionths, which
            // AddAt turns into 250 thousandths.
            if (x > 0) AddAt(out, static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(y), i + j - 1);
        }
    }
    return r;
}

Vast Vast::Division(const Vast& a, const Vast& b, bool isQuickCalculating) {
    const Groups& av = a.Vals();
    const Groups& bv = b.Vals();
    Vast r = VastSystemManager::Spawn();
    const int tb = Top(bv);
    // Dividing by zero gives zero.
    if (tb < 0) return r;
    // Reads at most the top three groups of the divisor, so it stays within 999,999,999 and the
    // int cap is not reached. For 1,234,567,890 the top index is 4, reading starts at 2 and d is
    // 1,234,567.
    const int d = ReadInt(bv, std::max(tb - 2, 0));
    LongDivision(r.Vals(), av, tb, d, isQuickCalculating);
    return r;
}

Vast Vast::Addition(const Vast& a, int b) {
    Vast r = VastSystemManager::Spawn(a);
    if (b > 0) AddAt(r.Vals(), static_cast<std::uint64_t>(b), 1);
    return r;
}

Vast Vast::Addition(const Vast& a, float b) {
    Vast r = VastSystemManager::Spawn(a);
    AddSplit(r.Vals(), FloatSplit::Split(b, true));
    return r;
}

Vast Vast::Subtraction(const Vast& a, int b) {
    Vast r = VastSystemManager::Spawn(a);
    if (b <= 0) return r;
    // One group can be borrowed for directly. A larger int covers several groups, so SubtractAll
    // compares first and then takes them off.
    if (b < 1000) SubAt(r.Vals(), b, 1);
    else SubtractAll(r.Vals(), IntGroups(static_cast<std::uint64_t>(b), 1));
    return r;
}

Vast Vast::Subtraction(const Vast& a, float b) {
    Vast r = VastSystemManager::Spawn(a);
    const FloatSplit s = FloatSplit::Split(b, true);
    // Thousandths go first so that they can borrow from the units: 5 - 2.5 becomes 4.5, then 2.5.
    // True means the number was cleared, so the whole part is skipped.
    if (SubAt(r.Vals(), s.thousandths, 0)) return r;
    if (s.groupCount == 1) {
        SubAt(r.Vals(), s.groups[0], 1);
    } else if (s.groupCount > 1) {
        // The leading 0 stands for the thousandths already taken, which puts the whole groups at
        // index 1 and up.
        Groups whole(1, 0);
        for (int g = 0; g < s.groupCount; ++g) whole.push_back(s.groups[static_cast<size_t>(g)]);
        SubtractAll(r.Vals(), whole);
    }
    return r;
}

Vast Vast::Multiplication(const Vast& a, int b) {
    if (b <= 0) {
        a.Vals();  // a missing number still throws
        return VastSystemManager::Spawn();
    }
    Vast factor(b);
    return Multiplication(a, factor, true);
}

Vast Vast::Division(const Vast& a, int b) {
    if (b <= 0) {
        a.Vals();  // a missing number still throws
        return VastSystemManager::Spawn();
    }
    // The divisor in thousandths, as dividing by the int as a number does, so
    // the dividend's thousandths are divided too; but every group of the
    // dividend, not only the top ones, and the divisor whole.
    Vast r = VastSystemManager::Spawn();
    // The cast comes before the multiplication because b * 1000 can pass the int range. For 7 / 2,
    // d is 2000 and 7,000,000 / 2000 = 3500 lands at index 0, carrying into 3.5.
    LongDivision(r.Vals(), a.Vals(), 1, static_cast<std::int64_t>(b) * 1000, false);
    return r;
}

// The operators between two numbers take the quick path; call the named forms with false to use
// all groups.
Vast operator+(const Vast& a, const Vast& b) { return Vast::Addition(a, b, true); }
Vast operator-(const Vast& a, const Vast& b) { return Vast::Subtraction(a, b, true); }
Vast operator*(const Vast& a, const Vast& b) { return Vast::Multiplication(a, b, true); }
Vast operator/(const Vast& a, const Vast& b) { return Vast::Division(a, b, true); }
Vast operator+(const Vast& a, int b) { return Vast::Addition(a, b); }
Vast operator+(const Vast& a, float b) { return Vast::Addition(a, b); }
Vast operator-(const Vast& a, int b) { return Vast::Subtraction(a, b); }
Vast operator-(const Vast& a, float b) { return Vast::Subtraction(a, b); }
Vast operator*(const Vast& a, int b) { return Vast::Multiplication(a, b); }
Vast operator/(const Vast& a, int b) { return Vast::Division(a, b); }

// ---------------------------------------------------------------------------
// Comparisons

bool operator==(const Vast& a, const Vast& b) {
    return !a.IsNull() && !b.IsNull() && CompareGroups(a.Values(), b.Values()) == 0;
}
// Not written as the negation of ==, because a missing number must make both operators false.
bool operator!=(const Vast& a, const Vast& b) {
    return !a.IsNull() && !b.IsNull() && CompareGroups(a.Values(), b.Values()) != 0;
}
bool operator<(const Vast& a, const Vast& b) {
    return !a.IsNull() && !b.IsNull() && CompareGroups(a.Values(), b.Values()) < 0;
}
bool operator>(const Vast& a, const Vast& b) {
    return !a.IsNull() && !b.IsNull() && CompareGroups(a.Values(), b.Values()) > 0;
}
bool operator<=(const Vast& a, const Vast& b) {
    return !a.IsNull() && !b.IsNull() && CompareGroups(a.Values(), b.Values()) <= 0;
}
bool operator>=(const Vast& a, const Vast& b) {
    return !a.IsNull() && !b.IsNull() && CompareGroups(a.Values(), b.Values()) >= 0;
}

bool Vast::Equals(const Vast& other) const { return *this == other; }
// Hashes the body's address, so equal numbers in different bodies usually hash differently. For
// lookup by value use EqualityComparer, whose hash agrees with its equality.
std::size_t Vast::GetHashCode() const { return std::hash<const void*>()(body_); }
bool Vast::EqualityComparer::operator()(const Vast& a, const Vast& b) const { return a == b; }

Vast Vast::Math::Pow(float f, float p, bool isQuickCalculating) {
    Vast result = VastSystemManager::Spawn();
    if (p <= 0) {
        AddAt(result.Vals(), 1, 1);
        return result;
    }
    const Vast base(f, false);
    result.SetValue(base);
    // One factor is already in result, so p = 2.5 multiplies twice and gives the third power. Each
    // assignment releases the previous product to the pool.
    while (p > 1) {
        result = Multiplication(result, base, isQuickCalculating);
        p -= 1;
    }
    return result;
}

}  // namespace Brindle::Vast
