#pragma once

// Hatches read from and written as the file's groups: dxflib reads only part of a hatch
// (no polyline loops with bulges, no loop flags, no pattern lines) and writes less, so the
// host takes them whole itself.

#include "Shapes.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DL_WriterA;

namespace zu::drafting {

// A group as the file holds it: the value stays in the file's bytes, which outlive the read.
struct DxfGroup {
    int code = 0;
    std::string_view value;
};

// The hatch the groups of one HATCH object describe (in its own plane's coordinates), or
// none when they do not follow the file's order; names through `decode`. `edges` counts
// its boundary's edges and vertices.
std::optional<Hatch> hatchFromGroups(const std::vector<DxfGroup>& groups,
    const std::function<QString(const std::string&)>& decode, long long& edges);

// Writes what follows the entity's common groups: the hatch's own data, its boundary and
// its pattern, named through `encode`.
void writeHatchGroups(const DL_WriterA& writer, const Hatch& hatch,
    const std::function<std::string(const QString&)>& encode);

} // namespace zu::drafting
