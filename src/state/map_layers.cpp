/*
 * Both lookups share one linear scan of the compiled table that returns the first entry matching
 * map and kind.
 */
#include "state/map_layers.h"

namespace {
constexpr MapLayer kEmptyLayer{};

const MapLayer* FindLayer(int map, MapLayerKind kind) {
    for (int i = 0; i < g_CompiledLayerCount; ++i)
        if (g_CompiledLayers[i].map == map && g_CompiledLayers[i].kind == kind) return g_CompiledLayers[i].layer;
    return nullptr;
}
}  // namespace

int BadLegendCharacter() { return 0; }

const MapLayer* CompiledGroundLayer(int map) { return FindLayer(map, kMapLayerGround); }

const MapLayer& CompiledObjectLayer(int map) {
    const MapLayer* layer = FindLayer(map, kMapLayerObject);
    // kEmptyLayer has static storage, so the returned reference stays valid after the call.
    return layer ? *layer : kEmptyLayer;
}
