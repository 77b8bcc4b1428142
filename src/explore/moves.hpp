#pragma once
// The moves a player has in a quiet state, each as the driver lines that
// make it with real taps: every enabled spot whose centre takes the tap
// (with the item selected now), selecting each other item of the box,
// opening the selected item's close-up, reading an open dialogue through,
// and leaving through the menu to continue from stage select. Adverts,
// hints, the shop, the debug panel and the box's page arrows are not moves.
#include <string>
#include <vector>

namespace explore {

class World;

struct Move {
    std::vector<std::string> lines;
    std::string spot;  // the spot a tap move taps, empty for the others
};

std::vector<Move> movesIn(World& world);

// The items of the box, front first.
std::vector<std::string> itemsInBox(World& world);

}  // namespace explore
