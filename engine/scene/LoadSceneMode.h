#pragma once
// Whether a scene load replaces the loaded scenes or joins them.

namespace engine {

enum class LoadSceneMode {
    Single,    // every loaded scene but the DontDestroyOnLoad one is unloaded first
    Additive,  // the loaded scenes stay; the active scene does not change
};

}  // namespace engine
