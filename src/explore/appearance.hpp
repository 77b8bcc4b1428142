#pragma once
// What a player can see of a stage's progress: the pictures and spots of
// the room views and close-ups (shown, tappable, picture) and the item
// box's contents. A continue is compared with live play by it.
#include <map>
#include <string>
#include <vector>

namespace explore {

class World;

struct Appearance {
    std::map<std::string, std::string> objects;  // name -> "shown tappable picture"
    std::vector<std::string> items;  // what the item box holds, by name
};

Appearance appearanceOf(World& world);
// One line per difference: "NAME: live …, continued …".
std::vector<std::string> differences(const Appearance& live, const Appearance& continued);

}  // namespace explore
