// UI particles: one step of a 5,000-particle system drawn as UI quads (simulation plus one quad
// per particle) beside the bare simulation step of the same system. The ratio and its goal are
// printed.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "support/Goals.h"
#include "support/ScopedEngine.h"
#include "ui/CUIParticleSystem.h"

namespace {

using vantrel::engine::Engine;
using vantrel::engine::ParticleSystem;
using vantrel::engine::SceneObject;

// One burst of 5000 at time 0 is the system's only source of particles, so both benchmarks start
// from the same full load. At 1/30 s a step, the 1000 s lifetime spans about 30,000 steps.
std::shared_ptr<ParticleSystem> FullSystem() {
    auto o = SceneObject::CreateUI("fx");
    auto system = o->AddComponent<ParticleSystem>();
    system->main.playOnAwake = false;
    // The cap has to be at least the burst's count below, so change the two numbers together.
    system->main.maxParticles = 5000;
    system->main.startLifetime = 1000.0f;
    system->main.startSpeed = 1.0f;
    system->emission.rateOverTime = 0.0f;
    system->emission.bursts = {{0.0f, 5000}};
    // This short step carries the system past time 0, so the burst is emitted here and not inside
    // a timed loop.
    system->Simulate(0.01f);
    return system;
}

void BM_BareSimulation(benchmark::State& state) {
    // Declared before the system so that it is destroyed after it.
    const vantrel::test::ScopedEngine fresh;
    auto system = FullSystem();
    for (auto _ : state) {
        system->Simulate(1.0f / 30.0f, false, false);
        benchmark::DoNotOptimize(system->particles().data());
    }
    state.counters["particles"] = static_cast<double>(system->particleCount());
}

void BM_UiParticleStep(benchmark::State& state) {
    const vantrel::test::ScopedEngine fresh;
    auto system = FullSystem();
    auto ui = system->sceneObject().AddComponent<vantrel::ui::CUIParticleSystem>();
    for (auto _ : state) {
        system->Simulate(1.0f / 30.0f, false, false);
        // The simulation step above matches the one in BM_BareSimulation, so what this benchmark
        // takes beyond that one is the cost of this call.
        ui->Rebuild();
        benchmark::DoNotOptimize(ui->mesh().vertices.data());
    }
    // Four vertices make a quad, so 20,000 vertices are reported as 5000 quads.
    state.counters["quads"] = static_cast<double>(ui->mesh().vertices.size() / 4);
}

// main looks the results up by these function names as strings, so a rename has to be made there
// too.
BENCHMARK(BM_BareSimulation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiParticleStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    using namespace vantrel;
    return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
        bench::ReportGoal(
            "UI particle step / bare simulation",
            bench::Ratio(r.GetCpu("BM_UiParticleStep"), r.GetCpu("BM_BareSimulation")),
            bench::Goal::Within, 1.5);
    });
}
