#pragma once
// Remembers which one of several selectable things is selected and tells the
// old one and the new one.
#include "platform/core/Object.h"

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
        T* current = GetWhichOne_Func();
        if (_whichOne && _whichOne == current) {
            _whichOne->Selected_Func(true);
            _isChange = _isCancelWhenTwiceSelected;
            if (_isCancelWhenTwiceSelected) Set(nullptr);
            return;
        }
        _isChange = true;
        if (current) current->SelectCancel_Func();
        Set(_whichOne);
        if (_whichOne) _whichOne->Selected_Func(false);
    }
    void Selected_Func(T* _whichOne, bool _isCancelWhenTwiceSelected) {
        bool ignored = false;
        Selected_Func(_whichOne, _isCancelWhenTwiceSelected, ignored);
    }
    void SelectCancel_Func() {
        T* old = GetWhichOne_Func();
        Set(nullptr);
        if (old) old->SelectCancel_Func();
    }
    // Null once a selected engine object has been destroyed.
    T* GetWhichOne_Func() const { return ref_.WasSet() ? ref_.Get() : whichOne_; }
    void SetWhichOne_Func(T* _whichOne) { Set(_whichOne); }
    bool Compare_Func(const T* _whichOne) const { return GetWhichOne_Func() == _whichOne; }
    bool HasWhichOne_Func() const { return GetWhichOne_Func() != nullptr; }
    void ClearWhichOne_Func() { Set(nullptr); }

private:
    // An engine object is held by its Ref; anything else by its address, which
    // its owner keeps alive (a tab manager its containers).
    void Set(T* _whichOne) {
        ref_ = engine::Ref<T>::Cast(_whichOne);
        whichOne_ = ref_.WasSet() ? nullptr : _whichOne;
    }

    engine::Ref<T> ref_;
    T* whichOne_ = nullptr;
};

}  // namespace Brindle::FrameWork::Extras
