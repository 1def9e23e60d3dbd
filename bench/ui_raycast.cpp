// Interface ray casts on a HUD-sized canvas: 20 panels of 10 widgets (images, labels,
// buttons), 200 graphics in all, at a 1080x1920 screen. One iteration of the main benchmark
// is 10,000 RaycastAll queries at scattered points; the others time a layout rebuild and a
// draw list, which happen once per frame.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;

// The scene the three benchmarks measure, built anew by each of them before its timed loop, so
// setup cost stays out of the results. The world is declared first and so destroyed last, after
// the input and event systems that were installed into it.
struct Hud {
  core::World world;
  input::Input input;
  ui::EventSystem events;
  ui::Canvas* canvas = nullptr;
  std::vector<glm::vec2> points;

  Hud() {
    input.SetScreenSize(1080, 1920);
    input.Install(world);
    events.Install(world);
    auto& root = world.CreateGameObject("Canvas");
    root.AddComponent<ui::RectTransform>();
    canvas = root.AddComponent<ui::Canvas>();
    for (int p = 0; p < 20; ++p) {
      // Panels fill a grid of four columns and five rows: p = 7 is column 3, row 1, at (560, 270).
      // The grid ends at 730 by 1260 canvas units.
      auto& panel = Child(root, {(p % 4) * 180.f + 20, (p / 4) * 250.f + 20}, {170, 240});
      panel.AddComponent<ui::Image>();
      // Seven of the twenty panels (0, 3, 6 and so on to 18) carry a group, so the canvas holds
      // widgets both with and without one above them.
      if (p % 3 == 0) panel.AddComponent<ui::CanvasGroup>();
      for (int w = 0; w < 9; ++w) {
        // Three by three inside the panel: the last widget starts at (115, 161) and ends at (165,
        // 231), within the panel's 170 by 240.
        auto& widget = Child(panel, {(w % 3) * 55.f + 5, (w / 3) * 78.f + 5}, {50, 70});
        // The column picks the kind: labels in the first, plain images in the second, images with
        // a button in the third. With the panel's own image that makes ten graphics.
        if (w % 3 == 0) {
          widget.AddComponent<ui::Text>()->text = "label";
        } else {
          widget.AddComponent<ui::Image>();
          if (w % 3 == 2) widget.AddComponent<ui::Button>();
        }
      }
    }
    // The fixed seed gives each Hud the same points, so runs of one build can be compared.
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> x(0, 1080), y(0, 1920);
    for (int i = 0; i < 10000; ++i) points.emplace_back(x(rng), y(rng));
  }

  core::GameObject& Child(core::GameObject& parent, glm::vec2 position, glm::vec2 size) {
    auto& o = world.CreateGameObject("w", &parent.transform());
    auto* rt = o.AddComponent<ui::RectTransform>();
    // Anchors and pivot all sit at (0, 0), so the position places the child's own corner relative
    // to the parent's and the size delta is its full size.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return o;
  }
};

void BM_RaycastAll10k(benchmark::State& state) {
  Hud hud;
  std::vector<ui::RaycastResult> hits;
  size_t total = 0;
  for (auto _ : state) {
    for (const glm::vec2& p : hud.points) {
      hud.events.RaycastAll(p, hits);
      total += hits.size();
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hud.points.size()));
  // Average over all iterations: 3 iterations make 30,000 queries, so 45,000 hits would show as
  // 1.5. A change in this number means the queries find different things, and times are then not
  // comparable.
  state.counters["hits/query"] =
      static_cast<double>(total) / static_cast<double>(state.iterations() * hud.points.size());
}
BENCHMARK(BM_RaycastAll10k)->Unit(benchmark::kMillisecond);

void BM_LayoutRebuild(benchmark::State& state) {
  Hud hud;
  for (auto _ : state) {
    // Marked again in each iteration, so that the layout() call below has a rebuild to do.
    hud.canvas->MarkLayoutDirty();
    benchmark::DoNotOptimize(&hud.canvas->layout());
  }
}
BENCHMARK(BM_LayoutRebuild)->Unit(benchmark::kMicrosecond);

void BM_CollectDrawList(benchmark::State& state) {
  Hud hud;
  std::vector<ui::DrawItem> items;
  for (auto _ : state) {
    // Clearing keeps the vector's capacity, so growing it weighs on the first iterations only.
    items.clear();
    hud.canvas->CollectDrawList(items);
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_CollectDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
