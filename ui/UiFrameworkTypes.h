#pragma once
// Registers the UI framework's component types: the named tweens of the screens and of the
// panel framework, tween lists and tween buttons, state buttons and the gauge, drop-downs, paged
// selectors and page dots, reward effects, frame animations and small tweens.
namespace engine {
class TypeRegistry;
}

void RegisterUiFrameworkTypes(engine::TypeRegistry& registry);
