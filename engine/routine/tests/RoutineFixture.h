#pragma once
// Shared by the routine tests: a script that records its frame calls, a counter of live routine
// locals (to see frames really freed) and a fresh world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/testing/TestWorld.h"

namespace routine_test {

using Events = std::vector<std::string>;

class Host : public engine::Script {
public:
    Events* events = nullptr;
    bool noteFixedUpdates = false;  // off: 1/60 s frames have a fixed step only now and then
    std::function<void(Host&)> onUpdate;

    void FixedUpdate() override {
        if (noteFixedUpdates) Note("FixedUpdate");
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void Note(const std::string& what) {
        if (events) events->push_back(what);
    }
};

// Counts itself in and out, so a test sees whether a routine's frame was destroyed.
class Alive {
public:
    explicit Alive(int& count) : count_(&count) { ++*count_; }
    ~Alive() { --*count_; }
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;

private:
    int* count_;
};

// Counts one for every resume, forever.
template <class Wait>
engine::Routine CountForever(int& resumes, int& alive) {
    Alive guard(alive);
    for (;;) {
        ++resumes;
        co_await Wait{};
    }
}

class RoutineTest : public ::testing::Test {
protected:
    Host* MakeHost(const std::string& name = "host", engine::GameObject* parent = nullptr) {
        engine::GameObject* g = engine::GameObject::Create(name);
        if (parent) g->transform()->SetParent(parent->transform(), false);
        Host* host = g->AddComponent<Host>();
        host->events = &events;
        return host;
    }
    Events Take() { return std::exchange(events, {}); }
    // One frame of exactly one fixed step.
    void FixedFrame(int frames = 1) { tw.Step(frames, engine::Time::fixedDeltaTime); }

    engine::TestWorld tw;
    Events events;
    int alive = 0;
};

}  // namespace routine_test
