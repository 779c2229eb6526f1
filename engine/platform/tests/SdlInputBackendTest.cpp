// SDL events as the input backend turns them into device state, fed through SDL's event queue.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/platform/SdlInputBackend.h"

using namespace engine;

namespace {

// Pushes made-up SDL events, polls the backend and checks the device state, with each Poll
// standing for one frame. The device is kept between polls, as held keys and fingers must carry
// over. Flushing the queue first keeps leftover events out of a test, and with no window the scale
// from points to pixels is 1.
class SdlInputBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) GTEST_SKIP() << "SDL events: " << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Positions are flipped against this height, so the expected y values depend on it.
        Screen::height = 720;
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    static void Button(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = 0;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void Key(bool down, SDL_Keycode key) {
        // Zeroing leaves repeat at 0; the backend ignores key events marked as repeats.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    static bool Held(const DeviceState& d, KeyCode k) { return d.keys.test(static_cast<size_t>(k)); }

    SdlInputBackend input{nullptr};
    DeviceState device;
};

TEST_F(SdlInputBackendTest, AQuickClickHoldsForOneFrameAsButtonAndFinger) {
    Button(true, 100, 20);
    Button(false, 100, 20);  // released before the frame read it
    // Both events arrive in this one poll, so the release is put off and the button still reads as
    // held.
    input.Poll(device);
    EXPECT_TRUE(Held(device, KeyCode::Mouse0));
    ASSERT_EQ(device.fingers.size(), 1u) << "the mouse stands in for a finger";
    EXPECT_EQ(device.fingers[0].fingerId, 0);
    EXPECT_FLOAT_EQ(device.mousePosition.x, 100);
    EXPECT_FLOAT_EQ(device.mousePosition.y, 720 - 1 - 20) << "screen points count from the bottom";
    // No new events here: this poll only carries out the release put off by the last one.
    input.Poll(device);
    EXPECT_FALSE(Held(device, KeyCode::Mouse0));
    EXPECT_TRUE(device.fingers.empty());
}

TEST_F(SdlInputBackendTest, HeldButtonsAndKeysStayUntilReleased) {
    Button(true, 10, 10);
    Key(true, SDLK_ESCAPE);
    input.Poll(device);
    // With an empty queue, a poll must leave held keys and the finger as they are.
    input.Poll(device);
    EXPECT_TRUE(Held(device, KeyCode::Mouse0));
    EXPECT_TRUE(Held(device, KeyCode::Escape)) << "Escape is the back key";
    EXPECT_EQ(device.fingers.size(), 1u);
    Button(false, 10, 10);
    Key(false, SDLK_ESCAPE);
    // The presses belong to an earlier poll, so these releases take effect at once.
    input.Poll(device);
    EXPECT_FALSE(Held(device, KeyCode::Mouse0));
    EXPECT_FALSE(Held(device, KeyCode::Escape));
    EXPECT_TRUE(device.fingers.empty());
}

TEST_F(SdlInputBackendTest, RealTouchesTakeOverFromTheMouseFinger) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    // A large id, to show that it is mapped and not passed through.
    e.tfinger.fingerId = 987654;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    SDL_PushEvent(&e);
    input.Poll(device);
    ASSERT_EQ(device.fingers.size(), 1u);
    EXPECT_EQ(device.fingers[0].fingerId, 0) << "SDL's finger ids become small ones";
    // A quarter of the way down from the top is three quarters up from the bottom, 540.
    EXPECT_FLOAT_EQ(device.fingers[0].position.y, 720 * 0.75f);
    Button(true, 10, 10);  // from now on the mouse is only a mouse
    input.Poll(device);
    // The one finger is still the touch, which has not been lifted yet.
    EXPECT_EQ(device.fingers.size(), 1u);
    // The event keeps its fingerId, so the backend finds the slot it gave on the way down.
    e.type = SDL_FINGERUP;
    SDL_PushEvent(&e);
    input.Poll(device);
    EXPECT_TRUE(device.fingers.empty());
}

}  // namespace
