// Frame time with promotion downloads in flight: 100 transfers trickling from a loopback HTTPS
// server must not make a frame wait on the network. Compare the frame time with 0 and with 100
// downloads in flight (the ratio is the figure; it should stay near 1 within noise).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/TestWorld.h"
#include "testing/net/LoopbackHttpsServer.h"

namespace {

struct IdleScript : engine::Script {
    void Update() override {}
};

// A download that never finishes during the run: a few bytes every 10 ms.
std::unique_ptr<parkway_testing::LoopbackHttpsServer> trickle;

parkway_testing::LoopbackHttpsServer& TrickleServer() {
    if (!trickle) {
        trickle = std::make_unique<parkway_testing::LoopbackHttpsServer>();
        auto* raw = trickle.get();
        raw->server().Get("/trickle", [raw](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("application/octet-stream", [raw](size_t, httplib::DataSink& sink) {
                raw->SleepUnlessStopping(std::chrono::milliseconds(10));
                if (raw->stopping()) return false;
                const std::string chunk(64, 'z');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        raw->Start();
        engine::WebRequest::SetCaBundle(raw->caFile());
    }
    return *trickle;
}

void BM_FrameWithDownloadsInFlight(benchmark::State& state) {
    engine::SetConsoleLogging(false);
    auto& server = TrickleServer();
    engine::TestWorld tw;
    for (int i = 0; i < state.range(1); ++i) engine::GameObject::Create("idle")->AddComponent<IdleScript>();
    std::vector<std::shared_ptr<engine::WebRequest>> downloads;
    for (int i = 0; i < state.range(0); ++i) {
        auto request = engine::WebRequest::Get(server.baseUrl() + "/trickle");
        request->timeoutSeconds = 600;
        request->Send();
        downloads.push_back(request);
    }
    // Let the transfers connect and start streaming before frames are timed.
    const auto settle =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(state.range(0) > 0 ? 1500 : 0);
    while (std::chrono::steady_clock::now() < settle) tw.Step();
    double worst = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        tw.Step();
        worst = std::max(
            worst,
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    size_t inFlight = 0;
    for (const auto& d : downloads) inFlight += d->isSending() ? 1 : 0;
    state.counters["in_flight"] = static_cast<double>(inFlight);
    state.counters["worst_frame_us"] = worst;
    downloads.clear();  // abandons the transfers
}
// Arguments: downloads in flight, idle scripts in the frame.
BENCHMARK(BM_FrameWithDownloadsInFlight)
    ->Args({0, 1000})
    ->Args({100, 1000})
    ->Args({0, 10000})
    ->Args({100, 10000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Joined here, not at exit: under load the server's workers are still finishing handshakes
    // of abandoned transfers, and at exit the HTTP library's own statics go away under them.
    trickle.reset();
    return 0;
}
