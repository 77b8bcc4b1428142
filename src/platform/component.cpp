/*
 * Ties handles and routines to the lifetime of the component they depend on.
 */
#include "platform/component.hpp"

#include "platform/element.hpp"
#include "platform/runtime.hpp"

namespace platform {

Component::Component() : life_(std::make_shared<Component*>(this)) {}
// Refs share this cell and may outlast the component, so it is nulled for them to see.
Component::~Component() { *life_ = nullptr; }

const std::string& Component::name() const { return element_->name(); }

Behaviour::~Behaviour() {
    if (Runtime::exists()) Runtime::current().routines().stopOwnedBy(this);
}

RoutineHandle Behaviour::startRoutine(Routine routine) { return Runtime::current().routines().start(this, std::move(routine)); }

void Behaviour::stopAllRoutines() { Runtime::current().routines().stopOwnedBy(this); }

}  // namespace platform
