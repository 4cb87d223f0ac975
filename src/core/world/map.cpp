#include "world/map.h"

namespace lanyu {

const MapCell& cell_at(const GameState& state, int x, int y, int z) {
    if (x < 1 || x > map_size_x || y < 1 || y > map_size_y || z < 1 || z > map_size_z)
        return state.blank_cell;
    return state.world_map.at(x, y, z);
}

} // namespace lanyu
