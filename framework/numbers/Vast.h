#pragma once
// A non-negative decimal number of fixed maximum size: groups of three digits
// with three decimal places. values[0] holds thousandths, values[1] units and
// values[k] the group worth 1000^(k - 1); there are as many groups above the
// units as VastSystemManager has unit names (52 by default). A result too large
// becomes full (every group 999); one below zero becomes 0.
//
// A Vast is a handle to a pooled number. Copying one makes a new pooled number
// with the same value (as Copy() does); moving hands the number over; only
// Share() gives a second handle on the same number. Every operator takes its
// result from the pool (VastSystemManager). Dispose() hands the number back to
// the pool once; when the last handle of a number that was never disposed goes
// away, the number goes back to the pool as well. A handle
// made from nullptr is a missing number: comparisons with it are false,
// IsEmpty() is true and other operations throw std::logic_error.
//
// Operators work on the top DefaultDigitOperationAccuracy + 1 groups of their
// operands (isQuickCalculating); the long forms Addition ... Division let the
// caller ask for all groups.
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Brindle::Vast {

namespace detail {
struct VastBody {
    std::vector<int> values;
    bool isDispose = false;
    std::atomic<int> handles{0};
};
}  // namespace detail

class Vast {
public:
    // ---- creation (new numbers)
    Vast();                  // zero
    Vast(std::nullptr_t) {}  // a missing number
    // Groups, most significant first: {1, 234, 567} is 1,234,567. Also the
    // implicit conversion from an int array or list.
    Vast(const std::vector<int>& values);
    Vast(const std::vector<int>& values, float pointValue, bool isQuickCalculating);
    Vast(float value, bool isQuickCalculating);
    // Parsed as ToVast(text).
    explicit Vast(std::string_view value);
    static Vast Copy(const Vast& value);

    // ---- implicit conversions (pooled numbers)
    Vast(int value);    // in the units group; 0 for a negative int
    Vast(float value);  // fast split; 0 for a negative float
    // The explicit conversion from text: the comma form when the text holds
    // ",", otherwise plain digits.
    static Vast CastFromString(std::string_view text);

    Vast(const Vast& other);
    Vast(Vast&& other) noexcept;
    Vast& operator=(const Vast& other);
    Vast& operator=(Vast&& other) noexcept;
    ~Vast();

    // ---- lifetime
    void Dispose();
    bool IsDispose() const;
    bool IsNull() const { return body_ == nullptr; }
    bool IsSameNumber(const Vast& other) const { return body_ == other.body_; }
    // A second handle on this number: a change through either shows in both.
    Vast Share() const;

    // ---- reading
    // The entry at digit; a negative digit reads the top group (-1 for zero).
    int GetValue(int digit) const;
    // The highest index holding more than 0, or -1 for zero.
    int CurrentDigit() const;
    bool IsMaxValue() const;
    // Zero or missing.
    bool IsEmpty() const;
    const std::vector<int>& Values() const;
    // A pooled copy without decimals.
    Vast ToFloor() const;
    // isCopy false: drops this number's decimals and returns a handle sharing it.
    Vast ToFloor(bool isCopy);
    // The integer read from group `start` up (four groups at most);
    // 2,147,483,647 when the number reaches that at this group.
    int GetInt(int start) const;
    explicit operator int() const { return GetInt(1); }
    explicit operator float() const;

    // ---- setting in place (each clears first but the group add with isClear false)
    void SetValue(const std::vector<int>& values, float pointValue, bool isQuickCalculating);
    void SetValue(int value, float pointValue, bool isQuickCalculating);
    void SetValue(float pointValue, bool isQuickCalculating);
    void SetValue(const std::vector<int>& values);
    void SetValue(const Vast& value);
    void SetValue(int value, int digit, bool isClear);
    void SetValueFull();
    void Clear();
    // Zeroes one entry; an index outside logs "Out Of Index : <index>".
    void Clear(int digit);

    // ---- text
    // Short form with a unit name: 1,234 is "1.2A". -1 means the top group and
    // the default point.
    std::string ToString() const { return GetString(-1, -1); }
    operator std::string() const { return ToString(); }
    std::string GetString(int currentDigit, int point) const;
    // Full form: "1,234,567.8".
    std::string ToStringFull() const { return GetStringFull(-1, true, -1); }
    std::string ToStringFull(int point, bool isHaveComma) const { return GetStringFull(point, isHaveComma, -1); }
    std::string GetStringFull(int point, bool isHaveComma, int currentDigit) const;
    // Full below the long threshold, short above it.
    std::string ToStringLong() const { return GetStringLong(-1, -1, -1, true, -1); }
    std::string ToStringLong(int longDigit, int longValue) const {
        return GetStringLong(longDigit, longValue, -1, true, -1);
    }
    std::string ToStringLong(int point, bool isHaveComma) const {
        return GetStringLong(-1, -1, point, isHaveComma, -1);
    }
    std::string ToStringLong(int longDigit, int longValue, int point, bool isHaveComma) const {
        return GetStringLong(longDigit, longValue, point, isHaveComma, -1);
    }
    std::string GetStringLong(int longDigit, int longValue, int point, bool isHaveComma, int currentDigit) const;

    // ---- parsing (pooled results); engine::FormatError for a character that
    // is no digit or allowed separator
    static Vast ToVast(std::string_view text);
    static Vast ToVast(std::string_view text, bool isCommaHave);
    static Vast ToVast(std::string_view text, bool isCommaHave, bool isPointValueHave);

    // ---- arithmetic (pooled results)
    static Vast Addition(const Vast& a, const Vast& b, bool isQuickCalculating);
    static Vast Subtraction(const Vast& a, const Vast& b, bool isQuickCalculating);
    static Vast Multiplication(const Vast& a, const Vast& b, bool isQuickCalculating);
    static Vast Division(const Vast& a, const Vast& b, bool isQuickCalculating);
    static Vast Addition(const Vast& a, int b);
    static Vast Addition(const Vast& a, float b);
    static Vast Subtraction(const Vast& a, int b);
    static Vast Subtraction(const Vast& a, float b);
    static Vast Multiplication(const Vast& a, int b);
    // Long division on every group, thousandths included (not only the top
    // ones): within one thousandth of the exact quotient. 0 for an int of 0 or less.
    static Vast Division(const Vast& a, int b);

    // ---- equality
    // Value equality (as ==).
    bool Equals(const Vast& other) const;
    // Identity hash, as the object's own.
    std::size_t GetHashCode() const;
    // The equality-comparer form: value equality, every hash 0.
    struct EqualityComparer {
        bool operator()(const Vast& a, const Vast& b) const;
        std::size_t operator()(const Vast&) const { return 0; }
    };

    class Math {
    public:
        // f^ceil(p) from the exact split of f; 1 for p <= 0.
        static Vast Pow(float f, float p, bool isQuickCalculating);
    };

private:
    friend class VastSystemManager;
    explicit Vast(detail::VastBody* body);  // takes a handle on body
    detail::VastBody& Body() const;
    std::vector<int>& Vals() { return Body().values; }
    const std::vector<int>& Vals() const { return Body().values; }
    void Release();

    detail::VastBody* body_ = nullptr;
};

Vast operator+(const Vast& a, const Vast& b);
Vast operator-(const Vast& a, const Vast& b);
Vast operator*(const Vast& a, const Vast& b);
Vast operator/(const Vast& a, const Vast& b);
Vast operator+(const Vast& a, int b);
Vast operator+(const Vast& a, float b);
Vast operator-(const Vast& a, int b);
Vast operator-(const Vast& a, float b);
Vast operator*(const Vast& a, int b);
Vast operator/(const Vast& a, int b);
// A float factor is a number (not an int): a * 2.5f is a * Vast(2.5f).
inline Vast operator*(const Vast& a, float b) { return a * Vast(b); }
inline Vast operator/(const Vast& a, float b) { return a / Vast(b); }

// Comparisons from the top group down; any comparison with a missing number
// is false, != included.
bool operator==(const Vast& a, const Vast& b);
bool operator!=(const Vast& a, const Vast& b);
bool operator<(const Vast& a, const Vast& b);
bool operator>(const Vast& a, const Vast& b);
bool operator<=(const Vast& a, const Vast& b);
bool operator>=(const Vast& a, const Vast& b);

}  // namespace Brindle::Vast
