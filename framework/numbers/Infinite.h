#pragma once
// A non-negative decimal number of unbounded size in a small value type: a
// window of five groups of three digits and the index of the top group, like a
// floating-point number in base 1000 with fifteen significant digits. Index 0
// holds thousandths, index 1 units, index k the group worth 1000^(k - 1);
// window position p holds index currentDigit - p. Digits below the window are
// dropped; a result below zero is 0.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/numbers/IntArrangement.h"

namespace Brindle::Vast {
class Vast;
}

namespace Brindle::Infinite {

struct Infinite {
    // How the right operand stands to the left one.
    enum class CompareType { Equal = 0, Unequal = 1, Over = 2, Under = 3, EqualOrOver = 4, EqualOrUnder = 5 };

    // Cached powers by key (below).
    class Pow_C;

    int currentDigit = 0;
    IntArrangement values;

    Infinite() = default;
    Infinite(int value);    // in the units group; 0 for values <= 0
    Infinite(float value);  // fast split; 0 for values <= 0
    Infinite(float value, bool isQuickCalculating);
    // Groups, most significant first (the first five only).
    Infinite(const std::vector<int>& values);
    // The vast number's top five groups.
    explicit Infinite(const Brindle::Vast::Vast& value);

    explicit operator float() const;
    operator std::string() const { return ToString(); }
    // The explicit conversion from text: as ToInfinite(text).
    static Infinite CastFromString(std::string_view text) { return ToInfinite(text); }

    static Infinite ToInfinite(std::string_view text);
    static Infinite ToInfinite(std::string_view text, bool isCommaHave);
    static Infinite ToInfinite(std::string_view text, bool isCommaHave, bool isPointValueHave);
    static Infinite ToInfinite(const Brindle::Vast::Vast& value) { return Infinite(value); }

    // ---- in place
    // Adds a value (>= 0) at index digit, carrying upward and moving the window.
    void Addition(int value, int digit) { AddGroup(value, digit); }
    // Takes a value (>= 0) from index digit, borrowing from above; 0 when the
    // result would be negative.
    void Subtraction(int value, int digit);
    // This value times calcInf, kept here and returned.
    Infinite Multiplication(const Infinite& calcInf);
    // The long division by divideValue, quotients placed digit - 1 groups
    // lower; 0 for a divisor of 0 or less.
    Infinite Division(int divideValue, int digit) const;
    Infinite ToFloor();
    Infinite ToRound();
    void Clear();
    void SetDigit(int digit) { currentDigit = digit; }
    bool IsEmpty() const { return currentDigit == 0 && values.groups[0] == 0 && values.groups[1] == 0; }
    int CurrentDigit() const { return currentDigit; }
    IntArrangement IntArr() const { return values; }

    // ---- text
    std::string ToString() const { return GetString(-1); }
    std::string ToString(int point) const { return GetString(point); }
    std::string GetString(int point) const;
    std::string ToStringFull() const { return GetStringFull(-1, true); }
    std::string ToStringFull(int point, bool isHaveComma) const { return GetStringFull(point, isHaveComma); }
    std::string GetStringFull(int point, bool isHaveComma) const;
    std::string ToStringLong() const { return GetStringLong(-1, -1, -1, true); }
    std::string ToStringLong(int longDigit, int longValue, int point, bool isHaveComma) const {
        return GetStringLong(longDigit, longValue, point, isHaveComma);
    }
    std::string GetStringLong(int longDigit, int longValue, int point, bool isHaveComma) const;
    // The top and second groups as three digits, "_" and currentDigit: "001234_2".
    std::string ToStringForLog() const;

    // ---- powers
    static Infinite Pow(const std::string& key, int cnt);
    static Infinite Pow(float value, int cnt);
    static Infinite Pow(const Infinite& value, int cnt) { return Pow(value, cnt, value); }
    // powValue x value^(cnt - 1); 1 for cnt <= 0.
    static Infinite Pow(const Infinite& value, int cnt, const Infinite& powValue);

    // ---- equality
    bool Equals(const Infinite& other) const;
    std::size_t GetHashCode() const;
    struct EqualityComparer {
        bool operator()(const Infinite& a, const Infinite& b) const { return a.Equals(b); }
        std::size_t operator()(const Infinite& v) const { return v.GetHashCode(); }
    };

    Infinite& operator++() {
        AddGroup(1, 1);
        return *this;
    }
    Infinite operator++(int) {
        Infinite old = *this;
        AddGroup(1, 1);
        return old;
    }
    Infinite& operator--() {
        Subtraction(1, 1);
        return *this;
    }
    Infinite operator--(int) {
        Infinite old = *this;
        Subtraction(1, 1);
        return old;
    }

    // -1, 0 or 1: a against b; a against the int n (its whole part only).
    static int Compare(const Infinite& a, const Infinite& b);
    static int CompareInt(const Infinite& a, int n);
    // Whether `right` stands to `left` as the type says.
    static bool Compare(const Infinite& left, const Infinite& right, CompareType type);

