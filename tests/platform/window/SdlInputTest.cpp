/*
 * Feeds hand-made SDL events to SdlInput and checks what the game sees through Input and what
 * action the front end gets back. Mouse, touch and steering keys share one pointer, so much of
 * this is about who holds it. Handle turns positions into game pixels through the Letterbox and
 * passes steering keys on to KeySteering; the game sees the result at the next frame, and several
 * events may be fed before one.
 */
#include "platform/app/sdl/SdlInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/ui/UiWorld.h"

namespace {

constexpr float Threshold = EventSystem::DefaultDragThreshold;

// A which of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks an event SDL made up from a touch.
SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives touch positions as fractions of the window, not pixels: 0.5, 0.5 is its centre, with y
// down.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(bool down, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// A 540 x 960 game (the window as given by `box`) with a button filling its middle.
struct InputWorld : UiWorld {
    KeySteering steering;
    // Takes steering, so it has to be declared after it.
    SdlInput input{steering};
    Letterbox box;
    std::vector<std::string> journal;
    int clicks = 0;

    explicit InputWorld(Letterbox window = Letterbox(540, 960)) : UiWorld(540, 960), box(window) {
        Image& image = MakeBox("Middle", nullptr, {1080, 1200});
        image.GetGameObject().AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        image.GetGameObject().AddComponent<PointerProbe>().journal = &journal;
    }
    // Only hands the event over. Nothing reaches the button or the journal until Frames runs.
    SdlInput::Action Feed(const SDL_Event& event) { return input.Handle(event, box, Threshold); }
    int Count(const std::string& event) const {
        return int(std::count(journal.begin(), journal.end(), "Middle." + event));
    }
};

}  // namespace

TEST(SdlInput, ATapCountsOnceThoughSdlAlsoReportsItAsAMouseClick) {
    InputWorld world;
    // SDL's order: the mouse events it makes up from a touch come just before the touch's own.
    world.Feed(MouseButton(true, 270, 480, SDL_TOUCH_MOUSEID));
    world.Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    world.Frames();
    EXPECT_TRUE(Input::GetMouseButton(0));
    world.Feed(MouseButton(false, 270, 480, SDL_TOUCH_MOUSEID));
    world.Feed(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    world.Frames();
    EXPECT_EQ(world.clicks, 1);
    // A click count alone could hide a doubled press, so the presses are counted as well.
    EXPECT_EQ(world.Count("Down"), 1);

    world.Feed(MouseButton(true, 270, 480));  // a real mouse click still counts
    world.Frames();
    world.Feed(MouseButton(false, 270, 480));
    world.Frames();
    EXPECT_EQ(world.clicks, 2);
}

TEST(SdlInput, MouseEventsMadeUpFromTouchesAreDropped) {
    InputWorld world;
    // Sent without the touch events that would go with them, so a press here could only come from
    // the mouse events.
    world.Feed(MouseButton(true, 270, 480, SDL_TOUCH_MOUSEID));
    world.Feed(MouseMotion(300, 500, SDL_TOUCH_MOUSEID));
    world.Frames();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(world.Count("Down"), 0);
    world.Feed(
        Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));  // and touches made up from the mouse
    world.Frames();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(SdlInput, WhoeverPressesFirstHoldsTheOnePointer) {
    InputWorld world;
    world.Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    world.Feed(Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f));  // a second finger
    world.Feed(MouseButton(true, 10, 10));              // and the mouse
    world.Feed(Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f));
    world.Frames();
    EXPECT_EQ(Vector2(Input::MousePosition()), (Vector2{270, 480}));
    // Releases from the finger and mouse that never got hold of the pointer must not lift it.
    world.Feed(Finger(SDL_FINGERUP, 2, 0.2f, 0.2f));
    world.Feed(MouseButton(false, 10, 10));
    world.Frames();
    EXPECT_TRUE(Input::GetMouseButton(0)) << "only the first finger lifts it";
    world.Feed(Finger(SDL_FINGERMOTION, 1, 0.75f, 0.5f));
    // Fed in the same frame as the motion, so the release must keep the final position: 0.75 x 540
    // = 405, which is 135 pixels from the press.
    world.Feed(Finger(SDL_FINGERUP, 1, 0.75f, 0.5f));
    world.Frames();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::MousePosition()), (Vector2{405, 480}));
    EXPECT_EQ(world.Count("Down"), 1);
    EXPECT_EQ(world.Count("Click"), 0) << "it moved well past the drag threshold";
}

