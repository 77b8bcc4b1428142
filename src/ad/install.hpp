#pragma once
// Start of a run: the registry's factories make the real adapters, and the
// adapters' class-wide state (the "iron" set-up, the rewarded-video and
// incentive callbacks) starts afresh, as in a new process.
namespace com::velkor::ad {

void installAdapters();

}  // namespace com::velkor::ad
