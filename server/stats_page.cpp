/*
 * Builds the figures page as one string: a fixed head, a row per day in the order given, and a
 * closing row of totals. The totals are summed while the rows are written, so the list is walked
 * once. An empty list gives a short notice in place of the table.
 */
#include "server/stats_page.hpp"

#include <array>

namespace server {

namespace {

constexpr const char* kHead = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>trelm: starts and clears</title>
<style>
body { font-family: sans-serif; margin: 2em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: .3em .8em; text-align: right; }
th { background: #eee; }
td:first-child, th:first-child { text-align: left; }
</style></head><body>
<h1>Starts and clears per day</h1>
<p>Days in the server's local time, newest first. A start is one launch of the game; devices counts the
different devices that started that day. A clear is one clear of that stage (replays count again).</p>
)";

// Text is written as it stands, without escaping, so callers must pass text that holds no markup.
void cell(std::string& out, const char* tag, const std::string& text) {
    out += '<';
    out += tag;
    out += '>';
    out += text;
    out += "</";
    out += tag;
    out += '>';
}

}  // namespace

std::string statsPage(const std::vector<DayFigures>& days) {
    std::string out = kHead;
    if (days.empty()) return out + "<p>No reports yet.</p>\n</body></html>\n";
    out += "<table>\n<tr>";
    // The titles must keep the order of the cells below: day, starts, devices, then the kStages
    // clears.
    for (const char* title : {"Day", "Starts", "Devices", "Stage 1", "Stage 2", "Stage 3", "Stage 4", "Stage 5"})
        cell(out, "th", title);
    out += "</tr>\n";
    std::int64_t starts = 0;
    std::array<std::int64_t, kStages> clears{};
    for (const DayFigures& d : days) {
        out += "<tr>";
        cell(out, "td", d.day);  // a date SQLite wrote, never text from a request
        cell(out, "td", std::to_string(d.starts));
        cell(out, "td", std::to_string(d.devices));
        for (std::int64_t n : d.clears) cell(out, "td", std::to_string(n));
        out += "</tr>\n";
        starts += d.starts;
        // Index 0 is stage 1: days with 3 and 4 clears of it total 7.
        for (size_t s = 0; s < clears.size(); ++s) clears[s] += d.clears[s];
    }
    out += "<tr><th>All days</th>";
    cell(out, "th", std::to_string(starts));
    // The empty cell keeps the stage totals under their own columns.
    cell(out, "th", "");  // devices: a device counted on two days is one device
    for (std::int64_t n : clears) cell(out, "th", std::to_string(n));
    out += "</tr>\n</table>\n</body></html>\n";
    return out;
}

}  // namespace server
