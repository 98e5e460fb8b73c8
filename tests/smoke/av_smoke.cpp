// The real sound and text layers, driven without the game: a looping tune, a one-shot effect,
// bursts of one effect, and a screen of text for a screenshot. Run by av_check.sh.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "engine/fatal.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/text.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "support/sound_fixtures.h"

namespace {

using Clock = std::chrono::steady_clock;

void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool StartSound(const std::string& folder) {
    ::mkdir((folder + "/DATA").c_str(), 0755);
    FileSetRoot(folder);
    return InitDirectMusic(nullptr);
}

// A 1.5 second tune played as music; at 2 s its slot is loaded with another tune that is not
// played, which must leave the first one looping.
int Tune(const std::string& folder) {
    if (!StartSound(folder)) return 1;
    fixtures::WriteFile(folder + "/DATA/T1.html", fixtures::MakeMidi({60, 64, 67, 72, 67, 64}, 250));
    fixtures::WriteFile(folder + "/DATA/T2.html", fixtures::MakeMidi({48}, 250));
    LoadSoundSegment(kSoundSlotTune, "DATA/T1.html", true);
    PlayMusic(kSoundSlotTune);
    Wait(2000);
    LoadSoundSegment(kSoundSlotTune, "DATA/T2.html", true);
    Wait(3000);
    UnloadSoundSegments();
    CloseDownMusic();
    return FatalErrorRaised() ? 1 : 0;
}

// A 300 ms WAV effect played once, then 1.7 s of nothing.
int Effect(const std::string& folder) {
    if (!StartSound(folder)) return 1;
    fixtures::WriteFile(folder + "/DATA/E1.html", fixtures::MakeWav(660, 300));
    LoadSoundSegment(kSoundSlotHit, "DATA/E1.html", false);
    PlayEffect(kSoundSlotHit, g_SoundPath);
    Wait(2000);
    UnloadSoundSegments();
    CloseDownMusic();
    return FatalErrorRaised() ? 1 : 0;
}

// Hundreds of overlapping instances of one short effect, in one go and tick after tick, with a
// MIDI effect among them: no call may fail or hold the game up.
int Burst(const std::string& folder) {
    if (!StartSound(folder)) return 1;
    fixtures::WriteFile(folder + "/DATA/E1.html", fixtures::MakeWav(990, 200));
    fixtures::WriteFile(folder + "/DATA/E2.html", fixtures::MakeMidi({76, 79}, 120));
    fixtures::WriteFile(folder + "/DATA/T1.html", fixtures::MakeMidi({57, 60, 64}, 300));
    LoadSoundSegment(kSoundSlotTune, "DATA/T1.html", true);
    LoadSoundSegment(kSoundSlotBlast, "DATA/E1.html", false);
    LoadSoundSegment(kSoundSlotAdvance, "DATA/E2.html", false);
    PlayMusic(kSoundSlotTune);
    double worstMs = 0;
    for (int tick = 0; tick < 300; ++tick) {
        auto start = Clock::now();
        int calls = tick == 0 ? 500 : 3;
        for (int i = 0; i < calls; ++i) PlayEffect(kSoundSlotBlast, g_MusicPath);
        if (tick % 20 == 0) PlayEffect(kSoundSlotAdvance, g_SoundPath);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (ms > worstMs) worstMs = ms;
        Wait(16);
    }
    std::printf("burst: worst tick of effect calls %.3f ms\n", worstMs);
    UnloadSoundSegments();
    CloseDownMusic();
    return FatalErrorRaised() || worstMs > 8.0 ? 1 : 0;
}

// Fails the run when a step takes longer than a second: a damaged tune once held the audio thread,
// and with it every later sound call, for good.
class Watchdog {
public:
    Watchdog() : thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            quit_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void Arm(const std::string& what) {
        std::lock_guard<std::mutex> hold(lock_);
        what_ = what;
        deadline_ = Clock::now() + std::chrono::seconds(1);
        armed_ = true;
        wake_.notify_all();
    }

private:
    void Watch() {
        std::unique_lock<std::mutex> hold(lock_);
        while (!quit_) {
            if (armed_ && Clock::now() > deadline_) {
                std::fprintf(stderr, "damaged: stuck for a second at: %s\n", what_.c_str());
                std::fflush(stderr);
                std::_Exit(3);
            }
            wake_.wait_for(hold, std::chrono::milliseconds(20));
        }
    }
    std::mutex lock_;
    std::condition_variable wake_;
    std::string what_;
    Clock::time_point deadline_{};
    bool armed_ = false, quit_ = false;
    std::thread thread_;
};

// Every damaged tune of the table, made from the game's title tune when its path is given, and the
// tune in a RIFF wrapper: each is refused, or plays, stops and is let go, each step within a
// second; then the sound system closes within a second.
int Damaged(const std::string& folder, const std::string& titleTune) {
    ::mkdir((folder + "/DATA").c_str(), 0755);
    FileSetRoot(folder);
    if (!SoundStart() || !SoundOpenOutput() || !SoundLoaderStart()) return 1;
    std::vector<std::uint8_t> tune = fixtures::MakeMidi({60, 64, 67, 72, 67, 64}, 250);
    if (!titleTune.empty()) {
        std::FILE* f = std::fopen(titleTune.c_str(), "rb");
        if (!f) return 1;
        tune.clear();
        for (int c; (c = std::fgetc(f)) != EOF;) tune.push_back(static_cast<std::uint8_t>(c));
        std::fclose(f);
    }
    Watchdog dog;
    int index = 0, refused = 0;
    std::vector<fixtures::DamagedTune> cases = fixtures::DamagedTunes(tune);
    // A whole short tune in its RIFF wrapper, which the synthesiser reads only once unwrapped (short:
    // an effect is rendered whole at its load).
    const std::vector<std::uint8_t> shortTune = fixtures::MakeMidi({60, 64, 67}, 250);
    std::vector<std::uint8_t> wrapped = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'R', 'M', 'I', 'D', 'd', 'a', 't', 'a'};
    for (int i = 0; i < 4; ++i) wrapped.push_back(static_cast<std::uint8_t>(shortTune.size() >> (8 * i)));
    wrapped.insert(wrapped.end(), shortTune.begin(), shortTune.end());
    cases.push_back({"a whole tune in a RIFF wrapper", wrapped});
    for (const fixtures::DamagedTune& t : cases) {
        std::string path = "DATA/D" + std::to_string(index++) + ".html";
        fixtures::WriteFile(folder + "/" + path, t.bytes);
        for (SoundKind kind : {kSoundMusic, kSoundEffect}) {
            std::string what = std::string(t.what) + (kind == kSoundMusic ? " as music" : " as an effect");
            dog.Arm(what + ": load");
            SoundId id = SoundLoad(path.c_str(), kind, 0);
            if (!id) {
                ++refused;
                continue;
            }
            dog.Arm(what + ": play");
            if (kind == kSoundMusic)
                SoundPlayPrimary(id, 0);
            else
                SoundPlaySecondary(id, 1, 0);
            Wait(300);
            dog.Arm(what + ": stop");
            SoundStopAll();
            SoundDrop(id, 0);
            std::printf("damaged: %s plays and stops\n", what.c_str());
        }
    }
    dog.Arm("shutdown");
    SoundShutdown();
    dog.Arm("done");
    std::printf("damaged: %d of %d loads refused\n", refused, index * 2);
    return 0;
}

