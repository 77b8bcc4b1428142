// The worst pages the page limits let through (platform/web/page_limits.hpp),
// each read, laid out and drawn once at the title's view size (600 x 900
// pixels), what its arrival costs on the frame thread; and the check that
// refuses one over the limits.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/backends/sdl/sdl_media.hpp"
#include "platform/web/html_page.hpp"
#include "platform/web/page_limits.hpp"

namespace {

platform::sdl::SdlFonts& fonts() {
    static platform::sdl::SdlFonts f;
    return f;
}
platform::sdl::SdlPictureCodec& pictures() {
    static platform::sdl::SdlPictureCodec c;
    return c;
}

std::string repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

constexpr platform::web::PageLimits limits;
// The elements the parser adds around a page's own: html, head, body.
constexpr int added = 3;

std::string page(const std::string& name) {
    const int depth = limits.depth - added;
    if (name == "deep") return repeated("<div style=\"padding:1px;border:1px solid #000\">", depth) + "text";
    if (name == "deep_floats") return repeated("<div style=\"float:left;padding:1px\">", depth) + "text";
    if (name == "deep_inline_blocks") return repeated("<span style=\"display:inline-block;padding:1px\">", depth) + "text";
    // Table boxes (tables and their cells) inside one another, as many as the page may nest.
    if (name == "deep_tables") return repeated("<table><tr><td><span style=\"display:inline-block\">", 4) + "text";
    if (name == "deep_cells") return repeated("<div style=\"display:table-cell;padding:1px\">", 8) + "text";
    if (name == "many_elements") return "<ul>" + repeated("<li>item", limits.elements - added - 1) + "</ul>";
    if (name == "many_cells") return "<table>" + repeated("<tr>" + repeated("<td>x", 9), (limits.elements - added - 2) / 10) + "</table>";
    if (name == "many_words") return "<p>" + repeated("あ", limits.words - 1) + "</p>";
    if (name == "many_attributes")
        return repeated("<b style=\"color:#123\" class=c title=t id=i></b>", (limits.attributes - 10) / 4);
    if (name == "long_word") return "<p>" + std::string(limits.textBytes, 'W') + "</p>";
    if (name == "deep_selectors") {
        // Rules that the matcher must try against every ancestor of every element.
        std::string style = "<style>";
        const std::string rule = repeated("div ", 12) + "span{color:red}\n";
        while (style.size() + rule.size() + 8 < limits.styleBytes) style += rule;
        return style + "</style>" + repeated("<div>", depth - 1) + "<span>x</span>";
    }
    return "";
}

void BM_HostilePage_ArrivesLaidOutAndDrawn(benchmark::State& state, const std::string& name) {
    const std::string html = page(name);
    if (auto why = platform::web::pageRefusal(html)) {
        state.SkipWithError(("the limits refuse it: " + *why).c_str());
        return;
    }
    for (auto _ : state) {
        platform::web::HtmlPage p(fonts(), pictures(), html, "http://bench.test/page.html", 640 / 360.0f, {});
        p.layout(600, 900);
        benchmark::DoNotOptimize(p.drawn().data.data());
    }
}
BENCHMARK_CAPTURE(BM_HostilePage_ArrivesLaidOutAndDrawn, deep, std::string("deep"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePage_ArrivesLaidOutAndDrawn, deep_floats, std::string("deep_floats"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePage_ArrivesLaidOutAndDrawn, deep_inline_blocks, std::string("deep_inline_blocks"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePage_ArrivesLaidOutAndDrawn, deep_tables, std::string("deep_tables"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePage_ArrivesLaidOutAndDrawn, deep_cells, std::string("deep_cells"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePage_ArrivesLaidOutAndDrawn, many_elements, std::string("many_elements"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePage_ArrivesLaidOutAndDrawn, many_cells, std::string("many_cells"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePage_ArrivesLaidOutAndDrawn, many_words, std::string("many_words"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePage_ArrivesLaidOutAndDrawn, many_attributes, std::string("many_attributes"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePage_ArrivesLaidOutAndDrawn, long_word, std::string("long_word"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostilePage_ArrivesLaidOutAndDrawn, deep_selectors, std::string("deep_selectors"))->Unit(benchmark::kMillisecond);

// The check itself on a page of the largest answer taken (1 MiB) that it refuses.
void BM_HostilePage_RefusedAtOnce(benchmark::State& state) {
    const std::string html = repeated("<div>", (1 << 20) / 5);
    for (auto _ : state) benchmark::DoNotOptimize(platform::web::pageRefusal(html));
}
BENCHMARK(BM_HostilePage_RefusedAtOnce)->Unit(benchmark::kMillisecond);

}  // namespace
