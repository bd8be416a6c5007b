// UI particles: one step of a 5,000-particle system drawn as UI quads (simulation plus one quad
// per particle) beside the bare simulation step of the same system. The ratio is printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "support/RatioReporter.h"
#include "ui/CUIParticleSystem.h"

namespace {

using vantrel::engine::Engine;
using vantrel::engine::ParticleSystem;
using vantrel::engine::SceneObject;

// Sets up a steady load: no continuous emission, one burst of 5000 at time 0, and room for exactly
// that many. At 1/30 s a step, a lifetime of 1000 s covers about 30,000 steps, during which the
// count holds.
std::shared_ptr<ParticleSystem> FullSystem() {
    Engine::Instance().Reset();
    auto o = SceneObject::CreateUI("fx");
    auto system = o->AddComponent<ParticleSystem>();
    system->main.playOnAwake = false;
    system->main.maxParticles = 5000;
    system->main.startLifetime = 1000.0f;
    system->main.startSpeed = 1.0f;
    system->emission.rateOverTime = 0.0f;
    system->emission.bursts = {{0.0f, 5000}};
    // Steps past the burst time, so the particles exist before the timed loop starts.
    system->Simulate(0.01f);
    return system;
}

void BM_BareSimulation(benchmark::State& state) {
    auto system = FullSystem();
    for (auto _ : state) {
        system->Simulate(1.0f / 30.0f, false, false);
        benchmark::DoNotOptimize(system->particles().data());
    }
    state.counters["particles"] = static_cast<double>(system->particleCount());
}

// Makes the same Simulate call as the bare benchmark and adds Rebuild, so the difference between
// the two is the cost of producing the quads.
void BM_UiParticleStep(benchmark::State& state) {
    auto system = FullSystem();
    auto ui = system->sceneObject().AddComponent<vantrel::CUIParticleSystem>();
    for (auto _ : state) {
        system->Simulate(1.0f / 30.0f, false, false);
        ui->Rebuild();
        benchmark::DoNotOptimize(ui->mesh().vertices.data());
    }
    // Four vertices make a quad: 20,000 vertices report 5000, to be checked against the particles
    // counter of the bare run.
    state.counters["quads"] = static_cast<double>(ui->mesh().vertices.size() / 4);
}

// Both need the same unit, because the reporter stores times in each benchmark's own unit and main
// divides them directly.
BENCHMARK(BM_BareSimulation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiParticleStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    vantrel::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double bare = reporter.GetCpu("BM_BareSimulation");
    const double ui = reporter.GetCpu("BM_UiParticleStep");
    // Skips the ratio when a filter left out either benchmark, whose time then reads as 0.
    if (bare > 0 && ui > 0) {
        std::printf("UI particle step / bare simulation: %.2fx CPU (goal: within 1.5x)\n",
                    ui / bare);
    }
    benchmark::Shutdown();
    return 0;
}
