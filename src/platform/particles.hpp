#pragma once
// A particle emitter: each emitted particle lives a short while at the
// point it was emitted, spreading and fading; a window draws the live ones.
#include <vector>

#include "platform/component.hpp"
#include "platform/geometry.hpp"

namespace platform {

class ParticleEmitter : public Behaviour {
public:
    struct Particle {
        Vec3 at;
        double bornAt;
    };

    float lifetime{0.4f};  // seconds
    float radius{36};      // reference units at the end of its life
    Color color{1, 1, 1, 0.8f};

    void emit(Vec3 at);
    // The live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }
    // 0 when just born, 1 at the end of its life.
    float age(const Particle& p) const;

    void describe(Fields& f) override;

protected:
    void update() override;

private:
    std::vector<Particle> particles_;
};

}  // namespace platform
