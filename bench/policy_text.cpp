// Policy texts of a megabyte made plain: the time should grow with the size
// of the text, not with the number of tags in it.
#include "publisher/consent/PolicyText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// About `bytes` of policy: paragraphs of words with bold marks, line breaks
// and entities, the way the services send it.
std::string policyOf(std::size_t bytes) {
    const std::string paragraph =
        "<p>We care about <b>privacy</b>&nbsp;of children.<br/>Parents &amp; carers can ask us&emsp;anything.</p>";
    std::string html;
    html.reserve(bytes + paragraph.size());
    while (html.size() < bytes) html += paragraph;
    return html;
}

// Nothing but tags: the worst case for cutting them one by one.
std::string tagsOnly(std::size_t bytes) {
    std::string html;
    html.reserve(bytes + 3);
    while (html.size() < bytes) html += "<i>";
    return html + "x";
}

void BM_DomesticPolicy(benchmark::State& state) {
    const std::string html = policyOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fl::publisher::domesticPolicyText(html));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(html.size()));
}

void BM_OverseasPolicy(benchmark::State& state) {
    const std::string html = policyOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fl::publisher::overseasPolicyText(html));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(html.size()));
}

void BM_DomesticTagsOnly(benchmark::State& state) {
    const std::string html = tagsOnly(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(fl::publisher::domesticPolicyText(html));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(html.size()));
}

constexpr int kMiB = 1 << 20;
BENCHMARK(BM_DomesticPolicy)->Arg(kMiB / 4)->Arg(kMiB)->Arg(4 * kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverseasPolicy)->Arg(kMiB / 4)->Arg(kMiB)->Arg(4 * kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DomesticTagsOnly)->Arg(kMiB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
