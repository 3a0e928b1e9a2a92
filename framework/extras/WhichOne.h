#pragma once
// Remembers which one of several selectable things is selected and tells the
// old one and the new one.
namespace Brindle::FrameWork::Extras {

class IWhichOne {
public:
    virtual ~IWhichOne() = default;
    virtual void Selected_Func(bool _isRepeat) = 0;
    virtual void SelectCancel_Func() = 0;
};

template <class T>
class WhichOne {
public:
    // Selecting the current one again repeats it; with _isCancelWhenTwiceSelected
    // the selection is then forgotten (without telling it to cancel) and that
    // counts as a change.
    void Selected_Func(T* _whichOne, bool _isCancelWhenTwiceSelected, bool& _isChange) {
        if (_whichOne && _whichOne == whichOne) {
            _whichOne->Selected_Func(true);
            _isChange = _isCancelWhenTwiceSelected;
            if (_isCancelWhenTwiceSelected) whichOne = nullptr;
            return;
        }
        _isChange = true;
        if (whichOne) whichOne->SelectCancel_Func();
        whichOne = _whichOne;
        if (whichOne) whichOne->Selected_Func(false);
    }
    void Selected_Func(T* _whichOne, bool _isCancelWhenTwiceSelected) {
        bool ignored = false;
        Selected_Func(_whichOne, _isCancelWhenTwiceSelected, ignored);
    }
    void SelectCancel_Func() {
        T* old = whichOne;
        whichOne = nullptr;
        if (old) old->SelectCancel_Func();
    }
    T* GetWhichOne_Func() const { return whichOne; }
    void SetWhichOne_Func(T* _whichOne) { whichOne = _whichOne; }
    bool Compare_Func(const T* _whichOne) const { return whichOne == _whichOne; }
    bool HasWhichOne_Func() const { return whichOne != nullptr; }
    void ClearWhichOne_Func() { whichOne = nullptr; }

private:
    T* whichOne = nullptr;
};

}  // namespace Brindle::FrameWork::Extras
