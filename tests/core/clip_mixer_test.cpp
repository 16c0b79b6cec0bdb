// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/foundation/clip_mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "core/foundation/feedback_sounds.h"

namespace teclora {
namespace {

using Samples = std::vector<std::int16_t>;

// A mixer holding three short clips, and the output that records what it is given.
class ClipMixerTest : public ::testing::Test {
  protected:
    ClipMixerTest() : mixer(8000) {
        mixer.addClip(SoundModule::Program, "ACIERTO", hit);
        mixer.addClip(SoundModule::Program, "FALLO", miss);
        mixer.addClip(SoundModule::Library, "ACIERTO", libraryHit);
    }

    // The output asks for `frames` more samples.
    Samples pull(std::size_t frames) {
        Samples out(frames, 12345);  // whatever the buffer held before
        mixer.mix(out.data(), frames);
        return out;
    }

    const Samples hit{1, 2, 3, 4, 5};
    const Samples miss{-1, -2, -3, -4, -5, -6, -7};
    const Samples libraryHit{9, 9};
    ClipMixer mixer;
};

TEST_F(ClipMixerTest, SilenceWhenNothingPlaysThenTheWholeClipThenSilence) {
    EXPECT_EQ(pull(3), Samples(3, 0));
    EXPECT_FALSE(mixer.isPlaying());

    mixer.play(SoundModule::Program, "ACIERTO", false);
    EXPECT_TRUE(mixer.isPlaying());
    EXPECT_EQ(pull(3), (Samples{1, 2, 3}));  // the clip starts with the next buffer
    EXPECT_TRUE(mixer.isPlaying());
    EXPECT_EQ(pull(4), (Samples{4, 5, 0, 0}));
    EXPECT_FALSE(mixer.isPlaying());
    EXPECT_EQ(pull(2), Samples(2, 0));
}

TEST_F(ClipMixerTest, ANewClipCutsOffThePlayingOneAndStartsFromItsBeginning) {
    mixer.play(SoundModule::Program, "FALLO", false);
    EXPECT_EQ(pull(2), (Samples{-1, -2}));
    mixer.play(SoundModule::Program, "ACIERTO", false);
    EXPECT_EQ(pull(6), (Samples{1, 2, 3, 4, 5, 0}));

    // The same clip again starts over; two plays between buffers leave only the second.
    mixer.play(SoundModule::Program, "ACIERTO", false);
    EXPECT_EQ(pull(2), (Samples{1, 2}));
    mixer.play(SoundModule::Program, "ACIERTO", false);
    mixer.play(SoundModule::Library, "ACIERTO", false);
    EXPECT_EQ(pull(3), (Samples{9, 9, 0}));
}

TEST_F(ClipMixerTest, UnknownNamesChangeNothing) {
    mixer.play(SoundModule::Program, "FALLO", false);
    EXPECT_EQ(pull(2), (Samples{-1, -2}));
    for (const char* name : {"INICIO", "acierto", ""}) mixer.play(SoundModule::Program, name, false);
    mixer.play(SoundModule::Library, "FALLO", false);  // a name of the other module
    EXPECT_EQ(pull(6), (Samples{-3, -4, -5, -6, -7, 0}));
    EXPECT_FALSE(mixer.hasSound(SoundModule::Library, "FALLO"));
    EXPECT_TRUE(mixer.hasSound(SoundModule::Library, "ACIERTO"));
}

TEST_F(ClipMixerTest, ALoopRepeatsUntilStoppedOrReplaced) {
    mixer.play(SoundModule::Library, "ACIERTO", true);
    EXPECT_EQ(pull(5), (Samples{9, 9, 9, 9, 9}));
    EXPECT_TRUE(mixer.isPlaying());
    mixer.stop();
    EXPECT_FALSE(mixer.isPlaying());
    EXPECT_EQ(pull(2), Samples(2, 0));

    mixer.play(SoundModule::Program, "ACIERTO", true);
    EXPECT_EQ(pull(7), (Samples{1, 2, 3, 4, 5, 1, 2}));
    mixer.play(SoundModule::Library, "ACIERTO", false);
    EXPECT_EQ(pull(3), (Samples{9, 9, 0}));
}

TEST_F(ClipMixerTest, AnEmptyClipEndsAtOnceEvenInALoop) {
    mixer.addClip(SoundModule::Program, "VACIO", {});
    mixer.play(SoundModule::Program, "VACIO", true);
    EXPECT_EQ(pull(2), Samples(2, 0));
    EXPECT_FALSE(mixer.isPlaying());
}

TEST_F(ClipMixerTest, AClipReplacedWhilePlayingEndsWithItsOldSamples) {
    mixer.play(SoundModule::Program, "ACIERTO", false);
    EXPECT_EQ(pull(2), (Samples{1, 2}));
    mixer.addClip(SoundModule::Program, "ACIERTO", {7});
    EXPECT_EQ(pull(4), (Samples{3, 4, 5, 0}));
    mixer.play(SoundModule::Program, "ACIERTO", false);
    EXPECT_EQ(pull(2), (Samples{7, 0}));
}

// An output that stops asking while nothing plays: it may pause only after `tail` frames of silence
// have followed the last clip sample, and a play() keeps it going before its first buffer is mixed.
TEST_F(ClipMixerTest, TheOutputMayPauseOnlyAfterATailOfSilence) {
    constexpr std::size_t kTail = 4;
    EXPECT_FALSE(mixer.mayPause(kTail));  // nothing handed out yet
    pull(4);
    EXPECT_TRUE(mixer.mayPause(kTail));

    mixer.play(SoundModule::Program, "ACIERTO", false);  // 5 frames
    EXPECT_FALSE(mixer.mayPause(kTail));                 // not mixed yet: the output must not stop
    EXPECT_EQ(mixer.silentFrames(), 0u);
    pull(3);
    EXPECT_EQ(mixer.silentFrames(), 0u);
    pull(3);  // the last two frames of the clip and one of silence
    EXPECT_EQ(mixer.silentFrames(), 1u);
    EXPECT_FALSE(mixer.mayPause(kTail));
    pull(2);
    EXPECT_FALSE(mixer.mayPause(kTail));
    pull(1);
    EXPECT_TRUE(mixer.mayPause(kTail));

    // A clip that ends exactly with a buffer leaves no silence in it.
    mixer.play(SoundModule::Program, "ACIERTO", false);
    pull(5);
    EXPECT_EQ(mixer.silentFrames(), 0u);
    pull(4);
    EXPECT_TRUE(mixer.mayPause(kTail));

    // A loop never lets it pause; stopping one counts the silence from the stop.
    mixer.play(SoundModule::Library, "ACIERTO", true);
    for (int i = 0; i < 5; ++i) pull(3);
    EXPECT_FALSE(mixer.mayPause(kTail));
    mixer.stop();
    pull(3);
    EXPECT_FALSE(mixer.mayPause(kTail));
    pull(1);
    EXPECT_TRUE(mixer.mayPause(kTail));
}

// An output thread that takes one millisecond of samples every millisecond, as a sound device does.
class RunningOutput {
  public:
    // Counts in `heard` the samples that were not silence.
    RunningOutput(ClipMixer& mixer, std::atomic<int>& heard)
        : thread_([this, &mixer, &heard] {
              Samples buffer(mixer.rate() / 1000);
              while (!quit_) {
                  mixer.mix(buffer.data(), buffer.size());
                  for (auto s : buffer) heard += s != 0;
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    ~RunningOutput() {
        quit_ = true;
        thread_.join();
    }

  private:
    std::atomic<bool> quit_{false};
    std::thread thread_;
};

TEST(ClipMixerWait, AWaitEndsWhenTheOutputHasTakenTheClip) {
    ClipMixer mixer(8000);
    mixer.addClip(SoundModule::Program, "FALLO", Samples(400, 1));  // 50 ms
    std::atomic<int> heard{0};
    {
        RunningOutput output(mixer, heard);
        mixer.play(SoundModule::Program, "FALLO", false);
        mixer.waitUntilFinished();
        EXPECT_FALSE(mixer.isPlaying());
    }
    EXPECT_EQ(heard, 400);
}

TEST(ClipMixerWait, AWaitWithoutAnOutputIsBoundedByTheClipsLength) {
    ClipMixer mixer(8000);
    mixer.addClip(SoundModule::Program, "FALLO", Samples(80, 1));  // 10 ms
    mixer.play(SoundModule::Program, "FALLO", false);
    mixer.waitUntilFinished();  // returns although nobody takes the samples
    EXPECT_TRUE(mixer.isPlaying());

    // A loop or silence never waits.
    mixer.play(SoundModule::Program, "FALLO", true);
    mixer.waitUntilFinished();
    mixer.stop();
    mixer.waitUntilFinished();
    EXPECT_FALSE(mixer.isPlaying());
}

TEST(ClipMixerWait, AWaitEndsWhenTheClipIsCutOff) {
    ClipMixer mixer(8000);
    mixer.addClip(SoundModule::Program, "LARGO", Samples(8000 * 60, 1));  // a minute
    mixer.addClip(SoundModule::Program, "ACIERTO", Samples(8, 1));
    mixer.play(SoundModule::Program, "LARGO", false);
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        mixer.play(SoundModule::Program, "ACIERTO", false);
    });
    mixer.waitUntilFinished();  // a minute's wait would time the test out
    other.join();
    EXPECT_TRUE(mixer.isPlaying());  // the new clip, still waiting for the output
}

// The children's options over the real mixer: "do not interrupt" holds exactly while the output
// has not taken the whole clip.
TEST(ClipMixerWait, ChildrenSoundsDoNotInterruptAClipTheOutputIsStillPlaying) {
    ClipMixer mixer(8000);
    mixer.addClip(SoundModule::Program, "FALLO", Samples(4, -1));
    mixer.addClip(SoundModule::Program, "ACIERTO", Samples(2, 1));
    FeedbackSounds sounds(mixer);
    Samples out(3);

    sounds.PlayFeedback("FALLO");
    EXPECT_FALSE(sounds.PlayChildrenSound("ACIERTO", ChildrenSoundOptions::kDoNotInterrupt));
    mixer.mix(out.data(), 3);
    EXPECT_FALSE(sounds.PlayChildrenSound("ACIERTO", ChildrenSoundOptions::kDoNotInterrupt));
    mixer.mix(out.data(), 3);
    EXPECT_EQ(out, (Samples{-1, 0, 0}));
    EXPECT_TRUE(sounds.PlayChildrenSound("ACIERTO", ChildrenSoundOptions::kDoNotInterrupt));
    // The program's own call never waits, busy or not.
    EXPECT_TRUE(sounds.PlayChildrenSound("FALLO", ChildrenSoundOptions::kProgramDefault));
    mixer.mix(out.data(), 3);
    EXPECT_EQ(out, (Samples{-1, -1, -1}));
}

}  // namespace
}  // namespace teclora