TEST(SdlInput, PointsGoThroughTheLetterboxAndPressesOnTheBarsAreNotTheGames) {
    InputWorld world(Letterbox(1080, 960));  // game 540 x 960 at x 270
    world.Feed(MouseButton(true, 100, 480));
    world.Frames();
    EXPECT_FALSE(Input::GetMouseButton(0)) << "a press on the left bar";
    world.Feed(MouseButton(false, 100, 480));
    // The bar takes 270 from x, and y is flipped: 540 - 270 = 270 and 960 - 240 = 720.
    world.Feed(MouseButton(true, 540, 240));
    world.Frames();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::MousePosition()), (Vector2{270, 720}));
    // Maps to 790, -1040, outside the game. The press began inside, so the drag is still followed
    // and clamped to the lower right corner.
    world.Feed(MouseMotion(1060, 2000));  // dragged off the window's corner
    world.Frames();
    EXPECT_EQ(Vector2(Input::MousePosition()), (Vector2{540, 0})) << "held on the game's edge";
    world.Feed(MouseButton(false, 1060, 2000));
    world.Frames();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(SdlInput, KeysReachTheGameByNameExceptTheFrontEndsOwn) {
    struct Case {
        SDL_Keycode key;
        const char* name;  // what the game sees, or "" for nothing
        SdlInput::Action action;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, "Escape", SdlInput::Action::None},
        {SDLK_SPACE, "Space", SdlInput::Action::None},
        {SDLK_F3, "", SdlInput::Action::ToggleFrameOverlay},
        {SDLK_F11, "", SdlInput::Action::ToggleFullscreen},
        {SDLK_F12, "", SdlInput::Action::SaveScreenshot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        InputWorld world;
        EXPECT_EQ(world.Feed(Key(true, c.key)), c.action);
        // Without this rule a held F3 or F11 would keep switching its setting back and forth.
        EXPECT_EQ(world.Feed(Key(true, c.key, true)), SdlInput::Action::None)
            << "a held key's repeats do nothing";
        world.Frames();
        EXPECT_EQ(Input::AnyKey(), *c.name != 0);
        if (*c.name) {
            EXPECT_TRUE(Input::GetKeyDown(c.name));
        }
        world.Feed(Key(false, c.key));
        world.Frames();
        EXPECT_FALSE(Input::AnyKey());
    }
}

TEST(SdlInput, ArrowsAndAdSteerAndLosingFocusLetsGoOfEverything) {
    struct Case {
        SDL_Keycode key;
        float direction;
    };
    for (const Case& c : {Case{SDLK_RIGHT, 1}, Case{SDLK_d, 1}, Case{SDLK_LEFT, -1}, Case{SDLK_a, -1}}) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        InputWorld world;
        world.Feed(Key(true, c.key));
        for (int i = 0; i < 3; ++i) {
            // Done by hand, in the order KeySteering needs: its step before the frame. PointerHeld
            // tells it whether a mouse or finger has the pointer.
            world.steering.Step(UiWorld::Dt, {540, 960}, Threshold, world.input.PointerHeld());
            world.Frames();
        }
        EXPECT_TRUE(Input::GetMouseButton(0));
        // The pointer starts at the centre, x = 270; multiplying by direction lets one check serve
        // both sides.
        EXPECT_GT((Input::MousePosition().x - 270) * c.direction, 0);
        SDL_Event focusLost{};
        focusLost.type = SDL_WINDOWEVENT;
        focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        // No key release is fed, as none may arrive once another window has the focus, so this
        // event alone has to let go of the keys.
        world.Feed(focusLost);
        // The steering lifts its pointer only in a step, so one is needed before the release can
        // be seen.
        world.steering.Step(UiWorld::Dt, {540, 960}, Threshold, world.input.PointerHeld());
        world.Frames();
        EXPECT_FALSE(Input::GetMouseButton(0));
        EXPECT_FALSE(Input::AnyKey());
        EXPECT_FALSE(world.steering.Dragging());
    }
    InputWorld world;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(world.Feed(quit), SdlInput::Action::Quit);
}
