#pragma once
// The handle a tab manager gives its panels and buttons: an engine object owned
// by the manager, so their Ref to it reads null once that manager is gone.
#include <string>

#include "platform/core/Object.h"

namespace Brindle::FrameWork::Extras {

template <class TabType>
class TabManager;

template <class TabType>
class TabManagerLink final : public engine::Object {
public:
    explicit TabManagerLink(TabManager<TabType>* _manager) : manager(_manager) {}
    TabManager<TabType>* const manager;
    std::string DebugName() const override { return "TabManager"; }
};

}  // namespace Brindle::FrameWork::Extras
