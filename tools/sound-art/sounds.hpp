#pragma once
// Every sound the game names, each with what it marks and the loudness it
// is written at: the effects at -16 LUFS, the music at -23 LUFS, so the two
// sit together at the same volume settings.
#include <string>
#include <vector>

#include "loudness.hpp"

namespace sound_art {

struct Sound {
    std::string name;   // the file is NAME.ogg
    std::string marks;  // what it is heard for
    double lufs;
    Channels (*make)();
};

// The effects: short sounds played once (mono).
const std::vector<Sound>& effects();
// The music, "bgm": a stereo loop whose end flows into its start.
const Sound& music();

}  // namespace sound_art
