#pragma once
// The five groups of an Infinite's window, read and written by position
// 0 ... 4 (0 is the top group). A position outside logs
// "Out Of Range // Index : <position>"; such a read gives -1.
namespace Brindle::Infinite {

struct IntArrangement {
    static constexpr int Length = 5;

    int _val1 = 0;
    int _val2 = 0;
    int _val3 = 0;
    int _val4Ex = 0;
    int _val5Ex = 0;

    int operator[](int position) const {
        switch (position) {
            case 0: return _val1;
            case 1: return _val2;
            case 2: return _val3;
            case 3: return _val4Ex;
            case 4: return _val5Ex;
            default: LogOutOfRange(position); return -1;
        }
    }
    void Set(int position, int value) {
        switch (position) {
            case 0: _val1 = value; break;
            case 1: _val2 = value; break;
            case 2: _val3 = value; break;
            case 3: _val4Ex = value; break;
            case 4: _val5Ex = value; break;
            default: LogOutOfRange(position); break;
        }
    }

    // 1 ... 4: every group moves toward the top (the top ones are lost, the
    // freed low positions become 0); -1 ... -4: every group moves down (the
    // lowest are lost, the freed top positions become 0); otherwise nothing.
    void ShiftDigit(int shift);
    void Clear() { _val1 = _val2 = _val3 = _val4Ex = _val5Ex = 0; }

    bool operator==(const IntArrangement&) const = default;

private:
    static void LogOutOfRange(int position);
};

}  // namespace Brindle::Infinite
