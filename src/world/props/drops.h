// What world objects yield, and how it gets into the pocket.
#pragma once

#include <span>
#include <vector>

#include "framework/items/prop_table.h"

namespace engine {
class Random;
}

namespace game {

struct KnapsackData;
struct MapAssetsGoData;

/// All that an object of this row holds.
std::vector<PropTable> DropsOf(const MapAssetsGoData& row);
/// The same one by one, in a random order. Each draw picks among the kinds that are left, whatever their
/// counts, so a rare kind tends to come early.
std::vector<PropID> DrawDrops(const MapAssetsGoData& row, engine::Random& random);
/// One row for each kind, in the order first met.
std::vector<PropTable> CountByKind(std::span<const PropID> ids);

/// Whether the container has room for all the rows at once. No two may be of one kind.
bool FitTogether(const KnapsackData& container, const std::vector<PropTable>& rows);
/// Adds all the rows as gathered, each with its toast, or else none.
bool GatherIntoPocket(const std::vector<PropTable>& rows);

}  // namespace game
