#pragma once
// The five groups of an Infinite's window, read and written by position
// 0 ... 4 (0 is the top group). A position outside logs
// "Out Of Range // Index : <position>"; such a read gives -1.
namespace Brindle::Infinite {

struct IntArrangement {
    static constexpr int Length = 5;

    // The design's _val1, _val2, _val3, _val4Ex and _val5Ex, by position.
    int groups[Length] = {0, 0, 0, 0, 0};

    int operator[](int position) const {
        if (position >= 0 && position < Length) return groups[position];
        LogOutOfRange(position);
        return -1;
    }
    void Set(int position, int value) {
        if (position >= 0 && position < Length) groups[position] = value;
        else LogOutOfRange(position);
    }

    // 1 ... 4: every group moves toward the top (the top ones are lost, the
    // freed low positions become 0); -1 ... -4: every group moves down (the
    // lowest are lost, the freed top positions become 0); otherwise nothing.
    void ShiftDigit(int shift);
    void Clear() { groups[0] = groups[1] = groups[2] = groups[3] = groups[4] = 0; }

    bool operator==(const IntArrangement&) const = default;

private:
    static void LogOutOfRange(int position);
};

}  // namespace Brindle::Infinite
