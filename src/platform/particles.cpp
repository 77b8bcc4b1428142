/*
 * Keeps emitted points with their birth times and drops those whose lifetime is over, working out
 * age from the clock on request.
 */
#include "platform/particles.hpp"

#include <algorithm>

#include "platform/runtime.hpp"
#include "platform/scene_file.hpp"

namespace platform {

void ParticleEmitter::emit(Vec3 at) { particles_.push_back({at, time()}); }

float ParticleEmitter::age(const Particle& p) const {
    // A lifetime of zero or less counts as already over, which also avoids the division by zero.
    return lifetime > 0 ? std::clamp(static_cast<float>((time() - p.bornAt) / lifetime), 0.0f, 1.0f) : 1.0f;
}

void ParticleEmitter::update() {
    std::erase_if(particles_, [&](const Particle& p) { return time() - p.bornAt >= lifetime; });
}

void ParticleEmitter::describe(Fields& f) {
    f.field("lifetime", lifetime);
    f.field("radius", radius);
    f.add("color", [this](std::string_view v) { return parseColor(v, color) ? std::string() : "color takes #rrggbb or #rrggbbaa"; });
}

}  // namespace platform
