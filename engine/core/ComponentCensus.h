#pragma once
// A count of every component attached so far, in any world. Watchers that look for new
// components of some type rescan only when the count moved: activation changes, moves and new
// parents, which change the hierarchy every frame in a level, never bring a new component.
namespace engine {

unsigned long long ComponentsAttached();

}  // namespace engine
