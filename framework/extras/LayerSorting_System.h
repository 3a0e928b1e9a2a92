#pragma once
// Drawing order of sprites on a grid: rows further up draw behind rows further
// down and, within a row, later layer types draw over earlier ones. A project
// names its layer types, back to front.
#include <map>
#include <vector>

#include "framework/startup/GameSystem_Manager.h"
#include "framework/tile/TilePosData.h"
#include "framework/tile/Tile_Class.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/SpriteRenderer.h"

namespace Brindle::FrameWork::Extras {

template <class T>
class LayerSorting_System : public engine::Component, public GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(LayerSorting_System, engine::Component)
public:
    int LayerGap() const { return layerGap; }
    // The gap of a type; 0 for a type that is not listed.
    int GetTypeGap_Func(const T& _layerType) const {
        auto it = layerGapDic.find(_layerType);
        return it == layerGapDic.end() ? 0 : it->second;
    }

    void Init_Func(int _layer) override {
        if (_layer != 0) return;
        layerGapDic.clear();
        layerGap = 0;
        const std::vector<T> types = Init_LayerType_Func();
        const int gap = Init_TypeGap_Func();
        for (auto it = types.rbegin(); it != types.rend(); ++it) {
            if (!layerGapDic.count(*it)) {
                const int value = gap * static_cast<int>(layerGapDic.size());
                layerGapDic.emplace(*it, value);
            }
            layerGap += gap;
        }
    }
    // sorting order = extra - posY x layerGap - the type's gap.
    void SetLayerSort_Func(engine::SpriteRenderer* _renderer, const T& _layerType, int _posY,
                           int _extraLayerID = 0) const {
        if (_renderer) _renderer->SetSortingOrder(GetSortingOrder_Func(_layerType, _posY, _extraLayerID));
    }
    // The row of a grid position, or of a tile's cell (row 0 without a tile).
    void SetLayerSort_Func(engine::SpriteRenderer* _renderer, const T& _layerType, Tile::TilePosData _posData,
                           int _extraLayerID = 0) const {
        SetLayerSort_Func(_renderer, _layerType, _posData.y, _extraLayerID);
    }
    void SetLayerSort_Func(engine::SpriteRenderer* _renderer, const T& _layerType, const Tile::Tile_Class* _tileClass,
                           int _extraLayerID = 0) const {
        SetLayerSort_Func(_renderer, _layerType, _tileClass ? _tileClass->GetTilePosY() : 0, _extraLayerID);
    }
    int GetSortingOrder_Func(const T& _layerType, int _posY, int _extraLayerID = 0) const {
        return _extraLayerID - _posY * layerGap - GetTypeGap_Func(_layerType);
    }

protected:
    // The layer types, back to front.
    virtual std::vector<T> Init_LayerType_Func() = 0;
    virtual int Init_TypeGap_Func() { return 10; }

private:
    std::map<T, int> layerGapDic;
    int layerGap = 0;
};

}  // namespace Brindle::FrameWork::Extras