    // Internal steps, public for the arithmetic operators.
    void AddGroup(std::int64_t value, int digit);
    static Infinite Sum(const Infinite& a, const Infinite& b);
    static Infinite Difference(const Infinite& a, const Infinite& b);
    static Infinite Product(const Infinite& a, const Infinite& b);
    static Infinite Quotient(const Infinite& a, const Infinite& b);
    static Infinite Quotient(const Infinite& a, int b);

private:
    // The long division by d, the quotient of the group at index k placed at k + offset.
    Infinite DivideGroups(std::int64_t d, int offset) const;
    // Group subtract; false when the number was cleared.
    bool SubGroup(std::int64_t value, int digit);
    // While the top group is 0: one index lower, window up (0 when all are 0).
    void Normalize();
    void AppendString(std::string& out, int point) const;
    void AppendFull(std::string& out, int point, bool isHaveComma) const;
};

class Infinite::Pow_C {
public:
    struct PowControl {
        std::map<int, Infinite> powValueDic;
        Infinite defaultPowValue;
    };
    // Makes the map on first use; replaces the key's control with a new one.
    static void Initialize(const std::string& key, const Infinite& defaultPowValue);
    static bool IsHavePowControl_Func(const std::string& key);
    // base^cnt, computed on first request and cached; 0 for an unknown key.
    static Infinite Pow(const std::string& key, int cnt);
};

inline Infinite Infinite::Pow(const std::string& key, int cnt) { return Pow_C::Pow(key, cnt); }

inline Infinite operator+(const Infinite& a, const Infinite& b) { return Infinite::Sum(a, b); }
Infinite operator+(const Infinite& a, int b);
Infinite operator+(int a, const Infinite& b);
Infinite operator+(const Infinite& a, float b);
Infinite operator+(float a, const Infinite& b);
inline Infinite operator-(const Infinite& a, const Infinite& b) { return Infinite::Difference(a, b); }
Infinite operator-(const Infinite& a, int b);
Infinite operator-(int a, const Infinite& b);
Infinite operator-(const Infinite& a, float b);
Infinite operator-(float a, const Infinite& b);
inline Infinite operator*(const Infinite& a, const Infinite& b) { return Infinite::Product(a, b); }
Infinite operator*(const Infinite& a, int b);
Infinite operator*(int a, const Infinite& b);
Infinite operator*(const Infinite& a, float b);
Infinite operator*(float a, const Infinite& b);
inline Infinite operator/(const Infinite& a, const Infinite& b) { return Infinite::Quotient(a, b); }
inline Infinite operator/(const Infinite& a, int b) { return Infinite::Quotient(a, b); }
// A float divisor is a number (not an int).
inline Infinite operator/(const Infinite& a, float b) { return Infinite::Quotient(a, Infinite(b)); }

inline bool operator==(const Infinite& a, const Infinite& b) { return Infinite::Compare(a, b) == 0; }
inline bool operator!=(const Infinite& a, const Infinite& b) { return Infinite::Compare(a, b) != 0; }
inline bool operator<(const Infinite& a, const Infinite& b) { return Infinite::Compare(a, b) < 0; }
inline bool operator>(const Infinite& a, const Infinite& b) { return Infinite::Compare(a, b) > 0; }
inline bool operator<=(const Infinite& a, const Infinite& b) { return Infinite::Compare(a, b) <= 0; }
inline bool operator>=(const Infinite& a, const Infinite& b) { return Infinite::Compare(a, b) >= 0; }

// Against an int only the whole part counts: 5.5 == 5.
inline bool operator==(const Infinite& a, int n) { return Infinite::CompareInt(a, n) == 0; }
inline bool operator!=(const Infinite& a, int n) { return Infinite::CompareInt(a, n) != 0; }
inline bool operator<(const Infinite& a, int n) { return Infinite::CompareInt(a, n) < 0; }
inline bool operator>(const Infinite& a, int n) { return Infinite::CompareInt(a, n) > 0; }
inline bool operator<=(const Infinite& a, int n) { return Infinite::CompareInt(a, n) <= 0; }
inline bool operator>=(const Infinite& a, int n) { return Infinite::CompareInt(a, n) >= 0; }
inline bool operator==(int n, const Infinite& a) { return Infinite::CompareInt(a, n) == 0; }
inline bool operator!=(int n, const Infinite& a) { return Infinite::CompareInt(a, n) != 0; }
inline bool operator<(int n, const Infinite& a) { return Infinite::CompareInt(a, n) > 0; }
inline bool operator>(int n, const Infinite& a) { return Infinite::CompareInt(a, n) < 0; }
inline bool operator<=(int n, const Infinite& a) { return Infinite::CompareInt(a, n) >= 0; }
inline bool operator>=(int n, const Infinite& a) { return Infinite::CompareInt(a, n) <= 0; }

// A float compares as a number, decimals included.
inline bool operator==(const Infinite& a, float f) { return a == Infinite(f); }
inline bool operator!=(const Infinite& a, float f) { return a != Infinite(f); }
inline bool operator<(const Infinite& a, float f) { return a < Infinite(f); }
inline bool operator>(const Infinite& a, float f) { return a > Infinite(f); }
inline bool operator<=(const Infinite& a, float f) { return a <= Infinite(f); }
inline bool operator>=(const Infinite& a, float f) { return a >= Infinite(f); }
inline bool operator==(float f, const Infinite& a) { return Infinite(f) == a; }
inline bool operator!=(float f, const Infinite& a) { return Infinite(f) != a; }
inline bool operator<(float f, const Infinite& a) { return Infinite(f) < a; }
inline bool operator>(float f, const Infinite& a) { return Infinite(f) > a; }
inline bool operator<=(float f, const Infinite& a) { return Infinite(f) <= a; }
inline bool operator>=(float f, const Infinite& a) { return Infinite(f) >= a; }

}  // namespace Brindle::Infinite

template <>
struct std::hash<Brindle::Infinite::Infinite> {
    std::size_t operator()(const Brindle::Infinite::Infinite& v) const { return v.GetHashCode(); }
};
