#include "core/foundation/feedback_sounds.h"

#include <gtest/gtest.h>

#include "core/foundation/feedback_recording_player.h"

namespace teclora {
namespace {

using Played = RecordingSoundPlayer::Played;

struct SwitchCase {
    bool keySound, errorSound;
    std::vector<std::string> played;  // after PlayFeedback("ACIERTO") then PlayFeedback("FALLO")
};

class FeedbackSwitchMatrix : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(FeedbackSwitchMatrix, EachSoundFollowsItsOwnSwitch) {
    const auto& c = GetParam();
    RecordingSoundPlayer player;
    FeedbackSounds sounds(player);
    sounds.switches = {c.keySound, c.errorSound};
    sounds.PlayFeedback("ACIERTO");
    sounds.PlayFeedback("FALLO");
    EXPECT_EQ(player.names(), c.played);

    // The Core course's switches govern only PlayCoreFeedback, and the classic ones only PlayFeedback.
    player.clear();
    sounds.switches = {false, false};
    sounds.coreSwitches = {c.keySound, c.errorSound};
    sounds.PlayFeedback("ACIERTO");
    sounds.PlayFeedback("FALLO");
    sounds.PlayCoreFeedback("ACIERTO");
    sounds.PlayCoreFeedback("FALLO");
    EXPECT_EQ(player.names(), c.played);
}

INSTANTIATE_TEST_SUITE_P(AllSwitches, FeedbackSwitchMatrix,
                         ::testing::Values(SwitchCase{true, true, {"ACIERTO", "FALLO"}},
                                           SwitchCase{false, true, {"FALLO"}},
                                           SwitchCase{true, false, {"ACIERTO"}},
                                           SwitchCase{false, false, {}}));

TEST(FeedbackSounds, OtherNamesAreSilentAndANewSoundCutsOffThePlayingOne) {
    RecordingSoundPlayer player;
    player.addSound(SoundModule::Program, "INICIO");  // even a sound the module has
    FeedbackSounds sounds(player);
    for (const char* name : {"INICIO", "acierto", "", "ACIERTO ", "FALLOS"}) {
        sounds.PlayFeedback(name);
        sounds.PlayCoreFeedback(name);
    }
    EXPECT_TRUE(player.played.empty());

    sounds.PlayFeedback("ACIERTO");
    sounds.PlayFeedback("FALLO");
    EXPECT_EQ(player.cutOff, 1);
    EXPECT_EQ(player.played.back(), (Played{SoundModule::Program, "FALLO", false}));
}

TEST(FeedbackSounds, CoreFeedbackTakesItsSoundsFromTheSoundsModule) {
    RecordingSoundPlayer player;
    FeedbackSounds sounds(player);
    sounds.PlayCoreFeedback("ACIERTO");
    EXPECT_EQ(player.played.back().module, SoundModule::Program);

    player.addSound(SoundModule::Library, "ACIERTO");
    sounds.setSoundLibraryLoaded(true);
    sounds.PlayCoreFeedback("ACIERTO");
    EXPECT_EQ(player.played.back(), (Played{SoundModule::Library, "ACIERTO", false}));
    // The library lacks "FALLO": nothing plays and the sound playing goes on.
    sounds.PlayCoreFeedback("FALLO");
    EXPECT_EQ(player.played.size(), 2u);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.cutOff, 1);
}

TEST(FeedbackSounds, ChildrenSoundFollowsTheTickAndTheOptionBits) {
    RecordingSoundPlayer player;
    player.addSound(SoundModule::Program, "INICIO");
    FeedbackSounds sounds(player);

    // The program's usual call: asynchronous, no waiting.
    EXPECT_TRUE(sounds.PlayChildrenSound("INICIO", ChildrenSoundOptions::kProgramDefault));
    EXPECT_EQ(player.played.back(), (Played{SoundModule::Program, "INICIO", false}));
    EXPECT_EQ(player.waits, 0);

    // A missing name plays nothing and stops nothing.
    EXPECT_FALSE(sounds.PlayChildrenSound("NOTOLERAR", 8));
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.cutOff, 0);

    // Do-not-interrupt leaves the playing sound alone; once it has ended the sound plays.
    EXPECT_FALSE(sounds.PlayChildrenSound("ACIERTO", ChildrenSoundOptions::kDoNotInterrupt));
    player.finish();
    EXPECT_TRUE(sounds.PlayChildrenSound("ACIERTO", ChildrenSoundOptions::kDoNotInterrupt));

    // Loop and wait.
    EXPECT_TRUE(sounds.PlayChildrenSound("FALLO", ChildrenSoundOptions::kLoop));
    EXPECT_TRUE(player.played.back().loop);
    EXPECT_TRUE(sounds.PlayChildrenSound("FALLO", ChildrenSoundOptions::kWait));
    EXPECT_EQ(player.waits, 1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(sounds.PlayChildrenSound("FALLO", ChildrenSoundOptions::kWait | ChildrenSoundOptions::kLoop));
    EXPECT_EQ(player.waits, 1);  // a loop never ends, so it never waits

    // Unticked: nothing at all.
    sounds.childrenSound = false;
    const auto before = player.played.size();
    EXPECT_FALSE(sounds.PlayChildrenSound("INICIO", 8));
    EXPECT_EQ(player.played.size(), before);
}

}  // namespace
}  // namespace teclora
