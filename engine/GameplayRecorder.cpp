/*
 * Simulates a recording service in one process-wide state, where starting, stopping and replaying
 * take effect only while the fake is on. Start and stop change the flags at once but only queue a
 * report; a hook in the Input phase later raises the matching events. A Shutdown hook restores the
 * defaults and drops the subscriptions.
 */
#include "engine/GameplayRecorder.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

enum class Report { Started, Stopped };

struct State {
    bool fake = false;
    bool recording = false;
    bool hasRecording = false;
    int replays = 0;
    std::vector<Report> reports;  // raised on the next frame
    Event<> started;
    Event<> stopped;
};

State& S() {
    static State state;
    return state;
}

void RaiseReports() {
    // The queue is taken out first, so a handler that starts or stops recording adds to a fresh
    // queue for a later pass and does not disturb this loop.
    auto reports = std::move(S().reports);
    S().reports.clear();
    for (Report r : reports) {
        if (r == Report::Started)
            S().started.Raise();
        else
            S().stopped.Raise();
    }
}

void EnsureHooks() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::Instance().AddHook(Engine::Phase::Input, RaiseReports);
    Engine::Instance().AddHook(Engine::Phase::Shutdown, [] {
        S().started.Clear();
        S().stopped.Clear();
        S() = State{};
    });
}

}  // namespace

bool GameplayRecorder::IsSupported() {
    return S().fake;
}

void GameplayRecorder::StartRecording() {
    EnsureHooks();
    State& s = S();
    // A repeated start returns before queuing, so started and stopped reports alternate.
    if (!s.fake || s.recording) return;
    s.recording = true;
    s.reports.push_back(Report::Started);
    Log::Info("GameplayRecorder: recording");
}

void GameplayRecorder::StopRecording() {
    EnsureHooks();
    State& s = S();
    if (!s.fake || !s.recording) return;
    s.recording = false;
    s.hasRecording = true;
    s.reports.push_back(Report::Stopped);
    Log::Info("GameplayRecorder: stopped");
}

void GameplayRecorder::ShowLastRecording() {
    State& s = S();
    if (!s.fake || !s.hasRecording) return;
    ++s.replays;
}

bool GameplayRecorder::isRecording() {
    return S().recording;
}

Event<>& GameplayRecorder::RecordingStarted() {
    EnsureHooks();
    return S().started;
}

Event<>& GameplayRecorder::RecordingStopped() {
    EnsureHooks();
    return S().stopped;
}

void GameplayRecorder::UseFake(bool fake) {
    EnsureHooks();
    S().fake = fake;
}

int GameplayRecorder::replaysShown() {
    return S().replays;
}

}  // namespace engine