// A dialogue-sized block and the title's notice in the game font, held on screen for 3 s.
int Text() {
    if (!WindowSystemStart()) return 1;
    PlatformWindow* window = WindowCreate("Quorrin text", kFrameWidth, kFrameHeight);
    if (!window || !GfxCreateDevice(window, kGfxTierAny) || CreateTextFont() != 0) return 1;
    const char* notice =
        "この物語は全部フィクションです。\n\t\t\t\t\t\t  実際に団体個人ともに同名の人がいても\n\t\t\t\t\t\t  "
        "この話とは関係ないです。";
    const char* dialogue =
        "【リーネ】\n「ここから先は森の奥だ。日が落ちる前に抜けないと、\n　狼たちが目を覚ます。」\n"
        "「剣を抜いておけ。気配が近い……」\nABCabc 0123 ！？、。";
    auto until = Clock::now() + std::chrono::seconds(3);
    while (Clock::now() < until) {
        PlatformEvent e;
        while (WindowPollEvent(&e)) {}
        GfxClear(0xFFFFFFFF);
        GfxBeginScene();
        DrawString(notice, 100, 150, 0xFFC80000);
        DrawString(dialogue, 110, 370, 0xFF000000);
        DrawString("薄れる文字（アルファ 0x60）", -20, 20, 0x60000000);
        DrawString("Quorrin　制作：Quorrin 開発チーム", 100, 450, 0xFF0000FF);
        GfxEndScene();
        GfxPresent();
        Wait(16);
    }
    ReleaseTextFont();
    GfxReleaseDevice();
    WindowDestroy(window);
    WindowSystemStop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: av_smoke tune|effect|burst <folder> | damaged <folder> [tune] | text\n");
        return 2;
    }
    std::string mode = argv[1];
    std::string folder = argc > 2 ? argv[2] : ".";
    if (mode == "tune") return Tune(folder);
    if (mode == "effect") return Effect(folder);
    if (mode == "burst") return Burst(folder);
    if (mode == "text") return Text();
    if (mode == "damaged") return Damaged(folder, argc > 3 ? argv[3] : "");
    return 2;
}
