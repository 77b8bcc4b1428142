#pragma once
// The content check of a stage: what its controller names exists in the
// scenes it runs with, and every tap spot can be tapped. Each check answers
// its problems, one line each; none means the content holds.
//
// Run it on a stage scene loaded with the shell's shared scenes and set up
// (the controller's setup has run), before any tap.
#include <filesystem>
#include <string>
#include <vector>

class StageController;

namespace stage_testing {

// Every name in the stage's tables is an element of the loaded scenes: the
// spots and pictures with a scene object, the room views in "Views", the
// close-ups (item close-ups included) in "UpViews".
std::vector<std::string> missingTableNames(const StageController& stage);

// Every string literal of the stage's source names something real: an
// element of the loaded scenes, a key of its reset list or its clear flag,
// its scene name or stage number,
// a sound, an event of the dialogue script, one of its hint ids or one of
// its item pictures. A literal that is none of these is a slip of the pen.
std::vector<std::string> unknownLiterals(const StageController& stage, const std::filesystem::path& source,
                                         const std::filesystem::path& dialogueScript);

// Every bound spot, with its room view or close-up shown and itself
// enabled, receives a tap at its centre; and every 透明_ spot of the
// stage's scene (a 透明_ element with a button) is bound. Leaves the views
// and spots as it found them.
std::vector<std::string> unreachableSpots(StageController& stage);

// Every item picture of the stage's item table has an SVG source (the
// scene's own pictures are checked by test_support::standIns).
std::vector<std::string> undrawnItemPictures(const StageController& stage);

// The string literals of a C++ source text, comments left out.
std::vector<std::string> stringLiterals(const std::string& source);

}  // namespace stage_testing
